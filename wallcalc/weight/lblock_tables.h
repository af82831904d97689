// L-shaped blocks with counterforts: the weight and the buoyancy tables of block type
// 5, with the layer parts of their fillings and the pages that both footing forms and
// the inclined front wall share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datalib/design_data.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/member_tables.h"

namespace wallcalc {

// The weight (mode 0) or the buoyancy (mode 1) of the L-shaped block in the slot over
// its whole length L, into its result part, with the BKVV_/BKVM_ or FKVV_/FKVM_
// pages. Sub-type 3 (inclined front wall) goes to write_inclined_lblock_tables.
// Returns 0, or -1 in mode 1 when the block bottom lies at or above R.W.L. (the
// no-buoyancy page FKLB_, ΣW of part 1 set to 0).
int write_lblock_tables(int block, ReportDocument& document, PieceTableMode mode);

// The width Bt = B - Tw - Bc and the height Ht = H - Ts - Hr of the sloping part of a
// counterfort (sub-types other than 3). A difference within kLevelNoise of 0 is the
// noise of the binary fractions (6.3 - 1.1 - 5.2) and is taken as 0.
double counterfort_sloping_width(const datalib::WallBlock& block);
double counterfort_sloping_height(const datalib::WallBlock& block);

// A part of a filling layer: the whole layer, or its piece above or below R.W.L.
// Its unit weight is γt above the water and γsat (γsat − γ' in mode 1) below; only
// the parts below the water count in mode 1.
struct LBlockLayerPart {
  std::string name;  // the layer's name cut to 16 bytes
  double thickness = 0.0;
  double unit_weight = 0.0;
  bool counted = false;
};

// The layer parts from the level top down through the stored layers in order, the
// water at water (the same frame as top). With a floor given (not null) the filling
// ends there: the last layer whatever its stored thickness, and a layer whose stored
// thickness reaches past it, after which no layer is left.
std::vector<LBlockLayerPart> lblock_layer_parts(const datalib::WallBlock& block, double top,
                                                double water, PieceTableMode mode,
                                                const double* floor = nullptr);

// The share of its legs that a haunch of the given height, standing on a base (the
// horizontal and corner haunches on the slab, the footing haunch on the footing; also
// the tops of an inclined front wall and of its counterforts, which narrow to a point
// above their base as a haunch does), has above R.W.L., or above any level, from the
// height of the water above that base: 0 with the water at or above the haunch top, 1
// with the water at or below the base, (height − water) / height between.
double haunch_share_above_water(double water_above_base, double height);

// The legs of a haunch row that lie across the haunch and shrink with its part above
// the water: its length L and height H (a haunch along the x axis), its width B and
// height H (along the block length), or all three (a corner piece).
enum class HaunchLegs { kLengthAndHeight, kWidthAndHeight, kAll };

// The part above the water of a haunch row whose top lies at the local level top: the
// same piece shrunk by the share about its apex (apex_x, top), counted against the row
// (the divisor's sign turned), with its count and unit weight. Following the row, it
// leaves the part of the haunch below the water.
CaissonMemberRow haunch_part_above_water(const CaissonMemberRow& haunch, std::string_view name,
                                         double share, double apex_x, double top, HaunchLegs legs);

// The concrete unit weight of the member rows: γ, or γ − γ' in mode 1.
double lblock_concrete_weight(const datalib::WallBlock& block, PieceTableMode mode);

// Sums the rows into the block's part of the mode and writes its two pages.
void write_lblock_pages(int block, ReportDocument& document, PieceTableMode mode,
                        std::vector<CaissonMemberRow>& rows, MemberVolume volume);

}  // namespace wallcalc
