// The input conditions report VXQ00SKJ.PDT and its page VXQ_SKJ.PFM, written once,
// after the normal case is prepared and before the first case runs.
#pragma once

namespace wallcalc {

int write_input_conditions_report();

}  // namespace wallcalc
