// The drawings of wallcalc as a person reads them, on whole walls run as processes:
// the bundled example and walls made from it. In every drawing no two texts overlap,
// no line or arrow crosses a value or a water-level label, no arrow lies on a text,
// and nothing leaves the sheet frame. A design in which no block takes part has no
// wall to draw and is refused before any output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "tests/support/drawing_layout.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::read_bytes;
using testing_support::run_program;

struct LineChange {
  const char* file;
  int line;
  const char* text;
};

struct WallCase {
  const char* name;
  std::vector<LineChange> changes;    // to the bundled example's files
  std::vector<const char*> drawings;  // that the wall must have among its drawings
  friend void PrintTo(const WallCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<std::string> drawings_here() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().extension() == ".PZK") names.push_back(entry.path().filename().string());
  }
  return names;
}

class WallDrawings : public testing::TestWithParam<WallCase> {};

TEST_P(WallDrawings, CanBeRead) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  for (const LineChange& c : GetParam().changes) {
    testing_support::replace_line(c.file, c.line, c.text);
  }
  const auto result = run_program(WALLCALC_EXE);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  for (const char* name : GetParam().drawings) {
    EXPECT_TRUE(testing_support::file_exists(name)) << name;
  }
  for (const std::string& name : drawings_here()) {
    const drawing_layout::Layout layout = drawing_layout::read_layout(name);
    const auto report = [&name](const char* what, const std::vector<std::string>& found) {
      for (const std::string& f : found) {
        ADD_FAILURE() << name << " " << what << ": " << platform::cp932_to_utf8(f);
      }
    };
    report("texts overlap", drawing_layout::overlapping_texts(layout));
    report("line through a value", drawing_layout::lines_through_values(layout));
    report("arrow on a text", drawing_layout::arrows_along_texts(layout));
    report("outside the frame", drawing_layout::outside_frame(layout));
  }
}

// The example: a caisson with its crown block, two check points, the bollard's pull of
// 50 kN/m at the crown, sandy ground under a mound 2 m deep.
INSTANTIATE_TEST_SUITE_P(
    Walls, WallDrawings,
    testing::Values(WallCase{"BundledExample", {}, {"M_GZM0A.PZK", "M_GZM00.PZK", "M_JZM0A.PZK"}},
                    // Section A a sandy layer over clay (cohesion 30 kN/m2), the mound 2 m over
                    // 2 m of sand: in the seismic case the right-hand values of the two spreads
                    // stood on one another.
                    WallCase{"SeismicCaseOnSandOverClay",
                             {{"vxqjkn.cal", 42, "2"},
                              {"vxqjkn.cal", 46, "2.00,0.00"},
                              {"vxqjkn.cal", 61, "30.0"}},
                             {"M_JZM0A.PZK", "M_JZM1A.PZK"}},
                    // R.W.L. at +2.5, half a metre below the backfill surface at the crown, +3:
                    // the surface's hatching lay on the R.W.L. text, and the earth pressure figure
                    // has layers of 0.5 m, narrower than their thickness texts.
                    WallCase{"BollardPullWithResidualWaterHalfAMetreBelowTheGround",
                             {{"vxqjkn.cal", 8, "1.80,0.00,2.50,0,0,0,0,0"}},
                             {"M_GZM00.PZK", "M_GZM10.PZK", "M_GZM0A.PZK", "M_GZM1B.PZK"}}),
    [](const testing::TestParamInfo<WallCase>& info) { return std::string(info.param.name); });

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
