// The main driver of wallcalc: loads the design data, prepares the run and runs the
// normal, seismic and wave-trough cases, each stage in its fixed place.
//
// The driver owns the chapter and section numbers: the normal case is chapter 2,
// every later case that runs the next one; within a case each stage that writes a
// report chapter sees the next section number. The diagram stages neither print nor
// advance it.
//
// A stage draws nothing itself: the driver runs each diagram right after the stage
// whose results it draws, the dynamic water and the negative wave diagram into the
// document that their stage leaves open.
#include "wallcalc/driver/design_calculation.h"

#include "datalib/block_kinds.h"
#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "platform/message_box.h"
#include "wallcalc/bearing/base_reaction.h"
#include "wallcalc/diagrams/check_conditions_diagram.h"
#include "wallcalc/diagrams/dynamic_water_diagram.h"
#include "wallcalc/diagrams/external_force_summary.h"
#include "wallcalc/diagrams/ground_reaction_diagram.h"
#include "wallcalc/diagrams/trough_wave_diagram.h"
#include "wallcalc/driver/case_preparation.h"
#include "wallcalc/driver/handoff_files.h"
#include "wallcalc/driver/input_conditions_report.h"
#include "wallcalc/driver/result_files.h"
#include "wallcalc/loads/dynamic_water.h"
#include "wallcalc/loads/earth_pressure.h"
#include "wallcalc/loads/negative_wave.h"
#include "wallcalc/loads/other_forces.h"
#include "wallcalc/loads/stability_report.h"
#include "wallcalc/run/progress.h"
#include "wallcalc/run/report_document.h"
#include "wallcalc/run/run_state.h"
#include "wallcalc/run/switch_files.h"
#include "wallcalc/run/work_arrays.h"
#include "wallcalc/weight/wall_weight_stage.h"

namespace wallcalc {

DriverState driver;

namespace {

using datalib::design;

int last_check_point() { return design.conditions.check_point_count - 1; }

bool block_kind_related(datalib::BlockKind kind) {
  for (int k = 0; k < datalib::kBlockSlots; ++k) {
    if (datalib::block_kind(design.blocks[k]) == kind && datalib::block_participates(k))
      return true;
  }
  return false;
}

void fill_caisson_handoff() {
  CaissonHandoff& h = caisson_handoff[run.load_case];
  h.q1 = base_reaction.q1;
  h.q2 = base_reaction.q2;
  h.reaction_width = base_reaction.reaction_width;
  h.reaction_distribution = base_reaction.reaction_distribution;
}

void fill_deep_mixing_handoff() {
  DeepMixingHandoff& h = deep_mixing_handoff[run.load_case];
  const int last = last_check_point();
  h.base_x = design.check_points[last].x;
  h.base_y = design.check_points[last].y;
  h.reaction_width = base_reaction.reaction_width;
  h.load_inclination = base_reaction.load_inclination;
  h.q1 = base_reaction.q1;
  h.mound_submerged_weight = design.sections[0].mound_unit_weight[1];
  h.dynamic_water_force = 0.0;
  h.dynamic_water_arm = 0.0;
  if (run.load_case != 1 || design.conditions.dynamic_water_check != 1) return;
  if (static_cast<int>(dynamic_water_results.size()) <= last) return;
  const DynamicWaterResult& d = dynamic_water_results[last];
  if (d.dynamic_water_type == 1) {
    h.dynamic_water_force = d.full_resultant;
    h.dynamic_water_arm = d.full_arm;
  } else if (d.dynamic_water_type == 2) {
    // Only the part below the upper wall acts on this wall.
    double force = d.full_resultant - d.upper_resultant;
    h.dynamic_water_force = force;
    h.dynamic_water_arm = force != 0.0 ? (d.full_moment - d.upper_moment) / force : 0.0;
  }
}

void run_normal_and_seismic_cases() {
  run.trough_phase = 0;
  run.chapter_number = 2;
  int appending = 0;
  for (run.load_case = 0; run.load_case <= 1; ++run.load_case) {
    run.section_number = 1;
    if (run.load_case == 1 && design.conditions.seismic_check != 1) continue;
    prepare_case();
    show_progress(0);
    show_progress(1);
    compute_earth_pressure_stage();
    ++run.section_number;
    if (run.load_case == 1 && design.conditions.seismic_check == 1 &&
        design.conditions.dynamic_water_check == 1) {
      run_dynamic_water_stage();
      ++run.section_number;
    }
    show_progress(2);
    compute_wall_weight_stage();
    ++run.section_number;
    show_progress(3);
    compute_other_forces_stage();
    ++run.section_number;
    show_progress(4);
    write_stability_report();
    ++run.section_number;
    show_progress(5);
    int reaction = compute_bearing_capacity_stage();
    ++run.section_number;
    show_progress(6);
    draw_external_force_summary();
    if (reaction != -1) {
      show_progress(7);
      draw_ground_reaction_diagram();
    }
    write_stability_check_file(appending);
    write_bearing_check_file(appending);
    draw_check_conditions_diagram();
    if (driver.has_lblock == 1) compute_lblock_case_values(run.load_case);
    if (driver.has_caisson_block == 1) fill_caisson_handoff();
    appending = 1;
    ++run.chapter_number;
    fill_deep_mixing_handoff();
  }
  // The loop leaves the load case past its last value; the stages after it see 0.
  run.load_case = 0;
}

void run_wave_trough_cases() {
  bool lblock_values_taken = false;
  for (run.trough_case = 0; run.trough_case <= 2; ++run.trough_case) {
    run.section_number = 1;
    if (design.wave.tide_checked[run.trough_case] != 1) continue;
    snapshot_inputs(1);
    prepare_trough_case();
    compute_earth_pressure_stage();
    ++run.section_number;
    run_negative_wave_stage();
    ++run.section_number;
    compute_wall_weight_stage();
    ++run.section_number;
    compute_other_forces_stage();
    ++run.section_number;
    write_stability_report();
    ++run.section_number;
    int reaction = compute_bearing_capacity_stage();
    ++run.section_number;
    draw_external_force_summary();
    if (reaction != -1) draw_ground_reaction_diagram();
    write_stability_check_file(1);
    write_bearing_check_file(1);
    if (driver.has_lblock == 1 && !lblock_values_taken) {
      compute_lblock_case_values(2);
      lblock_values_taken = true;
    }
    ++run.chapter_number;
  }
  // Leave the tide index at the last tide that can run rather than past the arrays.
  run.trough_case = 2;
}

}  // namespace

int run_dynamic_water_stage() {
  ReportDocument document = compute_dynamic_water_stage();
  draw_dynamic_water_diagram(document);
  document.end();
  document.close();
  return 0;
}

int run_negative_wave_stage() {
  ReportDocument document = compute_negative_wave_stage();
  draw_trough_wave_diagram(document);
  document.end();
  document.close();
  return 0;
}

void set_block_flags() {
  driver.has_lblock = block_kind_related(datalib::BlockKind::kLBlock) ? 1 : 0;
  driver.has_caisson_block = block_kind_related(datalib::BlockKind::kCaisson) ? 1 : 0;
}

int run_design_calculation() {
  datalib::read_design_conditions();
  datalib::read_wall_blocks();
  datalib::read_check_points();
  // What reads well but the calculation cannot work with is refused here, before any
  // output is written.
  datalib::check_design_conditions_for_calculation();
  datalib::check_member_cells();
  datalib::check_points_for_calculation();
  datalib::check_blocks_taking_part();
  snapshot_inputs(0);
  read_switch_files();
  datalib::stamp_run_date_time();
  allocate_work_arrays();
  run.case_titles = {"〈常  時〉", "〈地震時〉"};
  compute_section_extents();
  set_block_flags();
  prepare_case();
  datalib::remove_earlier_documents(run_document_names());
  write_input_conditions_report();

  run_normal_and_seismic_cases();
  write_deep_mixing_handoff_file();
  write_caisson_detail_handoff_file();
  platform::message_box_ok("END", "常時／地震時 正常終了しました。");

  clear_point_results();
  run.load_case = 0;
  run.trough_phase = 1;
  if (design.wave.trough_check != 1) {
    if (driver.has_lblock == 1) write_lblock_handoff_file();
    return 0;
  }
  run_wave_trough_cases();
  if (driver.has_lblock == 1) write_lblock_handoff_file();
  platform::message_box_ok("END", "引き波時 正常終了しました。");
  return 0;
}

}  // namespace wallcalc
