// The six sections of the input check list text: basic conditions, ground conditions,
// check points, other external forces, construction points of dimension lines and
// wave conditions.
//
// A label and its value text are one line; the tables hold the literal lines with
// the field each one prints.
#include "inputlist/check_list_sections.h"

#include <array>
#include <string_view>

#include "datalib/design_data.h"
#include "datalib/output_text.h"
#include "inputlist/input_check_list.h"

namespace inputlist {
namespace {

using datalib::design;

// Opens a page of the check list: the mark and two empty lines.
void open_page(platform::TextWriter& out) { out.write("@-1\n\n\n"); }

// The prefix of the later points' lines in the check point lists: the width of a
// list heading.
constexpr const char* kListIndent = "                   ";

// A line of one number of the design conditions; a heading has no value.
struct ValueLine {
  // Printf-style text with one numeric conversion at most; a heading row has no conversion and is
  // written as it stands.
  const char* format;
  // Getter that takes no arguments and returns the number to print. The tables fill it with
  // captureless lambdas. A nullptr marks a heading row, which print_values writes without
  // formatting.
  double (*value)();
};

// A line of a normal and a seismic value.
struct PairLine {
  // Holds two numeric conversions: the first gets pair[0] (normal case) and the second pair[1]
  // (seismic case), matching the column heading written before the rows.
  const char* format;
  // Pointer to the CasePair member of SafetyFactors. It is applied to design.safety, so one table
  // drives all seven rows.
  datalib::CasePair datalib::SafetyFactors::*pair;
};

// A line of one soil constant of layer 1 of the one backfill soil.
struct SoilLine {
  // Printf-style text with one numeric conversion, filled with the value the getter returns.
  const char* format;
  // Getter run on design.backfill. Every getter in kBackfillLayerLines reads index 0 only, so only
  // the first layer is listed here.
  double (*value)(const datalib::SoilConstants&);
};

// Writes each row in table order and adds the newline itself, so no format in these tables ends in
// "\n".
template <size_t N>
void print_values(platform::TextWriter& out, const std::array<ValueLine, N>& rows) {
  // A heading row and a value row differ only in how the text is written; both get the same
  // trailing newline.
  for (const ValueLine& row : rows) {
    if (row.value == nullptr) {
      out.write(row.format);
    } else {
      datalib::print_output(out, row.format, row.value());
    }
    out.write("\n");
  }
}

// Both getters index the shared global design by the datalib constants given in the tables, so
// changing a row's constant changes which stored value appears on that line.
double water_level(int element) { return design.conditions.water_levels[element]; }
double seismic_coefficient(int element) { return design.conditions.seismic_coefficients[element]; }

// Printed in array order by print_values. Each heading row (nullptr getter) is followed by its
// value rows.
const std::array<ValueLine, 5> kWaterLevelLines = {{
    {" ◎ 潮  位", nullptr},
    {"  ◇ H.W.L.                                %+8.3f",
     [] { return water_level(datalib::kHighWaterLevel); }},
    {"  ◇ L.W.L.                                %+8.3f",
     [] { return water_level(datalib::kLowWaterLevel); }},
    {" ◎ 残留水位", nullptr},
    {"  ◇ R.W.L.                                %+8.3f",
     [] { return water_level(datalib::kResidualWaterLevel); }},
}};

// The apparent seismic coefficient is not in this table. write_apparent_seismic_coefficient prints
// it right after these rows, because its output depends on the method chosen.
const std::array<ValueLine, 3> kSeismicCoefficientLines = {{
    {" ◎ 設計震度", nullptr},
    {"  ◇ 土圧用                                %8.2f",
     [] { return seismic_coefficient(datalib::kEarthPressureSeismicCoefficient); }},
    {"  ◇ 慣性力用                              %8.2f",
     [] { return seismic_coefficient(datalib::kInertiaSeismicCoefficient); }},
}};

using datalib::SafetyFactors;
// Rows follow the column heading written in write_basic_conditions. The toe-pressure row uses a
// field width of 6 instead of 5, with one fewer blank between its two values.
const std::array<PairLine, 7> kSafetyFactorLines = {{
    {"  ◇ 滑    動                              %5.2f     %5.2f",
     &SafetyFactors::sliding_safety_factor},
    {"  ◇ 転    倒                              %5.2f     %5.2f",
     &SafetyFactors::overturning_safety_factor},
    {"  ◇ 支 持 力(砂質土)                      %5.2f     %5.2f",
     &SafetyFactors::sandy_bearing_safety_factor},
    {"  ◇ 支 持 力(粘性土)                      %5.2f     %5.2f",
     &SafetyFactors::clay_bearing_safety_factor},
    {"  ◇ 支 持 力(SCP地盤)                     %5.2f     %5.2f",
     &SafetyFactors::improved_bearing_safety_factor},
    {"  ◇ 許容端趾圧                           %6.2f    %6.2f",
     &SafetyFactors::allowable_toe_pressure},
    {"  ◇ 偏心傾斜荷重                          %5.2f     %5.2f",
     &SafetyFactors::eccentric_inclined_safety_factor},
}};

using datalib::SoilConstants;
// Printed by write_backfill_soil only for a single-layer backfill (backfill_soil_type 1). The
// delta index [0] is the normal case and [1] the seismic case; the gamma index picks saturated,
// moist or submerged weight.
const std::array<SoilLine, 6> kBackfillLayerLines = {{
    {"  ◇ 内部摩擦角   φ (度)                  %6.3f",
     [](const SoilConstants& s) { return s.phi[0]; }},
    {"  ◇ 壁面摩擦角   δ (度)  常  時          %6.3f",
     [](const SoilConstants& s) { return s.delta[0][0]; }},
    {"                  δe(度)  地震時          %6.3f",
     [](const SoilConstants& s) { return s.delta[0][1]; }},
    {"  ◇ 単位体積重量 (kN/m$U3$Z)  飽  和          %6.3f",
     [](const SoilConstants& s) { return s.gamma[0][datalib::kSaturatedWeight]; }},
    {"                  (kN/m$U3$Z)  湿  潤          %6.3f",
     [](const SoilConstants& s) { return s.gamma[0][datalib::kMoistWeight]; }},
    {"                  (kN/m$U3$Z)  水  中          %6.3f",
     [](const SoilConstants& s) { return s.gamma[0][datalib::kSubmergedWeight]; }},
}};

// The surcharge strips listed: strips 1 to 3 (the fourth takes part in nothing).
constexpr int kListedStrips = 3;

// A value column of the labels above stands at column 43; a value that has a line of
// its own after its label text starts there too.
constexpr const char* kValueColumn = "                                           ";

// Only codes 1 and 2 name their own standard. Any other value, including 0 or an out-of-range
// code, falls to the third text.
const char* design_standard_text(int standard) {
  switch (standard) {
    case 1:
      return "港湾基準";
    case 2:
      return "漁港基準";
    default:
      return "道路、河川基準";
  }
}

// Only the value 1 counts as yes. The shorter yes-text is padded with two blanks so both texts
// fill the same width.
const char* checked_text(int value) { return value == 1 ? "検討する  " : "検討しない"; }
const char* considered_text(int value) { return value == 1 ? "考慮する  " : "考慮しない"; }

// Codes 1 and 2 give the plain yes and no texts. Any other code gives the mixed text: not
// considered for sliding and overturning, considered for bearing capacity.
const char* wall_surcharge_text(int mode) {
  switch (mode) {
    case 1:
      return "考慮する";
    case 2:
      return "考慮しない";
    default:
      return "滑動･転倒/考慮しない、支持力/考慮する";
  }
}

// Method 1 is the only one with a number: the input coefficient goes on its own line, starting at
// the value column. Method 3 names one formula, and every other value, 2 included, names the
// default formula.
void write_apparent_seismic_coefficient(platform::TextWriter& out) {
  const datalib::DesignConditions& c = design.conditions;
  switch (c.apparent_seismic_method) {
    case 1:
      out.write(" ◎ 見かけの震度                           入力値を使用\n");
      datalib::print_output(out, "%s%8.2f\n", kValueColumn,
                            c.seismic_coefficients[datalib::kApparentSeismicCoefficient]);
      break;
    case 3:
      out.write(" ◎ 見かけの震度                           荒井･横井の提案式使用\n");
      break;
    default:
      out.write(" ◎ 見かけの震度                           二建の提案式使用\n");
      break;
  }
}

// Mode 0 uses the wall's bottom level and prints no number. Any nonzero mode prints the input
// level on a second line at the value column.
void write_dynamic_water_ground_level(platform::TextWriter& out) {
  const datalib::DesignConditions& c = design.conditions;
  if (c.dynamic_water_ground_mode == 0) {
    out.write(" ◎ 動水圧水深Ｈにおける地盤高             壁体底面位置使用\n");
  } else {
    out.write(" ◎ 動水圧水深Ｈにおける地盤高             入力値を使用\n");
    datalib::print_output(out, "%s%8.2f\n", kValueColumn, c.dynamic_water_ground_level);
  }
}

// Lists only the first kListedStrips entries of design.strips, one line each: the from–to
// position, then q[0] under the normal column and q[1] under the seismic column.
void write_surcharge(platform::TextWriter& out) {
  out.write(" ◎ 上載荷重\n");
  out.write("                            作用位置      常  時   地震時\n");
  out.write("                               (m)        (kN/m$U2$Z)  (kN/m$U2$Z)\n");
  for (int s = 0; s < kListedStrips; ++s) {
    const datalib::SurchargeStrip& strip = design.strips[s];
    datalib::print_output(out, "                        %7.3f～%7.3f  %7.3f  %7.3f\n", strip.x_from,
                          strip.x_to, strip.q[0], strip.q[1]);
  }
  // The wall surcharge mode line comes after the strip table, and its text is chosen by
  // wall_surcharge_text.
  datalib::print_output(out, " ◎ 壁体上の上載荷重                       %s\n",
                        wall_surcharge_text(design.conditions.wall_surcharge_mode));
}

// Type 1 (single layer) adds the six first-layer constants after the slope angle. Any other type
// prints the multi-layer text and stops after the slope. Per-layer values appear only in the check
// point section, and only when the type is exactly 2.
void write_backfill_soil(platform::TextWriter& out) {
  const bool one_soil = design.conditions.backfill_soil_type == 1;
  out.write(" ◎ 背面土条件\n");
  datalib::print_output(out, "  ◇ タイプ                                %s\n",
                        one_soil ? "単  層" : "複数層");
  datalib::print_output(out, "  ◇ 地表面傾斜角 β (度)                  %6.3f\n",
                        design.backfill.beta);
  if (!one_soil) return;
  for (const SoilLine& row : kBackfillLayerLines) {
    datalib::print_output(out, row.format, row.value(design.backfill));
    out.write("\n");
  }
}

// Ground sections.
using datalib::BearingSection;

// A line of one value of a ground section, and of a pair of values.
struct SectionLine {
  // Text with one numeric conversion for the member value.
  const char* format;
  // Pointer to a double member, applied to the section being written.
  double BearingSection::*value;
};
// Like SectionLine, but for a CasePair member; its format has two conversions, filled with pair[0]
// and pair[1].
struct SectionPairLine {
  const char* format;
  datalib::CasePair BearingSection::*pair;
};

// Codes 1 to 4 have their own headings. Any other code, 5 and out-of-range values alike, gets the
// last heading, so an unknown type still prints a heading.
const char* ground_type_heading(int ground_type) {
  switch (ground_type) {
    case 1:
      return " ◎ 砂質土地盤";
    case 2:
      return " ◎ 砂質土地盤＋粘性土地盤";
    case 3:
      return " ◎ 粘性土地盤";
    case 4:
      return " ◎ 砂質土＋ＳＣＰ改良地盤";
    default:
      return " ◎ ＳＣＰ改良地盤";
  }
}

// Codes 1 to 5 name a fixed formula. Any other code means the input angle is used.
// write_sandy_ground prints the angle on the next line either way.
const char* friction_angle_formula_text(int formula) {
  switch (formula) {
    case 1:
      return "φ = sqrt(12･N)+15ﾟ（港湾）";
    case 2:
      return "φ = sqrt(12･N)+20ﾟ（港湾）";
    case 3:
      return "φ = sqrt(12･N)+25ﾟ（港湾）";
    case 4:
      return "φ = sqrt(20･N)+15ﾟ（漁港）";
    case 5:
      return "φ = sqrt(15･N)+15ﾟ（道路･河川）";
    default:
      return "入力値を使用";
  }
}

// Used for ground types 1, 2, 4 and 5.
constexpr const char* kEmbedmentDsLine =
    "  ◇ 基礎の根入れ深さ                   DS1  %6.3f    DS2  %6.3f";
// Printed only for the two-layer types 2 and 4, after the DS line.
constexpr const char* kLowerEmbedmentLine =
    "  ◇ 基礎下の根入れ深さ                 DN1  %6.3f    DN2  %6.3f";
// Clay alone: the embedment of the foundation under the names DN1, DN2.
constexpr const char* kEmbedmentDnLine =
    "  ◇ 基礎の根入れ深さ                   DN1  %6.3f    DN2  %6.3f";

// Printed for every ground type, after the embedment lines. pair[0] fills the plain symbol and
// pair[1] the primed one.
const std::array<SectionPairLine, 3> kUnitWeightLines = {{
    {"  ◇ 基礎の単位体積重量                 γa  %6.3f    γa' %6.3f",
     &BearingSection::mound_unit_weight},
    {"  ◇ 基礎下の単位体積重量               γb  %6.3f    γb' %6.3f",
     &BearingSection::subsoil_unit_weight},
    {"  ◇ 土かぶり用の単位体積重量           γc  %6.3f    γc' %6.3f",
     &BearingSection::cover_unit_weight},
}};

// Printed for types 2 and 3, the types that include clay.
const std::array<SectionLine, 2> kClayLines = {{
    {"  ◇ 粘着力増加係数                     ｋ   %6.3f", &BearingSection::cohesion_increase},
    {"  ◇ 基準面における土の粘着力           ｃ   %6.3f", &BearingSection::cohesion},
}};

// Printed for types 4 and 5 by write_improved_ground, before the pile bearing factors.
const std::array<SectionLine, 3> kSandPileLines = {{
    {"  ◇ 置換率                             α   %6.3f", &BearingSection::replacement_ratio},
    {"  ◇ 砂杭         内部摩擦角            φ   %6.3f", &BearingSection::pile_friction_angle},
    {"  ◇ 砂杭         単位体積重量          γs  %6.3f", &BearingSection::pile_unit_weight},
}};

// Printed last in write_improved_ground, after the pile bearing factors line.
const std::array<SectionLine, 2> kPileClayLines = {{
    {"  ◇ 砂杭間粘性土 粘着力増加係数        ｋ   %6.3f", &BearingSection::clay_cohesion_increase},
    {"  ◇ 砂杭間粘性土 粘着力                ｃ   %6.3f", &BearingSection::clay_cohesion},
}};

// Fills the two conversions of format with the pair's two cases in order, then ends the line.
void print_pair(platform::TextWriter& out, const char* format, const datalib::CasePair& pair) {
  datalib::print_output(out, format, pair[0], pair[1]);
  out.write("\n");
}

// Same loop as print_values, but each value is read from the given section through the row's
// member pointer.
template <size_t N>
void print_section_lines(platform::TextWriter& out, const BearingSection& section,
                         const std::array<SectionLine, N>& rows) {
  for (const SectionLine& row : rows) {
    datalib::print_output(out, row.format, section.*row.value);
    out.write("\n");
  }
}

// Which embedment lines appear depends on the type: 1 and 5 print DS; 2 and 4 print DS then DN; 3
// prints DN names for the same embedment_depth field. An unknown type prints no embedment line.
void write_embedment_depths(platform::TextWriter& out, const BearingSection& section) {
  switch (section.ground_type) {
    case 1:
    case 5:
      print_pair(out, kEmbedmentDsLine, section.embedment_depth);
      break;
    case 2:
    case 4:
      print_pair(out, kEmbedmentDsLine, section.embedment_depth);
      print_pair(out, kLowerEmbedmentLine, section.lower_embedment_depth);
      break;
    case 3:
      print_pair(out, kEmbedmentDnLine, section.embedment_depth);
      break;
    default:
      break;
  }
}

// Printed for types 1, 2 and 4. The N value uses one decimal, while the other values use three.
void write_sandy_ground(platform::TextWriter& out, const BearingSection& section) {
  datalib::print_output(out, "  ◇ 基礎の形状係数                     β   %6.3f\n",
                        section.shape_factor);
  datalib::print_output(out, "  ◇ 平均Ｎ値                           Ｎ   %5.1f\n",
                        section.mean_n_value);
  datalib::print_output(out, "  ◇ φを求める式                       %s\n",
                        friction_angle_formula_text(section.friction_angle_formula));
  // The angle stands on a line of its own under the formula text, whichever formula code was
  // given.
  datalib::print_output(out, "                                        φ   %6.3f\n",
                        section.friction_angle);
  datalib::print_output(out, "  ◇ 支持力係数                         Ｎr  %6.3f    Ｎq  %6.3f\n",
                        section.factor_nr, section.factor_nq);
}

// Order is fixed: pile ratio and pile soil values, then pile bearing factors, then the clay
// between the piles.
void write_improved_ground(platform::TextWriter& out, const BearingSection& section) {
  print_section_lines(out, section, kSandPileLines);
  datalib::print_output(out, "  ◇ 砂杭         支持力係数            Ｎr  %6.3f    Ｎq  %6.3f\n",
                        section.pile_factor_nr, section.pile_factor_nq);
  print_section_lines(out, section, kPileClayLines);
}

// The sections are chosen per type; for example, type 2 gives the heading, the DS and DN lines,
// three unit weights, the sandy block and the clay lines, and type 4 gives the same but with the
// improved block in place of the clay lines. A type outside 1 to 5 gets the last heading and the
// unit weights only.
void write_ground_section(platform::TextWriter& out, const BearingSection& section) {
  const int type = section.ground_type;
  // The blank line separates this section from the count line, or from the page mark that precedes
  // each later section.
  out.write("\n");
  datalib::print_output(out, "%s\n", ground_type_heading(type));
  write_embedment_depths(out, section);
  for (const SectionPairLine& row : kUnitWeightLines)
    print_pair(out, row.format, section.*row.pair);
  if (type == 1 || type == 2 || type == 4) write_sandy_ground(out, section);
  if (type == 2 || type == 3) print_section_lines(out, section, kClayLines);
  if (type == 4 || type == 5) write_improved_ground(out, section);
}

using datalib::block_letter;
using datalib::check_point_small_letter;

// The first point's line of a list begins with the heading, the later ones with the
// blanks of its width.
const char* list_prefix(int point, const char* heading) {
  // Index 0 returns the heading; every later index returns kListIndent, blanks of the same width,
  // so the point letters line up under one another.
  return point == 0 ? heading : kListIndent;
}

// One line per check point, from 0 to check_point_count − 1: letter, coordinates and friction
// coefficient. A count of zero prints nothing, not even the heading.
void write_point_positions(platform::TextWriter& out) {
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    const datalib::CheckPoint& p = design.check_points[i];
    datalib::print_output(out, "%s%c点   (%7.3f,%7.3f)  μ%4.1f\n",
                          list_prefix(i, " ◎ 検討点一覧     "), check_point_small_letter(i), p.x,
                          p.y, p.friction_coefficient);
  }
}

// For each point, lists the letter of every block slot whose related flag is exactly 1, in slot
// order. A point with no flag set still gets its prefix and letter on an otherwise empty line.
void write_related_blocks(platform::TextWriter& out) {
  out.write("\n");
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    const datalib::CheckPoint& p = design.check_points[i];
    datalib::print_output(out, "%s%c点  ", list_prefix(i, " ◎ 関連ﾌﾞﾛｯｸ      "),
                          check_point_small_letter(i));
    for (int k = 0; k < datalib::kBlockSlots; ++k) {
      if (p.related[k] == 1) datalib::print_output(out, " %c", block_letter(k));
    }
    out.write("\n");
  }
}

// A point without earth-pressure points writes only its prefix, and what follows
// continues on that line (the host's list has it so).
void write_earth_pressure_points(platform::TextWriter& out) {
  out.write("\n");
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    const datalib::CheckPoint& p = design.check_points[i];
    out.write(list_prefix(i, " ◎ 土圧作用点     "));
    // For example, a point with 3 earth-pressure points prints the letter line with "1(x,y)", then
    // two lines indented by 24 blanks with "2(...)" and "3(...)".
    for (int k = 0; k < p.wall_point_count; ++k) {
      if (k == 0) {
        datalib::print_output(out, "%c点  ", check_point_small_letter(i));
      } else {
        out.write("                        ");
      }
      datalib::print_output(out, " %d(%7.3f,%7.3f)\n", k + 1, p.wall_point_x[k], p.wall_point_y[k]);
    }
  }
}

// Layer j lies between earth-pressure points j and j + 1.
void write_point_soil_layers(platform::TextWriter& out) {
  // Called only when backfill_soil_type is 2. A point with n earth-pressure points gives n − 1
  // layer lines, so a point with fewer than two prints nothing.
  out.write("\n");
  out.write(" ◎ 背面土条件                             φ     δ    δe    飽和   湿潤   水中\n");
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    const datalib::CheckPoint& p = design.check_points[i];
    const datalib::SoilConstants& s = p.soil;
    // For example, with wall_point_count 3 the loop runs j = 0 and 1, printing y0～y1 and y1～y2
    // with soil index 0 and 1.
    for (int j = 0; j + 1 < p.wall_point_count; ++j) {
      if (j == 0) {
        datalib::print_output(out, "                   %c点 ", check_point_small_letter(i));
      } else {
        out.write("                       ");
      }
      // Columns match the header above: phi, delta for the normal and seismic cases, then the
      // saturated, moist and submerged unit weights of layer j.
      datalib::print_output(out, "%7.3f～%7.3f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f  %5.2f\n",
                            p.wall_point_y[j], p.wall_point_y[j + 1], s.phi[j], s.delta[j][0],
                            s.delta[j][1], s.gamma[j][datalib::kSaturatedWeight],
                            s.gamma[j][datalib::kMoistWeight],
                            s.gamma[j][datalib::kSubmergedWeight]);
    }
  }
}

// Called only when the trough check is 1. It reads design.uplift_toes at the check point's index,
// so that array is taken to hold one entry per check point.
void write_uplift_toe_points(platform::TextWriter& out) {
  out.write("\n");
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    const datalib::UpliftToePoint& t = design.uplift_toes[i];
    datalib::print_output(out, "%s%c点   前趾点(%7.3f,%7.3f)   後趾点(%7.3f,%7.3f)\n",
                          list_prefix(i, " ◎ 負の揚圧力     "), check_point_small_letter(i),
                          t.front_toe_x, t.front_toe_y, t.back_toe_x, t.back_toe_y);
  }
}

// Other external forces, per case: normal, seismic, wave trough.
struct ForceCaseLines {
  // Line written alone when the case has no forces.
  const char* none;
  // Column heading written before the case's force lines.
  const char* heading;
};

// Index c matches external_force_count[c] and external_forces[c]: normal, seismic, then wave
// trough.
const std::array<ForceCaseLines, datalib::kExternalForceCases> kForceCaseLines = {{
    {" ◎ 常  時          その他の外力は登録されていません",
     " ◎ 常  時    名    称               鉛直力   水平力    位置Ｘ   位置Ｙ"},
    {" ◎ 地震時          その他の外力は登録されていません",
     " ◎ 地震時    名    称               鉛直力   水平力    位置Ｘ   位置Ｙ"},
    {" ◎ 引波時          その他の外力は登録されていません",
     " ◎ 引波時    名    称               鉛直力   水平力    位置Ｘ   位置Ｙ"},
}};

// One set of construction points of dimension lines.
struct DimensionSet {
  // Line written when count is 0, in place of the heading and the list.
  const char* none;
  const char* heading;
  // Number of points listed, read from x[k] and y[k] for k below count.
  int count;
  // References into design.dimension_points. The struct is built as a temporary in the call, so
  // the references outlive its use.
  const std::array<double, datalib::kMaxDimensionPoints>& x;
  const std::array<double, datalib::kMaxDimensionPoints>& y;
};

// A zero count prints only the none line. Otherwise it prints the heading and then one X, Y line
// per point.
void write_dimension_set(platform::TextWriter& out, const DimensionSet& set) {
  if (set.count == 0) {
    datalib::print_output(out, "%s\n", set.none);
    return;
  }
  datalib::print_output(out, "%s\n", set.heading);
  for (int k = 0; k < set.count; ++k) {
    datalib::print_output(out, "                         %7.3f    %7.3f\n", set.x[k], set.y[k]);
  }
}

// Wave conditions: tides 1 to 3 (the fourth is never run, nor listed).
constexpr int kListedTides = 3;
// Written in place of a cell: for a tide that is not checked, and for the period or length that
// the wave length switch does not use.
constexpr const char* kDashCell = "  ──────";

// Only the stored value 1 checks a tide. The same test picks the status text and decides whether
// the table cells are filled.
bool tide_checked(int t) { return design.wave.tide_checked[t] == 1; }

const char* tide_status_text(int t) {
  // Only 1 checks a tide; any other value (the file holds 2) does not.
  return tide_checked(t) ? "検討する  " : "検討しない";
}

// A number cell is two blanks and a 12-wide field with three decimals.
void print_number_cell(platform::TextWriter& out, double value) {
  datalib::print_output(out, "  %12.3f", value);
}

// A row of the wave conditions table: the label and the cell of a checked tide.
struct WaveRow {
  // Row label, written once before the three tide cells.
  const char* label;
  // Writes this row's cell for tide index t; it is called only for checked tides.
  void (*cell)(platform::TextWriter& out, int tide);
};

// Rows print in array order. The length switch decides the period and length cells: 0 shows the
// period and dashes the length, 1 dashes the period and shows the length. Any other value shows
// both.
const std::array<WaveRow, 8> kWaveRows = {{
    {"      設計波高 ＨD                  ",
     [](platform::TextWriter& out, int t) {
       print_number_cell(out, design.wave.design_wave_height[t]);
     }},
    {"      波長ＳＷ                      ",
     [](platform::TextWriter& out, int t) {
       // Switch 0 means the length is computed from the period; any other value means the length
       // is input directly.
       out.write(design.wave.wave_length_switch[t] == 0 ? "    Ｔより計算" : "    Ｌ直接入力");
     }},
    {"      周期   Ｔ                     ",
     [](platform::TextWriter& out, int t) {
       if (design.wave.wave_length_switch[t] == 1) {
         out.write(kDashCell);
       } else {
         print_number_cell(out, design.wave.wave_period[t]);
       }
     }},
    {"      波長   Ｌ                     ",
     [](platform::TextWriter& out, int t) {
       if (design.wave.wave_length_switch[t] == 0) {
         out.write(kDashCell);
       } else {
         print_number_cell(out, design.wave.wave_length[t]);
       }
     }},
    {"      ｈでの海底高さ                ",
     [](platform::TextWriter& out, int t) {
       print_number_cell(out, design.wave.seabed_level_h[t]);
     }},
    {"      ｄでの海底高さ                ",
     [](platform::TextWriter& out, int t) {
       print_number_cell(out, design.wave.seabed_level_d[t]);
     }},
    {"      揚圧力ＳＷ                    ",
     [](platform::TextWriter& out, int t) {
       // Here 0 means considered and any other value means not considered, the opposite of the
       // 1-means-yes rule in checked_text.
       out.write(design.wave.uplift_switch[t] == 0 ? "      考慮する" : "    考慮しない");
     }},
    {"      残留水圧ＳＷ                  ",
     [](platform::TextWriter& out, int t) {
       out.write(design.wave.residual_water_switch[t] == 0 ? "      考慮する" : "    考慮しない");
     }},
}};

}  // namespace

// Writes the basic conditions page in a fixed order: job and standard, checks, water levels and
// seismic coefficients, water weight, dynamic water ground level, safety factors, surcharge and
// backfill. Each group is separated by a blank line.
void write_basic_conditions(platform::TextWriter& out) {
  const datalib::DesignConditions& c = design.conditions;
  open_page(out);
  out.write("【基本条件】\n\n");
  // %-64s pads the name to at least 64 columns but does not cut a longer name, which then pushes
  // the closing bracket out.
  datalib::print_output(out, " ◎ 業務名称 [%-64s]\n", c.job_name.c_str());
  datalib::print_output(out, " ◎ 設計基準                               %s\n",
                        design_standard_text(c.design_standard));
  out.write("\n");
  datalib::print_output(out, " ◎ 地震時検討                             %s\n",
                        checked_text(c.seismic_check));
  datalib::print_output(out, " ◎ 引き波時検討                           %s\n",
                        checked_text(design.wave.trough_check));
  // The dynamic water pressure line appears only when the seismic check is exactly 1.
  if (c.seismic_check == 1) {
    datalib::print_output(out, " ◎ 地震時動水圧                           %s\n",
                          considered_text(c.dynamic_water_check));
  }
  out.write("\n");
  print_values(out, kWaterLevelLines);
  out.write("\n");
  print_values(out, kSeismicCoefficientLines);
  write_apparent_seismic_coefficient(out);
  out.write("\n");
  datalib::print_output(out, " ◎ 水の単位体積重量                       %8.2f\n",
                        c.water_unit_weight);
  out.write("\n");
  write_dynamic_water_ground_level(out);
  out.write("\n");
  out.write(" ◎ 安 全 率                              常  時    地震時\n");
  for (const PairLine& row : kSafetyFactorLines) {
    // The member pointer selects one CasePair in design.safety; its two cases fill the row's two
    // conversions.
    const datalib::CasePair& pair = design.safety.*row.pair;
    datalib::print_output(out, row.format, pair[0], pair[1]);
    out.write("\n");
  }
  out.write("\n");
  write_surcharge(out);
  out.write("\n");
  write_backfill_soil(out);
  out.write("\n");
}

}  // namespace inputlist

namespace inputlist {

// Prints the section count, then one block per section in index order. A count of zero leaves only
// the count line and the closing blank line.
void write_ground_conditions(platform::TextWriter& out) {
  const int count = design.conditions.bearing_section_count;
  open_page(out);
  out.write("【地盤条件】\n\n");
  datalib::print_output(out, " ◎ 検討断面数                          %d\n", count);
  for (int s = 0; s < count; ++s) {
    // Every later section on a page of its own.
    if (s >= 1) out.write("@-1\n");
    // Reads design.sections by index, so it relies on bearing_section_count not exceeding the
    // sections stored.
    write_ground_section(out, design.sections[s]);
  }
  out.write("\n");
}

// Order is fixed: positions, related blocks and earth-pressure points always. The per-point soil
// layers follow only for backfill type 2, and the uplift toe points only when the trough check is
// 1.
void write_check_point_conditions(platform::TextWriter& out) {
  open_page(out);
  out.write("【検討点】\n\n");
  write_point_positions(out);
  write_related_blocks(out);
  write_earth_pressure_points(out);
  if (design.conditions.backfill_soil_type == 2) write_point_soil_layers(out);
  if (design.wave.trough_check == 1) write_uplift_toe_points(out);
  out.write("\n");
}

// For each of the three cases, writes either the none line or the heading and one line per force.
// The name is left-aligned in 20 columns and followed by vertical force, horizontal force, X and
// Y.
void write_other_forces_list(platform::TextWriter& out) {
  open_page(out);
  out.write("【その他の外力】\n\n");
  for (int c = 0; c < datalib::kExternalForceCases; ++c) {
    const int count = design.conditions.external_force_count[c];
    if (count == 0) {
      datalib::print_output(out, "%s\n", kForceCaseLines[c].none);
      continue;
    }
    datalib::print_output(out, "%s\n", kForceCaseLines[c].heading);
    for (int f = 0; f < count; ++f) {
      const datalib::ExternalForce& force = design.external_forces[c][f];
      datalib::print_output(out, "             %-20s   %7.3f  %7.3f   %7.3f  %7.3f\n",
                            force.name.c_str(), force.vertical_force, force.horizontal_force,
                            force.x, force.y);
    }
  }
  out.write("\n");
}

// The upper set is written first, then the lower set; each shows its own none line when empty.
void write_dimension_points(platform::TextWriter& out) {
  const datalib::DimensionPoints& d = design.dimension_points;
  open_page(out);
  out.write("【寸法線用構成点】\n\n");
  write_dimension_set(
      out, {" ◎ 上部用構成点          登録されていません",
            " ◎ 上部用構成点            Ｘ         Ｙ", d.upper_count, d.upper_x, d.upper_y});
  write_dimension_set(
      out, {" ◎ 下部用構成点          登録されていません",
            " ◎ 下部用構成点            Ｘ         Ｙ", d.lower_count, d.lower_x, d.lower_y});
  out.write("\n");
}

void write_wave_conditions(platform::TextWriter& out) {
  const datalib::WaveConditions& w = design.wave;
  // Starts with the "@-2" mark instead of the "@-1" that open_page writes.
  out.write("@-2\n\n\n");
  out.write("【波条件】\n\n");
  // Formula 0 gives the first text; any other value gives the second.
  datalib::print_output(out, " ◎ 波圧公式                          %s\n",
                        w.wave_pressure_formula == 0 ? "p'=0.5･w･H  " : "重複波or砕波");
  out.write("\n");
  out.write(" ◎ 検討潮位\n");
  // Lists tides 1 to 3 whether or not they are checked, each with its status, level and name.
  for (int t = 0; t < kListedTides; ++t) {
    datalib::print_output(out, "      潮位 (%1d)                        %s %8.3f   %s\n", t + 1,
                          tide_status_text(t), w.tide_level[t], w.tide_name[t].c_str());
  }
  out.write("\n");
  out.write(" ◎ 諸条件\n");
  // The column headings are the three tide names, right-aligned in 12 columns, printed even for
  // tides that are not checked.
  datalib::print_output(out, "                                    %12s  %12s  %12s\n",
                        w.tide_name[0].c_str(), w.tide_name[1].c_str(), w.tide_name[2].c_str());
  // Every row writes a cell for each of the three tides. An unchecked tide gets kDashCell in every
  // row, so its whole column is dashes.
  for (const WaveRow& row : kWaveRows) {
    out.write(row.label);
    for (int t = 0; t < kListedTides; ++t) {
      if (tide_checked(t)) {
        row.cell(out, t);
      } else {
        out.write(kDashCell);
      }
    }
    out.write("\n");
  }
  out.write("\n");
}

}  // namespace inputlist
