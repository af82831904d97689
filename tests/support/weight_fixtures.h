// Fixtures of the weight and buoyancy tests: a clean run state with one or more check
// points, blocks filled directly into the design data, and the files a stage leaves.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace weight_fixtures {

using Outline = std::vector<std::pair<double, double>>;

// Every record of the run back to its start (reset_run_records), the normal case of the first
// phase, case titles set, the residual water level and the unit weight of water given, and
// check_point_count check points in use.
void reset_weight_state(double residual_water_level, int check_point_count = 1);

// Flags the block at the check point (1 takes part in the wall, 2 only in the sums).
void relate_block(int block, int point = 0, int flag = 1);

// A polygon block at the origin (x0, y0) with the outline given as offsets.
void set_polygon_block(int block, const std::string& name, const Outline& outline, double gamma,
                       double gamma_submerged, double gamma_saturated, double x0 = 0.0,
                       double y0 = 0.0);

// A rectangular block: left side x0, bottom y0, width and height.
void set_rectangle_block(int block, const std::string& name, double x0, double y0, double width,
                         double height, double gamma, double gamma_submerged,
                         double gamma_saturated);

// Appends a filling layer below the layers the block has: its name, thickness (m),
// γsat below the residual water level, γt above it, and γ'.
void add_filling_layer(int block, const std::string& name, double thickness, double gamma_saturated,
                       double gamma_wet, double gamma_submerged);

// The 2 x 2 caisson "ケーソン" at the origin (0, 0): sub-type 5 (no footing), no
// haunches, Bc = L = Ht = 10, tb 0.5, ts = ls 0.4, tp = lp 0.2, spans 4.5 both ways,
// γ 24, γ' 14, one filling layer "中詰砂" 9.5 m with γsat 20 (γt 18, γ' 10).
void set_two_by_two_caisson(int block);

// The cellular box "セルラー" at the origin (0, 0), no footing (sub-type 5), without
// filling layers: H 6, B 5, ts 0.3, tp 0.2, L 4, ls 0.3, no partition along (ny 1),
// hv 0.2; two cells across of 2.1, one along of 3.4; γ 24, γ' 14. Cell centres
// 0.3 + 1.05 = 1.35 and 0.3 + 2.1 + 0.2 + 1.05 = 3.65, the partition at
// 0.3 + 2.1 + 0.1 = 2.5: every x is 2.5.
void set_cellular_box(int block);

// Slots of vxqblk.cal for the empty slot C of the bundled example, each at (20, -3.4)
// behind the caisson, as the host writes them (line 0 the type line):
// - the footless L-shaped block of the hand examples (sub-type 4; H 8, Ts 1, Hr 2; B 6,
//   Tw 1, Bc 1; L 10, Tc 0.5; n 2; no haunch; γ 24, γ' 14; filling "裏込石" 7 m, γsat 20,
//   γt 18, γ' 10); its lines 1 the sub-type, 5 y0, 12 to 15 the dimension groups wh, wb,
//   wl and ws, 18 the layer count, 19 on the layer names, 27 to 30 the layers'
//   thicknesses and unit weights;
// - a cellular block without footing or bottom slab (sub-type 5; H 6; B 5, ts 0.3, tp
//   0.2; L 4, ls 0.3, lp 0; hv 0.2; two cells across of 2.1, one along of 3.4; γ 24,
//   γ' 14; filling "中詰材" 6 m, γsat 20, γt 18, γ' 10), lines numbered as above;
// - a rectangle B 3 x H 3 (γ 23, γ' 13, γsat 23.5; line 7 the unit weights, 12 and 24
//   the lines that begin with B and with H);
// - a given-weight block W 240 kN, box B 2 x H 3 x L 2, V 10 m3, centroid (21, -1.9)
//   (line 6 V, 10 W, 11 to 13 B, H and L).
std::vector<std::string> example_lblock_slot();
std::vector<std::string> example_cellular_slot();
std::vector<std::string> example_rectangle_slot();
std::vector<std::string> example_given_weight_slot();

// The bundled example, copied into the working directory, with the slot's lines (the
// changes replace lines of it, numbered from 0) put into the empty slot C of
// vxqblk.cal and C flagged at check point B (the caisson bottom) of vxqknt.cal. False
// when the example's files are not as expected.
bool add_example_block(std::vector<std::string> slot,
                       const std::vector<std::pair<int, std::string>>& changes = {});
// The same with the L-shaped block.
bool add_example_lblock(const std::vector<std::pair<int, std::string>>& changes = {});

// The section of an L-shaped block with an inclined front wall (sub-type 3) sliced into thin
// horizontal slices, each taken whole below or above R.W.L. and in the one filling layer it
// lies in: the concrete and the fill between the counterforts over the block length L,
// integrated slice by slice from the plan area of every member at the slice's level. The
// slices end at every level where a plan area turns (the slab top, the haunch top, the foot
// of the inclined face, the chamfer foot, the counterfort top P4.y, the top of the back face
// P3.y, the block top, R.W.L. and the layer ends), so each lies wholly on one side of them.
//
// The filling lies from P4.y down to the slab top, layer by layer in stored order; a layer
// whose stored thickness reaches past the slab top, and the last stored layer, end there.
// A fill part is a layer, or its piece above or below R.W.L.; volumes in m3, the levels of
// the parts local, from the block bottom.
struct SlicedFillPart {
  int layer = 0;
  double top = 0.0;
  double bottom = 0.0;
  bool below_water = false;
  double volume = 0.0;
};
struct SlicedInclinedBlock {
  double concrete_below = 0.0;  // concrete below R.W.L.
  double concrete_above = 0.0;
  std::vector<SlicedFillPart> fill;  // from the top down
  double weight = 0.0;        // γ for concrete, γt above and γsat below R.W.L. for the fill
  double buoyancy = 0.0;      // γ − γ' and γsat − γ' below R.W.L.
  double volume_below = 0.0;  // concrete and fill below R.W.L.
  double weight_y = 0.0;      // the level of the centroid of the weight, absolute
  double buoyancy_y = 0.0;    // and of the buoyancy
};
SlicedInclinedBlock slice_inclined_lblock(int block, double residual_water_level);

// A file's bytes with CR LF turned into LF (the tests that compare bytes exactly use
// crlf() on the expected text instead).
std::string text_of(const std::string& name);
// The expected text of a file: every LF preceded by CR.
std::string crlf(const std::string& text);

}  // namespace weight_fixtures
