// The wall stability report VXQ?5ANT.PDT: the forces and moments of every check point
// and its check of sliding and overturning.
#pragma once

namespace wallcalc {

// The stage: the report of the running case, from the plane force summaries that the
// load stages left.
int write_stability_report();

}  // namespace wallcalc
