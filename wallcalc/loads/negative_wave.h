// Negative wave pressure and negative uplift of a wave-trough case: the wave data of
// the tide, the pressure profile along the front of the wall, its cut at every check
// plane, and the pages of the forces.
#pragma once

#include <string>

#include "wallcalc/run/report_document.h"

namespace wallcalc {

// The wave of the running trough case; rewritten by every wave-trough case.
struct TroughWave {
  int uniform_pressure_flag = 0;       // 1 uniform (p' = 0.5 w H, or the wave breaks), 0 standing
  double wave_height = 0.0;            // H (m)
  double period = 0.0;                 // T (s)
  double length = 0.0;                 // L (m, 0.001)
  double depth_h = 0.0;                // tide level - sea bed level h
  double depth_d = 0.0;                // tide level - sea bed level d
  double delta0 = 0.0;                 // standing wave
  double trough_level_pressure = 0.0;  // p_s, standing wave
  double seabed_pressure = 0.0;        // p_b, standing wave
  double wall_bottom_pressure = 0.0;   // at the wall bottom, for the uplift
  double uniform_pressure = 0.0;       // p = 0.5 gw H, uniform case
};

extern TroughWave trough_wave;

int prepare_trough_wave();
// The length of the wave of period T in water of depth h by the linear dispersion
// relation (Newton's method, g = 9.8), not rounded; NaN when it does not settle.
double wave_length_from_period(double period, double depth);
int compute_negative_wave_pressure();
int cut_pressure_profile_at_plane(int point);

int write_negative_wave_fields(ReportDocument& document);
// 0, or -1 when no force acts at the point.
int write_negative_wave_page(int point, ReportDocument& document);
int write_negative_uplift_fields(ReportDocument& document);
int write_negative_uplift_page(int point, ReportDocument& document);

// The pages of the trough case carry the tide's index 0 to 2, not the case digit:
// the prefix, trough_case, the check point letter, ".PFM".
std::string trough_page_name(const char* prefix, int point);

// The stage: negative wave pressure and negative uplift of every check point, written
// to the negative wave document VXQ?2HAT.PDT. The document is handed back open: the
// driver lists the stage's diagram in it and then ends it.
[[nodiscard]] ReportDocument compute_negative_wave_stage();

}  // namespace wallcalc
