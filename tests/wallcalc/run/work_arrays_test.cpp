// Work arrays and wall levels: sizes and start values of the per-check-point records,
// the clearing before the wave-trough phase, the failure path of an allocation, and
// the wall top and bottom over the participating blocks.
#include "wallcalc/run/work_arrays.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/test_support.h"
#include "wallcalc/driver/run_records.h"

namespace {

using datalib::design;

TEST(WorkArrays, HoldOneRecordPerCheckPointAndASpareAllZero) {
  wallcalc::reset_run_records();
  design.conditions.check_point_count = 3;
  // Values left from an earlier run must not survive.
  wallcalc::plane_force_summaries.assign(2, wallcalc::PlaneForceSummary{});
  wallcalc::plane_force_summaries[0][wallcalc::kSumVerticalForce] = 5.0;
  EXPECT_EQ(wallcalc::allocate_work_arrays(), 0);
  EXPECT_EQ(wallcalc::earth_pressure_tables.size(), 4u);
  EXPECT_EQ(wallcalc::dynamic_water_results.size(), 4u);
  EXPECT_EQ(wallcalc::plane_force_summaries.size(), 4u);
  EXPECT_EQ(wallcalc::stability_results.size(), 4u);
  EXPECT_EQ(wallcalc::surcharge_items.size(), 4u);
  EXPECT_EQ(wallcalc::other_force_tables.size(), 4u);
  EXPECT_EQ(wallcalc::trough_pressure_profiles.size(), 4u);
  for (const wallcalc::PlaneForceSummary& summary : wallcalc::plane_force_summaries) {
    for (double slot : summary) EXPECT_EQ(slot, 0.0);
  }
  for (const wallcalc::StabilityResult& r : wallcalc::stability_results) {
    EXPECT_EQ(r.sliding_factor, 0.0);
    EXPECT_EQ(r.overturning_factor, 0.0);
    EXPECT_EQ(r.base_width, 0.0);
    EXPECT_EQ(r.eccentricity, 0.0);
    EXPECT_EQ(r.resultant_distance, 0.0);
    EXPECT_EQ(r.allowed_eccentricity, 0.0);
  }
}

TEST(WorkArrays, SlotTableHasTwentyTwoSlotsEndingWithTheTotals) {
  // The stability and bearing stages read the totals from the last four slots.
  EXPECT_EQ(wallcalc::kPlaneForceSlots, 22);
  EXPECT_EQ(wallcalc::kSumVerticalForce, 18);
  EXPECT_EQ(wallcalc::kSumOverturningMoment, 21);
}

TEST(ClearPointResults, EmptiesTheSummariesOfTheCheckPointsInUseOnly) {
  wallcalc::reset_run_records();
  design.conditions.check_point_count = 3;
  wallcalc::allocate_work_arrays();
  for (wallcalc::PlaneForceSummary& summary : wallcalc::plane_force_summaries) {
    for (int s = 0; s < wallcalc::kPlaneForceSlots; ++s) summary[s] = 1.0 + s;
  }
  wallcalc::stability_results[1].sliding_factor = 1.2;
  EXPECT_EQ(wallcalc::clear_point_results(), 0);
  for (int i = 0; i < 3; ++i) {
    for (double slot : wallcalc::plane_force_summaries[i]) EXPECT_EQ(slot, 0.0);
  }
  // The spare record and the other arrays are not touched.
  EXPECT_EQ(wallcalc::plane_force_summaries[3][wallcalc::kSumHorizontalEarthPressure], 1.0);
  EXPECT_EQ(wallcalc::plane_force_summaries[3][wallcalc::kSumOverturningMoment], 22.0);
  EXPECT_EQ(wallcalc::stability_results[1].sliding_factor, 1.2);
}

struct AllocationCase {
  const char* name;
  std::size_t count;
  // The allocation is made, and fails, in the allocator rather than in the count check.
  bool reaches_the_allocator = false;
};

void PrintTo(const AllocationCase& c, std::ostream* os) { *os << c.name; }

class FailedAllocation : public ::testing::TestWithParam<AllocationCase> {};

TEST_P(FailedAllocation, EndsTheRunWithTheArraysMessage) {
  if (testing_support::kAddressSanitizer && GetParam().reaches_the_allocator) {
    GTEST_SKIP() << "AddressSanitizer's operator new ends the process itself on an allocation "
                    "it cannot make (allocator_may_return_null holds for malloc and the nothrow "
                    "forms only); the plain build runs this case";
  }
  testing_support::ScratchDirectory dir;
  std::vector<wallcalc::DynamicWaterResult> array;
  EXPECT_EXIT(wallcalc::allocate_records(array, GetParam().count, "メモリー(dsu)が確保できません"),
              ::testing::ExitedWithCode(1),
              "error: " + platform::cp932_to_utf8("メモリー") + "\\(dsu\\)" +
                  platform::cp932_to_utf8("が確保できません"));
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Counts, FailedAllocation,
    ::testing::Values(
        // More memory than the address space has.
        AllocationCase{"NoMemory", std::size_t{1} << 50, true},
        // More records than a vector can count.
        AllocationCase{"TooManyRecords", std::numeric_limits<std::size_t>::max()}),
    [](const ::testing::TestParamInfo<AllocationCase>& info) { return info.param.name; });

// A polygon block at the given origin: a 2 m square over y0 .. y0 + 2.
void put_square(int slot, double y0) {
  datalib::WallBlock& b = design.blocks[slot];
  b.block_type = datalib::block_code(datalib::BlockKind::kPolygon);
  b.origin_x = 1.0;
  b.origin_y = y0;
  b.vertex_count = 4;
  b.vertex_x = {0, 0, 2, 2};
  b.vertex_y = {0, 2, 2, 0};
}

TEST(ComputeSectionExtents, TakesOnlyBlocksRelatedWithFlagOne) {
  wallcalc::reset_run_records();
  design.conditions.check_point_count = 2;
  // Taking part: a polygon block (y 1 .. 3) at the first check point, and a caisson
  // whose single-precision outline reaches -7.0004 (-7.0 to the millimetre) and 4.5
  // at the second.
  put_square(0, 1.0);
  design.check_points[0].related[0] = 1;
  datalib::WallBlock& caisson = design.blocks[1];
  caisson.block_type = datalib::block_code(datalib::BlockKind::kCaisson);
  caisson.outline_count = 3;
  caisson.outline_x = {0.0, 0.0, 3.0};
  caisson.outline_y = {static_cast<double>(-7.0004f), 4.5, 0.0};
  design.check_points[1].related[1] = 1;
  // Not taking part, all reaching beyond: flag 2; related only by a check point past
  // the count; related by no check point; an empty slot flagged 1.
  put_square(2, 20.0);
  design.check_points[0].related[2] = 2;
  put_square(3, -30.0);
  design.check_points[2].related[3] = 1;
  put_square(4, 50.0);
  put_square(5, -60.0);
  design.blocks[5].block_type = -1;
  design.check_points[1].related[5] = 1;

  EXPECT_EQ(wallcalc::compute_section_extents(), 0);
  EXPECT_DOUBLE_EQ(wallcalc::wall_top_level, 4.5);
  EXPECT_DOUBLE_EQ(wallcalc::wall_bottom_level, -7.0);
}

TEST(ComputeSectionExtents, NoBlockTakingPartLeavesTheStartValues) {
  wallcalc::reset_run_records();
  design.conditions.check_point_count = 1;
  put_square(0, 1.0);
  design.check_points[0].related[0] = 2;
  wallcalc::wall_top_level = 3.0;
  wallcalc::wall_bottom_level = 1.0;
  wallcalc::compute_section_extents();
  EXPECT_EQ(wallcalc::wall_top_level, -999.999);
  EXPECT_EQ(wallcalc::wall_bottom_level, 999.999);
}

}  // namespace
