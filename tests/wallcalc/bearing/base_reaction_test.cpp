// The base reaction stage: the shape of the reaction and its edge values, the toe
// pressure check, the document, the paths without a reaction, and the Yes/No question
// of a resultant behind the base answered as a process.
#include "wallcalc/bearing/base_reaction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "tests/support/bearing_fixture.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_files.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"

namespace {

using datalib::design;
using testing_support::host_text;
using testing_support::read_bytes;
using wallcalc::base_reaction;

struct ReactionCase {
  const char* name;
  double resisting;  // sum M_R; V 500, B 12, sum M_D 0 throughout
  int option;        // reverse_eccentricity_option
  int distribution;
  double q1, q2, width, heel;  // heel -1: not set by the shape
  friend void PrintTo(const ReactionCase& c, std::ostream* os) { *os << c.name; }
};

class ReactionShape : public ::testing::TestWithParam<ReactionCase> {};

// d = M_R / 500, e = 6 - d, B/6 = 2, V/B = 41.6667. Trapezoids: q = (1 +- 6|e|/12) V/B;
// triangles: q1 = 2/3 V / d (toe) or 2/3 V / (B - d) (heel). Values round up to 0.001.
TEST_P(ReactionShape, ChoosesTheShapeAndItsValues) {
  const ReactionCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::reset_bearing_state();
  wallcalc::switches.reverse_eccentricity_option = c.option;
  base_reaction.heel_distance = -1.0;  // shows whether the shape sets it
  testing_support::set_wall_base({.resisting = c.resisting});
  EXPECT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  EXPECT_EQ(base_reaction.reaction_distribution, c.distribution);
  EXPECT_DOUBLE_EQ(base_reaction.q1, c.q1);
  EXPECT_DOUBLE_EQ(base_reaction.q2, c.q2);
  EXPECT_DOUBLE_EQ(base_reaction.reaction_width, c.width);
  EXPECT_DOUBLE_EQ(base_reaction.heel_distance, c.heel);
  EXPECT_DOUBLE_EQ(base_reaction.base_width, 12.0);
  EXPECT_DOUBLE_EQ(base_reaction.d, c.resisting / 500.0);
  EXPECT_DOUBLE_EQ(base_reaction.e, 6.0 - c.resisting / 500.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReactionShape,
    ::testing::Values(
        // d 5, e 1: 1.5 V/B = 62.5, 0.5 V/B = 20.8333 -> 20.834.
        ReactionCase{"ToeTrapezoid", 2500, 1, 0, 62.5, 20.834, 12.0, 7.0},
        // d 4, e 2 = B/6 exactly: still the trapezoid, q2 = 0.
        ReactionCase{"ToeTrapezoidAtTheThirdPoint", 2000, 1, 0, 83.334, 0.0, 12.0, 8.0},
        // d 3, e 3: 2/3 x 500 / 3 = 111.111 -> 111.112 over 3d = 9.
        ReactionCase{"ToeTriangle", 1500, 1, 1, 111.112, 0.0, 9.0, -1.0},
        // d 6, e 0: 500 / 12 = 41.6667 -> 41.667 at both edges.
        ReactionCase{"Uniform", 3000, 1, 2, 41.667, 41.667, 12.0, -1.0},
        // d 7, e -1: the trapezoid reversed, heel distance 5.
        ReactionCase{"HeelTrapezoid", 3500, 1, 3, 62.5, 20.834, 12.0, 5.0},
        // d 8, e -2 = -B/6: still the reversed trapezoid.
        ReactionCase{"HeelTrapezoidAtTheThirdPoint", 4000, 1, 3, 83.334, 0.0, 12.0, 4.0},
        // d 9, e -3: 2/3 x 500 / 3 -> 111.112 over 3 (B - d) = 9, heel distance 3.
        ReactionCase{"HeelTriangle", 4500, 1, 4, 111.112, 0.0, 9.0, 3.0},
        // Option 0: any resultant behind the centre counts as uniform.
        ReactionCase{"HeelTriangleAsUniformWithOptionZero", 4500, 0, 2, 41.667, 41.667, 12.0, -1.0},
        ReactionCase{"HeelTrapezoidAsUniformWithOptionZero", 3500, 0, 2, 41.667, 41.667, 12.0,
                     -1.0},
        // Option 2 keeps the reversed shapes.
        ReactionCase{"HeelTriangleWithOptionTwo", 4500, 2, 4, 111.112, 0.0, 9.0, 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

// e = B/2 - d at B/6: with the base 9.7 - 3.7 = 5.999999999999999 and d 2, e rounds to
// 1.000 and B/6 is 0.9999999999999998; the shape was the toe triangle there and the
// trapezoid on a base of 6.000. q1 = 2 V/B = 166.667 and q2 = 0 on either base.
TEST(ReactionShapeAtTheThirdPoint, IsTheTrapezoidWhateverTheLastBitOfTheBase) {
  for (double b : {6.0, 9.7 - 3.7}) {
    testing_support::ScratchDirectory dir;
    testing_support::reset_bearing_state();
    wallcalc::switches.reverse_eccentricity_option = 1;
    testing_support::set_wall_base({.resisting = 1000.0, .base_width = b});
    EXPECT_EQ(wallcalc::compute_bearing_capacity_stage(), 0) << b;
    EXPECT_EQ(base_reaction.reaction_distribution, wallcalc::kToeTrapezoid) << b;
    EXPECT_DOUBLE_EQ(base_reaction.q1, 166.667) << b;
    EXPECT_DOUBLE_EQ(base_reaction.q2, 0.0) << b;
    EXPECT_DOUBLE_EQ(base_reaction.reaction_width, b) << b;
  }
}

class BearingDocument : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::reset_bearing_state(); }
  testing_support::ScratchDirectory dir_;
};

// Read against the layout of the document: title padded to 11 characters, the header,
// the head form with option 1, the trapezoid form and the toe pressure check.
TEST_F(BearingDocument, TrapezoidDocumentWithoutSections) {
  testing_support::set_wall_base({.resisting = 2500.0, .overturning = 0.0});
  ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  EXPECT_EQ(read_bytes("VXQ07HSJ.PDT"), host_text({
                                            "地盤支持力検討　　　　〈常  時〉",
                                            "   8   3   5   9   7   3        TEST01",
                                            "$1  VXQ_HSJ5.PFM    VXQ_HSJ0.PZK",
                                            "00    2500.000",
                                            "01       0.000",
                                            "02   500.000",
                                            "03   5.000",
                                            "04  12.000",
                                            "05   1.000",
                                            "06  2-6",
                                            "$0  VXQ_HSJ1.PFM    VXQ_HSJ1.PZK",
                                            "00   1.000",
                                            "01  12.000",
                                            "02   500.000",
                                            "03    62.500",
                                            "04    20.834",
                                            "$0  VXQ_HSJ4.PFM",
                                            "00    62.500",
                                            "01   500.000",
                                            "02  ≦",
                                            "03  ＯＫ",
                                            "$E",
                                        }));
}

// Option 0 heads with HSJ0; the heel triangle form lists B and the heel distance; a
// toe pressure above the allowable value is reported as OUT, and the stage goes on.
TEST_F(BearingDocument, HeelTriangleFormAndAnOutResult) {
  wallcalc::switches.reverse_eccentricity_option = 2;
  design.safety.allowable_toe_pressure = {100.0, 600.0};
  // M_R 5000, M_D 500: d = 4500 / 500 = 9, e = -3; q1 = 2/3 x 500 / 3 -> 111.112.
  testing_support::set_wall_base({.resisting = 5000.0, .overturning = 500.0});
  ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  EXPECT_EQ(read_bytes("VXQ07HSJ.PDT"), host_text({
                                            "地盤支持力検討　　　　〈常  時〉",
                                            "   8   3   5   9   7   3        TEST01",
                                            "$1  VXQ_HSJ5.PFM    VXQ_HSJ0.PZK",
                                            "00    5000.000",
                                            "01     500.000",
                                            "02   500.000",
                                            "03   9.000",
                                            "04  12.000",
                                            "05  -3.000",
                                            "06  2-6",
                                            "$0  VXQ_HSJ7.PFM",
                                            "00   500.000",
                                            "01   9.000",
                                            "02   111.112",
                                            "03   9.000",
                                            "04  12.000",
                                            "05   3.000",
                                            "$0  VXQ_HSJ4.PFM",
                                            "00   111.112",
                                            "01   100.000",
                                            "02  ＞",
                                            "03  ＯＵＴ",
                                            "$E",
                                        }));
}

// Option 0 heads with HSJ0; the toe triangle and uniform forms; q1 equal to the
// allowable value is OK.
TEST_F(BearingDocument, ToeTriangleAndUniformForms) {
  wallcalc::switches.reverse_eccentricity_option = 0;
  design.safety.allowable_toe_pressure = {111.112, 600.0};
  testing_support::set_wall_base({.resisting = 1500.0});
  ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  std::string text = read_bytes("VXQ07HSJ.PDT");
  EXPECT_NE(text.find("$1  VXQ_HSJ0.PFM    VXQ_HSJ0.PZK\r\n"), std::string::npos);
  EXPECT_NE(text.find(host_text({"$0  VXQ_HSJ2.PFM", "00   500.000", "01   3.000", "02   111.112",
                                 "03   9.000", "$0  VXQ_HSJ4.PFM", "00   111.112", "01   111.112",
                                 "02  ≦", "03  ＯＫ", "$E"})),
            std::string::npos)
      << text;

  testing_support::set_wall_base({.resisting = 4500.0});  // e -3, uniform with option 0
  ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  text = read_bytes("VXQ07HSJ.PDT");
  EXPECT_NE(text.find(host_text({"05  -3.000", "06  2-6", "$0  VXQ_HSJ3.PFM", "00   500.000",
                                 "01  12.000", "02    41.667", "$0  VXQ_HSJ4.PFM"})),
            std::string::npos)
      << text;
}

// A wave-trough case: the document digit is trough_case + 2, the title carries the
// tide, and the allowable toe pressure is the normal one (load_case is 0 there).
TEST_F(BearingDocument, WaveTroughCaseUsesTheTideAndTheNormalAllowance) {
  wallcalc::run.trough_phase = 1;
  wallcalc::run.trough_case = 1;
  design.wave.tide_name[1] = "L.W.L";
  testing_support::set_wall_base({.resisting = 2500.0});
  ASSERT_EQ(wallcalc::compute_bearing_capacity_stage(), 0);
  std::string text = read_bytes("VXQ37HSJ.PDT");
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "地盤支持力検討　　　[引波時 L.W.L]");
  EXPECT_NE(text.find("00    62.500\r\n01   500.000\r\n"), std::string::npos) << text;
}

TEST_F(BearingDocument, NoCheckPointWritesNothing) {
  design.conditions.check_point_count = 0;
  EXPECT_EQ(wallcalc::compute_bearing_capacity_stage(), -1);
  EXPECT_FALSE(testing_support::file_exists("VXQ07HSJ.PDT"));
}

struct NoReactionCase {
  const char* name;
  testing_support::WallBase base;
  int option;
  const char* head_values;  // fields 02 to 05 of the head form
  double q1, width;         // q2 is 0 in every row
  friend void PrintTo(const NoReactionCase& c, std::ostream* os) { *os << c.name; }
};

class NoReaction : public ::testing::TestWithParam<NoReactionCase> {};

// A case without a reaction takes the negative reaction path: the head form only (the
// toe check would print OK for a negative q1), the message, "$E", -1. The values are
// those of the shape's formula, negative as they come out; 0 only where the formula
// would divide by zero.
TEST_P(NoReaction, TakesTheNegativeReactionPath) {
  const NoReactionCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::reset_bearing_state();
  testing_support::set_sections({testing_support::sandy_section()});
  wallcalc::switches.reverse_eccentricity_option = c.option;
  testing_support::set_wall_base(c.base);
  EXPECT_EQ(wallcalc::compute_bearing_capacity_stage(), -1);
  EXPECT_DOUBLE_EQ(base_reaction.q1, c.q1);
  EXPECT_EQ(base_reaction.q2, 0.0);
  EXPECT_DOUBLE_EQ(base_reaction.reaction_width, c.width);
  std::string text = read_bytes("VXQ07HSJ.PDT");
  std::string expected_tail = std::string(c.head_values) + host_text({"06  2-6", "$E"});
  ASSERT_GE(text.size(), expected_tail.size());
  EXPECT_EQ(text.substr(text.size() - expected_tail.size()), expected_tail) << text;
  EXPECT_EQ(text.find("VXQ_JBK0"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Divisors, NoReaction,
    ::testing::Values(
        // d is not formed (no ratio by V = 0); e = 6 - 0 puts it in the toe triangle,
        // which would divide by d = 0.
        NoReactionCase{"NoVerticalLoad",
                       {.v = 0.0},
                       1,
                       "02     0.000\r\n03   0.000\r\n04  12.000\r\n05   6.000\r\n",
                       0.0,
                       0.0},
        // d = 2500 / -10 = -250, e = 256: the toe triangle gives 2/3 x -10 / -250 =
        // 0.02667 -> 0.027 over 3d = -750, but a lifted wall has no reaction.
        NoReactionCase{"UpliftedWall",
                       {.v = -10.0},
                       1,
                       "02   -10.000\r\n03  -250.000\r\n04  12.000\r\n05  256.000\r\n",
                       0.027,
                       -750.0},
        // d = 2500 / 500 = 5 on a base of width 0: e = -5; nothing acts on no base.
        NoReactionCase{"NoBaseWidth",
                       {.base_width = 0.0},
                       1,
                       "02   500.000\r\n03   5.000\r\n04   0.000\r\n05  -5.000\r\n",
                       0.0,
                       0.0},
        // M_D 3000 > M_R 2500: d = -1 before the toe; the toe triangle gives
        // 2/3 x 500 / -1 = -333.333 -> -333.334 (away from zero) over 3d = -3.
        NoReactionCase{"ResultantBeforeTheToe",
                       {.overturning = 3000.0},
                       1,
                       "02   500.000\r\n03  -1.000\r\n04  12.000\r\n05   7.000\r\n",
                       -333.334,
                       -3.0},
        // d = 6000 / 500 = 12 = B: the heel triangle would divide by B - d = 0 (and there
        // is no question, the resultant is not behind the base).
        NoReactionCase{"ResultantOnTheHeel",
                       {.resisting = 6000.0},
                       1,
                       "02   500.000\r\n03  12.000\r\n04  12.000\r\n05  -6.000\r\n",
                       0.0,
                       0.0},
        // d = 3000 / 500 = 6.000 on the base 9.7 - 3.7 = 5.999999999999999: the
        // resultant is at the heel, not 8.9e-16 behind it (that gave q1 -3.7e17).
        NoReactionCase{"ResultantOnTheHeelOfABaseOfNoise",
                       {.resisting = 3000.0, .base_width = 9.7 - 3.7},
                       2,
                       "02   500.000\r\n03   6.000\r\n04   6.000\r\n05  -3.000\r\n",
                       0.0,
                       0.0},
        // Option 2 asks nothing even with the resultant behind the base: B - d = -2,
        // 2/3 x 500 / -2 = -166.667 over 3 (B - d) = -6.
        NoReactionCase{"ResultantBehindTheBaseWithOptionTwo",
                       {.resisting = 7000.0},
                       2,
                       "02   500.000\r\n03  14.000\r\n04  12.000\r\n05  -8.000\r\n",
                       -166.667,
                       -6.0}),
    [](const auto& info) { return std::string(info.param.name); });

// What the foundation check of an earlier case left (its section results and the load
// inclination, which the deep mixing hand-off reads) is cleared before a case without
// a reaction, which computes none of it.
TEST(BearingResultsWithoutReaction, AreClearedBeforeTheStage) {
  testing_support::ScratchDirectory dir;
  testing_support::reset_bearing_state();
  testing_support::set_sections({testing_support::sandy_section()});
  wallcalc::bearing_check_result.sandy_capacity[0] = 782.36;
  wallcalc::bearing_check_result.q1_spread[0] = 72.415;
  base_reaction.load_inclination = 15.4;
  testing_support::set_wall_base({.overturning = 3000.0});
  EXPECT_EQ(wallcalc::compute_bearing_capacity_stage(), -1);
  EXPECT_EQ(wallcalc::bearing_check_result.sandy_capacity[0], 0.0);
  EXPECT_EQ(wallcalc::bearing_check_result.q1_spread[0], 0.0);
  EXPECT_EQ(base_reaction.load_inclination, 0.0);
}

// The heel triangle sets B - d before it would divide by it, so a case without a
// reaction leaves its own heel distance (the result files read it as x), never the
// value of an earlier case.
TEST(HeelDistanceWithoutReaction, IsThatOfTheCase) {
  struct Case {
    double resisting;
    double heel;  // 12 - resisting / 500
  };
  for (const Case& c : {Case{6000.0, 0.0}, Case{7000.0, -2.0}}) {
    testing_support::ScratchDirectory dir;
    testing_support::reset_bearing_state();
    wallcalc::switches.reverse_eccentricity_option = 2;
    base_reaction.heel_distance = 5.0;  // left by an earlier case
    testing_support::set_wall_base({.resisting = c.resisting});
    EXPECT_EQ(wallcalc::compute_bearing_capacity_stage(), -1);
    EXPECT_EQ(base_reaction.reaction_distribution, wallcalc::kHeelTriangle);
    EXPECT_DOUBLE_EQ(base_reaction.heel_distance, c.heel) << "M_R " << c.resisting;
  }
}

const char* const kBehindBaseQuestion =
    "Waring: 偏心位置が底面幅より後に位置します。\n"
    "このまま偏心方向を逆にして計算する場合[はい]を、\n"
    "等分布として計算する場合は[いいえ]を選択し、オプション設定を変更して再計算して下さい。\n"
    "  X=14.000 , B=12.000\n"
    "[y/N] ";
const char* const kNegativeReactionMessage =
    "error: 壁体底面における地盤反力値がマイナスになりました。    \n"
    "支持力検討、地盤反力図の帳票作成をキャンセルします。  \n";

class BehindBaseQuestion : public ::testing::Test {
 protected:
  void SetUp() override { setenv("BEARING_FIXTURE", "behind-base", 1); }
  void TearDown() override { unsetenv("BEARING_FIXTURE"); }
  testing_support::ScratchDirectory dir_;
};

// Yes goes on with the reversed reaction: B - d = -2 gives the negative q1 -166.667,
// so the stage ends on the negative reaction message with -1, and the run ends normally.
TEST_F(BehindBaseQuestion, YesGoesOnToTheNegativeReaction) {
  auto result = testing_support::run_program(BEARING_RUNNER_EXE, "y\n");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, std::string(kBehindBaseQuestion) + kNegativeReactionMessage);
  EXPECT_EQ(result.out, "stage returned -1\n");
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
  std::string text = read_bytes("VXQ07HSJ.PDT");
  EXPECT_NE(text.find("03  14.000\r\n04  12.000\r\n05  -8.000\r\n06  2-6\r\n$E\r\n"),
            std::string::npos)
      << text;
}

// No ends the process at once, as an error does: exit code 1, the flag "-1", no
// document.
TEST_F(BehindBaseQuestion, NoEndsAtOnceWithTheFlagOfAnError) {
  auto result = testing_support::run_program(BEARING_RUNNER_EXE, "n\n");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, kBehindBaseQuestion);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(testing_support::file_exists("VXQ07HSJ.PDT"));
}

// The question's caption is "Waring", the system's own spelling (the earth pressure
// questions have "waring"): users and hosts know the box by it, so it is not to be
// corrected. The box writes its caption before ": " on standard error.
TEST_F(BehindBaseQuestion, CaptionKeepsTheSystemsSpellingWaring) {
  auto result = testing_support::run_program(BEARING_RUNNER_EXE, "n\n");
  const std::string caption = result.err.substr(0, result.err.find(": "));
  EXPECT_EQ(caption, "Waring") << result.err;
  // Six letters: a sweep that turns every "Waring" into "Warning" fails here too.
  EXPECT_EQ(caption.size(), 6u) << caption;
}

// A resultant at the heel of a base whose width is the difference of two vertex x
// (d 6.000, B 9.7 - 3.7) is not behind it: nothing is asked (with no answer to read the
// question would end the run), and the case takes the negative reaction path.
TEST(ResultantAtTheHeel, AsksNothingWhateverTheLastBitOfTheBase) {
  testing_support::ScratchDirectory dir;
  setenv("BEARING_FIXTURE", "at-the-heel", 1);
  auto result = testing_support::run_program(BEARING_RUNNER_EXE);
  unsetenv("BEARING_FIXTURE");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, kNegativeReactionMessage);
  EXPECT_EQ(result.out, "stage returned -1\n");
  std::string text = read_bytes("VXQ07HSJ.PDT");
  EXPECT_NE(text.find("03   6.000\r\n04   6.000\r\n05  -3.000\r\n06  2-6\r\n$E\r\n"),
            std::string::npos)
      << text;
}

// A block 6 m wide on x 0 ... 6 (-10 ... -8) with a horizontal force of -131.65 at
// -4 that brings the resultant to its heel: d 6.000. With the face at 3.7 the base is
// 9.7 - 3.7 = 5.999999999999999; the stage asked whether to go on "X=6.000 , B=6.000"
// and wrote the toe pressure -117364556889213008.000 into both result files. At every
// placement it takes the negative reaction path, 0.000, as at the face at 0 and 4.
wall_files::PolygonWall wall_with_the_resultant_at_the_heel() {
  return {{{{0, -10}, {0, -8}, {6, -8}, {6, -10}}},
          {{0.0, -10.0, {0}, {{6, -8}, {6, -10}}}},
          {{7, "0"},
           {20, "1"},
           {21, "1,0,0"},
           {27, "20.00,0.00,0.00,0.00"},
           {143, "0.0"},
           {144, "-131.65"},
           {145, "0.0"},
           {146, "-4.0"},
           {202, "0"}}};
}

TEST(ResultantAtTheHeel, TakesTheNegativeReactionPathWhereverTheWallIsDrawn) {
  const wall_files::PolygonWall wall = wall_with_the_resultant_at_the_heel();
  for (double dx : {0.0, 3.7, 4.0}) {
    const wall_files::PlacedRun run = wall_files::run_wall(wall, dx);
    EXPECT_EQ(run.exit_code, 0) << dx;
    EXPECT_EQ(run.err,
              "error: 壁体底面における地盤反力値がマイナスになりました。    \n"
              "支持力検討、地盤反力図の帳票作成をキャンセルします。  \n"
              "END: 常時／地震時 正常終了しました。\n")
        << dx;
    ASSERT_GE(run.bearing_lines.size(), 1u) << dx;
    EXPECT_EQ(run.bearing_lines.back(),
              "156.361,-63.409,6.000,0.000,0.000,-3.000,0.000,0.000,1.000,0,0,0,45")
        << dx;
    ASSERT_GE(run.stability_lines.size(), 2u) << dx;
    EXPECT_EQ(run.stability_lines[run.stability_lines.size() - 2], "   0.000, 500.000") << dx;
  }
}

}  // namespace
