// Buoyancy per check point, from part 1 of the block results.
//
// The sums are positive here; the other external forces stage turns them into upward
// forces. A check plane at or above the residual water level has no buoyancy. The
// buoyancy of cellular and L-shaped blocks covers their whole length and is divided by
// it here; that of the other types is already per metre of wall.
#include "wallcalc/weight/point_buoyancy.h"

#include <cmath>
#include <string>

#include "datalib/block_dimensions.h"
#include "datalib/design_data.h"
#include "datalib/rounding.h"
#include "wallcalc/run/work_arrays.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/vertical_load.h"

namespace wallcalc {
namespace {

using datalib::design;

bool buoyancy_covers_whole_length(int block_type) {
  return block_type == datalib::kCellularBlock || block_type == datalib::kLBlock;
}

}  // namespace

int write_plane_buoyancy_chapter(ReportDocument& document) {
  document.page_form("VXQ_FRV.PFM");
  for (int i = 0; i < design.conditions.check_point_count; ++i)
    write_plane_buoyancy_page(i, document);
  return 0;
}

int write_plane_buoyancy_page(int point, ReportDocument& document) {
  const datalib::CheckPoint& p = design.check_points[point];
  PlaneForceSummary& sums = plane_force_summaries[point];
  const std::string name = weight_point_page_name("M_FKV", point);
  document.form(name);
  GeneratedPage page(name);
  sums[kBuoyancy] = 0.0;
  sums[kBuoyancyMoment] = 0.0;

  if (datalib::residual_water_level() <= p.y) {
    page.line();
    page.line();
    page.print("    %c点 < %7.3fm 面 >\n", datalib::check_point_letter(point), p.y);
    page.line("   この検討面で浮力は作用しない");
    page.close();
    return 0;
  }

  page.line();
  page.print("    %c点 < %7.3fm 面 >\n", datalib::check_point_letter(point), p.y);
  page.line("   ┌─┬────────┬───────────────┬────┬─────┐");
  page.line("   │No│  名        称  │   重     量             Ｗv  │作用長さ│   Ｍwv   │");
  page.line("   │  │                │                        (kN/m)│  ｘ(m) │ (kN･m/m) │");
  page.line("   ├─┼────────┼───────────────┼────┼─────┤");
  for (int j = 0; j < datalib::kBlockSlots; ++j) {
    if (!block_belongs_to_point(j, point)) continue;
    const WeightPart& buoyancy = block_weight_results[j].part[kBuoyancyPart];
    if (std::abs(buoyancy.total_weight) < 0.0001) continue;
    const datalib::WallBlock& b = design.blocks[j];
    const bool whole_length = buoyancy_covers_whole_length(b.block_type);
    const double arm = datalib::round_to_thousandth(buoyancy.centroid_x - p.x);
    const double length = datalib::member_block_length(b);
    const double wv = datalib::round_to_thousandth(whole_length ? buoyancy.total_weight / length
                                                                : buoyancy.total_weight);
    const double moment = datalib::round_to_thousandth(wv * arm);
    if (whole_length) {
      page.print("   │ %c│%-16s│%10.3f / %6.3f %10.3f│%8.3f│%10.3f│\n", block_letter(j),
                 b.name.c_str(), buoyancy.total_weight, length, wv, arm, moment);
    } else {
      page.print("   │ %c│%-16s│                    %10.3f│%8.3f│%10.3f│\n", block_letter(j),
                 b.name.c_str(), wv, arm, moment);
    }
    sums[kBuoyancy] += wv;
    sums[kBuoyancyMoment] += moment;
  }
  page.line("   ├─┴────────┼───────────────┼────┼─────┤");
  page.print("   │    計              │                    %10.3f│        │%10.3f│\n",
             sums[kBuoyancy], sums[kBuoyancyMoment]);
  page.line("   └──────────┴───────────────┴────┴─────┘");
  page.close();
  return 0;
}

}  // namespace wallcalc
