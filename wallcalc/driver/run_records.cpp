// The one reset of the run's records, in the order of the table of run_records.h.
#include "wallcalc/driver/run_records.h"

#include "datalib/design_data.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/bearing/bearing_capacity.h"
#include "wallcalc/bearing/ground_surface_profile.h"
#include "wallcalc/diagrams/diagram_layout.h"
#include "wallcalc/diagrams/dynamic_water_diagram.h"
#include "wallcalc/diagrams/trough_wave_diagram.h"
#include "wallcalc/driver/case_preparation.h"
#include "wallcalc/driver/design_calculation.h"
#include "wallcalc/driver/handoff_files.h"
#include "wallcalc/loads/earth_pressure.h"
#include "wallcalc/loads/earth_pressure_coefficients.h"
#include "wallcalc/loads/negative_wave.h"
#include "wallcalc/loads/other_forces.h"
#include "wallcalc/run/progress.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"
#include "wallcalc/weight/block_weight_result.h"
#include "wallcalc/weight/floating_stability.h"

namespace wallcalc {

// Returns every record in the table of run_records.h to its process-start state, starting with the
// design data. Each record is assigned a value-initialised object of its type, so all of its
// fields are zeroed, not just chosen ones.
void reset_run_records() {
  datalib::reset_design_data();

  run = RunState{};
  switches = SwitchSettings{};
  progress_window = platform::Window{};
  // The work arrays are emptied, not zeroed, so allocate_work_arrays must size them again before
  // any stage indexes them by check point.
  earth_pressure_tables.clear();
  dynamic_water_results.clear();
  plane_force_summaries.clear();
  stability_results.clear();
  surcharge_items.clear();
  other_force_tables.clear();
  trough_pressure_profiles.clear();
  // These levels are set by compute_section_extents; until it runs again they stay zero.
  wall_top_level = 0.0;
  wall_bottom_level = 0.0;

  driver = DriverState{};
  deep_mixing_handoff = {};
  caisson_handoff = {};
  lblock_handoff = LBlockHandoff{};
  saved_inputs = InputSnapshot{};

  strip_edge_count = 0;
  wall_top_surcharge = 0.0;
  bottom_layer_table = BottomLayerTable{};
  trough_wave = TroughWave{};
  surcharge_segments = SurchargeSegments{};

  block_weight_results = {};
  floating_stability_result = FloatingStabilityResult{};

  // Base reaction and bearing results are cleared so that the result files and diagrams of the
  // next wall never read the previous wall's values.
  ground_surface_profile = GroundSurfaceProfile{};
  base_reaction = BaseReaction{};
  bearing_check_result = BearingCheckResult{};

  diagram_layout = DiagramLayout{};
  dynamic_water_layout = DynamicWaterLayout{};
  trough_wave_layout = TroughWaveLayout{};
}

}  // namespace wallcalc
