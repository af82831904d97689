// What the steps of the foundation bearing check share: the section's inputs for the
// running case, the spread angles, the printed weight terms and the cohesive formula.
#pragma once

#include <string>
#include <string_view>

#include "datalib/design_data.h"
#include "datalib/rounding.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/run/report_document.h"

namespace wallcalc {

// Tolerances and constants of the check.
inline constexpr double kThirtyDegrees = 0.5235987755982988;  // rad
// A cohesion increase below this counts as none.
inline constexpr double kNoCohesionIncrease = 0.00001;

using datalib::residual_water_level;
using datalib::round_down_to_thousandth;
using datalib::round_to_thousandth;
using datalib::round_up_to_thousandth;
double base_elevation(int k);  // y0, the elevation of the wall base

// a and d of the N-value formula of a code 1 to 5.
int friction_formula_a(int code);
int friction_formula_d(int code);

// The angles of the spread through the mound. In the uniform case (a uniform reaction
// with JIBAN line 1 set) neither edge leans and the page leaves out the forces.
struct SpreadAngles {
  bool uniform_case = false;
  double front_degrees = 0.0;
  double back_degrees = 0.0;
  double factor = 0.0;  // t = tan(30 deg + front) + tan(30 deg - back)
};
SpreadAngles spread_angles();
// Ends the run when a spread plane of section j would stand at 90 degrees or beyond
// (an angle of 60 degrees or more either way), where the spread has no width: a
// message naming the section and the inclination, the exit flag -1.
void refuse_spread_past_horizontal(const SpreadAngles& angles, int j);

// The form line of a spread page and its fields 02, 03, 04 and 13 (the forces and the
// angles), which the uniform case leaves out.
void write_spread_form(ReportDocument& doc, const SpreadAngles& angles);

// A weight as printed in the document named output: "weight x thickness", or both
// parts joined when the layer is split ("%6.3fx%6.3f" + joiner + "%6.3fx%6.3f").
std::string weight_terms(std::string_view output, const WaterSplit& split, double moist,
                         double submerged, double thickness, const char* joiner = "+");

// The formula of the allowable capacity of clay (also the clay part of improved
// ground) for the cohesion increase k, the cohesion c0 at the layer top and the width.
// Design standard 1 takes the practical formula, and outside its range (k B / c0 > 4)
// the run stops here with its own message.
struct CohesiveFormula {
  bool ratio_formula = true;  // false: 5.52 c0 alone (no increase, standard not 1)
  double alpha1 = 0.0;
  double beta1 = 0.0;
  const char* case_line = "";  // field 00 of the page of a ratio formula
};
CohesiveFormula choose_cohesive_formula(double k, double c0, double width);
// (alpha1 k B + beta1 c0) / Fs, or 5.52 c0 / Fs without a ratio formula.
double cohesive_capacity(const CohesiveFormula& formula, double k, double c0, double width,
                         double safety_factor);

// "≦" / "ＯＫ" or "＞" / "ＯＵＴ" as the two fields from the number given.
void write_check_result(ReportDocument& doc, int field, double acting, double capacity);

}  // namespace wallcalc
