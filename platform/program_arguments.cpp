// The command line of the programs.
#include "platform/program_arguments.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/encoding.h"

namespace platform {

namespace {

// Writes the text whole and flushes it; false when the stream did not take it.
bool write_whole(std::FILE* stream, const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  return std::fflush(stream) == 0 && written;
}

}  // namespace

// The build passes the version of the project (CMake's project()) to this file alone.
std::string_view project_version() { return QUAYWALL_VERSION; }

void take_no_arguments(int argc, char** argv, std::string_view name, std::string_view usage) {
  if (argc <= 1) return;
  const std::string_view argument = argv[1];
  if (argc == 2 && (argument == "--help" || argument == "-h")) {
    std::exit(write_whole(stdout, cp932_to_utf8(usage)) ? 0 : 1);
  }
  if (argc == 2 && argument == "--version") {
    std::string line(name);
    line += ' ';
    line += project_version();
    line += '\n';
    std::exit(write_whole(stdout, line) ? 0 : 1);
  }
  write_whole(stderr, cp932_to_utf8(usage));
  std::exit(kUsageExitCode);
}

}  // namespace platform
