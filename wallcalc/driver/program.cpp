// wallcalc: the design calculation of a gravity-type quay wall.
//
// Runs in the working directory from start to end: shows its progress window, runs
// every case and ends with the exit flag "0". Takes no arguments.
#include "datalib/exit_flag.h"
#include "platform/window.h"
#include "wallcalc/driver/design_calculation.h"
#include "wallcalc/run/progress.h"

namespace wallcalc {

[[noreturn]] void start_program() {
  progress_window = platform::create_window("Vxq", "重力式", 600, 400);
  platform::show_window(progress_window);
  run_design_calculation();
  datalib::exit_with_flag(0);
}

}  // namespace wallcalc

// The ends of the run are readied before the program's own initializers run, some of
// which allocate already.
namespace {
[[gnu::constructor(101)]] void prepare_run_ends_first() { datalib::prepare_run_ends(); }
}  // namespace

int main() { wallcalc::start_program(); }
