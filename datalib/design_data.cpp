// The one owner of the process-wide design data.
#include "datalib/design_data.h"

#include "datalib/block_kinds.h"
#include "datalib/drawing_rotation.h"
#include "platform/clock.h"

namespace datalib {

// The single definition behind the header's extern, holding all design data for the process.
DesignData design;

void reset_design_data() {
  design = DesignData{};
  // The rotation option lives outside DesignData, so clearing the record alone would leave it set.
  forget_rotation_option();
}

void stamp_run_date_time() {
  platform::LocalTime now = platform::local_time();
  // Only the year within the century is kept, so a year ending in 07 is stored as 7.
  design.conditions.run_date_time = {now.year % 100, now.month,  now.day,
                                     now.hour,       now.minute, now.second};
}

const char* section_letter(int j) {
  static constexpr const char* kSectionLetters[kMaxBearingSections] = {"Ａ", "Ｂ", "Ｃ", "Ｄ",
                                                                       "Ｅ"};
  // There is no bounds check here, so j must lie from 0 to kMaxBearingSections - 1.
  return kSectionLetters[j];
}

bool block_participates(int block) {
  if (block_kind(design.blocks[block]) == BlockKind::kUnused) return false;
  // Only the check points in use are looked at, and a flag of 2 does not count.
  for (int i = 0; i < design.conditions.check_point_count; ++i) {
    if (design.check_points[i].related[block] == 1) return true;
  }
  return false;
}

}  // namespace datalib
