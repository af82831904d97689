// No document of an earlier run among a run's own: each program removes the documents
// it can write before it writes its first, and nothing else. As processes, two runs
// in one working directory, the second writing fewer documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_bytes;
using testing_support::replace_line;
using testing_support::run_program;
using testing_support::write_bytes;

void run_normally(const char* executable) {
  const testing_support::ProcessResult result = run_program(executable);
  ASSERT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
}

// The bytes of every file of the working directory whose name matches.
std::map<std::string, std::string> files_matching(const std::string& pattern) {
  const std::regex wanted(pattern);
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && std::regex_match(name, wanted)) files[name] = read_bytes(name);
  }
  return files;
}

// The documents of the other programs, and files whose names are close to those of
// wallcalc's documents without being one.
const char* const kOthersPattern =
    "VXQ00CHK\\.PDT|VXQKESON\\.PDT|VXQBLKDV\\.PDT|vxq15ant\\.pdt|VXQ15ANT\\.PDT\\.bak|"
    "VXQ15ANT\\.PDF|XVXQ15ANT\\.PDT|VXQ52DAT\\.PDT";

void write_documents_of_others() {
  run_normally(BLOCKDRAW_EXE);
  run_normally(INPUTLIST_EXE);
  run_normally(SECTDRAW_EXE);
  for (const char* name :
       {"vxq15ant.pdt", "VXQ15ANT.PDT.bak", "VXQ15ANT.PDF", "XVXQ15ANT.PDT", "VXQ52DAT.PDT"}) {
    write_bytes(name, std::string(name) + "\r\n");
  }
}

struct SecondRunCase {
  const char* label;
  void (*change)();           // what the second run is given otherwise
  const char* gone;           // documents of the first run that must be gone
  const char* first_run_has;  // one of them, to show the first run wrote them
  friend void PrintTo(const SecondRunCase& c, std::ostream* os) { *os << c.label; }
};

const SecondRunCase kSecondRunCases[] = {
    // Line 7 of the design conditions: the seismic check.
    {"SeismicCheckOff", [] { replace_line("vxqjkn.cal", 7, "0"); }, "VXQ1.*\\.PDT", "VXQ12DSA.PDT"},
    // The file cut after its base part: no wave-trough section, no trough check.
    {"WaveTroughCheckOff",
     [] {
       const std::string text = read_bytes("vxqjkn.cal");
       size_t at = 0;
       for (int line = 0; line < 201; ++line) at = text.find("\r\n", at) + 2;
       write_bytes("vxqjkn.cal", text.substr(0, at));
     },
     "VXQ[2-4].*\\.PDT", "VXQ22HAT.PDT"},
};

class WallcalcSecondRun : public ::testing::TestWithParam<SecondRunCase> {};

TEST_P(WallcalcSecondRun, LeavesNoDocumentOfTheFirstRunItDoesNotWriteAgain) {
  const SecondRunCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  write_documents_of_others();
  run_normally(WALLCALC_EXE);
  ASSERT_TRUE(fs::exists(c.first_run_has));
  const auto others = files_matching(kOthersPattern);
  ASSERT_EQ(others.size(), 8u);
  const auto inputs = files_matching("DOATSU|YOUATSU|JIBAN|KESON|DT_PATH|vxq...\\.cal");

  c.change();
  run_normally(WALLCALC_EXE);
  EXPECT_TRUE(files_matching(c.gone).empty());
  // The second run's own documents are there, the others' files as they were.
  EXPECT_TRUE(fs::exists("VXQ00SKJ.PDT"));
  EXPECT_TRUE(fs::exists("VXQ05ANT.PDT"));
  EXPECT_EQ(files_matching(kOthersPattern), others);
  auto inputs_after = files_matching("DOATSU|YOUATSU|JIBAN|KESON|DT_PATH|vxq...\\.cal");
  inputs_after.erase("vxqjkn.cal");
  auto inputs_before = inputs;
  inputs_before.erase("vxqjkn.cal");
  EXPECT_EQ(inputs_after, inputs_before);
}

INSTANTIATE_TEST_SUITE_P(Cases, WallcalcSecondRun, ::testing::ValuesIn(kSecondRunCases),
                         [](const auto& info) { return std::string(info.param.label); });

// sectdraw, given a wall without a drawn block, writes no document: its earlier one
// goes, and wallcalc's and the other programs' stay.
TEST(DrawingProgramsSecondRun, SectdrawWithoutDrawnBlockRemovesOnlyItsOwnDocument) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  run_normally(WALLCALC_EXE);
  write_documents_of_others();
  ASSERT_TRUE(fs::exists("VXQKESON.PDT"));
  const auto before = files_matching(".*\\.PDT|.*\\.pdt|.*\\.PDT\\..*");
  // Block A, the caisson (file lines 3 to 65), becomes a copy of the polygon slot
  // after it (lines 66 to 102), which sectdraw does not draw.
  std::vector<std::string> lines = testing_support::read_lines("vxqblk.cal");
  const std::vector<std::string> polygon(lines.begin() + 65, lines.begin() + 102);
  lines.erase(lines.begin() + 2, lines.begin() + 65);
  lines.insert(lines.begin() + 2, polygon.begin(), polygon.end());
  testing_support::write_host_file("vxqblk.cal", lines);
  run_normally(SECTDRAW_EXE);
  auto expected = before;
  expected.erase("VXQKESON.PDT");
  EXPECT_EQ(files_matching(".*\\.PDT|.*\\.pdt|.*\\.PDT\\..*"), expected);
}

// blockdraw rewrites its own document and touches no other.
TEST(DrawingProgramsSecondRun, BlockdrawLeavesTheOtherDocuments) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  run_normally(WALLCALC_EXE);
  write_documents_of_others();
  auto before = files_matching(".*\\.PDT|.*\\.pdt|.*\\.PDT\\..*");
  run_normally(BLOCKDRAW_EXE);
  auto after = files_matching(".*\\.PDT|.*\\.pdt|.*\\.PDT\\..*");
  ASSERT_EQ(after.count("VXQBLKDV.PDT"), 1u);
  before.erase("VXQBLKDV.PDT");
  after.erase("VXQBLKDV.PDT");
  EXPECT_EQ(after, before);
}

struct UnexaminableCase {
  const char* label;
  const char* executable;
  void (*change)();      // what the second run is given otherwise
  const char* document;  // the earlier document that cannot be examined
  friend void PrintTo(const UnexaminableCase& c, std::ostream* os) { *os << c.label; }
};

const UnexaminableCase kUnexaminableCases[] = {
    // The second run without the seismic check writes no seismic document again.
    {"WallcalcSeismicEarthPressure", WALLCALC_EXE, [] { replace_line("vxqjkn.cal", 7, "0"); },
     "VXQ12DAT.PDT"},
    {"SectdrawDocument", SECTDRAW_EXE, [] {}, "VXQKESON.PDT"},
    {"BlockdrawDocument", BLOCKDRAW_EXE, [] {}, "VXQBLKDV.PDT"},
};

class UnexaminableEarlierDocument : public ::testing::TestWithParam<UnexaminableCase> {};

// An earlier document whose entry cannot be examined (its lstat fails with an I/O
// error) may well be there: it is not passed over as absent, the run ends as where it
// cannot be removed, before any document of its own, and the flag says "-1".
TEST_P(UnexaminableEarlierDocument, EndsTheRunAsOneThatCannotBeRemoved) {
  const UnexaminableCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  run_normally(c.executable);
  ASSERT_TRUE(fs::exists(c.document));
  const auto earlier = files_matching(".*\\.PDT");
  c.change();
  testing_support::RunLimits limits;
  limits.failing_lstat = c.document;
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(c.executable, limits);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            std::string("error: 出力ファイル (") + c.document + ") が削除できません。\n")
      << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  // The document stays, and so does every earlier one not yet removed before it; the
  // run wrote no document of its own.
  const auto left = files_matching(".*\\.PDT");
  EXPECT_EQ(left.count(c.document), 1u);
  for (const auto& [name, bytes] : left) {
    ASSERT_EQ(earlier.count(name), 1u) << name;
    EXPECT_EQ(bytes, earlier.at(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Documents, UnexaminableEarlierDocument,
                         ::testing::ValuesIn(kUnexaminableCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
