// Wall weight and buoyancy stage: the self weight and the buoyancy of every block that
// takes part in the wall, with their sums per check point, written to the document of
// the chapter 壁体重量及び浮力 of each case.
//
// The normal case and every wave-trough case weigh the blocks with the residual water
// level of their case; the seismic case reuses the weights of the normal case, which
// runs before it, and writes only the seismic inertia.
#include "wallcalc/weight/wall_weight_stage.h"

#include <cstdio>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/polygon_division.h"
#include "datalib/residual_water_split.h"
#include "wallcalc/driver/run_state.h"
#include "wallcalc/driver/stages.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/given_weight_blocks.h"
#include "wallcalc/weight/piece_tables.h"
#include "wallcalc/weight/rectangular_blocks.h"

namespace wallcalc {

std::array<BlockWeightResult, datalib::kBlockSlots> block_weight_results{};

void reset_block_weight_results() { block_weight_results = {}; }

namespace {

using datalib::design;

[[noreturn]] void reject_dimension(int block, const char* what, const char* value) {
  std::string text = "ブロックデータファイル (VXQBLK.CAL) のブロック";
  text += block_letter(block);
  text += " の";
  text += what;
  text += " (";
  text += value;
  text += ") が正ではありません。\n正の値を指定してください。";
  datalib::fail_with_error(text);
}

// Appends the pieces of one outline, each with the submerged flag.
void add_pieces(const datalib::OutlinePoints& outline, int submerged,
                std::vector<datalib::PolygonPiece>& pieces, std::vector<int>& flags) {
  if (outline.x.empty()) return;
  std::vector<datalib::PolygonPiece> divided;
  std::vector<datalib::DivisionLine> lines;
  datalib::divide_block_polygon(outline.x, outline.y, divided, lines);
  pieces.insert(pieces.end(), divided.begin(), divided.end());
  flags.insert(flags.end(), divided.size(), submerged);
}

}  // namespace

bool block_participates(int block) {
  if (design.blocks[block].block_type < 0) return false;
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    if (design.check_points[i].related[block] == 1) return true;
  }
  return false;
}

void check_weight_dimensions() {
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!block_participates(block)) continue;
    const datalib::WallBlock& b = design.blocks[block];
    if (b.block_type == datalib::kGivenWeightBlock) {
      if (b.box_width > 0.0 && b.box_height > 0.0 && b.box_length > 0.0) continue;
      char value[96];
      std::snprintf(value, sizeof value, "%.3f×%.3f×%.3f", b.box_width, b.box_height,
                    b.box_length);
      reject_dimension(block, "寸法 B×H×L", value);
    }
  }
}

int write_polygon_block_weight(int block, ReportDocument& document) {
  const datalib::WallBlock& b = design.blocks[block];
  std::vector<datalib::PolygonPiece> pieces;
  std::vector<int> submerged;
  if (b.unit_weight == b.saturated_unit_weight) {
    add_pieces(datalib::polygon_block_outline(block), 0, pieces, submerged);
  } else {
    add_pieces(datalib::split_polygon_at_residual_water(block, datalib::WaterPass::kUpper), 0,
               pieces, submerged);
    add_pieces(datalib::split_polygon_at_residual_water(block, datalib::WaterPass::kLower), 1,
               pieces, submerged);
  }
  write_piece_table_fields(block, pieces, submerged, PieceTableMode::kWeight, document);
  return 0;
}

int compute_block_weights(ReportDocument& document) {
  document.form("VXQ_BLK.PFM");
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!block_participates(block)) continue;
    switch (design.blocks[block].block_type) {
      case datalib::kPolygonBlock:
        write_polygon_block_weight(block, document);
        break;
      case datalib::kRectangularBlock:
        write_rect_block_table(block, document);
        break;
      case datalib::kGivenWeightBlock:
        write_given_weight_block(block, document, PieceTableMode::kWeight);
        break;
      // The member tables of caissons, cellular blocks and L-shaped blocks are
      // called here as they are built.
      default:
        break;
    }
  }
  document.form("VXQ_BXY.PFM");
  return 0;
}

int compute_wall_weight_stage() {
  check_weight_dimensions();
  ReportDocument document = create_report_document(case_document_name(CaseDocument::kWallWeight));
  document.case_title("壁体重量及び浮力");
  write_document_header(document);
  document.page_form("VXQ_BWT.PFM");
  document.chapter_section_mark();
  if (run.load_case == 0) {
    compute_block_weights(document);
  }
  // The seismic case writes its inertia chapter here; the normal and wave-trough cases
  // follow the weights with the vertical load and the buoyancy chapters.
  document.close();
  return 0;
}

}  // namespace wallcalc
