// Start of the drawing programs.
#include "datalib/program_start.h"

#include "datalib/exit_flag.h"
#include "platform/window.h"

namespace datalib {

void start_program(int (*run)()) {
  mark_run_unfinished();
  [[maybe_unused]] platform::Window window = platform::create_window("Vxq", "重力式", 800, 600);
  run();
  exit_with_flag(0);
}

}  // namespace datalib
