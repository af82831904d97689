// Blocks of the dimension drawing tests, set straight into the design data, and the
// lines of the drawings that sectdraw writes for them.
#pragma once

#include <string>
#include <vector>

#include "datalib/design_data.h"

namespace sectdraw_testing {

// Back to the start state: design data and drawing state.
void reset_state();

// A caisson (type 2) or cellular block (type 3) with nx columns and ny rows of cells
// 3.0 by 3.5: H 10, Tb 1, Tf 0.5, Bf 1, Tw 0.5, Tp 0.4, Te 0.5, Tq 0.4, C 0.3, Ch 0.2,
// Cf 0.3, B = 1 + 3 nx + 0.4 (nx - 1), L = 1 + 3.5 ny + 0.4 (ny - 1); its stored
// section the body on its footing (8 points) and the cell lines of every column.
datalib::WallBlock member_block(int type, int sub_type, int nx, int ny);
// The same block with cells sx by sy: B = 1 + sx nx + 0.4 (nx - 1), L = 1 + sy ny +
// 0.4 (ny - 1).
datalib::WallBlock member_block(int type, int sub_type, int nx, int ny, double sx, double sy);
// The same block with partitions Tp = Tq of the given thickness: B = 1 + sx nx +
// partition (nx - 1), L = 1 + sy ny + partition (ny - 1).
datalib::WallBlock member_block(int type, int sub_type, int nx, int ny, double sx, double sy,
                                double partition);

// An L-shaped block (type 5) with n counterforts: H 6, Ts 1, Hr 2, Tf 0.5, B 5,
// Tw 0.5, Bc 1.5, Bf 1, L 10, Tc 0.5, C 0.3, Cf 0.2, Sc[i] 2.0. Sub-type 3 (inclined
// front wall) has Bc 0.5 and twelve stored outline points about the origin (10, -5),
// its front face from (0, Hr = 2) to (0.5, H).
datalib::WallBlock lblock(int sub_type, int n);

// An L-shaped block with an inclined front wall of these dimensions, n counterforts Sc
// apart, its twelve stored outline points worked from them square to the wall as the
// weight stage builds its section (the block origin at (0, 0)).
struct InclinedWall {
  double H, Ts, Hv, B, Tw, Bs, C, L, Tc;
  int n;
  double Sc;
};
datalib::WallBlock inclined_lblock(const InclinedWall& w);

// The texts that follow the text commands of a drawing, in order.
std::vector<std::string> texts_of(const std::vector<std::string>& lines);

// The texts written between one title and the next (or the end).
std::vector<std::string> texts_after(const std::vector<std::string>& lines,
                                     const std::string& title);

}  // namespace sectdraw_testing
