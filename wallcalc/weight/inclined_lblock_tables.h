// L-shaped blocks with an inclined front wall (sub-type 3): the weight and buoyancy
// tables from the section points of the block, with the section dump CHECK_L.CSV.
#pragma once

#include <array>

#include "datalib/design_data.h"
#include "wallcalc/driver/report_document.h"
#include "wallcalc/weight/block_weight_result.h"

namespace wallcalc {

struct SectionPoint {
  double x = 0.0;
  double y = 0.0;
};

// The section of the block in local coordinates (from the toe, up from the bottom):
// the inclination θ of the front face from the vertical and the points P0 to P24 of
// the dump; P17 to P21 are the crossings of the water line at the local level water
// with the front face, the back face, the haunch line, the back edge and the chamfer,
// (0, 0) where there is none.
struct InclinedSection {
  double theta = 0.0;
  std::array<SectionPoint, 25> p{};
};
InclinedSection inclined_section(const datalib::WallBlock& block, double water);

// The weight (mode 0) or buoyancy (mode 1) of the block in the slot, into its result
// part, with the same pages as the other L-shaped blocks; CHECK_L.CSV is written anew
// on every call. Called by write_lblock_tables after its no-buoyancy test. Returns 0.
int write_inclined_lblock_tables(int block, ReportDocument& document, PieceTableMode mode);

}  // namespace wallcalc
