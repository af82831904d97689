// Active earth pressure coefficients of every layer end of the wall back: the
// Mononobe-Okabe coefficient Ka, the failure plane angle, the surcharge on the
// failure wedge and, in the seismic case, the seismic coefficient of each end.
//
// The seismic case finds the wedge surcharge of a layer by a fixed-point iteration,
// because the apparent seismic coefficient depends on the surcharge and the
// surcharge on the failure angles. Both forms leave a CSV dump of their values in
// the working directory (DAT_KSA.CSV; DAT_KSB.CSV and DAT_KSC.CSV).
#pragma once

namespace wallcalc {

// Of the check point last worked on: the present strips that begin behind the top of
// the wall back, or cover it but end before 999.0 (0: the surcharge is uniform over
// every wedge), and the intensity of the strip that covers the top.
extern int strip_edge_count;
extern double wall_top_surcharge;

// A failure wedge's mean surcharge and the x at which it meets the top level.
struct WedgeSurcharge {
  double w = 0.0;
  double end_x = 0.0;
};

// Normal form of all check points in use (also the wave-trough cases).
int compute_active_coefficients_normal();
// Seismic form of all check points in use.
int compute_active_coefficients_seismic();

// The two formulas; every angle in radians, the failure angle returned in radians.
// A negative radicand asks the user ("waring", Yes/No): Yes goes on with the
// substitute (radicand 0, failure angle 0), No ends the process at once with exit
// code 1 and no exit flag file. A radicand that is no number ends the run through the
// error path; the failure angle's radicand of 0 / 0 (frictionless soil on level ground)
// takes its limit 1, and at phi + delta + psi - beta = 90 degrees (its cotangent 0 / 0)
// the angle is the formula's limit there. Both forms of the stage end the run, naming
// the case, the check point and the layer, where a coefficient comes out below 0 or
// is no number.
double active_earth_pressure_coefficient(double beta, double phi, double delta, double psi,
                                         double theta);
double active_failure_angle(double beta, double phi, double delta, double psi, double theta);

// Sets strip_edge_count and wall_top_surcharge for check point i, with the
// intensities of the running load case.
void find_wall_top_strips(int i);
// The mean intensity of the strips 1 to 3 over a wedge from the top of the wall back
// x0 to X, for the running load case.
double wedge_overlap_sum(double x0, double wedge_x);
// The surcharge on the failure wedge of end e of layer j. In the seismic form the
// upper end takes the lower end of the layer above, or, below a layer of no
// thickness, the wedge through its own point as the normal form finds it.
WedgeSurcharge compute_wedge_surcharge(int i, int j, int e);
WedgeSurcharge compute_wedge_surcharge_seismic(int i, int j, int e);

// k of end e of layer j of check point i under the wedge surcharge w.
double select_seismic_coefficient(int i, int j, int e, double w);
double apparent_seismic_coefficient_arai_yokoi(int i, int j, int e, double w);
double apparent_seismic_coefficient_overburden(int i, int j, int e, double w);

}  // namespace wallcalc
