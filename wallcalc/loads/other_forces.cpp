// Other external forces of every check point: the base width at the check plane, the
// surcharge that lies on the wall in front of the wall back, the forces of the input
// with their lever arms, the four totals and the stability quantities.
//
// Reads the slots 0 to 17 that the earlier stages of the case left in the plane force
// summary and writes the totals 18 to 21; the stability report, the result files and
// the bearing stage work from these.
#include "wallcalc/loads/other_forces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/plane_geometry.h"
#include "datalib/rounding.h"
#include "wallcalc/bearing/ground_surface_profile.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

SurchargeSegments surcharge_segments;

namespace {

using datalib::design;
using datalib::round_down_to_thousandth;
using datalib::round_to_thousandth;
using datalib::round_up_to_thousandth;

// A vertex lies on the check plane when its elevation is this close to it.
constexpr double kOnPlane = 0.0001;
// Start values of the base width search that any vertex replaces.
constexpr double kNoLeftEdge = 9999.999;
constexpr double kNoRightEdge = -9999.999;
// The level after the last segment, which no segment has: it closes every open run.
constexpr double kBeyondLastLevel = 999.0;
constexpr int kTroughForceCase = 2;

// Walks the profile and forms its loaded runs: consecutive segments of one level and
// one intensity make one run, every sloping or differently loaded segment is a run of
// its own. With a null target it only counts them.
int form_runs(SurchargeSegments* target) {
  const GroundSurfaceProfile& g = ground_surface_profile;
  int runs = 0;
  bool open = false;
  double x0 = 0.0, y0 = 0.0, q = 0.0;
  double last_x = 0.0, last_y = 0.0;
  auto close = [&](double x1, double y1) {
    if (target != nullptr) {
      target->x_start[runs] = x0;
      target->y_start[runs] = y0;
      target->x_end[runs] = x1;
      target->y_end[runs] = y1;
      target->intensity[runs] = q;
    }
    ++runs;
    open = false;
  };
  for (int i = 0; i + 1 < g.point_count; ++i) {
    if (g.x[i] == g.x[i + 1] || g.intensity[i] == kNoSurcharge) continue;
    if (!open) {
      open = true;
      x0 = g.x[i];
      y0 = g.y[i];
      q = g.intensity[i];
    }
    last_x = g.x[i + 1];
    last_y = g.y[i + 1];
    const double next_level = i == g.point_count - 2 ? kBeyondLastLevel : g.y[i + 2];
    if (y0 != next_level || q != g.intensity[i + 1]) close(g.x[i + 1], g.y[i + 1]);
  }
  // A run can stay open only when the profile ends in points of no length.
  if (open) close(last_x, last_y);
  return runs;
}

void resize_items(SurchargeItems& items, int count) {
  const auto n = static_cast<std::size_t>(count);
  items.item_count = 0;
  items.vertical_load.assign(n, 0.0);
  items.x_arm.assign(n, 0.0);
  items.vertical_moment.assign(n, 0.0);
  items.horizontal_load.assign(n, 0.0);
  items.y_arm.assign(n, 0.0);
  items.horizontal_moment.assign(n, 0.0);
}

[[noreturn]] void reject_plane_without_wall(int point) {
  char text[256];
  std::snprintf(text, sizeof text,
                "検討点 %c の検討面 (%.3fm) に関連ブロックの頂点がありません。\n"
                "壁体底面幅が求められません。検討点の高さと関連ブロックを確認してください。",
                datalib::check_point_letter(point), design.check_points[point].y);
  datalib::fail_with_error(text);
}

// Normal case and every wave-trough case: the buoyancy stored as a positive value
// acts upward. The seismic case finds the values turned by the normal case.
void turn_buoyancy_sign(int point) {
  if (run.load_case != 0) return;
  PlaneForceSummary& g = plane_force_summaries[point];
  // 0 - x rather than -x: no buoyancy stays +0 and is printed 0.000, not -0.000.
  g[kBuoyancy] = 0.0 - g[kBuoyancy];
  g[kBuoyancyMoment] = 0.0 - g[kBuoyancyMoment];
}

// Where the surcharge on the wall of a check point ends: its top wall-back point, or,
// for a check point without wall-back points, the back of its own blocks (the largest
// x of their vertices), so that it takes the runs over its own wall top wherever the
// wall is drawn. Without blocks nothing lies on its wall.
double wall_top_end_x(int point) {
  const datalib::CheckPoint& c = design.check_points[point];
  if (c.wall_point_count >= 1) return c.wall_point_x[0];
  double back = -std::numeric_limits<double>::infinity();
  for (int b = 0; b < datalib::kBlockSlots; ++b) {
    if (c.related[b] == 0 || design.blocks[b].block_type < 0) continue;
    int first = 0;
    int end = 0;
    datalib::block_vertex_range(b, first, end);
    for (int k = first; k < end; ++k) {
      double x = 0.0;
      double y = 0.0;
      datalib::block_vertex(b, k, x, y);
      back = std::max(back, x);
    }
  }
  return back;
}

}  // namespace

bool wall_surcharge_in_stability() { return design.conditions.wall_surcharge_mode == 1; }

bool wall_surcharge_for_bearing_only() {
  const int mode = design.conditions.wall_surcharge_mode;
  return mode != 1 && mode != 2;
}

int external_force_case() { return run.trough_phase != 0 ? kTroughForceCase : run.load_case; }

int external_force_count_of_case() {
  return design.conditions.external_force_count[external_force_case()];
}

int build_surcharge_segments() {
  const int last = design.conditions.check_point_count - 1;
  build_ground_surface_profile(last);
  extend_ground_surface_profile(last);

  SurchargeSegments& s = surcharge_segments;
  s.segment_count = form_runs(nullptr);
  const auto n = static_cast<std::size_t>(s.segment_count);
  s.x_start.assign(n, 0.0);
  s.y_start.assign(n, 0.0);
  s.x_end.assign(n, 0.0);
  s.y_end.assign(n, 0.0);
  s.intensity.assign(n, 0.0);
  form_runs(&s);

  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    resize_items(surcharge_items[i], s.segment_count);
  }
  return 0;
}

int wall_width_at_plane(int point) {
  const datalib::CheckPoint& c = design.check_points[point];
  double left = kNoLeftEdge;
  double right = kNoRightEdge;
  bool found = false;
  for (int b = 0; b < datalib::kBlockSlots; ++b) {
    if (c.related[b] == 0 || design.blocks[b].block_type < 0) continue;
    int first = 0;
    int end = 0;
    datalib::block_vertex_range(b, first, end);
    for (int k = first; k < end; ++k) {
      double x = 0.0;
      double y = 0.0;
      datalib::block_vertex(b, k, x, y);
      if (std::fabs(y - c.y) > kOnPlane) continue;
      if (x < left) left = x;
      if (x > right) right = x;
      found = true;
    }
  }
  // Without a vertex on the plane the width would be -19999.998, and every later
  // stage would take it.
  if (!found) reject_plane_without_wall(point);
  stability_results[point].base_width = right - left;
  return 0;
}

int compute_wall_surcharge(int point) {
  SurchargeItems& items = surcharge_items[point];
  if (design.conditions.wall_surcharge_mode == 2) {
    items.item_count = 0;
    return -1;
  }
  const datalib::CheckPoint& c = design.check_points[point];
  const double px = wall_top_end_x(point);
  const SurchargeSegments& s = surcharge_segments;
  int k = 0;
  for (int r = 0; r < s.segment_count; ++r) {
    items.vertical_load[k] = 0.0;
    items.x_arm[k] = 0.0;
    items.vertical_moment[k] = 0.0;
    items.horizontal_load[k] = 0.0;
    items.y_arm[k] = 0.0;
    items.horizontal_moment[k] = 0.0;
    if (!(px > s.x_start[r])) continue;
    double xe = s.x_end[r];
    double ye = s.y_end[r];
    if (px < s.x_end[r]) {
      // The run goes on behind the wall back: only its part in front of it counts.
      xe = px;
      ye = round_to_thousandth((s.y_end[r] - s.y_start[r]) / (s.x_end[r] - s.x_start[r]) *
                                   (px - s.x_start[r]) +
                               s.y_start[r]);
    }
    items.vertical_load[k] = round_to_thousandth((xe - s.x_start[r]) * s.intensity[r]);
    items.x_arm[k] = round_to_thousandth((xe + s.x_start[r]) * 0.5 - c.x);
    items.vertical_moment[k] = round_to_thousandth(items.vertical_load[k] * items.x_arm[k]);
    if (run.load_case == 1) {
      const double kh = design.conditions.seismic_coefficients[datalib::kInertiaSeismicCoefficient];
      items.horizontal_load[k] = round_to_thousandth(kh * items.vertical_load[k]);
      items.y_arm[k] = round_to_thousandth((ye + s.y_start[r]) / 2.0 - c.y);
      items.horizontal_moment[k] = round_to_thousandth(items.horizontal_load[k] * items.y_arm[k]);
    }
    ++k;
  }
  items.item_count = k;
  return 0;
}

void add_wall_surcharge_to_totals(int point) {
  PlaneForceSummary& g = plane_force_summaries[point];
  const SurchargeItems& items = surcharge_items[point];
  for (int k = 0; k < items.item_count; ++k) {
    g[kSumVerticalForce] += items.vertical_load[k];
    g[kSumHorizontalForce] += items.horizontal_load[k];
    g[kSumResistingMoment] += items.vertical_moment[k];
    g[kSumOverturningMoment] += items.horizontal_moment[k];
  }
}

int total_plane_forces(int point) {
  PlaneForceSummary& g = plane_force_summaries[point];
  if (run.trough_phase == 0) {
    g[kNegativeWaveForce] = 0.0;
    g[kNegativeWaveForceMoment] = 0.0;
    g[kNegativeUplift] = 0.0;
    g[kNegativeUpliftMoment] = 0.0;
  }
  g[kSumVerticalForce] =
      g[kSumVerticalEarthPressure] + g[kSumWallWeight] + g[kBuoyancy] + g[kNegativeUplift];
  g[kSumHorizontalForce] = g[kSumHorizontalEarthPressure] + g[kResidualWaterPressure] +
                           g[kSumSeismicInertia] + g[kNegativeWaveForce];
  g[kSumResistingMoment] = g[kSumVerticalEarthPressureMoment] + g[kSumWallWeightMoment] +
                           g[kBuoyancyMoment] + g[kNegativeUpliftMoment];
  g[kSumOverturningMoment] = g[kSumHorizontalEarthPressureMoment] +
                             g[kResidualWaterPressureMoment] + g[kSumSeismicInertiaMoment] +
                             g[kNegativeWaveForceMoment];
  if (run.load_case == 1 && design.conditions.dynamic_water_check == 1 && run.trough_phase == 0) {
    g[kSumHorizontalForce] += g[kDynamicWaterForce];
    g[kSumOverturningMoment] += g[kDynamicWaterMoment];
  }
  if (wall_surcharge_in_stability()) add_wall_surcharge_to_totals(point);

  // Every force of the case acts on every check point; V and H stay as given.
  const datalib::CheckPoint& c = design.check_points[point];
  const int force_case = external_force_case();
  const int count = external_force_count_of_case();
  OtherForceTable& t = other_force_tables[point];
  for (int j = 0; j < count; ++j) {
    const datalib::ExternalForce& f = design.external_forces[force_case][j];
    t.vertical_load[j] = 0.0;
    t.x_arm[j] = 0.0;
    t.vertical_moment[j] = 0.0;
    if (f.vertical_force != 0.0) {
      t.vertical_load[j] = f.vertical_force;
      t.x_arm[j] = round_to_thousandth(f.x - c.x);
      t.vertical_moment[j] = round_to_thousandth(f.vertical_force * t.x_arm[j]);
    }
    t.horizontal_load[j] = 0.0;
    t.y_arm[j] = 0.0;
    t.horizontal_moment[j] = 0.0;
    if (f.horizontal_force != 0.0) {
      t.horizontal_load[j] = f.horizontal_force;
      t.y_arm[j] = round_to_thousandth(f.y - c.y);
      t.horizontal_moment[j] = round_to_thousandth(f.horizontal_force * t.y_arm[j]);
    }
    g[kSumVerticalForce] += t.vertical_load[j];
    g[kSumHorizontalForce] += t.horizontal_load[j];
    g[kSumResistingMoment] += t.vertical_moment[j];
    g[kSumOverturningMoment] += t.horizontal_moment[j];
  }
  compute_stability_quantities(point);
  return 0;
}

int compute_stability_quantities(int point) {
  const PlaneForceSummary& g = plane_force_summaries[point];
  StabilityResult& r = stability_results[point];
  const double mu = design.check_points[point].friction_coefficient;
  const double v = g[kSumVerticalForce];
  const double h = g[kSumHorizontalForce];
  const double m_r = g[kSumResistingMoment];
  const double m_d = g[kSumOverturningMoment];
  r.sliding_factor = round_down_to_thousandth(h != 0.0 ? mu * v / h : 0.0);
  if (design.conditions.design_standard < 3) {
    r.overturning_factor = round_down_to_thousandth(m_d != 0.0 ? m_r / m_d : 0.0);
    return 0;
  }
  r.resultant_distance = round_to_thousandth(v != 0.0 ? (m_r - m_d) / v : 0.0);
  r.eccentricity = round_up_to_thousandth(r.base_width / 2.0 - r.resultant_distance);
  // The trough cases run as load case 0 and take B/6 as well.
  r.allowed_eccentricity =
      round_down_to_thousandth(run.load_case == 0 ? r.base_width / 6.0 : r.base_width / 3.0);
  return 0;
}

int compute_other_forces_stage() {
  build_surcharge_segments();
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    wall_width_at_plane(i);
    compute_wall_surcharge(i);
    turn_buoyancy_sign(i);
    total_plane_forces(i);
  }
  write_other_forces_report();
  return 0;
}

}  // namespace wallcalc
