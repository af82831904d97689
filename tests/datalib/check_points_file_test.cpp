// Reading the check points file: the 23 lines of a record, the saturated unit weights
// from the second part of the file, related flags as given, the refusal of a
// wall-back point count past its capacity, and the refusal by the calculation of a
// list whose last check point, the wall base, is not the lowest.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "tests/support/test_support.h"

namespace {

using datalib::design;
using Lines = std::vector<std::string>;

const std::string kEight = "0,0,0,0,0,0,0,0";

Lines zero_record() {
  Lines r = {"0", "0", "0", "0", "0", "0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0", "0"};
  for (int i = 0; i < 4; ++i) r.push_back(kEight);
  r.push_back("0");
  for (int i = 0; i < 10; ++i) r.push_back(kEight);
  return r;  // 23 lines
}

// The file of 375 lines with some lines changed: (record, line of the record 1 to 23)
// in part one, (record, 24 or 25) for the two lines of saturated weights in part two.
Lines check_points_file(std::vector<std::pair<std::pair<int, int>, std::string>> changes) {
  std::vector<Lines> records(datalib::kMaxCheckPoints, zero_record());
  std::vector<Lines> saturated(datalib::kMaxCheckPoints, Lines{kEight, kEight});
  for (auto& [at, text] : changes) {
    auto [record, line] = at;
    if (line <= 23) {
      records[record].at(line - 1) = text;
    } else {
      saturated[record].at(line - 24) = text;
    }
  }
  Lines file;
  for (const Lines& r : records) file.insert(file.end(), r.begin(), r.end());
  for (const Lines& s : saturated) file.insert(file.end(), s.begin(), s.end());
  return file;
}

struct PointsCase {
  const char* name;
  std::function<Lines()> lines;
  std::function<void()> check;
  friend void PrintTo(const PointsCase& c, std::ostream* os) { *os << c.name; }
};

const PointsCase kPointsCases[] = {
    {"RecordFields",
     [] {
       return check_points_file({{{1, 1}, "2"},
                                 {{1, 2}, "0.5"},
                                 {{1, 3}, "-10.25"},
                                 {{1, 4}, "0.6"},
                                 {{1, 5}, "2"},
                                 {{1, 6}, "1,1,0,0,0,0,0,0,0,0"},
                                 {{1, 7}, "0,0,0,0,0,0,0,0,0,1"},
                                 {{1, 8}, "10"},
                                 {{1, 9}, "11,11,11,11,11,11,11,11"},
                                 {{1, 10}, "12,12"},
                                 {{1, 11}, "3,2,1,0,-1,-2,-3,-4"},
                                 {{1, 12}, "-5,-10"},
                                 {{1, 13}, "5.5"},
                                 {{1, 14}, "30,35"},
                                 {{1, 15}, "0,40"},
                                 {{1, 16}, "15,17.5"},
                                 {{1, 18}, "7.5"},
                                 {{1, 19}, "0,8"},
                                 {{1, 20}, "18,19"},
                                 {{1, 23}, "0,10.5"}});
     },
     [] {
       const auto& p = design.check_points[1];
       EXPECT_EQ(p.first_value, 2);
       EXPECT_DOUBLE_EQ(p.x, 0.5);
       EXPECT_DOUBLE_EQ(p.y, -10.25);
       EXPECT_DOUBLE_EQ(p.friction_coefficient, 0.6);
       EXPECT_EQ(p.related_count, 2);
       EXPECT_EQ(p.related[0], 1);
       EXPECT_EQ(p.related[1], 1);
       EXPECT_EQ(p.related[2], 0);
       EXPECT_EQ(p.related[19], 1);
       EXPECT_EQ(p.wall_point_count, 10);
       EXPECT_DOUBLE_EQ(p.wall_point_x[9], 12);
       EXPECT_DOUBLE_EQ(p.wall_point_y[7], -4);
       EXPECT_DOUBLE_EQ(p.wall_point_y[9], -10);
       EXPECT_DOUBLE_EQ(p.wall_point_y[16], 0);  // the spare slot is not read
       EXPECT_DOUBLE_EQ(p.soil.beta, 5.5);
       EXPECT_DOUBLE_EQ(p.soil.phi[1], 35);
       EXPECT_DOUBLE_EQ(p.soil.phi[9], 40);
       EXPECT_DOUBLE_EQ(p.soil.delta[1][0], 17.5);
       EXPECT_DOUBLE_EQ(p.soil.delta[0][1], 7.5);
       EXPECT_DOUBLE_EQ(p.soil.delta[9][1], 8);
       EXPECT_DOUBLE_EQ(p.soil.gamma[1][datalib::kMoistWeight], 19);
       EXPECT_DOUBLE_EQ(p.soil.gamma[9][datalib::kSubmergedWeight], 10.5);
       EXPECT_EQ(design.check_points[0].related_count, 0);  // the record before it
     }},
    {"SaturatedWeightsFromPartTwo",
     [] {
       // Record 0's own last lines hold 99 as submerged weights; its saturated weights
       // come from line 346 on, 345 lines after the start of the file.
       Lines file = check_points_file({{{0, 22}, "99,99,99,99,99,99,99,99"},
                                       {{0, 24}, "20,21"},
                                       {{0, 25}, "0,0,0,0,0,0,0,22"},
                                       {{14, 25}, "0,0,0,0,0,0,0,23"}});
       EXPECT_EQ(file.size(), 375u);
       EXPECT_EQ(file[345], "20,21");
       return file;
     },
     [] {
       const auto& g = design.check_points[0].soil.gamma;
       EXPECT_DOUBLE_EQ(g[0][datalib::kSaturatedWeight], 20);
       EXPECT_DOUBLE_EQ(g[1][datalib::kSaturatedWeight], 21);
       EXPECT_DOUBLE_EQ(g[15][datalib::kSaturatedWeight], 22);
       EXPECT_DOUBLE_EQ(g[0][datalib::kSubmergedWeight], 99);
       EXPECT_DOUBLE_EQ(design.check_points[14].soil.gamma[15][datalib::kSaturatedWeight], 23);
     }},
    {"RelatedLineWithFewerValues",
     [] {
       return check_points_file({{{0, 6}, "1,2,1"}, {{0, 7}, "1"}});
     },
     [] {
       const auto& r = design.check_points[0].related;
       EXPECT_EQ(r[0], 1);
       EXPECT_EQ(r[1], 2);  // kept as 2: the sums count it, the wall selection does not
       EXPECT_EQ(r[2], 1);
       for (int k = 3; k < 10; ++k) EXPECT_EQ(r[k], 0);
       EXPECT_EQ(r[10], 1);
       for (int k = 11; k < 20; ++k) EXPECT_EQ(r[k], 0);
     }},
    {"RecordsBeyondTheCountAreReadAndNotChecked",
     [] {
       return check_points_file({{{14, 2}, "7.5"}, {{3, 8}, "40"}});
     },
     [] {
       EXPECT_DOUBLE_EQ(design.check_points[14].x, 7.5);
       EXPECT_EQ(design.check_points[3].wall_point_count, 40);
     }},
};

class ReadCheckPoints : public ::testing::TestWithParam<PointsCase> {};

TEST_P(ReadCheckPoints, FillsTheRecords) {
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  design.conditions.check_point_count = 3;
  testing_support::write_host_file("vxqknt.cal", GetParam().lines());
  EXPECT_EQ(datalib::read_check_points(), 0);
  GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(Files, ReadCheckPoints, ::testing::ValuesIn(kPointsCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  std::pair<int, int> at;
  const char* text;
  const char* message_part;  // the ASCII part (standard error is UTF-8)
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedCheckPointValue : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedCheckPointValue, EndsTheRunThroughTheErrorPath) {
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  design.conditions.check_point_count = 3;
  testing_support::write_host_file("vxqknt.cal",
                                   check_points_file({{GetParam().at, GetParam().text}}));
  EXPECT_EXIT(datalib::read_check_points(), ::testing::ExitedWithCode(1), GetParam().message_part);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Values, RefusedCheckPointValue,
    ::testing::Values(RefusedCase{"WallPoints17", {2, 8}, "17", "VXQKNT\\.CAL.*C.*\\(17\\).*0.*16"},
                      RefusedCase{"NegativeWallPoints", {0, 8}, "-1", "A.*\\(-1\\)"},
                      RefusedCase{"RelatedPastInt", {1, 7}, "0,0,3000000000", "\\(3000000000\\)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct LastPointCase {
  const char* name;
  std::vector<double> levels;  // y of the check points in use
  const char* message_part;    // nullptr when the list is taken
  friend void PrintTo(const LastPointCase& c, std::ostream* os) { *os << c.name; }
};

class LastCheckPoint : public ::testing::TestWithParam<LastPointCase> {};

// The last check point in use is the wall base: a list whose last point lies above
// another is refused, naming both; levels within 1e-9 m are one level.
TEST_P(LastCheckPoint, IsTheLowestOrTheListIsRefused) {
  const LastPointCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  datalib::reset_design_data();
  design.conditions.check_point_count = static_cast<int>(c.levels.size());
  for (size_t i = 0; i < c.levels.size(); ++i) design.check_points[i].y = c.levels[i];
  // A record beyond the count, below them all, is not looked at.
  design.check_points[c.levels.size()].y = -100.0;
  if (c.message_part == nullptr) {
    datalib::check_points_for_calculation();
    return;
  }
  EXPECT_EXIT(datalib::check_points_for_calculation(), ::testing::ExitedWithCode(1),
              c.message_part);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
}

// -10.0 + 7.9 lies 4.4e-16 above -2.1: the same level as the point at -2.1.
INSTANTIATE_TEST_SUITE_P(
    Levels, LastCheckPoint,
    ::testing::Values(
        LastPointCase{"OnePoint", {2.0}, nullptr},
        LastPointCase{"Descending", {2.0, -3.0, -10.0}, nullptr},
        LastPointCase{"LastLevelWithAnother", {2.0, -10.0, -10.0}, nullptr},
        LastPointCase{"LastAboveByNoise", {-2.1, 3.0, -10.0 + 7.9}, nullptr},
        LastPointCase{"Exchanged", {-10.0, 2.0}, "B.*\\(2\\.000\\).*A.*\\(-10\\.000\\)"},
        LastPointCase{"LowestInTheMiddle",
                      {2.0, -12.0, -3.0, -10.0},
                      "D.*\\(-10\\.000\\).*B.*\\(-12\\.000\\)"},
        LastPointCase{
            "LastAboveByAMillimetre", {-10.0, -9.999}, "B.*\\(-9\\.999\\).*A.*\\(-10\\.000\\)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The bundled example with its two check point records exchanged (the superstructure
// joint at +2.000 last): wallcalc refuses it before it writes anything, and the check
// list lists the points as the file holds them.
TEST(LastCheckPointProcess, ExampleWithItsPointsExchangedIsRefusedAndListed) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  Lines lines = testing_support::read_lines("vxqknt.cal");
  // Records A and B: lines 1 to 23 and 24 to 46; their saturated weights 346, 347 and
  // 348, 349.
  std::swap_ranges(lines.begin(), lines.begin() + 23, lines.begin() + 23);
  std::swap_ranges(lines.begin() + 345, lines.begin() + 347, lines.begin() + 347);
  testing_support::write_host_file("vxqknt.cal", lines);
  const auto before = std::filesystem::directory_iterator(".");
  std::vector<std::string> inputs;
  for (const auto& entry : before) inputs.push_back(entry.path().filename().string());
  inputs.push_back("mode.flg");
  std::sort(inputs.begin(), inputs.end());

  const auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            "error: 検討点データファイル (VXQKNT.CAL) の検討点B の Y (2.000) が検討点A の Y "
            "(-10.000) より上にあります。\n最後の検討点は壁体底面です。最も低い検討点を最後に"
            "指定してください。\n");
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "-1\r\n");
  std::vector<std::string> after;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    after.push_back(entry.path().filename().string());
  }
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, inputs);  // nothing written but mode.flg

  const auto listing = testing_support::run_program(INPUTLIST_EXE);
  EXPECT_EQ(listing.exit_code, 0);
  EXPECT_EQ(testing_support::read_bytes("mode.flg"), "0\r\n");
  const Lines list = testing_support::read_lines("CHKLIST.TMP");
  EXPECT_TRUE(
      testing_support::contains_run(list, {" ◎ 検討点一覧     a点   (  0.000,-10.000)  μ 0.6",
                                           "                   b点   (  1.000,  2.000)  μ 0.5"}));
}

}  // namespace
