// The run's records: every process-wide record of wallcalc, with the stage that writes
// it and the stages that read it, and the one reset of them all.
//
// Each record stays beside the code that owns it: those every stage shares in
// wallcalc/run/, a stage's own results in the stage's header, the design data in
// datalib/. A reset of all of them has to include every one of those headers, and only
// the driver may include the stages, so the map and the reset live here in the driver,
// not in wallcalc/run/, which the stages include. A new record gets a row below and a
// line in reset_run_records().
//
// Every record is zero when the process starts and wallcalc calculates one wall per
// process; only the tests, which set up many walls in one process, reset them.
//
// The input records (design) have no writers but those named: a stage that derives a
// value from them keeps it in its own results or locals, as the load spread does with
// the depth that a clay section's reaction spreads through and the given-weight tables
// with a block's unit weights.
//
// Record                     Written by                          Read by
//
// datalib/design_data.h
// design                     the condition file readers; the     every stage
//                            driver (the run's date and time);
//                            case preparation (strips, the R.W.L.
//                            of a tide, the snapshot put back);
//                            earth pressure (the check points:
//                            their soil, a point at R.W.L.)
// datalib/drawing_rotation.h
// rotation_option            read_rotation_option, at the first  every diagram that turns
//                            diagram (ZUMEN.DAT, once per run);
//                            reset with the design
//
// wallcalc/run/run_state.h
// run                        the driver (case, phase, tide,      every stage
//                            chapter and section); case
//                            preparation (several_strips)
// wallcalc/run/switch_files.h
// switches                   read_switch_files, at the start     case preparation, the load,
//                                                                weight and bearing stages,
//                                                                diagrams, result and
//                                                                hand-off files
// wallcalc/run/progress.h
// progress_window            the program start                   show_progress
// wallcalc/run/work_arrays.h (sized by allocate_work_arrays, one record per check point)
// earth_pressure_tables      earth pressure                      external force summary,
//                                                                L-shaped block hand-off
// dynamic_water_results      dynamic water                       its diagram, deep mixing
//                                                                hand-off
// plane_force_summaries      earth pressure, residual water,     stability report, bearing,
//                            dynamic water, negative wave,       result files, trough wave
//                            weight, other forces; cleared       diagram
//                            before the wave-trough phase
// stability_results          other forces                        stability report, base
//                                                                reaction, result files
// surcharge_items            other forces                        stability report
// other_force_tables         other forces                        its pages, stability report
// trough_pressure_profiles   negative wave                       its pages, trough wave
//                                                                diagram, L-shaped block
//                                                                hand-off
// wall_top_level,            compute_section_extents, at the     dynamic water, negative
// wall_bottom_level          start                               wave, diagrams, input
//                                                                conditions report, hand-off
//
// wallcalc/driver/design_calculation.h
// driver                     set_block_flags, at the start       the driver, hand-off files
// wallcalc/driver/handoff_files.h
// deep_mixing_handoff,       the driver, after the normal and    the deep mixing and the
// caisson_handoff            the seismic case                    caisson detail file
// lblock_handoff             compute_lblock_case_values after    the L-shaped block file
//                            each case, lblock_levels
// wallcalc/driver/case_preparation.h
// saved_inputs               snapshot_inputs(0), after loading   snapshot_inputs(1), before
//                                                                each wave-trough case
//
// wallcalc/loads/earth_pressure_coefficients.h
// strip_edge_count,          find_wall_top_strips, per check     the wedge surcharge of the
// wall_top_surcharge         point                               same point
// wallcalc/loads/earth_pressure.h
// bottom_layer_table         the split at the residual water     the Arai-Yokoi apparent
//                            level                               seismic coefficient
// wallcalc/loads/negative_wave.h
// trough_wave                negative wave, per tide             its pages
// wallcalc/loads/other_forces.h
// surcharge_segments         other forces                        check conditions diagram
//
// wallcalc/weight/block_weight_result.h
// block_weight_results       the weight and buoyancy tables      the sums per check point
//                                                                (weight stage)
// wallcalc/weight/floating_stability.h
// floating_stability_result  floating stability (normal case)    caisson hand-off
//
// wallcalc/bearing/ground_surface_profile.h
// ground_surface_profile     other forces (the surcharge on      other forces
//                            the wall)
// wallcalc/bearing/base_reaction.h
// base_reaction              base reaction; the load             the foundation bearing
//                            inclination by the foundation       steps, ground reaction
//                            bearing check                       diagram, result files,
//                                                                hand-off files
// wallcalc/bearing/bearing_capacity.h
// bearing_check_result       the foundation bearing steps        ground reaction diagram,
//                                                                result files
//
// wallcalc/diagrams/diagram_layout.h
// diagram_layout             every diagram, before it draws      the same diagram
// wallcalc/diagrams/dynamic_water_diagram.h
// dynamic_water_layout       the dynamic water diagram           the same
// wallcalc/diagrams/trough_wave_diagram.h
// trough_wave_layout         the trough wave diagram             the same
#pragma once

namespace wallcalc {

// Every record of the table back to its state at process start: the design data, the
// run state and switches, the work arrays empty (allocate_work_arrays sizes them
// again), the driver's and every stage's records zero.
void reset_run_records();

}  // namespace wallcalc
