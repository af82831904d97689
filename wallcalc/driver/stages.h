// The stages that the main driver calls, in the order of a case. Each works on the
// process-wide records and ends the process itself on a fatal condition.
#pragma once

namespace wallcalc {

// Start-up.
int read_switch_files();
int snapshot_inputs(int restore);
int allocate_work_arrays();
int compute_section_extents();
int prepare_case();
int write_input_conditions_report();

// A normal or seismic case.
int compute_earth_pressure_stage();
int compute_dynamic_water_stage();
int compute_wall_weight_stage();
int compute_other_forces_stage();
int write_stability_report();
// 0, or -1 when no ground reaction was worked out for the case.
int compute_bearing_capacity_stage();
int draw_external_force_summary();
int draw_ground_reaction_diagram();
int write_stability_check_file(int appending);
int write_bearing_check_file(int appending);
int draw_check_conditions_diagram();
int compute_lblock_case_values(int case_index);

// Between and after the cases.
int write_deep_mixing_handoff_file();
int write_caisson_detail_handoff_file();
int clear_point_results();
int write_lblock_handoff_file();

// A wave-trough case.
int prepare_trough_case();
int compute_negative_wave_stage();

}  // namespace wallcalc
