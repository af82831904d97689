// The command line of the programs: they take no arguments, and none starts a run.
//
// The host starts every program without arguments. A person who types one asks for
// help or the version, or has made a mistake; either way no file of the working
// directory is read or written, and no earlier result is touched.
#pragma once

#include <string_view>

namespace platform {

// The exit code of a command line that is not "--help", "-h" or "--version".
inline constexpr int kUsageExitCode = 2;

// The project's version, as the build gives it ("1.0.0").
std::string_view project_version();

// Returns at once when there is no argument. Otherwise ends the process:
// - "--help" or "-h" alone: the usage (CP932, written as UTF-8) on standard output,
//   exit code 0;
// - "--version" alone: "<name> <version>" on standard output, exit code 0;
// - anything else (another argument, more than one): the usage on standard error,
//   exit code kUsageExitCode.
// When standard output cannot take the text whole, the exit code is 1.
void take_no_arguments(int argc, char** argv, std::string_view name, std::string_view usage);

}  // namespace platform
