// Block kinds: the codes of the blocks file and the kind of a slot.
#include "datalib/block_kinds.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using datalib::BlockKind;

TEST(BlockKinds, EveryKindReadsBackFromItsCode) {
  for (BlockKind kind :
       {BlockKind::kUnused, BlockKind::kPolygon, BlockKind::kRectangle, BlockKind::kCaisson,
        BlockKind::kCellular, BlockKind::kGivenWeight, BlockKind::kLBlock}) {
    EXPECT_EQ(datalib::block_kind_of_code(datalib::block_code(kind)), kind);
    datalib::WallBlock b;
    b.block_type = datalib::block_code(kind);
    EXPECT_EQ(datalib::block_kind(b), kind);
  }
}

// The reader leaves a slot with such a code as it is; a record holding one anyway is
// taken as not in use, so that no dispatch sends it into another kind's branch.
TEST(BlockKinds, CodeOfNoKindIsNoKindAndASlotNotInUse) {
  for (int code : {-2, 6, 99}) {
    EXPECT_FALSE(datalib::block_kind_of_code(static_cast<std::int16_t>(code)).has_value());
    datalib::WallBlock b;
    b.block_type = static_cast<std::int16_t>(code);
    EXPECT_EQ(datalib::block_kind(b), BlockKind::kUnused);
    EXPECT_EQ(datalib::block_outline_range(b).end, 0);
  }
}

TEST(BlockKinds, InclinedFrontWallIsASubTypeOfTheLBlockOnly) {
  datalib::WallBlock b;
  b.sub_type = datalib::kLBlockInclinedFrontWall;
  b.block_type = datalib::block_code(BlockKind::kLBlock);
  EXPECT_TRUE(datalib::has_inclined_front_wall(b));
  // The same sub-type of a caisson is a flat footing on one side.
  b.block_type = datalib::block_code(BlockKind::kCaisson);
  EXPECT_FALSE(datalib::has_inclined_front_wall(b));
}

}  // namespace
