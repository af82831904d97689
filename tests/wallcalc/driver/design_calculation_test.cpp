// The wallcalc driver as a process: a normal run on the bundled example; the case
// loop's numbering and flags in process.
#include "wallcalc/driver/design_calculation.h"

#include <gtest/gtest.h>

#include "datalib/block_kinds.h"
#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/test_support.h"
#include "wallcalc/driver/run_records.h"

namespace {

using testing_support::read_bytes;
using testing_support::run_program;

// The "END" boxes among the messages of a run; the stages may show others (a stage
// whose loads are not yet in place shows the negative reaction of the bearing stage).
std::string end_boxes(const std::string& messages) {
  std::string ends;
  size_t at = 0;
  while (at < messages.size()) {
    size_t next = messages.find('\n', at);
    next = next == std::string::npos ? messages.size() : next + 1;
    if (messages.compare(at, 5, "END: ") == 0) ends += messages.substr(at, next - at);
    at = next;
  }
  return ends;
}

TEST(WallcalcProcess, ExampleRunEndsNormallyAfterBothEndBoxes) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
  // The example asks for the seismic case and one wave-trough tide.
  EXPECT_EQ(end_boxes(result.err),
            "END: 常時／地震時 正常終了しました。\n"
            "END: 引き波時 正常終了しました。\n");
  // The progress window shows the head of both load cases and the stage titles.
  EXPECT_NE(result.out.find("〈常  時〉\n土圧及び水圧の算定"), std::string::npos);
  EXPECT_NE(result.out.find("〈地震時〉"), std::string::npos);
  EXPECT_NE(result.out.find("業務名称 [○○港 岸壁(-10m) 改良設計"), std::string::npos);
}

TEST(WallcalcProcess, NoWaveTroughCheckShowsOneEndBox) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  // Cut the file after its base part: section B is absent and trough_check is 2.
  std::string text = read_bytes("vxqjkn.cal");
  size_t at = 0;
  for (int line = 0; line < 201; ++line) at = text.find("\r\n", at) + 2;
  testing_support::write_bytes("vxqjkn.cal", text.substr(0, at));
  auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(end_boxes(result.err), "END: 常時／地震時 正常終了しました。\n");
}

TEST(BlockFlags, CountOnlyBlocksFlaggedOneAtACheckPointInUse) {
  using datalib::design;
  wallcalc::reset_run_records();
  design.conditions.check_point_count = 1;
  design.blocks[3].block_type = datalib::block_code(datalib::BlockKind::kLBlock);
  design.blocks[4].block_type = datalib::block_code(datalib::BlockKind::kCaisson);
  design.check_points[0].related[3] = 2;  // counted by the sums, not by these flags
  design.check_points[1].related[4] = 1;  // a check point beyond the count
  wallcalc::set_block_flags();
  EXPECT_EQ(wallcalc::driver.has_lblock, 0);
  EXPECT_EQ(wallcalc::driver.has_caisson_block, 0);
  design.check_points[0].related[3] = 1;
  design.check_points[0].related[4] = 1;
  wallcalc::set_block_flags();
  EXPECT_EQ(wallcalc::driver.has_lblock, 1);
  EXPECT_EQ(wallcalc::driver.has_caisson_block, 1);
}

}  // namespace
