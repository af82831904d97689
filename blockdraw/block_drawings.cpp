// The program flow of blockdraw: the document and, per drawing, the sheet, the layout
// and the steps drawn on it.
//
// The drawings show the wall as the weight stage of wallcalc sees it: the blocks that
// take part in the check, cut and divided as the weight and buoyancy tables divide
// them, so that the piece numbers are the row numbers of those tables.
#include "blockdraw/block_drawings.h"

#include <string_view>

#include "blockdraw/block_layout.h"
#include "blockdraw/block_level_marks.h"
#include "blockdraw/block_outlines.h"
#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "datalib/drawing_file.h"
#include "datalib/drawing_rotation.h"
#include "datalib/drawn_block_checks.h"

namespace blockdraw {
namespace {

constexpr std::string_view kDocumentName = "VXQBLKDV.PDT";
constexpr std::string_view kDocumentTitle = "ブロック分割図、浮力部分分割図";

// The sheet that a turned drawing is turned about: the frame of the sheet.
constexpr int kSheetX = 100;
constexpr int kSheetWidth = 3900;
constexpr int kSheetY = 300;
constexpr int kSheetHeight = 5900;

std::string_view drawing_name(int kind) {
  return kind == kBlockDivision ? "M_BLKDV.PZK" : "M_FRKDV.PZK";
}

std::string_view drawing_title(int kind) {
  return kind == kBlockDivision ? "《 ブ ロ ッ ク 分 割 図 》"
                                : "《 ブ ロ ッ ク 浮 力 部 分  分 割 図 》";
}

}  // namespace

int run_block_drawings() {
  datalib::read_design_conditions();
  datalib::read_wall_blocks();
  datalib::read_check_points();
  datalib::check_check_point_count();
  datalib::check_member_cells();
  datalib::check_drawn_block_outlines();
  // Without a block taking part the drawing would hold only level marks at the
  // placeholder levels.
  datalib::check_blocks_taking_part();
  datalib::stamp_run_date_time();

  datalib::remove_earlier_documents({std::string(kDocumentName)});
  datalib::ReportDocument document = datalib::create_report_document(kDocumentName);
  document.title(kDocumentTitle);
  datalib::write_document_header(document);
  write_block_drawing(document, kBlockDivision);
  write_block_drawing(document, kBuoyancyDivision);
  document.close();
  return 0;
}

int write_block_drawing(datalib::ReportDocument& document, int kind) {
  const int rotation = datalib::read_rotation_option();
  const std::string_view name = drawing_name(kind);
  document.diagram_page(name);

  datalib::DrawingFile drawing = datalib::create_drawing_file(name);
  drawing.sheet_frame(datalib::SheetFrame::kLandscapeLargeTitle, drawing_title(kind));
  label_text_size = kLabelTextSize;
  number_text_size = kNumberTextSize;
  compute_drawing_extent();
  compute_drawing_scale();
  compute_top_bottom_levels();
  fit_drawing_scale_to_chains();
  draw_block_level_marks(drawing);
  draw_block_outlines(drawing, kind);
  draw_block_division(drawing, kind);
  draw_dimension_chain(drawing, kUpperChain);
  draw_dimension_chain(drawing, kLowerChain);
  drawing.close();

  if (rotation == 1)
    datalib::rotate_drawing_file(name, kSheetX, kSheetWidth, kSheetY, kSheetHeight);
  return 0;
}

}  // namespace blockdraw
