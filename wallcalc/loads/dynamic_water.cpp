// The one owner of the dynamic water results.
#include "wallcalc/loads/dynamic_water.h"

namespace wallcalc {

std::vector<DynamicWaterResult> dynamic_water_results;

}  // namespace wallcalc
