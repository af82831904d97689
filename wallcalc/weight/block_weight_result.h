// The weight and buoyancy of every wall block: the result record that the table
// writers of the weight stage fill and the per-check-point sums read.
//
// One record per block slot, process-wide and never cleared: a writer overwrites the
// part it computes, a block that takes no part in the wall keeps what it had. Part 0
// is the self weight, part 1 the buoyancy. Polygon, rectangular and given-weight
// blocks are per metre of wall (kN/m); caissons, cellular blocks and L-shaped blocks
// cover their whole length L (kN).
#pragma once

#include <array>

#include "datalib/design_data.h"

namespace wallcalc {

struct WeightPart {
  double total_weight = 0.0;  // sum W
  double centroid_x = 0.0;    // sum W x / sum W, 0 when sum W rounds to 0
  double centroid_y = 0.0;
  double moment_x = 0.0;  // sum of the rounded W x of the rows
  double moment_y = 0.0;
  double total_volume = 0.0;  // member tables only (caisson, cellular, L-shaped)
};

inline constexpr int kWeightPart = 0;
inline constexpr int kBuoyancyPart = 1;

struct BlockWeightResult {
  std::array<WeightPart, 2> part{};
};

extern std::array<BlockWeightResult, datalib::kBlockSlots> block_weight_results;

// What a table writer computes: the weight (part 0) or the buoyancy (part 1).
enum class PieceTableMode { kWeight = 0, kBuoyancy = 1 };

inline WeightPart& result_part(int block, PieceTableMode mode) {
  return block_weight_results[block].part[static_cast<int>(mode)];
}

// The weight and buoyancy tables are written for the blocks that take part in the
// wall only (the per-check-point sums also count a related flag of 2).
using datalib::block_participates;

using datalib::block_letter;

}  // namespace wallcalc
