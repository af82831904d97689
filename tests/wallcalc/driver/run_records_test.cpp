// The run's records and their one reset: the bundled example calculated twice in one
// process, with the reset before each run, leaves the same files byte for byte. A
// value that a run leaves behind where the reset does not reach (a count, a "done
// once" flag, a value of the last case read by the first) changes the second run and
// fails here.
#include "wallcalc/driver/run_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "platform/clock.h"
#include "tests/support/test_support.h"
#include "wallcalc/driver/design_calculation.h"

namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// Every file of the working directory, by name, with its bytes.
Files files_here() {
  Files files;
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    files[name] = testing_support::read_bytes(name);
  }
  return files;
}

// The whole calculation of the bundled example, as the program runs it, in a scratch
// directory of its own; gives back every file the directory holds afterwards.
Files calculate_example_in_this_process() {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  wallcalc::reset_run_records();
  wallcalc::run_design_calculation();
  return files_here();
}

// The line of the text that holds byte at.
std::string line_holding(const std::string& text, size_t at) {
  const size_t start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;  // npos + 1 is 0
  return text.substr(start, text.find('\n', at) - start);
}

// Where two texts first differ: the byte offset and the line of each that holds it.
std::string first_difference(const std::string& a, const std::string& b) {
  const size_t at =
      static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
  return "byte " + std::to_string(at) + ": \"" + line_holding(a, at) + "\", then \"" +
         line_holding(b, at) + "\"";
}

TEST(RunRecordsReset, SecondRunOfTheExampleInOneProcessWritesTheSameBytes) {
  // The documents carry the date and time of their run.
  platform::set_clock_for_testing(platform::LocalTime{2026, 12, 16, 10, 5, 9});
  const Files first = calculate_example_in_this_process();
  const Files second = calculate_example_in_this_process();
  platform::set_clock_for_testing(std::nullopt);

  // The whole run: from the input conditions report to the last chapter of the
  // wave-trough tide, and the check and hand-off files.
  for (const char* name : {"VXQ00SKJ.PDT", "VXQ29JZM.PDT", "VXQCHK.DAT", "HANDOFF.KSN"}) {
    EXPECT_EQ(first.count(name), 1U) << name;
  }
  for (const auto& [name, bytes] : first) {
    const auto other = second.find(name);
    if (other == second.end()) {
      ADD_FAILURE() << name << " is missing after the second run";
      continue;
    }
    EXPECT_TRUE(bytes == other->second)
        << name << " differs at " << first_difference(bytes, other->second);
  }
  for (const auto& [name, bytes] : second) {
    EXPECT_EQ(first.count(name), 1U) << name << " is written by the second run only";
  }
}

}  // namespace
