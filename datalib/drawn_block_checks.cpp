// The outline point counts of the drawn blocks against the stored points.
#include "datalib/drawn_block_checks.h"

#include <string>

#include "datalib/design_data.h"
#include "datalib/value_checks.h"

namespace datalib {
namespace {

constexpr int kCaissonCellPoints = 6;
constexpr int kCellularCellPoints = 4;
// The inner lines of an L-shaped block run through six points after the outline; the
// block with the inclined front wall draws them between outline points instead.
constexpr int kLBlockInnerPoints = 6;
constexpr int kInclinedFrontWall = 3;

// The points the block's lines take after its outline; 0 when it draws none there.
int points_after_outline(const WallBlock& b) {
  switch (b.block_type) {
    case kCaissonBlock:
      return kCaissonCellPoints * b.count_x;
    case kCellularBlock:
      return kCellularCellPoints * b.count_x;
    case kLBlock:
      return b.sub_type == kInclinedFrontWall ? 0 : kLBlockInnerPoints;
    default:
      return 0;
  }
}

int stored_points(const WallBlock& b) {
  return b.block_type == kLBlock ? kMaxLBlockOutline : kMaxMemberOutline;
}

}  // namespace

int check_drawn_block_outlines() {
  for (int block = 0; block < kBlockSlots; ++block) {
    if (!block_participates(block)) continue;
    const WallBlock& b = design.blocks[block];
    const int after = points_after_outline(b);
    if (after == 0) continue;
    std::string what = "ブロックデータファイル (VXQBLK.CAL) のブロック";
    what += static_cast<char>('A' + block);
    what += " の外形点数";
    check_range(what, b.outline_count, 0, stored_points(b) - after);
  }
  return 0;
}

}  // namespace datalib
