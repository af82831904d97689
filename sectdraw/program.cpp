// sectdraw: the dimension drawings of the wall's caissons, cellular blocks and
// L-shaped blocks.
//
// Runs in the working directory from start to end without showing anything and ends
// with the exit flag "0". Takes no arguments.
#include "datalib/program_start.h"
#include "sectdraw/dimension_document.h"

int main() { datalib::start_program(sectdraw::run_dimension_drawings); }
