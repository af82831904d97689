// Buoyancy of the wall members: the buoyancy chapter of the weight stage document, with
// the buoyancy tables of rectangles and caissons and the position of a caisson or
// cellular block against the residual water level.
#pragma once

#include "datalib/design_data.h"
#include "wallcalc/run/report_document.h"

namespace wallcalc {

// Where the residual water level stands against a caisson or cellular block: above its
// top (0), in the body above the footing haunch (1), in the footing haunch (2), in the
// footing (3), at or below the base (4). With it the heights that lie below the water:
// of the body, of the footing, and the dry part of the footing haunch.
struct Submergence {
  int zone = 4;
  double wall_height = 0.0;     // h
  double footing_height = 0.0;  // tf, or the water depth above the base in zone 3
  double dry_haunch = 0.0;      // e
};
Submergence submergence_zone(const datalib::WallBlock& block);
// The heights of the whole block, whatever the water level (zone 4 with full heights).
Submergence full_heights(const datalib::WallBlock& block);

// The widths of the footing haunch below the water: the triangle w1 and, when the water
// cuts the haunch, the rectangle w2 beside it.
struct HaunchWidths {
  double triangle = 0.0;
  double rectangle = 0.0;
};
HaunchWidths footing_haunch_widths(const datalib::WallBlock& block, double dry_haunch);

// The centroid x (local) of the footing, of the submerged haunch triangle and of the
// rectangle beside it, by footing sub-type.
struct FootingCentroids {
  double footing = 0.0;
  double triangle = 0.0;
  double rectangle = 0.0;
};
FootingCentroids footing_centroids(const datalib::WallBlock& block, double dry_haunch,
                                   const HaunchWidths& widths);

// The buoyancy chapter: VXQ_FRK.PFM on a new page, the buoyancy table of every block
// that takes part in the wall, VXQ_BXY.PFM.
int write_member_buoyancy_chapter(ReportDocument& document);

// Buoyancy of a rectangle, per metre of wall: its FKNI_ page. Returns 0, or −1 when
// nothing of it lies below the water (the no-buoyancy page).
int write_rect_buoyancy_table(int block, ReportDocument& document);
// Buoyancy of a caisson, per metre of wall, from its outer section with γw: the FKVV_
// page. Returns 0, or −1 when nothing of it lies below the water.
int write_caisson_buoyancy_tables(int block, ReportDocument& document);

}  // namespace wallcalc
