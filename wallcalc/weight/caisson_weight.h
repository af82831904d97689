// Caisson weight: the concrete members and the filling of the cells over the whole
// length L, with the cell geometry and cell kinds that the buoyancy and the floating
// stability of caissons and cellular blocks share.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "datalib/design_data.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/member_tables.h"

namespace wallcalc {

// The cell geometry across the wall, measured from the block origin (m): the centre of
// every cell, their mean c̄, the span-weighted centre cs, the centre ch weighted by the
// spans less two vertical haunches, and the mean p̄ of the partition centres. A mean
// over nothing (no cell, spans summing to 0, no partition) is 0.
struct CellGeometry {
  std::array<double, datalib::kMaxCells> centres{};
  double mean_centre = 0.0;       // c̄
  double span_centre = 0.0;       // cs
  double haunch_centre = 0.0;     // ch
  double partition_centre = 0.0;  // p̄
};

// Of a caisson or a cellular block: the footing width bf counts in the offset for
// sub-types below 5.
CellGeometry cell_geometry(const datalib::WallBlock& block);

// The mean centre of the cells whose span across equals the span within 0.0001.
double mean_centre_of_span(const datalib::WallBlock& block, const CellGeometry& cells, double span);

// A distinct span and how often it occurs.
struct SpanGroup {
  double span = 0.0;
  int count = 0;
};
// The distinct values in order of first occurrence (exact comparison).
std::vector<SpanGroup> group_equal_spans(std::span<const double> values);

// A kind of cell: its spans across and along and the number of such cells.
struct CellKind {
  double across = 0.0;
  double along = 0.0;
  int count = 0;
};
// Every pair of a distinct span along (outer) and a distinct span across (inner).
std::vector<CellKind> combine_span_groups(const std::vector<SpanGroup>& across,
                                          const std::vector<SpanGroup>& along);
// The cell kinds of a caisson or cellular block from its spans.
std::vector<CellKind> cell_kinds(const datalib::WallBlock& block);

// The concrete members of a caisson: bottom slab, side walls and partitions both ways,
// vertical, horizontal and corner haunches, and for sub-types 1 to 4 the footings and
// their haunches. Rows carry the block's unit weight; centroids relative to the origin.
struct CaissonMembers {
  std::vector<CaissonMemberRow> rows;
  CellGeometry cells;
};
CaissonMembers build_caisson_members(int block);

// The weight of the caisson in the slot into part 0, with its BKVV_ and BKVM_ pages.
int write_caisson_weight_tables(int block, ReportDocument& document);

}  // namespace wallcalc
