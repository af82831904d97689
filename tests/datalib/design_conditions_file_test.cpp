// Reading the design conditions file: line positions, optional sections told by the
// end of the file, parsing and text cuts, and the refusal of counts past capacity.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "tests/support/test_support.h"

namespace {

using datalib::design;
using Lines = std::vector<std::string>;
using testing_support::base_conditions_lines;

// Builds section B as 38 lines to follow the base lines. Lines not set here keep "0,0,0,0", so
// every four-value line still parses. b[4] is read as tide_name[0], as the SectionBWithoutC case
// checks.
Lines section_b() {
  Lines b(38, "0,0,0,0");
  b[0] = "1";               // B1 trough_check
  b[1] = "1";               // B2 wave_pressure_formula
  b[2] = "1,0,1,0";         // B3 tide_checked
  b[3] = "1.8,0.2,1.0,0";   // B4 tide_level
  b[4] = "朔望平均満潮位";  // B5
  b[5] = "L.W.L";
  b[6] = "任意潮位";
  b[7] = "";
  b[9] = "3.5";
  b[10] = "2";
  for (int i = 11; i < 15; ++i) b[i] = "";
  b[15] = "0,1,0,0";          // B16 wave_length_switch
  b[16] = "1,0,0,0";          // B17 uplift_switch
  b[17] = "0,0,1,0";          // B18 residual_water_switch
  b[18] = "2.5,3.0,0,0";      // B19 design_wave_height
  // The periods are given only for the tides that B3 marks as checked (1,0,1,0).
  b[19] = "8.0,0,6.0,0";      // B20 wave_period of the checked tides 1 and 3
  // SectionBWithoutC reads these four values as front_toe_x 1.5, front_toe_y -10 and back_toe_x
  // 9.5 of uplift_toes[0].
  b[23] = "1.5,-10,9.5,-10";  // B24 uplift toe points of check point 1
  return b;
}

// Section C gives two values per section line. AllSections reads "18,10" as cover_unit_weight of
// section 0 (18 at [0]) and "17,9" as that of section 1 (9 at [1]). Without this section, each
// cover weight equals the subsoil weight.
Lines section_c() { return {"18,10", "17,9", "0,0", "0,0", "0,0"}; }

// Section D has 22 lines, each "0" unless set. AllSections reads the one wave-trough force counted
// in D6 as external_force_count[2], with horizontal_force 50 from d[8] and y 3.0 from d[10].
Lines section_d() {
  Lines d(22, "0");
  d[0] = "1";                  // D1 dynamic_water_check
  d[1] = "2.0,1.5";            // D2 clay bearing factors
  d[2] = "2.5,1.8";            // D3 improved ground factors
  d[3] = "20,19,0,0,0,0,0,0";  // D4 saturated weights 1 to 8
  d[4] = "0,0,0,0,0,0,0,0";
  d[5] = "1";           // D6 wave-trough force count
  d[6] = "係船柱荷重";  // D7 name of the first wave-trough force
  d[7] = "0";
  d[8] = "50";
  d[9] = "2.5";
  d[10] = "3.0";
  d[11] = "";
  d[16] = "";
  // Read as dynamic_water_ground_mode 1 and dynamic_water_ground_level -12.5.
  d[21] = "1,-12.5";  // D22
  return d;
}

// Concatenates the parts in the order given. The reader tells the sections apart only by position,
// so the order decides which section each line belongs to.
Lines join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// One read case: lines builds the file body, last_line_feed says whether the final line ends with
// a line feed, and check runs after the read. PrintTo makes gtest show the name instead of raw
// bytes.
struct ReadCase {
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
  const char* name;
  std::function<Lines()> lines;
  bool last_line_feed;
  std::function<void()> check;
};

// The wave values held when no section B is taken: trough_check 2, every tide flag 2, and the
// three default tide names with an empty fourth.
void expect_wave_defaults() {
  EXPECT_EQ(design.wave.trough_check, 2);
  EXPECT_EQ(design.wave.tide_checked, (std::array<int, 4>{2, 2, 2, 2}));
  EXPECT_EQ(design.wave.tide_name[0], "H.W.L");
  EXPECT_EQ(design.wave.tide_name[1], "L.W.L");
  EXPECT_EQ(design.wave.tide_name[2], "任意潮位");
  EXPECT_EQ(design.wave.tide_name[3], "");
}

Lines with_line(Lines lines, int number, const std::string& text) {
  lines[number - 1] = text;
  return lines;
}

const ReadCase kReadCases[] = {
    {"EndsAfterLine201", [] { return base_conditions_lines(); }, true,
     [] {
       expect_wave_defaults();
       EXPECT_EQ(design.sections[0].cover_unit_weight, design.sections[0].subsoil_unit_weight);
       EXPECT_EQ(design.conditions.dynamic_water_check, 0);  // no section D: zero
       EXPECT_EQ(design.conditions.check_point_count, 1);
       EXPECT_DOUBLE_EQ(design.conditions.water_unit_weight, 10.1);
     }},
    {"B1IsTheLastLineWithoutLineFeed",
     [] {
       // Only B1 follows the base lines, with no line feed after it. The wave defaults are still
       // expected, so a section B this short is not taken.
       return join({base_conditions_lines(), {"1"}});
     },
     false, [] { expect_wave_defaults(); }},
    {"SectionBWithoutC",
     [] {
       Lines base = with_line(base_conditions_lines(), 44, "18.5,10.5");  // section 1 gamma_b
       return join({base, section_b()});
     },
     true,
     [] {
       EXPECT_EQ(design.wave.trough_check, 1);
       EXPECT_EQ(design.wave.tide_name[0], "朔望平均満潮位");
       EXPECT_EQ(design.wave.tide_checked, (std::array<int, 4>{1, 0, 1, 0}));
       EXPECT_DOUBLE_EQ(design.wave.tide_level[2], 1.0);
       EXPECT_EQ(design.wave.residual_water_switch[2], 1);
       EXPECT_DOUBLE_EQ(design.uplift_toes[0].front_toe_x, 1.5);
       EXPECT_DOUBLE_EQ(design.uplift_toes[0].front_toe_y, -10);
       EXPECT_DOUBLE_EQ(design.uplift_toes[0].back_toe_x, 9.5);
       for (const auto& s : design.sections) EXPECT_EQ(s.cover_unit_weight, s.subsoil_unit_weight);
       EXPECT_DOUBLE_EQ(design.sections[0].cover_unit_weight[0], 18.5);
     }},
    {"AllSections",
     [] {
       return join({base_conditions_lines(), section_b(), section_c(), section_d()});
     },
     true,
     [] {
       EXPECT_DOUBLE_EQ(design.sections[0].cover_unit_weight[0], 18);
       EXPECT_DOUBLE_EQ(design.sections[1].cover_unit_weight[1], 9);
       EXPECT_EQ(design.conditions.dynamic_water_check, 1);
       EXPECT_DOUBLE_EQ(design.safety.clay_bearing_safety_factor[1], 1.5);
       EXPECT_DOUBLE_EQ(design.safety.improved_bearing_safety_factor[0], 2.5);
       EXPECT_DOUBLE_EQ(design.backfill.gamma[1][datalib::kSaturatedWeight], 19);
       EXPECT_EQ(design.conditions.external_force_count[2], 1);
       EXPECT_EQ(design.external_forces[2][0].name, "係船柱荷重");
       EXPECT_DOUBLE_EQ(design.external_forces[2][0].horizontal_force, 50);
       EXPECT_DOUBLE_EQ(design.external_forces[2][0].y, 3.0);
       EXPECT_EQ(design.conditions.dynamic_water_ground_mode, 1);
       EXPECT_DOUBLE_EQ(design.conditions.dynamic_water_ground_level, -12.5);
     }},
    {"Line21WithThreeValues",
     [] {
       return join({with_line(base_conditions_lines(), 21, "2,1,3"), section_b(), section_c(),
                    section_d()});
     },
     true,
     [] {
       EXPECT_EQ(design.conditions.external_force_count,
                 (std::array<int, 3>{2, 1, 1}));  // the third from line D6
     }},
    {"ShortNumberLine", [] { return with_line(base_conditions_lines(), 8, "2.0,-0.5"); }, true,
     [] {
       // The line has fewer values than the record. The missing third level reads as 0.0.
       EXPECT_DOUBLE_EQ(design.conditions.water_levels[0], 2.0);
       EXPECT_DOUBLE_EQ(design.conditions.water_levels[1], -0.5);
       EXPECT_DOUBLE_EQ(design.conditions.water_levels[2], 0.0);
     }},
    {"BlankBeforeAComma", [] { return with_line(base_conditions_lines(), 22, "1.3 ,1.1"); }, true,
     [] {
       // A blank between a value and its comma is tolerated.
       EXPECT_DOUBLE_EQ(design.safety.sliding_safety_factor[0], 1.3);
       EXPECT_DOUBLE_EQ(design.safety.sliding_safety_factor[1], 1.1);
     }},
    {"TabsBetweenValues", [] { return with_line(base_conditions_lines(), 8, "2.0\t-0.5\t1.0"); },
     true,
     [] {
       // Tabs separate values just as commas do.
       EXPECT_DOUBLE_EQ(design.conditions.water_levels[1], -0.5);
       EXPECT_DOUBLE_EQ(design.conditions.water_levels[2], 1.0);
     }},
    {"EmptyLinesAfterSectionD",
     [] {
       // Trailing empty and whitespace-only lines after section D end the file without being taken
       // as more data.
       return join({base_conditions_lines(), section_b(), section_c(), section_d(), {"", " \t"}});
     },
     true, [] { EXPECT_DOUBLE_EQ(design.conditions.dynamic_water_ground_level, -12.5); }},
    {"OverLongJobAndTideNames",
     [] {
       Lines b = section_b();
       b[4] = std::string(20, 'T');
       return join({with_line(base_conditions_lines(), 5, std::string(70, 'J')), b});
     },
     true,
     [] {
       EXPECT_EQ(design.conditions.job_name, std::string(63, 'J'));
       EXPECT_EQ(design.wave.tide_name[0], std::string(15, 'T'));
     }},
};

class ReadDesignConditions : public ::testing::TestWithParam<ReadCase> {};

// design is global, so each case resets it before writing its file; otherwise values from an
// earlier case would pass checks they should fail. A read that succeeds returns 0.
TEST_P(ReadDesignConditions, FillsTheRecords) {
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  testing_support::write_host_file("vxqjkn.cal", GetParam().lines(), GetParam().last_line_feed);
  EXPECT_EQ(datalib::read_design_conditions(), 0);
  GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(Files, ReadDesignConditions, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadDesignConditions, FindsTheFileWithoutRegardToCase) {
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  testing_support::write_host_file("VXQJKN.CAL", with_line(base_conditions_lines(), 6, "3"));
  datalib::read_design_conditions();
  EXPECT_EQ(design.conditions.design_standard, 3);
}

// A line number (1-based) to replace, its text, and a regular expression that the standard error
// must match.
struct CountCase {
  int line;
  const char* text;
  const char* message_part;
  friend void PrintTo(const CountCase& c, std::ostream* os) {
    *os << "line " << c.line << " \"" << c.text << "\"";
  }
};

class RefusedCount : public ::testing::TestWithParam<CountCase> {};

// The read runs in a death-test child process. Its error path exits with code 1 and leaves "-1"
// with CRLF in mode.flg in the shared scratch directory, which the parent then reads. Each case
// puts one refused count on one line, and the message must carry that count in parentheses.
TEST_P(RefusedCount, EndsTheRunThroughTheErrorPath) {
  testing_support::ScratchDirectory dir;
  testing_support::write_host_file(
      "vxqjkn.cal", with_line(base_conditions_lines(), GetParam().line, GetParam().text));
  EXPECT_EXIT(datalib::read_design_conditions(), ::testing::ExitedWithCode(1),
              GetParam().message_part);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

// Messages go to standard error in UTF-8; the death test matches these UTF-8 parts.
INSTANTIATE_TEST_SUITE_P(
    Counts, RefusedCount,
    ::testing::Values(CountCase{20, "16", "\\(16\\)"}, CountCase{20, "-1", "\\(-1\\)"},
                      CountCase{18, "6", "\\(6\\)"}, CountCase{21, "4,0", "\\(4\\)"},
                      CountCase{21, "0,-1", "\\(-1\\)"}, CountCase{181, "51,0", "\\(51\\)"},
                      CountCase{172, "17", "\\(17\\)"}));

}  // namespace
