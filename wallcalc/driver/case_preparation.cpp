// Case preparation and input snapshot: the surcharge strips of a case, the residual
// water level of a wave-trough tide, and the saved backfill soil and check points.
//
// The earth pressure stage rewrites the check points (the backfill copied into their
// layers, a wall-back point inserted at the residual water level), so every
// wave-trough case starts again from the inputs saved right after loading.
#include "wallcalc/driver/case_preparation.h"

#include <cmath>
#include <cstdio>

#include "datalib/design_data.h"
#include "datalib/exit_flag.h"
#include "datalib/rounding.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"

namespace wallcalc {

InputSnapshot saved_inputs;

namespace {

using datalib::design;
using datalib::kStripsInUse;

// A strip whose start, end and intensities are all smaller than this is absent.
constexpr double kStripPresence = 0.0001;
// A sloping ground surface carries one strip, reaching to the far end of the backfill.
constexpr double kFarStripEnd = 999.0;

bool strip_present(const datalib::SurchargeStrip& s) {
  return std::fabs(s.x_from) >= kStripPresence || std::fabs(s.x_to) >= kStripPresence ||
         std::fabs(s.q[0]) >= kStripPresence || std::fabs(s.q[1]) >= kStripPresence;
}

}  // namespace

// The flags are taken before the slope rule: the call that clears strips 2 and 3
// still counts them, the next call does not.
int prepare_case() {
  int present_count = 0;
  for (int s = 0; s < kStripsInUse; ++s) {
    design.strips[s].present = strip_present(design.strips[s]) ? 1 : 0;
    present_count += design.strips[s].present;
  }
  run.several_strips = present_count >= 2 ? 1 : 0;

  const double beta = datalib::round_to_unit(design.backfill.beta, 0.001, datalib::kRoundNearest);
  if (beta != 0.0) {
    run.several_strips = 0;
    design.strips[0].x_to = kFarStripEnd;
    for (int s = 1; s < kStripsInUse; ++s) {
      design.strips[s].x_from = 0.0;
      design.strips[s].x_to = 0.0;
      design.strips[s].q = {0.0, 0.0};
    }
  }
  return 0;
}

// Rule 0: a third of the way from the tide up to H.W.L.; otherwise a third of the way
// from L.W.L. up to the tide. Rounded to the decimals of DOATSU line 7.
int prepare_trough_case() {
  const auto& levels = design.conditions.water_levels;
  const double tide = design.wave.tide_level[run.trough_case];
  double level = 0.0;
  if (switches.trough_water_level_rule == 0) {
    level = (levels[datalib::kHighWaterLevel] - tide) * 1.0 / 3.0 + tide;
  } else {
    level = (tide - levels[datalib::kLowWaterLevel]) * 1.0 / 3.0 + levels[datalib::kLowWaterLevel];
  }
  const int decimals = switches.residual_water_decimals;
  const double unit = 1.0 / std::pow(10.0, decimals);
  // Ten to a power past the range of a double leaves no unit to round to.
  if (!std::isfinite(unit) || !std::isnormal(unit)) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "土圧ＳＷファイル[DOATSU]第7行の残留水位の小数桁数 (%d) では丸められません。",
                  decimals);
    datalib::fail_with_error(text);
  }
  design.conditions.water_levels[datalib::kResidualWaterLevel] =
      datalib::round_to_unit(level, unit, datalib::kRoundNearest);
  return 0;
}

int snapshot_inputs(int mode) {
  if (mode == 0) {
    saved_inputs.backfill = design.backfill;
    saved_inputs.check_points = design.check_points;
  } else {
    design.backfill = saved_inputs.backfill;
    design.check_points = saved_inputs.check_points;
  }
  return 0;
}

}  // namespace wallcalc
