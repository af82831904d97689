// The dimension document VXQKESON.PDT and the drawing file of every drawn block: its
// name, the portrait dimension frame with its title, and the dispatch to the views.
#include "sectdraw/dimension_document.h"

#include <cstdio>
#include <string>

#include "datalib/block_kinds.h"
#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "datalib/drawing_file.h"
#include "datalib/drawn_block_checks.h"
#include "datalib/report_document.h"
#include "sectdraw/caisson_views.h"
#include "sectdraw/drawing_state.h"
#include "sectdraw/inclined_lblock_views.h"
#include "sectdraw/lblock_views.h"

namespace sectdraw {
namespace {

constexpr const char* kDocumentName = "VXQKESON.PDT";

// The kinds with a dimension drawing: those of the member layout.
bool is_drawn(const datalib::WallBlock& b) {
  switch (datalib::block_kind(b)) {
    case datalib::BlockKind::kCaisson:
    case datalib::BlockKind::kCellular:
    case datalib::BlockKind::kLBlock:
      return true;
    case datalib::BlockKind::kUnused:
    case datalib::BlockKind::kPolygon:
    case datalib::BlockKind::kRectangle:
    case datalib::BlockKind::kGivenWeight:
      return false;
  }
  return false;
}

std::string drawing_title(const datalib::WallBlock& b) {
  std::string title;
  switch (datalib::block_kind(b)) {
    case datalib::BlockKind::kCaisson:
      title = "《 ケーソン各部の寸法 》  〈 ";
      break;
    case datalib::BlockKind::kCellular:
      title = "《 セルラー各部の寸法 》  〈 ";
      break;
    case datalib::BlockKind::kLBlock:
      title = "《 Ｌ型ブロック各部の寸法 》〈 ";
      break;
    case datalib::BlockKind::kUnused:
    case datalib::BlockKind::kPolygon:
    case datalib::BlockKind::kRectangle:
    case datalib::BlockKind::kGivenWeight:
      break;  // not drawn (is_drawn)
  }
  title += b.name;
  title += " 〉";
  return title;
}

void draw_block_views(int slot, datalib::DrawingFile& out) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  switch (datalib::block_kind(b)) {
    case datalib::BlockKind::kCaisson:
    case datalib::BlockKind::kCellular:
      build_caisson_view_points(slot);
      compute_caisson_view_extents(slot);
      layout_caisson_views(slot);
      draw_caisson_outlines(slot, out);
      draw_caisson_dimensions(slot, out);
      break;
    case datalib::BlockKind::kLBlock:
      if (datalib::has_inclined_front_wall(b)) {
        build_inclined_lblock_view_points(slot);
        compute_lblock_view_extents(slot);
        layout_lblock_views(slot);
        draw_inclined_lblock_outlines(slot, out);
        draw_inclined_lblock_dimensions(slot, out);
      } else {
        build_lblock_view_points(slot);
        compute_lblock_view_extents(slot);
        layout_lblock_views(slot);
        draw_lblock_outlines(slot, out);
        draw_lblock_dimensions(slot, out);
      }
      break;
    case datalib::BlockKind::kUnused:
    case datalib::BlockKind::kPolygon:
    case datalib::BlockKind::kRectangle:
    case datalib::BlockKind::kGivenWeight:
      break;  // not drawn (is_drawn)
  }
}

}  // namespace

int run_dimension_drawings() {
  datalib::read_design_conditions();
  datalib::read_wall_blocks();
  datalib::read_check_points();
  datalib::check_member_cells();
  datalib::check_drawn_block_outlines();
  datalib::stamp_run_date_time();
  datalib::remove_earlier_documents({kDocumentName});
  return write_dimension_document();
}

int write_dimension_document() {
  bool any = false;
  for (const datalib::WallBlock& b : datalib::design.blocks) any = any || is_drawn(b);
  if (!any) return -1;

  datalib::ReportDocument document = datalib::create_report_document(kDocumentName);
  document.title("寸法図");
  datalib::write_document_header(document);
  drawing.text_unit = kTextUnit;
  for (int slot = 0; slot < datalib::kBlockSlots; ++slot) {
    const datalib::WallBlock& b = datalib::design.blocks[slot];
    if (!is_drawn(b)) continue;
    char name[16];
    std::snprintf(name, sizeof name, "M_KZM%02d.PZK", slot);
    document.diagram_page(name);
    datalib::DrawingFile out = datalib::create_drawing_file(name);
    out.sheet_frame(datalib::SheetFrame::kPortraitDimension, drawing_title(b));
    start_drawing_layout();
    draw_block_views(slot, out);
    out.close();
    release_point_lists();
  }
  document.close();
  return 0;
}

}  // namespace sectdraw
