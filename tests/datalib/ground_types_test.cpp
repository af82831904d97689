// Ground types of the bearing sections: the codes and the layers of each type.
#include <gtest/gtest.h>

#include "datalib/design_data.h"

namespace {

using datalib::BearingSection;
using datalib::GroundType;

BearingSection section_of_code(int code) {
  BearingSection s;
  s.ground_type = code;
  return s;
}

// A section of a code that names no type has no bearing check and no layer, so that no
// stage, file or list takes it for one of the types.
TEST(GroundTypes, CodeOfNoTypeHasNoCheckAndNoLayer) {
  for (int code : {0, -1, 6}) {
    const BearingSection s = section_of_code(code);
    EXPECT_FALSE(datalib::has_bearing_check(s)) << code;
    EXPECT_FALSE(datalib::has_sandy_layer(s) || datalib::has_clay_layer(s) ||
                 datalib::has_improved_layer(s))
        << code;
  }
}

// Each two-layer type is sandy ground over its lower layer; each one-layer type has its
// layer alone.
TEST(GroundTypes, LayersOfEveryType) {
  struct Layers {
    GroundType type;
    bool sandy, clay, improved;
  };
  for (const Layers& l : {Layers{GroundType::kSandy, true, false, false},
                          Layers{GroundType::kSandyOverClay, true, true, false},
                          Layers{GroundType::kClay, false, true, false},
                          Layers{GroundType::kSandyOverImproved, true, false, true},
                          Layers{GroundType::kImproved, false, false, true}}) {
    const BearingSection s = section_of_code(datalib::ground_code(l.type));
    EXPECT_TRUE(datalib::has_bearing_check(s));
    EXPECT_EQ(datalib::has_sandy_layer(s), l.sandy) << datalib::ground_code(l.type);
    EXPECT_EQ(datalib::has_clay_layer(s), l.clay) << datalib::ground_code(l.type);
    EXPECT_EQ(datalib::has_improved_layer(s), l.improved) << datalib::ground_code(l.type);
  }
}

}  // namespace
