// inputlist: the check list of all input data of a design.
//
// Runs in the working directory from start to end without showing its window: reads
// the three condition files and writes the check list pages and their document, then
// ends with the exit flag "0". Takes no arguments.
#include "datalib/exit_flag.h"
#include "inputlist/input_check_list.h"
#include "platform/window.h"

namespace inputlist {

[[noreturn]] void start_program() {
  // The window is created as every calculation program creates its own, and never shown.
  [[maybe_unused]] platform::Window window = platform::create_window("Vxq", "重力式", 600, 400);
  run_input_check_list();
  datalib::exit_with_flag(0);
}

}  // namespace inputlist

// The ends of the run are readied before the program's own initializers run, some of
// which allocate already.
namespace {
[[gnu::constructor(101)]] void prepare_run_ends_first() { datalib::prepare_run_ends(); }
}  // namespace

int main() { inputlist::start_program(); }
