// The input conditions report: the document VXQ00SKJ.PDT and its page VXQ_SKJ.PFM.
//
// The expected page is written out by hand from the page layout with the values of
// the example (examples/): wall top +3.000 (the superstructure) and bottom -10.000
// (the caisson), H.W.L 1.80, L.W.L 0.00, R.W.L 0.60 (vxqjkn.cal line 8), one strip of
// q 20 / 10 from x = 11 (lines 27 to 30), kh 0.15 and 0.15 (line 11), safety factors sliding
// 1.20 / 1.00, overturning 1.20 / 1.10, sandy 2.50 / 1.50 (lines 22 to 24), clay and
// SCP ground 2.00 / 1.50 (section D lines 2 and 3), one bearing section of sandy
// ground (lines 18 and 42).
#include "wallcalc/driver/input_conditions_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "tests/support/test_support.h"
#include "wallcalc/driver/case_preparation.h"
#include "wallcalc/driver/run_records.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using testing_support::read_bytes;

// The example's page up to the safety factor rows of the bearing capacity.
const std::string kExamplePageHead =
    "\r\n"
    "\r\n"
    "1.設計条件\r\n"
    "\r\n"
    "\r\n"
    " 1-1.形状寸法\r\n"
    "\r\n"
    "   壁体天端高                                                  3.000 (m)\r\n"
    "\r\n"
    "   壁体底面高                                                -10.000 (m)\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    " 1-2.潮　位\r\n"
    "\r\n"
    "   H.W.L                                                       1.800 (m)\r\n"
    "\r\n"
    "   L.W.L                                                       0.000 (m)\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    " 1-3.残留水位\r\n"
    "\r\n"
    "   R.W.L                                                       0.600 (m)\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    " 1-4.上載荷重\r\n"
    "                                                     常  時   地震時\r\n"
    "                                                    (kN/m$U2$Z)  (kN/m$U2$Z)\r\n"
    "                                                     20.000   10.000\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    " 1-5.設計震度\r\n"
    "   地震時土圧用                                                0.150\r\n"
    "\r\n"
    "   地震時慣性力用                                              0.150\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    " 1-6.安全率\r\n"
    "                                                常  時        地震時\r\n"
    "   滑    動                                      1.200         1.000\r\n"
    "\r\n"
    "   転    倒                                      1.200         1.100\r\n"
    "\r\n";

const std::string kSandyRows =
    "   支 持 力(砂質土地盤)                          2.500         1.500\r\n\r\n";
const std::string kClayRows =
    "   支 持 力(粘性土地盤)                          2.000         1.500\r\n\r\n";
const std::string kImprovedRows =
    "   支 持 力(ＳＣＰ地盤)                          2.000         1.500\r\n\r\n";

// 47 lines before the bearing rows; two lines per ground shown.
std::string example_page(int bearing_lines, const std::string& bearing_rows) {
  return "vxq_skj.pfm\r\n" + std::to_string(47 + bearing_lines) + "\r\n" + kExamplePageHead +
         bearing_rows;
}

// Loads the example as the driver does up to the report.
void load_example() {
  testing_support::copy_example_directory();
  wallcalc::reset_run_records();
  datalib::read_design_conditions();
  datalib::read_wall_blocks();
  datalib::read_check_points();
  wallcalc::allocate_work_arrays();
  wallcalc::compute_section_extents();
  wallcalc::run.several_strips = 0;
  wallcalc::prepare_case();
}

struct GroundCase {
  const char* name;
  std::vector<int> ground_types;  // of the bearing sections in use
  int bearing_lines;
  std::string rows;
  friend void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }
};

const GroundCase kGroundCases[] = {
    {"NoSection", {}, 0, ""},
    {"Sandy", {1}, 2, kSandyRows},
    {"SandyOverClay", {2}, 4, kSandyRows + kClayRows},
    {"Clay", {3}, 2, kClayRows},
    {"SandyOverImproved", {4}, 4, kSandyRows + kImprovedRows},
    {"Improved", {5}, 2, kImprovedRows},
    {"ClayAndImproved", {3, 5}, 4, kClayRows + kImprovedRows},
    // A ground type outside 1 to 5 shows no row.
    {"UnknownType", {6}, 0, ""},
};

class InputConditionsPage : public ::testing::TestWithParam<GroundCase> {};

TEST_P(InputConditionsPage, ShowsTheBearingRowsOfTheGroundsInUse) {
  const GroundCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  load_example();
  design.conditions.bearing_section_count = static_cast<int>(c.ground_types.size());
  for (size_t i = 0; i < c.ground_types.size(); ++i) {
    design.sections[i].ground_type = c.ground_types[i];
  }
  EXPECT_EQ(wallcalc::write_input_conditions_report(), 0);
  EXPECT_EQ(read_bytes("VXQ_SKJ.PFM"), example_page(c.bearing_lines, c.rows));
}

INSTANTIATE_TEST_SUITE_P(Grounds, InputConditionsPage, ::testing::ValuesIn(kGroundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputConditionsReport, DocumentPlacesThePage) {
  testing_support::ScratchDirectory dir;
  load_example();
  wallcalc::write_input_conditions_report();
  // The date and time as the example file gives them (the driver stamps the clock).
  EXPECT_EQ(read_bytes("VXQ00SKJ.PDT"),
            "入力条件\r\n"
            "   8   3   5   9   7   3        EXAMPLE1\r\n"
            "$1  VXQ_SKJ.PFM\r\n"
            "$E\r\n");
}

// Several strips on level ground, no seismic check, the third design standard: the
// strips with their positions in one column, no seismic coefficients, the safety
// factors numbered 5 and the eccentricity limit for overturning. Strip 3 is empty and
// not listed. 27 + 8 + 3 + 1 + 5 + 2 = 46 lines.
TEST(InputConditionsReport, SeveralStripsWithoutTheSeismicCheck) {
  testing_support::ScratchDirectory dir;
  load_example();
  design.conditions.seismic_check = 2;
  design.conditions.design_standard = 3;
  design.strips[0].x_to = 20.0;
  design.strips[1] = datalib::SurchargeStrip{20.0, 999.0, {10.0, 5.0}, 1};
  design.strips[2] = datalib::SurchargeStrip{};
  wallcalc::run.several_strips = 1;
  wallcalc::write_input_conditions_report();
  const std::string levels = kExamplePageHead.substr(0, kExamplePageHead.find(" 1-4."));
  EXPECT_EQ(read_bytes("VXQ_SKJ.PFM"),
            "vxq_skj.pfm\r\n46\r\n" + levels +
                " 1-4.上載荷重\r\n"
                "                                            作用位置         常  時\r\n"
                "                                               (m)          (kN/m2)\r\n"
                "                                         11.000～ 20.000     20.000\r\n"
                "                                         20.000～999.000     10.000\r\n"
                "\r\n"
                "\r\n"
                "\r\n"
                "\r\n"
                "\r\n"
                "\r\n"
                " 1-5.安全率\r\n"
                "                                                              常  時\r\n"
                "   滑    動                                                    1.200\r\n"
                "\r\n"
                "   転    倒                                                  |e|≦B/6\r\n"
                "\r\n"
                "   支 持 力(砂質土地盤)                                        2.500\r\n"
                "\r\n");
}

// The driver writes the report before the first case: the example's run leaves the
// same page.
TEST(InputConditionsReport, TheExampleRunWritesIt) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  auto result = testing_support::run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(read_bytes("VXQ_SKJ.PFM"), example_page(2, kSandyRows));
}

}  // namespace
