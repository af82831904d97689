// sectdraw: the dimension drawings of the wall's caissons, cellular blocks and
// L-shaped blocks.
//
// Runs in the working directory from start to end without showing anything and ends
// with the exit flag "0". Takes no arguments.
#include "datalib/exit_flag.h"
#include "datalib/program_start.h"
#include "sectdraw/dimension_document.h"

// The ends of the run are readied before the program's own initializers run, some of
// which allocate already.
namespace {
[[gnu::constructor(101)]] void prepare_run_ends_first() { datalib::prepare_run_ends(); }
}  // namespace

int main() { datalib::start_program(sectdraw::run_dimension_drawings); }
