// The hand-off files for the design programs that continue the work on the wall: the
// deep mixing foundation (".SIN"), the caisson detail design (".KSN") and the L-shaped
// block design (".KL2"), all under the path and base name that the host puts into the
// first line of DT_PATH.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace wallcalc {

// What the deep mixing and the caisson detail files need of the normal and the seismic
// case, indexed by the load case (0 normal, 1 seismic): the driver copies the wall base
// and its reaction after each of the two cases. The wave-trough cases do not write them.
struct DeepMixingHandoff {
  double base_x = 0.0;  // x of the last check point
  double base_y = 0.0;  // its elevation
  double reaction_width = 0.0;
  double load_inclination = 0.0;  // degrees
  double q1 = 0.0;
  double mound_submerged_weight = 0.0;  // gamma_a' of the first bearing section
  double dynamic_water_force = 0.0;
  double dynamic_water_arm = 0.0;
};

struct CaissonHandoff {
  double q1 = 0.0;
  double q2 = 0.0;
  double reaction_width = 0.0;
  int reaction_distribution = 0;
};

extern std::array<DeepMixingHandoff, 2> deep_mixing_handoff;
extern std::array<CaissonHandoff, 2> caisson_handoff;

// Cases of LBlockHandoff: normal, seismic, and the first wave-trough case that runs.
inline constexpr int kLBlockHandoffCases = 3;
inline constexpr int kLBlockTroughCase = 2;

struct LBlockCaseReaction {
  double q1 = 0.0;
  double q2 = 0.0;
  double reaction_width = 0.0;
};

// What the L-shaped block file needs of the cases, collected as they run. Levels in m,
// pressures in kN/m2. The pressure and trough lists hold every entry (two per layer
// of the wall back), their counts the sizes of the lists; the residual water pressure
// has 0 or 2 points. Cases that never run keep counts of 0.
struct LBlockHandoff {
  double heel_top_level = 0.0;  // -9999.999 when no block stands on the heel
  std::array<int, kLBlockHandoffCases> pressure_count{};
  std::array<std::vector<double>, kLBlockHandoffCases> pressure_level{};
  std::array<std::vector<double>, kLBlockHandoffCases> pressure_value{};  // 0.001
  std::array<int, kLBlockHandoffCases> residual_count{};                  // 0 or 2
  std::array<std::array<double, 2>, kLBlockHandoffCases> residual_level{};
  std::array<std::array<double, 2>, kLBlockHandoffCases> residual_value{};  // 0.001
  std::array<LBlockCaseReaction, kLBlockHandoffCases> case_reaction{};
  int trough_count = 0;
  std::vector<double> trough_level;
  std::vector<double> trough_value;
  int uplift_count = 0;  // 1 once the wave-trough values are taken
  double uplift_toe_offset = 0.0;
  double uplift_value = 0.0;  // 0.001
  int uplift_code = 0;        // uplift_switch of the tide + 1
  int residual_code = 0;      // residual_water_switch of the tide + 1
  std::string trough_tide_name;
  double trough_tide_level = 0.0;
};

extern LBlockHandoff lblock_handoff;

// Sets heel_top_level: the highest vertex of the other related blocks that lies on the
// back edge of the related L-shaped blocks.
int lblock_levels();

// The path and base name of the hand-off files, the first line of DT_PATH.
struct HandoffBaseName {
  std::string text;  // as DT_PATH holds it (CP932): what the messages show
  std::string path;  // the same name as the file system has it (UTF-8)
};

// The first line of DT_PATH, whole and without its line end, up to a NUL byte or a CR
// if it holds one; a missing file, one that cannot be read, an empty first line, or
// one that is no CP932 text or too long for a path ends the run through the error
// path.
HandoffBaseName read_handoff_base_name();

// The writers, each run once by the driver: the deep mixing file after the normal and
// seismic cases, the caisson file when a caisson belongs to the wall (-1, and no file,
// when none does), the L-shaped block file at the end of the run when an L-shaped
// block does.
int write_deep_mixing_handoff_file();
int write_caisson_detail_handoff_file();
int write_lblock_handoff_file();
// Collects what the L-shaped block file needs of the case that has just run (case
// index 0 normal, 1 seismic, 2 the first wave-trough case).
int compute_lblock_case_values(int case_index);

}  // namespace wallcalc
