// Member tables of caissons, cellular blocks and L-shaped blocks: the member row, the
// sums of a table with its subtotals, and the two page writers (volume and weight,
// centroid), which each block type drives with its own line layout.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datalib/levels.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/weight/block_weight_result.h"

namespace wallcalc {

// The one tolerance of levels, which every test of a level against a level of a block
// (R.W.L., a layer end, a part top) takes.
using datalib::kLevelNoise;
using datalib::level_at_or_below;
using datalib::level_below;
using datalib::without_noise;

// Row marks: a plain row, the last row of a group (a rule follows it on the pages),
// and the subtotal of the rows since the previous subtotal.
inline constexpr int kPlainRow = 0;
inline constexpr int kGroupEndRow = 1;
inline constexpr int kSubtotalRow = 2;

struct CaissonMemberRow {
  std::string name;  // at most 16 bytes are printed in their column
  double b = 0.0;    // the three dimensions, m
  double l = 0.0;
  double h = 0.0;
  int count = 0;
  // 1 box, 2 triangular prism, 3 pyramid; negative for a deduction.
  int divisor = 1;
  double unit_weight = 0.0;
  double x = 0.0;  // centroid, relative to the block origin until the sums
  double y = 0.0;
  double volume = 0.0;
  double weight = 0.0;
  double moment_x = 0.0;
  double moment_y = 0.0;
  int mark = kPlainRow;
};

// A plain row of the given group mark.
CaissonMemberRow member_row(std::string_view name, double b, double l, double h, int count,
                            int divisor, double unit_weight, double x, double y);
// A subtotal row: its values come from the sums.
CaissonMemberRow subtotal_row();

// Computes the rows in order into the part: every plain row gets V = B·L·H / divisor ·
// count, W = V·γ, its centroid moved by the block origin and W·x, W·y (each rounded to
// 0.001), added to the running group sums and to the part; a subtotal row takes the
// group sums and restarts them. Last the part's centroid. The part's volume, weight
// and moments are set to 0 first. With kFromRoundedDimensions B, L and H are each
// rounded to 0.001 before their product (the inclined L-shaped block, whose
// dimensions come from its section points).
enum class MemberVolume { kAsGiven, kFromRoundedDimensions };
void sum_member_rows(std::vector<CaissonMemberRow>& rows, double x0, double y0, WeightPart& part,
                     MemberVolume volume = MemberVolume::kAsGiven);

// The line texts of a volume and weight page. Headings may hold one "%s", the unit
// weight label. The row formats take: name, B, L, H, count, V, γ, W (box_row), or name,
// B, L, H, divisor, count, V, γ, W (prism_row); the subtotal and total formats V, W.
struct MemberWeightLayout {
  const char* title;  // with the block name
  std::vector<const char*> heading;
  const char* box_row;
  const char* prism_row;
  const char* subtotal_row;
  const char* rule_after_subtotal;
  const char* rule_after_group;
  const char* rule_before_total;
  const char* total_row;
  const char* bottom_rule;
};

// The line texts of a centroid page. The row format takes name, W, x, y, W·x, W·y; the
// subtotal format W, x, y, W·x, W·y; the total format ΣW, x̄, ȳ, ΣW·x, ΣW·y.
struct MemberCentroidLayout {
  const char* title;
  std::vector<const char*> heading;
  const char* row;
  const char* subtotal_row;
  const char* rule_after_group;
  const char* rule_before_total;
  const char* total_row;
  const char* bottom_rule;
};

// The rows printed are those of a count above 0; a rule follows each printed row of a
// group end or subtotal, except the last row.
void write_member_weight_page(ReportDocument& document, const std::string& page_name,
                              std::string_view block_name, const MemberWeightLayout& layout,
                              std::string_view unit_weight_label,
                              std::span<const CaissonMemberRow> rows, const WeightPart& totals);
void write_member_centroid_page(ReportDocument& document, const std::string& page_name,
                                std::string_view block_name, const MemberCentroidLayout& layout,
                                std::span<const CaissonMemberRow> rows, const WeightPart& totals);

// A name cut to at most the given bytes without splitting a two-byte character.
std::string cut_name(std::string_view name, size_t bytes);

}  // namespace wallcalc
