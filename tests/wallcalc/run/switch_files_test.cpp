// Reading the option switch files: four characters per line, DOATSU's eighth line
// and its end-of-file rule, missing lines, and the optional HENSHIN. (Text that is no
// number is refused: refused_input_lines_test.)
#include "wallcalc/run/switch_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "wallcalc/driver/run_records.h"

namespace {

using Lines = std::vector<std::string>;
using wallcalc::switches;

// One option file to write: its name, its lines, and whether the last line gets a line feed, which
// the DOATSU cases turn off.
struct SwitchFile {
  const char* name;
  Lines lines;
  bool last_line_feed = true;
};

// The required files in their ordinary shape. HENSHIN is absent because it is optional, and
// reading without it still returns 0.
std::vector<SwitchFile> default_files() {
  return {{"DOATSU", {"0", "0", "0", "0", "0", "0", "2", "0"}},
          {"YOUATSU", {"0"}},
          {"JIBAN", {"0", "0", "1", "0"}},
          {"KESON", {"0"}}};
}

// The default files with one of them replaced (or added).
std::vector<SwitchFile> with_file(SwitchFile replacement) {
  // Names are compared exactly, so "henshin" in lower case is appended as a new file rather than
  // replacing one.
  std::vector<SwitchFile> files = default_files();
  for (SwitchFile& f : files) {
    if (std::string(f.name) == replacement.name) {
      f = replacement;
      return files;
    }
  }
  files.push_back(replacement);
  return files;
}

// check runs after read_switch_files and tests the settings that the case's files should give.
struct SwitchCase {
  const char* name;
  std::vector<SwitchFile> files;
  std::function<void()> check;
  friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

// Each line is read through its first four characters: "12345" gives 1234, "   12" keeps only "
// 1" and so gives 1, "1.5" gives its whole part 1, and an empty or missing line gives 0.
const SwitchCase kSwitchCases[] = {
    {"AllLinesInOrder", with_file({"DOATSU", {"1", "2", "3", "4", "5", "1", "3", "6"}}),
     [] {
       EXPECT_EQ(switches.negative_vertical_option, 1);
       EXPECT_EQ(switches.horizontal_pressure_option, 2);
       EXPECT_EQ(switches.water_level_coefficient_option, 3);
       EXPECT_EQ(switches.trough_water_level_rule, 4);
       EXPECT_EQ(switches.wedge_surcharge_option, 5);
       EXPECT_EQ(switches.dynamic_water_level_index, 1);
       EXPECT_EQ(switches.residual_water_decimals, 3);
       EXPECT_EQ(switches.residual_water_bottom_option, 6);
       // This comes from JIBAN's third line, which is 1 in the default files.
       EXPECT_EQ(switches.reverse_eccentricity_option, 1);
       EXPECT_EQ(switches.henshin_option, 0);  // no HENSHIN: no error, 0
     }},
    {"DoatsuOfSevenLines", with_file({"DOATSU", {"0", "0", "0", "0", "0", "0", "2"}}),
     [] {
       EXPECT_EQ(switches.residual_water_decimals, 2);
       EXPECT_EQ(switches.residual_water_bottom_option, 0);
     }},
    {"DoatsuEighthLineWithoutLineFeed",
     with_file({"DOATSU", {"0", "0", "0", "0", "0", "0", "2", "1"}, false}),
     [] { EXPECT_EQ(switches.residual_water_bottom_option, 0); }},
    {"DoatsuSeventhLineWithoutLineFeed",
     with_file({"DOATSU", {"0", "0", "0", "0", "0", "0", "3"}, false}),
     [] {
       // A seventh line without a line feed is still read, while an eighth without one, in the
       // case above, leaves the bottom option at 0.
       EXPECT_EQ(switches.residual_water_decimals, 3);
       EXPECT_EQ(switches.residual_water_bottom_option, 0);
     }},
    {"LeadingBlanksAreSkipped", with_file({"KESON", {"  7"}}),
     [] { EXPECT_EQ(switches.keson_switch, 7); }},
    {"ADecimalGivesItsWholePart", with_file({"YOUATSU", {"1.5"}}),
     [] { EXPECT_EQ(switches.uplift_intensity_option, 1); }},
    {"FiveDigitsGiveTheirFirstFour", with_file({"KESON", {"12345"}}),
     [] { EXPECT_EQ(switches.keson_switch, 1234); }},
    {"BlanksCountAmongTheFourCharacters", with_file({"KESON", {"   12"}}),
     [] { EXPECT_EQ(switches.keson_switch, 1); }},
    {"MinusOne", with_file({"YOUATSU", {"-1"}}),
     [] { EXPECT_EQ(switches.uplift_intensity_option, -1); }},
    {"AnEmptyLineGivesZero", with_file({"KESON", {""}}),
     [] { EXPECT_EQ(switches.keson_switch, 0); }},
    {"MissingRequiredLinesCountAsZero",
     [] {
       // JIBAN keeps two of its four lines, so its third setting falls to 0. files[1] is YOUATSU
       // in default_files' order.
       auto files = with_file({"JIBAN", {"1", "1"}});
       files[1].lines.clear();  // an empty YOUATSU
       return files;
     }(),
     [] {
       EXPECT_EQ(switches.uniform_spread_without_inclination, 1);
       EXPECT_EQ(switches.back_spread_without_inclination, 1);
       EXPECT_EQ(switches.reverse_eccentricity_option, 0);
       EXPECT_EQ(switches.lower_layer_spread_variant, 0);
       EXPECT_EQ(switches.uplift_intensity_option, 0);
     }},
    {"FurtherLinesAreNotRead", with_file({"KESON", {"1", "2", "3"}}),
     [] { EXPECT_EQ(switches.keson_switch, 1); }},
    {"Henshin", with_file({"HENSHIN", {"1"}}), [] { EXPECT_EQ(switches.henshin_option, 1); }},
    {"FoundWithoutRegardToCase", with_file({"henshin", {"3"}}),
     [] { EXPECT_EQ(switches.henshin_option, 3); }},
};

class ReadSwitchFiles : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ReadSwitchFiles, FillsTheSettings) {
  testing_support::ScratchDirectory dir;
  // Start from values the files must overwrite.
  wallcalc::reset_run_records();
  // With 9 set here, henshin_option 0 in AllLinesInOrder and bottom option 0 in DoatsuOfSevenLines
  // can only come from the reader.
  switches.henshin_option = 9;
  switches.residual_water_bottom_option = 9;
  for (const SwitchFile& f : GetParam().files) {
    // A file with no lines is written as zero bytes instead of through write_host_file.
    if (f.lines.empty()) {
      testing_support::write_bytes(f.name, "");
    } else {
      testing_support::write_host_file(f.name, f.lines, f.last_line_feed);
    }
  }
  // The reader returns 0 in every case here, missing and short files included.
  EXPECT_EQ(wallcalc::read_switch_files(), 0);
  GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(Files, ReadSwitchFiles, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
