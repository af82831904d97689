// Wall weight and buoyancy stage: the self weight and the buoyancy of every block that
// takes part in the wall, with their sums per check point, written to the document of
// the chapter 壁体重量及び浮力 of each case.
//
// The normal case and every wave-trough case weigh the blocks with the residual water
// level of their case; the seismic case reuses the weights of the normal case, which
// runs before it, and writes only the seismic inertia.
#include "wallcalc/weight/wall_weight_stage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "datalib/block_dimensions.h"
#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/polygon_division.h"
#include "datalib/residual_water_split.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/caisson_weight.h"
#include "wallcalc/weight/cellular_blocks.h"
#include "wallcalc/weight/floating_stability.h"
#include "wallcalc/weight/given_weight_blocks.h"
#include "wallcalc/weight/inclined_lblock_tables.h"
#include "wallcalc/weight/lblock_tables.h"
#include "wallcalc/weight/member_buoyancy.h"
#include "wallcalc/weight/piece_tables.h"
#include "wallcalc/weight/point_buoyancy.h"
#include "wallcalc/weight/rectangular_blocks.h"
#include "wallcalc/weight/vertical_load.h"

namespace wallcalc {

std::array<BlockWeightResult, datalib::kBlockSlots> block_weight_results{};

namespace {

using datalib::design;

[[noreturn]] void reject_dimension(
    int block, const char* what, const char* value,
    const char* fault = "が正ではありません。\n正の値を指定してください。") {
  std::string text = "ブロックデータファイル (VXQBLK.CAL) のブロック";
  text += block_letter(block);
  text += " の";
  text += what;
  text += " (";
  text += value;
  text += ") ";
  text += fault;
  datalib::fail_with_error(text);
}

void reject_nonpositive_water_unit_weight() {
  const double water = design.conditions.water_unit_weight;
  if (water > 0.0) return;
  char text[512];
  std::snprintf(text, sizeof text,
                "条件設定ファイル (VXQJKN.CAL) の水の単位体積重量 γw (%.3f) が正ではありません。\n"
                "ケーソンの浮遊時の安定の計算に使うため、正の値を指定してください。",
                water);
  datalib::fail_with_error(text);
}

// Whether a check point in use flags the block, with 1 or 2.
bool block_in_any_point_sum(int block) {
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    if (block_belongs_to_point(block, i)) return true;
  }
  return false;
}

// A dimension as the messages show it: with three decimals, or as many as it takes to
// show a value that small (never "-0.000").
std::string dimension_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, value != 0.0 && std::fabs(value) < 0.0005 ? "%.1e" : "%.3f",
                value);
  return text;
}

// An L-shaped block whose tables no formula can take: a counterfort narrower or lower
// than its vertical part and heel (the sloping part of negative width or height), an
// inclined front wall without height to lean over (θ would reach 90 degrees, where the
// lower front wall piece divides by cos θ), or one whose back face, run down from the
// top of the wall parallel to the front face, crosses that face above the slab (the
// pieces of the wall would have negative thickness).
void check_lblock_dimensions(int block) {
  const datalib::WallBlock& b = design.blocks[block];
  if (datalib::has_inclined_front_wall(b)) {
    const datalib::InclinedLBlockDimensions d = datalib::inclined_lblock_dimensions(b);
    const double incline = d.H - d.Hv;
    if (incline < 0.0 || (incline == 0.0 && d.Bs != 0.0)) {
      reject_dimension(block, "前壁傾斜部の高さ H－Hv", dimension_text(incline).c_str());
    }
    const double back_face = without_noise(inclined_back_face_at_slab(b));
    if (back_face < 0.0) {
      reject_dimension(block, "底版上面での前壁背面の位置 Tw/cosθ－Bs･(Hv－Ts)/(H－Hv)",
                       dimension_text(back_face).c_str(),
                       "が負です。\n前壁の背面が前面と交わっています。0 以上になる寸法を指定"
                       "してください。");
    }
    return;
  }
  const char* negative = "が負です。\n0 以上になる寸法を指定してください。";
  const double sloping_width = counterfort_sloping_width(b);
  if (sloping_width < 0.0) {
    reject_dimension(block, "扶壁傾斜部の幅 B－Tw－Bc", dimension_text(sloping_width).c_str(),
                     negative);
  }
  const double sloping_height = counterfort_sloping_height(b);
  if (sloping_height < 0.0) {
    reject_dimension(block, "扶壁傾斜部の高さ H－Ts－Hr", dimension_text(sloping_height).c_str(),
                     negative);
  }
}

// A dimension or unit weight as the blocks file stores it, named as the messages name it.
struct StoredBlockValue {
  std::string what;
  double value;
  // The block cannot exist without it (its height, or the slab or wall that carries
  // it), so 0 is refused as well. Every other value may be 0: a member the block does
  // not have (no footing, no haunch, no partition, no counterfort, no layer thickness)
  // is written as 0, and so is a unit weight the block does not weigh with.
  bool carries_the_block = false;
};

using StoredBlockValues = std::vector<StoredBlockValue>;

void add_unit_weights(const datalib::WallBlock& b, bool saturated_too, StoredBlockValues& v) {
  v.push_back({"単位体積重量 γ", b.unit_weight});
  v.push_back({"水中単位体積重量 γ'", b.submerged_unit_weight});
  if (saturated_too) v.push_back({"飽和単位体積重量 γsat", b.saturated_unit_weight});
}

// The filling layers in use, from the top down, each with its thickness and its three
// unit weights.
void add_filling_layers(const datalib::WallBlock& b, StoredBlockValues& v) {
  const int layers = std::clamp<int>(b.layer_count, 0, datalib::kMaxFillLayers);
  for (int k = 0; k < layers; ++k) {
    const std::string layer = "中詰第" + std::to_string(k + 1) + "層の";
    v.push_back({layer + "層厚 t", b.layer_thickness[k]});
    v.push_back({layer + "飽和単位体積重量 γsat", b.layer_weight_below[k]});
    v.push_back({layer + "湿潤単位体積重量 γt", b.layer_weight_above[k]});
    v.push_back({layer + "水中単位体積重量 γ'", b.layer_weight_submerged[k]});
  }
}

void add_cell_spans(const datalib::WallBlock& b, StoredBlockValues& v) {
  const int across = std::clamp<int>(b.count_x, 0, datalib::kMaxCells);
  for (int i = 0; i < across; ++i) {
    v.push_back({"第" + std::to_string(i + 1) + "セル(横断方向)の内空幅 sx", b.spans_x[i]});
  }
  const int along = std::clamp<int>(b.count_y, 0, datalib::kMaxCells);
  for (int i = 0; i < along; ++i) {
    v.push_back({"第" + std::to_string(i + 1) + "セル(法線方向)の内空幅 sy", b.spans_y[i]});
  }
}

// The stored values of a block that its weight, buoyancy, floating check and hand-off
// files read, by its kind. The length L of the member layouts is left out: it is
// refused above for every block a check point counts. A given-weight block's γ and γ'
// are not among them: it is weighed with those of its weight and volume instead.
StoredBlockValues stored_block_values(const datalib::WallBlock& b) {
  StoredBlockValues v;
  const datalib::BlockKind kind = datalib::block_kind(b);
  switch (kind) {
    case datalib::BlockKind::kUnused:
      break;  // not weighed
    case datalib::BlockKind::kPolygon:
      add_unit_weights(b, true, v);
      break;
    case datalib::BlockKind::kRectangle:
      v.push_back({"ブロック幅 B", b.vertex_x[0], true});
      v.push_back({"ブロック高さ H", b.vertex_y[0], true});
      add_unit_weights(b, true, v);
      break;
    case datalib::BlockKind::kCaisson:
    case datalib::BlockKind::kCellular: {
      const datalib::CaissonDimensions d = datalib::caisson_dimensions(b);
      // A cellular block stands on its walls alone: it may have no bottom slab.
      const bool caisson = kind == datalib::BlockKind::kCaisson;
      v.push_back({"ブロック高さ H", d.H, true});
      v.push_back({"底版厚 tb", d.Tb, caisson});
      v.push_back({"フーチング厚 tf", d.Tf});
      v.push_back({"ブロック幅 B", d.B, true});
      v.push_back({"フーチング幅 bf", d.Bf});
      v.push_back({"側壁厚(縦断側) ts", d.Tw, true});
      v.push_back({"隔壁厚(縦断側) tp", d.Tp});
      v.push_back({"側壁厚(横断側) ls", d.Te, true});
      v.push_back({"隔壁厚(横断側) lp", d.Tq});
      v.push_back({"垂直ハンチ hv", d.C});
      v.push_back({"水平ハンチ hh", d.Ch});
      v.push_back({"フーチングハンチ hf", d.Cf});
      add_cell_spans(b, v);
      add_unit_weights(b, false, v);
      add_filling_layers(b, v);
      break;
    }
    case datalib::BlockKind::kGivenWeight:
      // B, H and L of its box are refused together, below.
      v.push_back({"重量 W", b.given_weight});
      v.push_back({"体積 V", b.volume});
      break;
    case datalib::BlockKind::kLBlock:
      if (datalib::has_inclined_front_wall(b)) {
        const datalib::InclinedLBlockDimensions d = datalib::inclined_lblock_dimensions(b);
        v.push_back({"ブロック高さ H", d.H, true});
        v.push_back({"底版厚 Ts", d.Ts, true});
        v.push_back({"前面鉛直部の高さ Hv", d.Hv});
        v.push_back({"扶壁隅切りの高さ Hk", d.Hk});
        v.push_back({"底版幅 B", d.B, true});
        v.push_back({"前壁厚 Tw", d.Tw, true});
        v.push_back({"前面傾斜部の水平長 Bs", d.Bs});
        v.push_back({"扶壁隅切りの幅 Bk", d.Bk});
        v.push_back({"扶壁厚 Tc", d.Tc});
        v.push_back({"ハンチ C", d.C});
      } else {
        const datalib::LBlockDimensions d = datalib::lblock_dimensions(b);
        v.push_back({"ブロック高さ H", d.H, true});
        v.push_back({"底版厚 Ts", d.Ts, true});
        v.push_back({"扶壁矩形部の高さ Hr", d.Hr});
        v.push_back({"フーチング厚 Tf", d.Tf});
        v.push_back({"底版幅 B", d.B, true});
        v.push_back({"前壁厚 Tw", d.Tw, true});
        v.push_back({"扶壁上端幅 Bc", d.Bc});
        v.push_back({"フーチング幅 Bf", d.Bf});
        v.push_back({"扶壁厚 Tc", d.Tc});
        v.push_back({"ハンチ C", d.C});
        v.push_back({"フーチングハンチ高 Cf", d.Cf});
      }
      add_unit_weights(b, false, v);
      add_filling_layers(b, v);
      break;
  }
  return v;
}

// A block weighed with a negative dimension or unit weight, or without a member that
// carries it, gives a weight, a buoyancy and a centroid that no wall has (a caisson
// of negative height is a negative volume whose buoyancy pushes the wall down).
void check_stored_block_values(int block) {
  for (const StoredBlockValue& s : stored_block_values(design.blocks[block])) {
    if (s.carries_the_block && !(s.value > 0.0)) {
      reject_dimension(block, s.what.c_str(), dimension_text(s.value).c_str());
    }
    if (!(s.value >= 0.0)) {
      reject_dimension(block, s.what.c_str(), dimension_text(s.value).c_str(),
                       "が負です。\n0 以上の値を指定してください。");
    }
  }
}

}  // namespace

void check_weight_dimensions() {
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    const datalib::WallBlock& b = design.blocks[block];
    // The sums per check point divide the whole-length weight by L for every block
    // they count, also one flagged 2 only.
    const double length = datalib::member_block_length(b);
    const datalib::BlockKind kind = datalib::block_kind(b);
    if (datalib::weighs_whole_length(kind) && block_in_any_point_sum(block) && !(length > 0.0)) {
      reject_dimension(block, "ブロック長 L", dimension_text(length).c_str());
    }
    if (!block_participates(block)) continue;
    check_stored_block_values(block);
    switch (kind) {
      case datalib::BlockKind::kCaisson:
        // The floating check of a caisson divides by its waterplane B·L and by γw.
        reject_nonpositive_water_unit_weight();
        break;
      case datalib::BlockKind::kGivenWeight:
        if (!(b.box_width > 0.0 && b.box_height > 0.0 && b.box_length > 0.0)) {
          char value[96];
          std::snprintf(value, sizeof value, "%.3f×%.3f×%.3f", b.box_width, b.box_height,
                        b.box_length);
          reject_dimension(block, "寸法 B×H×L", value);
        }
        break;
      case datalib::BlockKind::kLBlock:
        check_lblock_dimensions(block);
        break;
      case datalib::BlockKind::kUnused:
      case datalib::BlockKind::kPolygon:
      case datalib::BlockKind::kRectangle:
      case datalib::BlockKind::kCellular:
        break;  // their stored values are all checked above
    }
  }
}

int write_polygon_block_weight(int block, ReportDocument& document) {
  const datalib::WallBlock& b = design.blocks[block];
  std::vector<datalib::PolygonPiece> pieces;
  std::vector<int> submerged;
  if (b.unit_weight == b.saturated_unit_weight) {
    add_outline_pieces(datalib::polygon_block_outline(block), 0, pieces, submerged);
  } else {
    add_outline_pieces(datalib::split_polygon_at_residual_water(block, datalib::WaterPass::kUpper),
                       0, pieces, submerged);
    add_outline_pieces(datalib::split_polygon_at_residual_water(block, datalib::WaterPass::kLower),
                       1, pieces, submerged);
  }
  write_piece_table_fields(block, pieces, submerged, PieceTableMode::kWeight, document);
  return 0;
}

int compute_block_weights(ReportDocument& document) {
  document.form("VXQ_BLK.PFM");
  for (int block = 0; block < datalib::kBlockSlots; ++block) {
    if (!block_participates(block)) continue;
    switch (datalib::block_kind(design.blocks[block])) {
      case datalib::BlockKind::kUnused:
        break;  // never participates
      case datalib::BlockKind::kPolygon:
        write_polygon_block_weight(block, document);
        break;
      case datalib::BlockKind::kRectangle:
        write_rect_block_table(block, document);
        break;
      case datalib::BlockKind::kCaisson:
        write_caisson_weight_tables(block, document);
        break;
      case datalib::BlockKind::kCellular:
        write_cellular_block_tables(block, document, PieceTableMode::kWeight);
        break;
      case datalib::BlockKind::kGivenWeight:
        write_given_weight_block(block, document, PieceTableMode::kWeight);
        break;
      case datalib::BlockKind::kLBlock:
        write_lblock_tables(block, document, PieceTableMode::kWeight);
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
  if (run.load_case != 0) {
    write_point_seismic_chapter(document);
  } else {
    compute_block_weights(document);
    write_point_vertical_chapter(document);
    write_member_buoyancy_chapter(document);
    write_plane_buoyancy_chapter(document);
    if (run.trough_phase == 0) write_floating_stability_chapter(document);
  }
  document.close();
  return 0;
}

}  // namespace wallcalc
