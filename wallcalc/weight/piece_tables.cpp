// Piece tables of polygon blocks: one row per piece of the division (base × height ×
// unit weight, weight, centroid, moments) and the totals, as field lines of the
// host's table forms; and the boxed piece table page and the no-buoyancy page.
//
// The table forms run over page breaks: "$R" asks for the lines of the whole table on
// one page where it fits, "$H" and "$F" repeat the header and footer forms on every
// further page until they are cleared before the totals.
#include "wallcalc/weight/piece_tables.h"

#include "datalib/design_data.h"
#include "datalib/rounding.h"
#include "wallcalc/run/report_document.h"

namespace wallcalc {
namespace {

using datalib::design;

}  // namespace

// The weight label is padded with spaces, so both labels fill the same column.
std::string_view piece_unit_weight_label(PieceTableMode mode) {
  return mode == PieceTableMode::kWeight ? " γ   " : "γ-γ'";
}

// The test uses the rounded weight. ΣW 0.0004 rounds to 0 and gives centroid 0 rather than a large
// quotient. The moments are kept as they are.
void set_part_centroid(WeightPart& part) {
  if (datalib::round_to_thousandth(part.total_weight) == 0.0) {
    part.centroid_x = 0.0;
    part.centroid_y = 0.0;
    return;
  }
  part.centroid_x = datalib::round_to_thousandth(part.moment_x / part.total_weight);
  part.centroid_y = datalib::round_to_thousandth(part.moment_y / part.total_weight);
}

// Only ΣW, the centroid and the moments are copied; the part's volume is left as it was.
void set_part_from_single_row(WeightPart& part, const PieceTableRow& row) {
  part.total_weight = row.weight;
  part.centroid_x = row.x;
  part.centroid_y = row.y;
  part.moment_x = row.moment_x;
  part.moment_y = row.moment_y;
}

// One flag is appended per divided piece, so pieces and flags stay index-aligned, which
// write_piece_table_fields relies on when it reads submerged_flag[i]. The division lines are not
// used.
void add_outline_pieces(const datalib::OutlinePoints& outline, int submerged,
                        std::vector<datalib::PolygonPiece>& pieces, std::vector<int>& flags) {
  if (outline.x.empty()) return;
  std::vector<datalib::PolygonPiece> divided;
  std::vector<datalib::DivisionLine> lines;
  datalib::divide_block_polygon(outline.x, outline.y, divided, lines);
  pieces.insert(pieces.end(), divided.begin(), divided.end());
  flags.insert(flags.end(), divided.size(), submerged);
}

int write_piece_table_fields(int block, std::span<const datalib::PolygonPiece> pieces,
                             std::span<const int> submerged_flag, PieceTableMode mode,
                             ReportDocument& document) {
  const datalib::WallBlock& b = design.blocks[block];
  WeightPart& part = result_part(block, mode);
  const int count = static_cast<int>(pieces.size());

  // Only in buoyancy mode does an empty list give the no-buoyancy page. In weight mode an empty
  // list writes a table with no rows and totals of 0.
  if (mode == PieceTableMode::kBuoyancy && count < 1) {
    write_no_buoyancy_page(document, block_page_name("FKNI_", block), b.name);
    part.total_weight = 0.0;
    return -1;
  }

  part.total_weight = 0.0;
  part.moment_x = 0.0;
  part.moment_y = 0.0;
  const std::string_view label = piece_unit_weight_label(mode);
  // The lines the table needs on one page: two per row and nine of the frame.
  document.keep_together(2 * count + 9, 2);
  document.table_begin();
  document.form("VXQ_BK00.PFM");
  document.field(0, "《" + b.name + "》 ");
  // The label is written once for the opening form and again for the header form repeated on later
  // pages.
  document.field(1, label);
  document.running_header("VXQ_BK03.PFM");
  document.field(1, label);
  document.running_footer("VXQ_BK04.PFM");

  for (int i = 0; i < count; ++i) {
    const datalib::PolygonPiece& piece = pieces[i];
    // Buoyancy mode keeps γsat − γ'; weight mode replaces it by the piece's own unit weight,
    // chosen by its flag.
    double unit_weight = b.saturated_unit_weight - b.submerged_unit_weight;
    if (mode == PieceTableMode::kWeight) {
      unit_weight = submerged_flag[i] == 0 ? b.unit_weight : b.saturated_unit_weight;
    }
    // A triangle counts half of base × height. For example, base 2.000, height 3.000 and γ 18.000
    // give 2 × 3 × 0.5 × 18 = 54.000.
    const bool triangle = piece.kind == datalib::kTrianglePiece;
    const double base = datalib::round_to_thousandth(piece.base);
    const double height = datalib::round_to_thousandth(piece.height);
    const double weight =
        datalib::round_to_thousandth(base * height * (triangle ? 0.5 : 1.0) * unit_weight);
    // Moments use the rounded weight and the rounded centroid, so the printed columns multiply out
    // exactly to 0.001.
    const double x = datalib::round_to_thousandth(piece.centroid_x);
    const double moment_x = datalib::round_to_thousandth(weight * x);
    const double y = datalib::round_to_thousandth(piece.centroid_y);
    const double moment_y = datalib::round_to_thousandth(weight * y);
    part.total_weight += weight;
    part.moment_x += moment_x;
    part.moment_y += moment_y;

    document.form("VXQ_BK01.PFM");
    // Pieces are numbered from 1 in the order of the division.
    document.field_printf(0, "%2d│", i + 1);
    document.field(1, triangle ? "1/2x" : "    ");
    document.field_printf(2, "%6.3f", base);
    document.field_printf(3, "%6.3f", height);
    document.field_printf(4, "%6.3f", unit_weight);
    document.field_printf(5, "%9.3f", weight);
    document.field_printf(6, "%8.3f", x);
    document.field_printf(7, "%8.3f", y);
    document.field_printf(8, "%10.3f", moment_x);
    document.field_printf(9, "%10.3f", moment_y);
  }
  // The totals line prints x̄ and ȳ from set_part_centroid, so an empty or weightless table shows
  // 0 there.
  set_part_centroid(part);

  document.running_header("");
  document.running_footer("");
  document.form("VXQ_BK02.PFM");
  document.field_printf(0, "%9.3f", part.total_weight);
  document.field_printf(1, "%7.3f", part.centroid_x);
  document.field_printf(2, "%7.3f", part.centroid_y);
  document.field_printf(3, "%10.3f", part.moment_x);
  document.field_printf(4, "%10.3f", part.moment_y);
  document.table_end();
  return 0;
}

// The caller must fill the totals first; this page prints them and never adds up the rows. Each
// row takes two lines: the factors, then the weight with its centroid and moments.
void write_piece_table_page(ReportDocument& document, const std::string& page_name,
                            std::string_view block_name, std::string_view unit_weight_label,
                            std::span<const PieceTableRow> rows, const WeightPart& totals) {
  document.form(page_name);
  GeneratedPage page(page_name);
  page.line();
  // %.*s bounds the name and label by their lengths, because string_views need not end in NUL.
  page.print("    《%.*s》 \n", static_cast<int>(block_name.size()), block_name.data());
  page.line("   ┌─┬─────────────┬────┬────┬─────┬─────┐");
  page.print("   │No│     底辺 x 高さ x %.*s │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │\n",
             static_cast<int>(unit_weight_label.size()), unit_weight_label.data());
  page.line("   │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │");
  page.line("   ├─┼─────────────┼────┼────┼─────┼─────┤");
  int number = 0;
  for (const PieceTableRow& row : rows) {
    page.print("   │%2d│    %6.3fx%6.3fx%6.3f  │        │        │          │          │\n",
               ++number, row.dimension_1, row.dimension_2, row.unit_weight);
    page.print("   │  │                =%9.3f│%8.3f│%8.3f│%10.3f│%10.3f│\n", row.weight, row.x,
               row.y, row.moment_x, row.moment_y);
  }
  page.line("   ├─┼─────────────┼────┼────┼─────┼─────┤");
  page.print("   │計│                 %9.3f│*%7.3f│*%7.3f│%10.3f│%10.3f│\n", totals.total_weight,
             totals.centroid_x, totals.centroid_y, totals.moment_x, totals.moment_y);
  page.line("   └─┴─────────────┴────┴────┴─────┴─────┘");
  page.close();
}

// Only the name and the fixed notice are written; the caller resets any sums.
void write_no_buoyancy_page(ReportDocument& document, const std::string& page_name,
                            std::string_view block_name) {
  document.form(page_name);
  GeneratedPage page(page_name);
  page.line();
  page.print("    《%.*s》 浮力は作用しない\n", static_cast<int>(block_name.size()),
             block_name.data());
  page.close();
}

}  // namespace wallcalc
