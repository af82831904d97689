// Walls of polygon blocks written as the host writes their condition files, at any
// placement, and the results of their runs that do not depend on where they are drawn.
//
// A wall is the bundled example's working directory with its blocks file and check
// points file replaced and single lines of its design conditions changed. Moving it by
// dx and dy moves every block vertex, check point, wall-back point, surcharge strip in
// use (an end at 999.0 or beyond stays: it is the far end of the backfill), point of an
// other external force and negative uplift toe by dx, and every level (the water
// levels, the tides and sea beds, the levels of the blocks and points) by dy, each
// written as a person types it (8.99 for 4.99 + 4). The same wall at another placement
// must give the same factors, toe pressures and bearing values.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace wall_files {

using Outline = std::vector<std::pair<double, double>>;

struct WallPoint {
  double x = 0.0;
  double y = 0.0;
  std::vector<int> related;
  Outline wall_back;  // from the top down; none for a check point without earth pressure
  double mu = 0.6;
};

struct PolygonWall {
  std::vector<Outline> blocks;  // absolute outlines, clockwise (γ 23, γ' 12.9, γsat 23)
  std::vector<WallPoint> points;
  // Lines (1-based) of the example's design conditions file, replaced before the move.
  std::vector<std::pair<int, std::string>> condition_lines;
};

// Writes the wall, moved, into the working directory.
void write_wall(const PolygonWall& wall, double dx = 0.0, double dy = 0.0);

// A run of the wall in a scratch directory of its own.
struct PlacedRun {
  int exit_code = -1;
  std::string err;  // CP932
  // VXQCHK.DAT without the check point coordinates and the tide level of each case;
  // VXQHSK.DAT without its date line and the tide level of each case.
  std::vector<std::string> stability_lines;
  std::vector<std::string> bearing_lines;
  // Files of the run to keep, as they were written (CP932, CR LF).
  std::vector<std::string> kept;
};

PlacedRun run_wall(const PolygonWall& wall, double dx = 0.0, double dy = 0.0,
                   const std::string& input = "", const std::vector<std::string>& keep = {});

}  // namespace wall_files
