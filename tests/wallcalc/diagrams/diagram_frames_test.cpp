// The diagrams of wallcalc stay on their sheet whatever the section: every command of
// the external force summaries, the wave-trough and dynamic water pressure diagrams and
// the ground reaction diagrams lies inside the sheet frame, and nothing but the title
// stands in the title strip (x 100 ... 400 on the landscape sheets, y 300 ... 600 on
// the portrait one). The sections are made to crowd the marks and values against the
// edges: levels far off the wall, levels together at its bottom, short segments near
// its base, a large wave-trough force and steeply inclined loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "tests/support/drawing_readback.h"
#include "tests/support/test_support.h"
#include "tests/support/wall_fixture.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/diagrams/external_force_summary.h"
#include "wallcalc/diagrams/ground_reaction_diagram.h"
#include "wallcalc/diagrams/trough_wave_diagram.h"
#include "wallcalc/driver/design_calculation.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace {

using datalib::design;
using Lines = std::vector<std::string>;

// The sheet frame and its title strip come first in every drawing: four frame lines,
// the strip's line, the title command and its text.
constexpr size_t kSheetHead = 7;
const char* const kLandscapeStrip = "L  400  300  400 6200 0 3";
const char* const kPortraitStrip = "L  100  600 4000  600 0 3";

struct Levels {
  double high = 1.8;
  double low = 0.0;
  double residual = 0.6;
};

// One block 5 m wide from `bottom` to `top`, its back at x = 5; a check point on each
// plane, the last at the bottom, with one layer of earth pressure (0 at the top, 40 at
// the plane) on the back; gw 10.1 and kh 0.15.
void set_wall(double top, double bottom, const std::vector<double>& planes, Levels w) {
  wall_fixture::reset_wall();
  auto& c = design.conditions;
  c.check_point_count = static_cast<int>(planes.size());
  c.water_unit_weight = 10.1;
  c.water_levels[datalib::kHighWaterLevel] = w.high;
  c.water_levels[datalib::kLowWaterLevel] = w.low;
  c.water_levels[datalib::kResidualWaterLevel] = w.residual;
  c.seismic_coefficients[datalib::kEarthPressureSeismicCoefficient] = 0.15;
  wall_fixture::set_polygon_block(0, {{0, bottom}, {0, top}, {5, top}, {5, bottom}});
  design.blocks[0].label_x = 2.5;
  design.blocks[0].label_y = (top + bottom) / 2.0;
  for (size_t i = 0; i < planes.size(); ++i) {
    wall_fixture::set_check_point(static_cast<int>(i), 0.0, planes[i], 5.0, top, {0});
    design.uplift_toes[i] = {
        .front_toe_x = 0.0, .back_toe_x = 5.0, .front_toe_y = planes[i], .back_toe_y = planes[i]};
  }
  wallcalc::allocate_work_arrays();
  wallcalc::compute_section_extents();
  for (size_t i = 0; i < planes.size(); ++i) {
    wallcalc::EarthPressureTable& t = wallcalc::earth_pressure_tables[i];
    t.layer_thickness[0] = top - planes[i];
    t.intensity[0] = {0.0, 40.0};
  }
}

// The wall back of check point i in layers from its top down, each with its
// intensities at both ends.
void set_layers(int i, const std::vector<double>& levels,
                const std::vector<std::array<double, 2>>& intensities) {
  datalib::CheckPoint& p = design.check_points[i];
  wallcalc::EarthPressureTable& t = wallcalc::earth_pressure_tables[i];
  p.wall_point_count = static_cast<int>(levels.size());
  for (size_t k = 0; k < levels.size(); ++k) {
    p.wall_point_x[k] = 5.0;
    p.wall_point_y[k] = levels[k];
    if (k + 1 < levels.size()) {
      t.layer_thickness[k] = levels[k] - levels[k + 1];
      t.intensity[k] = {intensities[k][0], intensities[k][1]};
    }
  }
}

// The wave-trough case of tide 0 at `tide`, a standing wave 2 m high and 50 m long over
// sea beds at -20, with its negative uplift.
void set_trough_tide(double tide) {
  auto& w = design.wave;
  w.trough_check = 1;
  w.wave_pressure_formula = 1;
  w.tide_checked = {1, 0, 0, 0};
  w.tide_name = {"潮位", "", "", ""};
  w.tide_level[0] = tide;
  w.design_wave_height[0] = 2.0;
  w.wave_length_switch[0] = 1;
  w.wave_length[0] = 50.0;
  w.seabed_level_h[0] = -20.0;
  w.seabed_level_d[0] = -20.0;
  wallcalc::run.trough_phase = 1;
  wallcalc::run.trough_case = 0;
}

void draw_summary() { wallcalc::draw_external_force_summary(); }

// The summary of a wave-trough case: the tide, which the drawing's extent does not
// take, marked among the water levels.
void draw_trough_summary(double tide) {
  set_trough_tide(tide);
  wallcalc::draw_external_force_summary();
}

void draw_trough_stage(double tide) {
  set_trough_tide(tide);
  wallcalc::run_negative_wave_stage();
}

// The seismic case with the high water level selected.
void draw_dynamic_water_stage() {
  design.conditions.seismic_check = 1;
  design.conditions.dynamic_water_check = 1;
  wallcalc::run.load_case = 1;
  wallcalc::run_dynamic_water_stage();
}

// A profile drawn as given for the one check point at the bottom -6 of a wall up to +3:
// segments of `levels` (top down) with their pressures, the first linear, the rest
// uniform.
void draw_trough_profile(const std::vector<double>& levels, const std::vector<double>& pressures,
                         double uplift) {
  set_wall(3.0, -6.0, {-6.0}, Levels{});
  set_trough_tide(levels.front());
  wallcalc::TroughPressureProfile& p = wallcalc::trough_pressure_profiles[0];
  p.segment_count = static_cast<int>(levels.size()) - 1;
  p.segments_above_plane = p.segment_count;
  for (int j = 0; j < p.segment_count; ++j) {
    p.segment_kind[j] = j == 0 ? wallcalc::kLinearSegment : wallcalc::kUniformSegment;
    p.segment_levels[j] = {levels[j], levels[j + 1]};
    p.segment_pressures[j] = {pressures[j], pressures[j + 1]};
  }
  p.uplift_intensity = uplift;
  wallcalc::plane_force_summaries[0][wallcalc::kNegativeWaveForce] = 10.0;
  wallcalc::ReportDocument document = wallcalc::create_report_document("T.PDT");
  wallcalc::draw_trough_wave_diagram(document);
  document.close();
}

// A base reaction of q1 ... q2 (300 ... 100 kN/m2) over its width (10 m) at -10, inclined by theta
// degrees, spread through a mound (and, over a lower layer, a sand layer) as the bearing check
// spreads it: B' = t DS1 + b with t = tan(30 + theta) + tan(30 - theta_back), each
// spread with the weight of 20 kN/m2 per metre of depth added.
struct Reaction {
  double theta = 0.0;
  double width = 10.0;
  double q1 = 300.0;
  double q2 = 100.0;
  int ground_type = datalib::ground_code(datalib::GroundType::kSandy);
  double mound = 3.0;
  double sand = 0.0;
  int distribution = wallcalc::kToeTrapezoid;
  bool back_spread_without_inclination = false;
};

void draw_ground_reaction(const Reaction& c) {
  wall_fixture::reset_wall();
  wallcalc::switches.back_spread_without_inclination = c.back_spread_without_inclination ? 1 : 0;
  design.conditions.check_point_count = 1;
  design.check_points[0].y = -10.0;
  wallcalc::BaseReaction& r = wallcalc::base_reaction;
  r.q1 = c.q1;
  r.q2 = c.q2;
  r.reaction_width = c.width;
  r.reaction_distribution = c.distribution;
  r.load_inclination = c.theta;
  design.conditions.bearing_section_count = 1;
  datalib::BearingSection& s = design.sections[0];
  s.ground_type = c.ground_type;
  s.embedment_depth[0] = c.mound;
  s.lower_embedment_depth[0] =
      c.ground_type == datalib::ground_code(datalib::GroundType::kClay) ? c.mound : c.sand;
  const double degree = 3.141592653589793 / 180.0;
  const double back = c.back_spread_without_inclination ? 0.0 : c.theta;
  const double t = std::tan((30.0 + c.theta) * degree) + std::tan((30.0 - back) * degree);
  auto spread = [](double b, double width, double q, double depth) {
    return b / width * q + 20.0 * depth;
  };
  wallcalc::BearingCheckResult& b = wallcalc::bearing_check_result;
  b.spread_width[0] = t * c.mound + c.width;
  b.q1_spread[0] = spread(c.width, b.spread_width[0], c.q1, c.mound);
  b.q2_spread[0] = spread(c.width, b.spread_width[0], c.q2, c.mound);
  b.lower_spread_width[0] = t * c.sand + b.spread_width[0];
  b.lower_q1[0] = spread(b.spread_width[0], b.lower_spread_width[0], b.q1_spread[0], c.sand);
  b.lower_q2[0] = spread(b.spread_width[0], b.lower_spread_width[0], b.q2_spread[0], c.sand);
  wallcalc::draw_ground_reaction_diagram();
}

struct SectionCase {
  const char* name;
  std::function<void()> draw;
};

class SectionDiagrams : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionDiagrams, StayInsideTheFrameAndClearOfTheTitleStrip) {
  testing_support::ScratchDirectory dir;
  GetParam().draw();
  const std::vector<std::string> names = drawing_readback::drawings_here();
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    const Lines body = drawing_readback::drawing_body(name);
    for (const std::string& command : drawing_readback::commands_outside_frame(body)) {
      ADD_FAILURE() << name << " outside the frame: " << platform::cp932_to_utf8(command);
    }
    ASSERT_GT(body.size(), kSheetHead) << name;
    const Lines drawn(body.begin() + kSheetHead, body.end());
    const bool landscape = body[4] == kLandscapeStrip;
    EXPECT_TRUE(landscape || body[4] == kPortraitStrip) << name;
    const Lines in_strip =
        landscape
            ? drawing_readback::commands_outside_frame(drawn, 400, drawing_readback::kFrameRight)
            : drawing_readback::commands_outside_frame(drawn, drawing_readback::kFrameLeft,
                                                       drawing_readback::kFrameRight, 600);
    const Lines outside = drawing_readback::commands_outside_frame(drawn);
    for (const std::string& command : in_strip) {
      if (std::find(outside.begin(), outside.end(), command) != outside.end()) continue;
      ADD_FAILURE() << name << " in the title strip: " << platform::cp932_to_utf8(command);
    }
  }
}

// The wall of the summaries: +6 ... -10, drawn at 200 units a metre with its bottom at
// x 3800, so that four levels at the bottom would reach 3800 + 3 x 112 = 4136.
INSTANTIATE_TEST_SUITE_P(
    Sections, SectionDiagrams,
    ::testing::Values(
        SectionCase{"SummaryLevelsTogetherAtTheBottom",
                    [] {
                      set_wall(6.0, -10.0, {-2.0, -10.0}, Levels{-9.95, -10.0, -9.9});
                      draw_summary();
                    }},
        SectionCase{"SummaryTideFarAboveTheTop",
                    [] {
                      set_wall(6.0, -10.0, {-10.0}, Levels{});
                      draw_trough_summary(40.0);
                    }},
        SectionCase{"SummaryTideFarBelowTheBottom",
                    [] {
                      set_wall(6.0, -10.0, {-10.0}, Levels{});
                      draw_trough_summary(-40.0);
                    }},
        // The normal case's one force of 10 kN against a wave-trough force of 1000 kN:
        // scaled by the normal and seismic forces alone it reached 20000 units.
        SectionCase{"SummaryLargerTroughForce",
                    [] {
                      set_wall(6.0, -10.0, {-10.0}, Levels{});
                      design.conditions.external_force_count = {1, 0, 2};
                      wall_fixture::set_force(0, 0, "F", -10.0, 0.0, 2.5, 0.0);
                      wall_fixture::set_force(2, 0, "W", 0.0, -1000.0, 0.0, 0.0);
                      wall_fixture::set_force(2, 1, "V", 1000.0, 0.0, 2.5, 6.0);
                      draw_trough_summary(1.0);
                    }},
        // Layers of 5 cm at the bottom, each with its own intensities: their labels
        // would be pushed on 112 apart from 3790 past the edge.
        SectionCase{"SummaryThinLayersAtTheBottom",
                    [] {
                      set_wall(6.0, -10.0, {-10.0}, Levels{});
                      set_layers(
                          0, {6.0, -9.8, -9.85, -9.9, -9.95, -10.0},
                          {{0.0, 40.0}, {45.0, 50.0}, {55.0, 60.0}, {65.0, 70.0}, {75.0, 80.0}});
                      draw_summary();
                    }},
        // A bollard's pull 2 m above the crown, off the wall's extent; a load down at
        // the bottom and an uplift at the bollard, their values beside the heads past
        // the edge and in the title strip.
        SectionCase{"SummaryForcesAtTheEdges",
                    [] {
                      set_wall(6.0, -10.0, {-10.0}, Levels{});
                      design.conditions.external_force_count = {3, 0, 0};
                      wall_fixture::set_force(0, 0, "荷重", 500.0, 0.0, 2.5, -9.8);
                      wall_fixture::set_force(0, 1, "揚力", -500.0, 0.0, 2.5, 8.0);
                      wall_fixture::set_force(0, 2, "牽引力", 0.0, 300.0, 0.5, 8.0);
                      draw_summary();
                    }},
        SectionCase{"TroughLevelsFarAboveTheTop",
                    [] {
                      set_wall(3.0, -6.0, {1.0, -6.0}, Levels{30.0, 20.0, 25.0});
                      draw_trough_stage(2.0);
                    }},
        SectionCase{"TroughLevelsAtAndBelowTheBottom",
                    [] {
                      set_wall(3.0, -6.0, {-6.0}, Levels{-6.0, -9.0, -6.0});
                      draw_trough_stage(2.0);
                    }},
        // Four uniform segments of 5 cm at the base: their equal lower values would be
        // pushed to 3800 + 3 x 112.
        SectionCase{"TroughEqualLowerValuesAtTheBase",
                    [] {
                      draw_trough_profile({2.0, -5.8, -5.85, -5.9, -5.95, -6.0},
                                          {0.0, 12.0, 12.0, 12.0, 12.0, 12.0}, 0.0);
                    }},
        // A tide above the top and the uplift under a plane 10 cm below it: the
        // uplift's value ran back along its ordinate into the title strip.
        SectionCase{"TroughUpliftUnderAPlaneNearTheTop",
                    [] {
                      set_wall(3.0, -6.0, {2.9, -6.0}, Levels{});
                      draw_trough_stage(3.2);
                    }},
        SectionCase{"DynamicWaterFarAboveTheTop",
                    [] {
                      set_wall(3.0, -10.0, {2.0, -10.0}, Levels{30.0, 0.0, 0.6});
                      draw_dynamic_water_stage();
                    }},
        SectionCase{"DynamicWaterBelowTheBottom",
                    [] {
                      set_wall(3.0, -10.0, {2.0, -10.0}, Levels{-12.0, -13.0, -12.0});
                      draw_dynamic_water_stage();
                    }},
        // The steepest inclination that reaches the diagram: from 60 degrees on the bearing
        // stage refuses the spread (its plane would be horizontal, and tan 90 degrees gives
        // widths of 1e16 m, which no output takes). Here t = tan 89.9 + tan -29.9 = 572.4.
        SectionCase{"GroundReactionInclinedBy59Point9",
                    [] { draw_ground_reaction({.theta = 59.9}); }},
        SectionCase{"GroundReactionInclinedBy75", [] { draw_ground_reaction({.theta = 75.0}); }},
        SectionCase{"GroundReactionInclinedBackBy50",
                    [] { draw_ground_reaction({.theta = -50.0}); }},
        SectionCase{"GroundReactionAtTheHeelInclinedBy50",
                    [] {
                      draw_ground_reaction({.theta = 50.0,
                                            .ground_type = datalib::ground_code(
                                                datalib::GroundType::kSandyOverImproved),
                                            .sand = 4.0,
                                            .distribution = wallcalc::kHeelTrapezoid});
                    }},
        SectionCase{"GroundReactionOfClayInclinedBy58",
                    [] {
                      draw_ground_reaction(
                          {.theta = 58.0,
                           .ground_type = datalib::ground_code(datalib::GroundType::kClay)});
                    }},
        // Back spread without inclination: at -60 degrees the base stands off by
        // tan(-30) of the depth, left of the spread.
        SectionCase{"GroundReactionInclinedBackBy60WithoutBackSpread",
                    [] {
                      draw_ground_reaction(
                          {.theta = -60.0, .mound = 20.0, .back_spread_without_inclination = true});
                    }},
        // Past -60 degrees without back spread the spread turns inside out: B' =
        // (tan -34 + tan 30) 22.777 + 1.238 = -0.974, its values -434 and +455.5, and
        // the larger one takes the room below.
        SectionCase{"GroundReactionInsideOutWithTheLargerValueOnTheRight",
                    [] {
                      draw_ground_reaction(
                          {.theta = -64.0,
                           .width = 1.238,
                           .q1 = 700.0,
                           .q2 = 0.0,
                           .ground_type = datalib::ground_code(datalib::GroundType::kImproved),
                           .mound = 22.777,
                           .back_spread_without_inclination = true});
                    }},
        // A mound of 20 cm over 30 m of sand inclined back by 58 degrees: the narrow
        // spread under the base, its level close to the next, has its width's text at
        // the sheet's left edge.
        SectionCase{"GroundReactionNarrowSpreadAtTheLeftEdge",
                    [] {
                      draw_ground_reaction(
                          {.theta = -58.4,
                           .width = 3.565,
                           .ground_type = datalib::ground_code(datalib::GroundType::kSandyOverClay),
                           .mound = 0.2,
                           .sand = 29.765});
                    }},
        // At -30 degrees t = tan 0 + tan 30: a base 1 m wide spread to 6.774 m under a
        // mound 10 m deep. Scaled by the width the level lay 4190 below the base, and
        // the figure's width dimension under it past the frame's foot.
        SectionCase{"GroundReactionDeeperThanWide",
                    [] {
                      draw_ground_reaction({.theta = -30.0,
                                            .width = 1.0,
                                            .mound = 10.0,
                                            .back_spread_without_inclination = true});
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// The values of TroughEqualLowerValuesAtTheBase worked by hand: the wall +3 ... -6 of 5 m
// and p_max 12 give s = 3150 / 9 = 350 (3795 / 5.6 is larger), s_p 17.5, xB = 3800 and
// yA = 6100 - 1835 / 2 - 560 - 210 = 4413, Ylab = 4413 + 210 + 35 = 4658. The segments
// end at -5.8, -5.85, -5.9, -5.95 and -6, at x 3730, 3748, 3766, 3783 and 3800; the
// upper 0 stands at +2, 1000. Pushed on 112 apart the lower values (12 each) would stand
// at 3730, 3842, 3954, 4066 and 4178: the row is pushed back from 3940, so that they
// stand at 3492, 3604, 3716, 3828 and 3940, their texts 14 nearer the top.
TEST(TroughWaveDiagram, EqualValuesAtTheBaseArePushedBackFromTheEdge) {
  testing_support::ScratchDirectory dir;
  draw_trough_profile({2.0, -5.8, -5.85, -5.9, -5.95, -6.0}, {0.0, 12.0, 12.0, 12.0, 12.0, 12.0},
                      0.0);
  const Lines b = drawing_readback::drawing_body("M_ZHAT2A.PZK");
  EXPECT_TRUE(testing_support::contains_run(
      b, {"L 1000 4448 1000 4658 0 1", "L 1000 4658 1000 4693 0 1", "L 1000 4693 1000 5183 0 1",
          "K  986 5148   70   70   90 2", "  0.000 kN/m\\U2", "L 3730 4693 3730 4658 0 1",
          "L 3730 4658 3492 4693 0 1", "L 3492 4693 3492 5183 0 1", "K 3478 5148   70   70   90 2",
          " 12.000 kN/m\\U2"}));
  EXPECT_TRUE(testing_support::contains_run(
      b, {"L 3800 4693 3800 4658 0 1", "L 3800 4658 3940 4693 0 1", "L 3940 4693 3940 5183 0 1",
          "K 3926 5148   70   70   90 2", " 12.000 kN/m\\U2"}));
  EXPECT_EQ(testing_support::count_lines_starting(b, " 12.000 kN/m"), 5);
}

}  // namespace
