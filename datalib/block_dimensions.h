// Block dimensions by name: the member layout's four groups wh, wb, wl and ws read
// as the dimensions of the block's own kind.
//
// The same place of a group means another dimension for each kind (wb[2] is the outer
// wall of a caisson, the counterfort top width of an L-shaped block and the set-back of
// an inclined front wall), so every stage and drawing reads them through the view of
// its block's kind and never by position. The values are the stored ones, unchanged.
#pragma once

#include "datalib/design_data.h"

namespace datalib {

// A caisson or cellular block (types 2 and 3).
struct CaissonDimensions {
  double H;   // total height
  double Tb;  // base slab thickness
  double Tf;  // footing thickness
  double B;   // body width
  double Bf;  // footing width
  double Tw;  // outer wall thickness (section direction)
  double Tp;  // partition thickness (section direction)
  double L;   // block length
  double Te;  // side wall thickness
  double Tq;  // partition thickness (length direction)
  double C;   // vertical haunch
  double Ch;  // horizontal haunch
  double Cf;  // footing haunch
};

// An L-shaped block with counterforts (type 5) of any sub-type but 3.
struct LBlockDimensions {
  double H;   // total height
  double Ts;  // base slab thickness
  double Hr;  // height of the rectangular heel part of a counterfort
  double Tf;  // footing thickness
  double B;   // base slab width
  double Tw;  // front wall thickness
  double Bc;  // counterfort top width
  double Bf;  // footing width
  double L;   // block length
  double Tc;  // counterfort thickness
  double C;   // haunch leg
  double Cf;  // footing haunch height
};

// An L-shaped block with an inclined front wall (type 5, sub-type 3).
struct InclinedLBlockDimensions {
  double H;   // total height
  double Ts;  // base slab thickness
  double Hv;  // height of the vertical lower part of the front face
  double Hk;  // vertical leg of the counterfort chamfer
  double B;   // base slab width
  double Tw;  // front wall thickness, square to its faces
  double Bs;  // horizontal set-back of the inclined front face
  double Bk;  // horizontal leg of the counterfort chamfer
  double L;   // block length
  double Tc;  // counterfort thickness
  double C;   // haunch leg
};

inline CaissonDimensions caisson_dimensions(const WallBlock& b) {
  return {.H = b.wh[0],
          .Tb = b.wh[1],
          .Tf = b.wh[2],
          .B = b.wb[0],
          .Bf = b.wb[1],
          .Tw = b.wb[2],
          .Tp = b.wb[3],
          .L = b.wl[0],
          .Te = b.wl[1],
          .Tq = b.wl[2],
          .C = b.ws[0],
          .Ch = b.ws[1],
          .Cf = b.ws[2]};
}

inline LBlockDimensions lblock_dimensions(const WallBlock& b) {
  return {.H = b.wh[0],
          .Ts = b.wh[1],
          .Hr = b.wh[2],
          .Tf = b.wh[3],
          .B = b.wb[0],
          .Tw = b.wb[1],
          .Bc = b.wb[2],
          .Bf = b.wb[3],
          .L = b.wl[0],
          .Tc = b.wl[1],
          .C = b.ws[0],
          .Cf = b.ws[1]};
}

inline InclinedLBlockDimensions inclined_lblock_dimensions(const WallBlock& b) {
  return {.H = b.wh[0],
          .Ts = b.wh[1],
          .Hv = b.wh[2],
          .Hk = b.wh[3],
          .B = b.wb[0],
          .Tw = b.wb[1],
          .Bs = b.wb[2],
          .Bk = b.wb[3],
          .L = b.wl[0],
          .Tc = b.wl[1],
          .C = b.ws[0]};
}

// The block length L of a member layout (types 2, 3 and 5), which every kind keeps in
// the same place: for the stages that divide a whole-length weight by it whatever the
// kind.
inline double member_block_length(const WallBlock& b) { return b.wl[0]; }

}  // namespace datalib
