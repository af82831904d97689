// Walls for the earth pressure stage in process: one reset of the state the stage
// reads and writes, and check points with a given wall back and one soil.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Every record of the run back to its start (reset_run_records); check_points in use
// with their work arrays allocated; water unit weight 10.1.
void reset_earth_pressure_state(int check_points);

struct Soil {
  double phi = 30.0;
  double delta_normal = 15.0;
  double delta_seismic = 15.0;
  double moist = 18.0;
  double submerged = 10.0;
  double saturated = 20.0;
};

// Gives check point i the plane elevation plane_y, x 0, the wall-back points (x, y)
// from the top down and the soil in every layer.
void set_wall_back(int i, double plane_y, const std::vector<std::pair<double, double>>& points,
                   const Soil& soil = Soil{});

// Surcharge strip s (0 to 3) with both intensities; prepare_case sets its flag.
void set_strip(int s, double from, double to, double q_normal, double q_seismic);

void set_residual_water_level(double level);

// A death test pattern that matches the CP932 text as the console shows it (UTF-8),
// every character taken literally.
std::string console_pattern(const std::string& cp932_text);

}  // namespace testing_support
