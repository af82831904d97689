// Every drawing of the system lies inside its sheet's frame: each command of each
// drawing that the four batch programs write, texts by the box they cover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/encoding.h"
#include "tests/support/drawing_readback.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::run_program;

void expect_every_drawing_inside_its_frame() {
  const std::vector<std::string> names = drawing_readback::drawings_here();
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    for (const std::string& command :
         drawing_readback::commands_outside_frame(drawing_readback::drawing_body(name))) {
      ADD_FAILURE() << name << ": " << platform::cp932_to_utf8(command);
    }
  }
}

TEST(DrawingFrame, EveryDrawingOfTheExampleLiesInsideTheFrame) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  for (const char* program : {WALLCALC_EXE, SECTDRAW_EXE, BLOCKDRAW_EXE}) {
    const auto result = run_program(program, std::string(20, '\n'));
    ASSERT_EQ(result.exit_code, 0) << program << platform::cp932_to_utf8(result.err);
  }
  expect_every_drawing_inside_its_frame();
}

// The check itself: a text whose run reaches past the frame's edge counts, by its
// double-byte and single-byte widths, the superscript mark not drawn.
TEST(DrawingFrame, TextCountsByTheBoxItCovers) {
  using drawing_readback::commands_outside_frame;
  // 13 drawn characters of width 35 from y 820 downward end at 365: inside.
  EXPECT_TRUE(commands_outside_frame({"K 1796  820   70   70   90 2", "  6.060 kN/m\\U2"}).empty());
  // Two double-byte characters of width 100 from x 3850 end at 4050: outside.
  EXPECT_EQ(commands_outside_frame({"K 3850 1000  100  100    0 2", "水位"}).size(), 1u);
  EXPECT_TRUE(commands_outside_frame({"K 3800 1000  100  100    0 2", "水位"}).empty());
  // Its height stands to the left of the run: at 90 degrees towards smaller x.
  EXPECT_EQ(commands_outside_frame({"K  150 3000  100  100   90 2", "A"}).size(), 1u);
  EXPECT_EQ(commands_outside_frame({"L  100  300 4001  300 0 3"}).size(), 1u);
  EXPECT_EQ(commands_outside_frame({"A 3990 1000   17 1"}).size(), 1u);
}

}  // namespace
