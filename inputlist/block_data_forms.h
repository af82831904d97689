// The block data forms of the input check list document: one group of the host's
// forms per block of the wall, filled through numbered field lines.
#pragma once

#include "datalib/report_document.h"

namespace inputlist {

// Writes the groups of every block that takes part in the wall (slots 0 to 19 in
// order), then "$E", and closes the document. The first group starts a new page
// ("$1"), the others follow with "$0".
int write_block_data_forms(datalib::ReportDocument& document);

}  // namespace inputlist
