// The run state of wallcalc: which case runs, how its surcharge strips take part, and
// the chapter-section mark of the report documents. Written only by the main driver;
// read by every stage.
//
// The map of all the run's records, with their writers, readers and one reset, is
// wallcalc/driver/run_records.h.
#pragma once

#include <array>
#include <string>

namespace wallcalc {

struct RunState {
  int load_case = 0;     // 0 normal, 1 seismic; 0 throughout the wave-trough phase
  int trough_phase = 0;  // 1 from the start of the wave-trough phase on
  int trough_case = 0;   // tide of the running wave-trough case, 0 to 2
  int chapter_number = 0;
  int section_number = 0;
  std::array<std::string, 2> case_titles{};
  // 1 when at least two of the surcharge strips 1 to 3 are present and the backfill
  // slope is 0, else 0; set by the driver's prepare_case.
  int several_strips = 0;
};

extern RunState run;

// The digit of the case in file names: 0 normal, 1 seismic, 2 to 4 the tides.
int case_digit();

// The case title of a document or page outside the wave-trough phase:
// case_titles[load_case]. In the wave-trough phase a stage writes its own title form
// with trough_tide_name().
const std::string& case_title();
// tide_name[trough_case] of the design conditions.
const std::string& trough_tide_name();

}  // namespace wallcalc
