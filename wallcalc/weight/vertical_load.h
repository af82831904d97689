// Vertical load and seismic inertia per check point: the self weight of the blocks of
// the wall above each check point, with its moment, and in the seismic case the
// horizontal inertia force of the same blocks with its moment.
#pragma once

#include <string>

#include "wallcalc/run/report_document.h"

namespace wallcalc {

// The weight per metre of wall of a block's part: caissons, cellular blocks and
// L-shaped blocks carry their whole length L in ΣW and are divided by it.
double weight_per_metre(int block, double total_weight);
// Whether the block type's ΣW covers the whole block length.
bool weighs_whole_length(int block_type);

// The vertical load chapter: the form VXQ_BLV.PFM on a new page, then a page per
// check point (M_BKV), slots 6 and 7 of its plane force summary.
int write_point_vertical_chapter(ReportDocument& document);
// The seismic inertia chapter: VXQ_BLH.PFM, then a page per check point (M_BKH),
// slots 8 and 9.
int write_point_seismic_chapter(ReportDocument& document);

int sum_point_weight_forces(int point, ReportDocument& document);
int sum_point_inertia_forces(int point, ReportDocument& document);

// The name of a check point's page in the weight document: the prefix, the digit 0
// outside the wave-trough phase (in the seismic case too, unlike point_page_name) and
// trough_case + 2 in it, the check point letter, ".PFM".
std::string weight_point_page_name(const char* prefix, int point);

// A block belongs to the wall checked at a point when its type is not negative and the
// point's related flag for it is not 0 (1 or 2).
bool block_belongs_to_point(int block, int point);

}  // namespace wallcalc
