// The dimension document VXQKESON.PDT and the drawing file of every drawn block: its
// name, the portrait dimension frame with its title, and the dispatch to the views.
#include "sectdraw/dimension_document.h"

#include <cstdio>
#include <string>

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

// The report document's name. Earlier copies of this document are removed before each run writes
// it again.
constexpr const char* kDocumentName = "VXQKESON.PDT";

// Only caissons, cellular blocks and L-shaped blocks get a drawing. Every other slot is skipped,
// and when no slot holds one of these, no document is written.
bool is_drawn(int block_type) {
  return block_type == datalib::kCaissonBlock || block_type == datalib::kCellularBlock ||
         block_type == datalib::kLBlock;
}

constexpr int kInclinedFrontWall = 3;  // sub-type of an L-shaped block

// Any type that is neither caisson nor cellular gets the L-shaped heading, so only drawn types
// should reach this.
std::string drawing_title(const datalib::WallBlock& b) {
  std::string title;
  switch (b.block_type) {
    case datalib::kCaissonBlock:
      title = "《 ケーソン各部の寸法 》  〈 ";
      break;
    case datalib::kCellularBlock:
      title = "《 セルラー各部の寸法 》  〈 ";
      break;
    default:
      title = "《 Ｌ型ブロック各部の寸法 》〈 ";
      break;
  }
  title += b.name;
  title += " 〉";
  return title;
}

// Every branch runs the same five steps in this order: point lists, extents from them, layout,
// outlines, then dimensions. Later steps read the state the earlier ones leave in `drawing`.
// Inclined L-blocks build and draw their own way but share extents and layout with the other
// L-blocks.
void draw_block_views(int slot, datalib::DrawingFile& out) {
  const datalib::WallBlock& b = datalib::design.blocks[slot];
  if (b.block_type != datalib::kLBlock) {
    build_caisson_view_points(slot);
    compute_caisson_view_extents(slot);
    layout_caisson_views(slot);
    draw_caisson_outlines(slot, out);
    draw_caisson_dimensions(slot, out);
  } else if (b.sub_type == kInclinedFrontWall) {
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
}

}  // namespace

int run_dimension_drawings() {
  datalib::read_design_conditions();
  datalib::read_wall_blocks();
  datalib::read_check_points();
  datalib::check_member_cells();
  datalib::check_drawn_block_outlines();
  // The checks read the blocks and check points, so the three read calls must come first.
  datalib::stamp_run_date_time();
  datalib::remove_earlier_documents({kDocumentName});
  return write_dimension_document();
}

int write_dimension_document() {
  bool any = false;
  // The `||` stops testing block types once one drawn block is found.
  for (const datalib::WallBlock& b : datalib::design.blocks) any = any || is_drawn(b.block_type);
  if (!any) return -1;

  datalib::ReportDocument document = datalib::create_report_document(kDocumentName);
  document.title("寸法図");
  datalib::write_document_header(document);
  drawing.text_unit = kTextUnit;
  for (int slot = 0; slot < datalib::kBlockSlots; ++slot) {
    const datalib::WallBlock& b = datalib::design.blocks[slot];
    if (!is_drawn(b.block_type)) continue;
    char name[16];
    // The slot number goes into the file name in two digits, so slot 3 gives M_KZM03.PZK. Twelve
    // characters plus the terminator fit in 16.
    std::snprintf(name, sizeof name, "M_KZM%02d.PZK", slot);
    document.diagram_page(name);
    datalib::DrawingFile out = datalib::create_drawing_file(name);
    out.sheet_frame(datalib::SheetFrame::kPortraitDimension, drawing_title(b));
    // Clearing the placed texts and lines here keeps the collision tests of each drawing to its
    // own sheet.
    start_drawing_layout();
    draw_block_views(slot, out);
    out.close();
    // The point lists are freed after each drawing, so the next slot allocates its own.
    release_point_lists();
  }
  document.close();
  return 0;
}

}  // namespace sectdraw
