// Bearing capacity of the foundation ground: the inclination of the resultant, the
// summary forms of the ground kinds, and the pages of every bearing section in turn,
// appended to the document of the base reaction stage.
//
// Also the pieces that the steps share (bearing_steps.h): the water split of a layer,
// the spread angles, the printed weight terms and the cohesive formula.
#include "wallcalc/bearing/bearing_capacity.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "datalib/angles.h"
#include "datalib/exit_flag.h"
#include "datalib/output_text.h"
#include "datalib/rounding.h"
#include "platform/message_box.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/bearing/bearing_steps.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"

namespace wallcalc {

BearingCheckResult bearing_check_result;

void clear_foundation_bearing_results() {
  bearing_check_result = BearingCheckResult{};
  base_reaction.load_inclination = 0.0;
}

using datalib::design;

double base_elevation(int k) { return design.check_points[k].y; }

WaterSplit split_layer_at_water(double thickness, double top, bool lower_end_dry) {
  const double rwl = residual_water_level();
  const double bottom = top - thickness;
  WaterSplit split;
  if (rwl > top) {
    split.state = WaterState::kSubmerged;
    split.submerged = thickness;
  } else if (rwl > bottom || (rwl == bottom && !lower_end_dry)) {
    split.state = WaterState::kSplit;
    split.dry = top - rwl;
    split.submerged = thickness - split.dry;
  } else {
    split.state = WaterState::kDry;
    split.dry = thickness;
  }
  return split;
}

namespace {

struct FrictionAngleFormula {
  int a;
  int d;
};
// phi = sqrt(a N) + d by the codes 1 to 5.
constexpr FrictionAngleFormula kFrictionAngleFormulas[5] = {
    {12, 15}, {12, 20}, {12, 25}, {20, 15}, {15, 15}};

}  // namespace

bool has_friction_angle_formula(int code) { return code >= 1 && code <= 5; }

double friction_angle_from_n_value(int code, double n_value) {
  const FrictionAngleFormula& f = kFrictionAngleFormulas[code - 1];
  return datalib::round_to_unit(std::sqrt(f.a * n_value) + f.d, 0.1, datalib::kRoundNearest);
}

int friction_formula_a(int code) { return kFrictionAngleFormulas[code - 1].a; }
int friction_formula_d(int code) { return kFrictionAngleFormulas[code - 1].d; }

SpreadAngles spread_angles() {
  SpreadAngles angles;
  angles.uniform_case = base_reaction.reaction_distribution == kUniform &&
                        switches.uniform_spread_without_inclination == 1;
  const double theta = angles.uniform_case ? 0.0 : base_reaction.load_inclination;
  angles.front_degrees = theta;
  angles.back_degrees = switches.back_spread_without_inclination == 1 ? 0.0 : theta;
  angles.factor = std::tan(kThirtyDegrees + datalib::degrees_to_radians(angles.front_degrees)) +
                  std::tan(kThirtyDegrees - datalib::degrees_to_radians(angles.back_degrees));
  return angles;
}

namespace {

// The spread planes stand at 30 degrees from the vertical plus the front angle in front
// and minus the back angle at the back. An angle of 60 degrees or more, either way,
// puts a plane at 90 degrees or beyond: horizontal or turned over, where t = tan(30 +
// θf) + tan(30 - θb) is no width at all (past it t turns negative). The test is made on
// the angles in degrees, not on the tangent: 30 + 60 degrees in radians is the double
// nearest π/2, whose tangent is a finite 1.6e16. The angles are the inclination kept to
// 0.1 degree, so one within kAngleNoise of 60 is 60.0 (600 x 0.1 need not be 60 in
// binary).
constexpr double kSteepestInclination = 60.0;  // degrees
constexpr double kAngleNoise = 1e-9;

bool spread_plane_past_horizontal(double degrees) {
  return std::fabs(degrees) >= kSteepestInclination - kAngleNoise;
}

}  // namespace

void refuse_spread_past_horizontal(const SpreadAngles& angles, int j) {
  if (!spread_plane_past_horizontal(angles.front_degrees) &&
      !spread_plane_past_horizontal(angles.back_degrees)) {
    return;
  }
  char text[200];
  std::snprintf(text, sizeof text,
                "%s断面：合力の傾斜角 %.1f°では荷重の分散面が水平に達するため処理を中止します",
                section_letter(j), base_reaction.load_inclination);
  platform::message_box_ok("荷重の分散", text);
  datalib::exit_with_flag(-1);
}

void write_spread_form(ReportDocument& doc, const SpreadAngles& angles) {
  if (angles.uniform_case) {
    doc.form("VXQ_JBS8.PFM");
    return;
  }
  doc.form_with_drawing("VXQ_JBS2.PFM", "VXQ_JBS2.PZK");
}

std::string weight_terms(std::string_view output, const WaterSplit& split, double moist,
                         double submerged, double thickness, const char* joiner) {
  switch (split.state) {
    case WaterState::kSubmerged:
      return datalib::format_output(output, "%6.3fx%6.3f", submerged, thickness);
    case WaterState::kSplit:
      return datalib::format_output(output, "%6.3fx%6.3f%s%6.3fx%6.3f", moist, split.dry, joiner,
                                    submerged, split.submerged);
    case WaterState::kDry:
      break;
  }
  return datalib::format_output(output, "%6.3fx%6.3f", moist, thickness);
}

namespace {

// The two limits of the cohesive formulas are met by ratios of values kept to 0.001 and
// given in decimals; in binary such a ratio can miss its limit by a last digit (4.8 / 1
// / 12 gives 0.39999999999999997, 0.4 x 12 / 1.2 gives 4.000000000000001). A ratio this
// close to a limit is at the limit, as its decimals are; ratios of differing decimals lie
// farther apart.
constexpr double kRatioAtLimit = 1e-12;

}  // namespace

CohesiveFormula choose_cohesive_formula(double k, double c0, double width) {
  CohesiveFormula formula;
  if (design.conditions.design_standard == 1) {
    // The practical formula holds for k B / c0 up to 4; past that there is no answer.
    if (k * width / c0 > 4.0 + kRatioAtLimit) {
      platform::message_box_ok("粘性土許容支持力", "実用式の範囲外のため処理を中止します");
      datalib::exit_with_flag(-1);
    }
    formula.alpha1 = 1.018;
    formula.beta1 = 5.14;
    formula.case_line = "(k･B/ｃ$So$Z≦4.0)";
    return formula;
  }
  if (k < kNoCohesionIncrease) {
    formula.ratio_formula = false;
    return formula;
  }
  if (c0 / k / width >= 0.4 - kRatioAtLimit) {
    formula.alpha1 = 1.84;
    formula.beta1 = 5.52;
    formula.case_line = "(H/B≧0.4の場合)";
  } else {
    formula.alpha1 = 1.18;
    formula.beta1 = 6.94;
    formula.case_line = "(H/B＜0.4の場合)";
  }
  return formula;
}

double cohesive_capacity(const CohesiveFormula& formula, double k, double c0, double width,
                         double safety_factor) {
  if (!formula.ratio_formula) return 5.52 * c0 / safety_factor;
  return (1.0 / safety_factor) * (formula.alpha1 * k * width + formula.beta1 * c0);
}

void write_check_result(ReportDocument& doc, int field, double acting, double capacity) {
  const bool out = acting > capacity;
  doc.field(field, out ? "＞" : "≦");
  doc.field(field + 1, out ? "ＯＵＴ" : "ＯＫ");
}

namespace {

bool is_sandy_kind(int type) {
  return type == kSandyGround || type == kSandyOverClay || type == kSandyOverImproved;
}
bool is_clay_kind(int type) { return type == kSandyOverClay || type == kClayGround; }
bool is_improved_kind(int type) { return type == kSandyOverImproved || type == kImprovedGround; }

// The forms that list the ground kinds of the sections, each lettered a), b), c).
void write_summary_forms(ReportDocument& doc) {
  const int count = design.conditions.bearing_section_count;
  bool sandy = false;
  bool clay = false;
  bool improved = false;
  for (int j = 0; j < count; ++j) {
    const int type = design.sections[j].ground_type;
    sandy = sandy || is_sandy_kind(type);
    clay = clay || is_clay_kind(type);
    improved = improved || is_improved_kind(type);
  }
  doc.page_form_with_drawing("VXQ_JBK0.PFM", "VXQ_JBK0.PZK");
  const int kinds = (sandy ? 1 : 0) + (clay ? 1 : 0) + (improved ? 1 : 0);
  // One kind or all three fit below the head form; two start a new page.
  if (kinds == 1 || kinds == 3) {
    doc.form("VXQ_JBK1.PFM");
  } else {
    doc.page_form("VXQ_JBK1.PFM");
  }
  const bool standard_one = design.conditions.design_standard == 1;
  char letter = 'a';
  auto lettered = [&](const char* form) {
    doc.form(form);
    doc.field_printf(0, "%c) ", letter);
    ++letter;
  };
  if (sandy) lettered("VXQ_JBK2.PFM");
  if (clay) lettered(standard_one ? "VXQ_JBK5.PFM" : "VXQ_JBK3.PFM");
  if (improved) lettered(standard_one ? "VXQ_JBK6.PFM" : "VXQ_JBK4.PFM");
}

int write_lower_layer_spread(ReportDocument& doc, int k, int j) {
  if (switches.lower_layer_spread_variant != 0) {
    return write_lower_layer_spread_fields_layered(doc, k, j);
  }
  return write_lower_layer_spread_fields(doc, k, j);
}

void write_section(ReportDocument& doc, int k, int j) {
  const int type = design.sections[j].ground_type;
  doc.page_form("VXQ_JBS7.PFM");
  doc.field_printf(0, "%s断面", section_letter(j));
  switch (type) {
    case kSandyGround:
      doc.field(1, "（砂質土）");
      write_load_spread_fields(doc, k, j);
      check_sandy_ground_bearing(doc, k, j);
      break;
    case kSandyOverClay:
      doc.field(1, "（砂質土＋粘性土）");
      write_load_spread_fields(doc, k, j);
      check_sandy_ground_bearing(doc, k, j);
      write_lower_layer_spread(doc, k, j);
      check_clay_ground_bearing(doc, k, j);
      break;
    case kClayGround:
      doc.field(1, "（粘性土）");
      write_load_spread_fields(doc, k, j);
      check_clay_ground_bearing(doc, k, j);
      break;
    case kSandyOverImproved:
      doc.field(1, "（砂質土＋改良地盤）");
      write_load_spread_fields(doc, k, j);
      check_sandy_ground_bearing(doc, k, j);
      write_lower_layer_spread(doc, k, j);
      check_improved_ground_bearing(doc, k, j);
      break;
    case kImprovedGround:
      doc.field(1, "（改良地盤）");
      write_load_spread_fields(doc, k, j);
      check_improved_ground_bearing(doc, k, j);
      break;
  }
}

}  // namespace

int write_foundation_bearing_sections(ReportDocument& doc, int k) {
  const PlaneForceSummary& forces = plane_force_summaries[k];
  const double theta =
      std::atan(forces[kSumHorizontalForce] / forces[kSumVerticalForce]) * 180.0 / std::numbers::pi;
  base_reaction.load_inclination = datalib::round_to_unit(theta, 0.1, datalib::kRoundNearest);

  write_summary_forms(doc);
  for (int j = 0; j < design.conditions.bearing_section_count; ++j) {
    const int type = design.sections[j].ground_type;
    if (type < kSandyGround || type > kImprovedGround) continue;
    write_section(doc, k, j);
  }
  return 0;
}

}  // namespace wallcalc
