// Checks of the drawn blocks.
#include "datalib/drawn_block_checks.h"

#include "datalib/design_data.h"
#include "datalib/value_checks.h"

namespace datalib {
namespace {

constexpr int kLBlockInnerPoints = 6;
constexpr int kInclinedFrontWall = 3;

}  // namespace

void check_drawn_block_outlines() {
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const WallBlock& b = design.blocks[slot];
    if (b.block_type == kCaissonBlock || b.block_type == kCellularBlock) {
      const int points_per_column = b.block_type == kCaissonBlock ? 6 : 4;
      check_range(block_value_name(slot, "外形点数"), b.outline_count, 0,
                  kMaxMemberOutline - points_per_column * b.count_x);
    } else if (b.block_type == kLBlock && b.sub_type != kInclinedFrontWall) {
      check_range(block_value_name(slot, "外形点数"), b.outline_count, 0,
                  kMaxLBlockOutline - kLBlockInnerPoints);
    }
  }
}

}  // namespace datalib
