// Work arrays and wall levels: the per-check-point records of the stages, allocated
// once per run, and the top and bottom of the wall taken from the block outlines.
#include "wallcalc/run/work_arrays.h"

#include <algorithm>

#include "datalib/design_data.h"
#include "datalib/plane_geometry.h"

namespace wallcalc {

std::vector<EarthPressureTable> earth_pressure_tables;
std::vector<PlaneForceSummary> plane_force_summaries;
std::vector<StabilityResult> stability_results;
std::vector<SurchargeItems> surcharge_items;
std::vector<OtherForceTable> other_force_tables;
std::vector<TroughPressureProfile> trough_pressure_profiles;
std::vector<DynamicWaterResult> dynamic_water_results;

double wall_top_level = 0.0;
double wall_bottom_level = 0.0;

namespace {

using datalib::design;

}  // namespace

// Every record starts zeroed, the spare one and those of the arrays whose writers
// fill them before use included, so no stage can read a value left from elsewhere.
int allocate_work_arrays() {
  const std::size_t records = static_cast<std::size_t>(design.conditions.check_point_count) + 1;
  allocate_records(earth_pressure_tables, records, "メモリー(d)が確保できません");
  allocate_records(dynamic_water_results, records, "メモリー(dsu)が確保できません");
  allocate_records(plane_force_summaries, records, "メモリー(g)が確保できません");
  allocate_records(stability_results, records, "メモリー(f)が確保できません");
  allocate_records(surcharge_items, records, "メモリー(jk)が確保できません");
  allocate_records(other_force_tables, records, "メモリー(sg)が確保できません");
  allocate_records(trough_pressure_profiles, records, "メモリー(ha)が確保できません");
  return 0;
}

int compute_section_extents() {
  const datalib::WallLevels levels = datalib::participating_block_levels();
  wall_top_level = levels.top;
  wall_bottom_level = levels.bottom;
  return 0;
}

int clear_point_results() {
  const std::size_t count = std::min(plane_force_summaries.size(),
                                     static_cast<std::size_t>(design.conditions.check_point_count));
  for (std::size_t i = 0; i < count; ++i) plane_force_summaries[i].fill(0.0);
  return 0;
}

}  // namespace wallcalc
