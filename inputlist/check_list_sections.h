// The sections of the input check list text (CHKLIST.TMP): every input value with its
// label in fixed columns, so that the engineer can compare the list with the input.
//
// Each section opens a page with a mark line ("@-1", the wave section "@-2") and two
// empty lines; a later ground section opens its own page with a bare "@-1". Widths
// are CP932 bytes. The writers read the design data and change nothing.
#pragma once

#include "platform/text_file.h"

namespace inputlist {

void write_basic_conditions(platform::TextWriter& out);        // 【基本条件】
void write_ground_conditions(platform::TextWriter& out);       // 【地盤条件】
void write_check_point_conditions(platform::TextWriter& out);  // 【検討点】
void write_other_forces_list(platform::TextWriter& out);       // 【その他の外力】
void write_dimension_points(platform::TextWriter& out);        // 【寸法線用構成点】
void write_wave_conditions(platform::TextWriter& out);         // 【波条件】

}  // namespace inputlist
