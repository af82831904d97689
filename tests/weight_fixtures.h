// Fixtures of the weight and buoyancy tests: a clean run state with one or more check
// points, blocks filled directly into the design data, and the files a stage leaves.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace weight_fixtures {

using Outline = std::vector<std::pair<double, double>>;

// Design data, run state, switches and block results back to their start, the
// normal case of the first phase, case titles set, the residual water level and the
// unit weight of water given, and check_point_count check points in use.
void reset_weight_state(double residual_water_level, int check_point_count = 1);

// Flags the block at the check point (1 takes part in the wall, 2 only in the sums).
void relate_block(int block, int point = 0, int flag = 1);

// A polygon block at the origin (x0, y0) with the outline given as offsets.
void set_polygon_block(int block, const std::string& name, const Outline& outline,
                       double gamma, double gamma_submerged, double gamma_saturated,
                       double x0 = 0.0, double y0 = 0.0);

// A rectangular block: left side x0, bottom y0, width and height.
void set_rectangle_block(int block, const std::string& name, double x0, double y0,
                         double width, double height, double gamma, double gamma_submerged,
                         double gamma_saturated);

// A file's bytes with CR LF turned into LF (the tests that compare bytes exactly use
// crlf() on the expected text instead).
std::string text_of(const std::string& name);
// The expected text of a file: every LF preceded by CR.
std::string crlf(const std::string& text);

}  // namespace weight_fixtures
