// The progress window: the head of the case at y 50 to 100, the stage titles below it.
#include "wallcalc/run/progress.h"

#include <array>
#include <cstdio>

#include "datalib/design_data.h"
#include "wallcalc/run/run_state.h"

namespace wallcalc {

platform::Window progress_window;

namespace {

constexpr int kLeft = 50;

// Padded with blanks to 26 bytes, so that a title covers the one drawn before it.
constexpr std::array<const char*, 8> kStageTitles = {
    "",
    "土圧及び水圧の算定        ",
    "壁体重量及び浮力の算定    ",
    "その他の外力の算定        ",
    "壁体の安定検討            ",
    "地盤支持力検討            ",
    "外力総括図                ",
    "地盤反力図                ",
};

}  // namespace

int show_progress(int row) {
  using datalib::design;
  if (row == 0) {
    char line[512];
    std::snprintf(line, sizeof line, "処理FILE [%-8s]", design.conditions.data_name.c_str());
    platform::draw_text_line(progress_window, kLeft, 50, line);
    std::snprintf(line, sizeof line, "業務名称 [%-64s]", design.conditions.job_name.c_str());
    platform::draw_text_line(progress_window, kLeft, 75, line);
    platform::draw_text_line(progress_window, kLeft, 100, run.case_titles[run.load_case]);
    for (int i = 1; i <= 8; ++i) {
      platform::draw_text_line(progress_window, kLeft, 125 + 25 * i, "                         ");
    }
  } else if (row >= 1 && row <= 7) {
    platform::draw_text_line(progress_window, kLeft, 125 + 25 * row, kStageTitles[row]);
  }
  return 0;
}

}  // namespace wallcalc
