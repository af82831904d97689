// blockdraw: the block division drawings of the wall section.
//
// Runs in the working directory from start to end without a window to show: writes
// VXQBLKDV.PDT, M_BLKDV.PZK and M_FRKDV.PZK and ends with the exit flag "0". Takes
// no arguments.
#include "blockdraw/block_drawings.h"
#include "datalib/exit_flag.h"
#include "datalib/program_start.h"

// The ends of the run are readied before the program's own initializers run, some of
// which allocate already.
namespace {
[[gnu::constructor(101)]] void prepare_run_ends_first() { datalib::prepare_run_ends(); }
}  // namespace

int main() { datalib::start_program(blockdraw::run_block_drawings); }
