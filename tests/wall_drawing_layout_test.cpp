// The drawings of wallcalc as a person reads them, on whole walls run as processes. A
// design in which no block takes part has no wall to draw and is refused before any
// output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

using testing_support::read_bytes;
using testing_support::run_program;

std::vector<std::string> drawings_here() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().extension() == ".PZK") names.push_back(entry.path().filename().string());
  }
  return names;
}

// Every block flagged 2 or 3 at both check points, none 1: no block takes part, and the
// wall's levels would stay at their placeholders. wallcalc refuses the design as
// blockdraw does, with the same message, before it writes any document or drawing.
TEST(WallWithoutBlocks, IsRefusedByTheCalculationAndTheBlockDrawings) {
  for (const char* program : {WALLCALC_EXE, BLOCKDRAW_EXE}) {
    SCOPED_TRACE(program);
    testing_support::ScratchDirectory dir;
    testing_support::copy_example_directory();
    testing_support::replace_line("vxqknt.cal", 6, "3,2,0,0,0,0,0,0,0,0");
    testing_support::replace_line("vxqknt.cal", 29, "2,3,0,0,0,0,0,0,0,0");
    const auto result = run_program(program);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.err,
              "error: ブロック分割図に描くブロックがありません。\n"
              "検討点の関連ブロックを確認してください。\n");
    EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
    EXPECT_TRUE(drawings_here().empty());
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      EXPECT_NE(entry.path().extension(), ".PDT") << entry.path();
    }
  }
}

}  // namespace
