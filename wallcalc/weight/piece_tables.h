// Piece tables of polygon blocks, and the two generated page layouts that the block
// table writers share: the boxed piece table page and the no-buoyancy page.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datalib/polygon_division.h"
#include "datalib/residual_water_split.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/block_weight_result.h"

namespace wallcalc {

// The unit weight labels of the tables: " γ   " for the weight, "γ-γ'" for the
// buoyancy (six bytes each).
std::string_view piece_unit_weight_label(PieceTableMode mode);

// Divides one outline (nothing when it has no point) and appends its pieces to the
// piece list, each with the submerged flag.
void add_outline_pieces(const datalib::OutlinePoints& outline, int submerged,
                        std::vector<datalib::PolygonPiece>& pieces, std::vector<int>& flags);

// Writes the piece table of a polygon block into the stage document as field lines of
// the host's table forms, and stores its totals in the part of the mode. In weight
// mode a piece weighs with γ when its submerged flag is 0 and with γsat when it is 1;
// in buoyancy mode every piece with γsat − γ'. Returns 0 after a table; in buoyancy
// mode with no piece it writes the no-buoyancy page instead, sets ΣW of part 1 to 0
// and returns −1.
int write_piece_table_fields(int block, std::span<const datalib::PolygonPiece> pieces,
                             std::span<const int> submerged_flag, PieceTableMode mode,
                             ReportDocument& document);

// One row of a piece table page: the two dimensions and the unit weight, then the
// weight, its centroid and its moments.
struct PieceTableRow {
  double dimension_1 = 0.0;
  double dimension_2 = 0.0;
  double unit_weight = 0.0;
  double weight = 0.0;
  double x = 0.0;
  double y = 0.0;
  double moment_x = 0.0;
  double moment_y = 0.0;
};

// The totals of a table of one row: ΣW, x̄, ȳ, ΣW·x and ΣW·y are the row's own.
void set_part_from_single_row(WeightPart& part, const PieceTableRow& row);

// PieceTablePage: names the page in the document ("$0  name") and writes it, the
// rows numbered from 1 and the totals line from the part.
void write_piece_table_page(ReportDocument& document, const std::string& page_name,
                            std::string_view block_name, std::string_view unit_weight_label,
                            std::span<const PieceTableRow> rows, const WeightPart& totals);

// NoBuoyancyPage: names the page in the document and writes "《name》 浮力は作用しない".
void write_no_buoyancy_page(ReportDocument& document, const std::string& page_name,
                            std::string_view block_name);

// The x̄ and ȳ of a part from its sums: ΣW·x / ΣW and ΣW·y / ΣW rounded to 0.001, or
// 0 when ΣW rounds to 0.
void set_part_centroid(WeightPart& part);

}  // namespace wallcalc
