// The bundled example loads as a whole and describes one consistent wall: a caisson on
// the rubble mound at -10 m, topped at +2.0 m by a concrete superstructure to +3.0 m,
// with check points at the superstructure bottom and at the caisson bottom.
#include <gtest/gtest.h>

#include <numeric>

#include "datalib/block_dimensions.h"
#include "datalib/block_kinds.h"
#include "datalib/condition_files.h"
#include "datalib/design_data.h"
#include "tests/support/test_support.h"

namespace {

using datalib::design;

TEST(ExampleDesignData, DescribesOneConsistentCaissonQuayWall) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  datalib::reset_design_data();
  datalib::read_design_conditions();
  datalib::read_wall_blocks();
  datalib::read_check_points();

  const datalib::WallBlock& caisson = design.blocks[0];
  const datalib::WallBlock& top = design.blocks[1];
  ASSERT_EQ(caisson.block_type, datalib::block_code(datalib::BlockKind::kCaisson));
  ASSERT_EQ(top.block_type, datalib::block_code(datalib::BlockKind::kPolygon));
  for (int k = 2; k < datalib::kBlockSlots; ++k) EXPECT_EQ(design.blocks[k].block_type, -1);

  // Caisson: 12 m high from -10 m; cells and walls fill the body width and length.
  const datalib::CaissonDimensions d = datalib::caisson_dimensions(caisson);
  EXPECT_DOUBLE_EQ(caisson.origin_y, -10.0);
  EXPECT_DOUBLE_EQ(caisson.origin_y + d.H, 2.0);
  double body = d.B;
  EXPECT_NEAR(2 * d.Tw + (caisson.count_x - 1) * d.Tp +
                  std::accumulate(caisson.spans_x.begin(), caisson.spans_x.end(), 0.0),
              body, 1e-9);
  EXPECT_NEAR(2 * d.Te + (caisson.count_y - 1) * d.Tq +
                  std::accumulate(caisson.spans_y.begin(), caisson.spans_y.end(), 0.0),
              d.L, 1e-9);
  // The filling layers reach from the base slab to the top.
  const auto& layers = caisson.layer_thickness;
  EXPECT_NEAR(std::accumulate(layers.begin(), layers.end(), 0.0), d.H - d.Tb, 1e-9);
  // The stored points: outline, six per cell across, then the lid lines in pairs.
  EXPECT_EQ(caisson.outline_total,
            caisson.outline_count + 6 * caisson.count_x + 2 * caisson.count_x);
  const double back_face = caisson.origin_x + d.Bf + body;  // x 11
  EXPECT_NEAR(caisson.outline_x[4], back_face, 1e-6);
  EXPECT_NEAR(caisson.outline_y[4], 2.0, 1e-6);

  // Superstructure: a clockwise rectangle on the caisson body, +2.0 to +3.0.
  EXPECT_DOUBLE_EQ(top.origin_x, caisson.origin_x + d.Bf);
  EXPECT_DOUBLE_EQ(top.origin_y, 2.0);
  EXPECT_EQ(top.vertex_count, 4);
  EXPECT_DOUBLE_EQ(top.vertex_y[1], 1.0);
  EXPECT_DOUBLE_EQ(top.origin_x + top.vertex_x[2], back_face);

  ASSERT_EQ(design.conditions.check_point_count, 2);
  const datalib::CheckPoint& a = design.check_points[0];
  const datalib::CheckPoint& b = design.check_points[1];
  EXPECT_DOUBLE_EQ(a.y, top.origin_y);
  EXPECT_EQ(a.related[0], 0);
  EXPECT_EQ(a.related[1], 1);
  EXPECT_DOUBLE_EQ(b.y, caisson.origin_y);
  EXPECT_EQ(b.related[0], 1);
  EXPECT_EQ(b.related[1], 1);
  EXPECT_EQ(b.related_count, 2);
  // Wall-back points on the back face, from the crown down to the check plane.
  for (const datalib::CheckPoint* p : {&a, &b}) {
    const int m = p->wall_point_count;
    ASSERT_GE(m, 2);
    EXPECT_DOUBLE_EQ(p->wall_point_y[0], 3.0);
    EXPECT_DOUBLE_EQ(p->wall_point_y[m - 1], p->y);
    for (int j = 0; j < m; ++j) EXPECT_DOUBLE_EQ(p->wall_point_x[j], back_face);
    // Every layer carries the one backfill soil of the design conditions (its first layer).
    for (int j = 0; j + 1 < m; ++j) {
      EXPECT_DOUBLE_EQ(p->soil.phi[j], design.backfill.phi[0]);
      EXPECT_DOUBLE_EQ(p->soil.delta[j][1], design.backfill.delta[0][1]);
      EXPECT_EQ(p->soil.gamma[j], design.backfill.gamma[0]);
    }
  }
  // Uplift acts across the base of each check plane.
  EXPECT_DOUBLE_EQ(design.uplift_toes[1].front_toe_x, caisson.origin_x);
  EXPECT_DOUBLE_EQ(design.uplift_toes[1].back_toe_x, back_face + d.Bf);
}

}  // namespace
