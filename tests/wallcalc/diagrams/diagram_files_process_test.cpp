// The diagram files of wallcalc as a process on the bundled example: the rotation
// option of ZUMEN.DAT, and the run's end when ZUMEN.TMP or a drawing cannot be made
// (also by wallcalc's fellow turning program blockdraw, where ZUMEN.TMP is no file).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "datalib/drawing_rotation.h"
#include "platform/encoding.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::read_bytes;
using testing_support::run_program;
using testing_support::write_bytes;

using Files = std::map<std::string, std::string>;

// The drawings and documents of the working directory, by name.
Files diagram_outputs() {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    if (extension == ".PZK" || extension == ".PDT") files[name] = read_bytes(name);
  }
  return files;
}

// A document without its second line, the run's date and time.
std::string without_header(const std::string& document) {
  const size_t first = document.find('\n');
  const size_t second = document.find('\n', first + 1);
  return document.substr(0, first + 1) + document.substr(second + 1);
}

Files run_example(const std::string& rotation_option) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  if (!rotation_option.empty()) write_bytes("ZUMEN.DAT", rotation_option + "\r\n");
  const auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_FALSE(testing_support::file_exists("ZUMEN.TMP"));
  return diagram_outputs();
}

TEST(DiagramFilesProcess, RotationOptionTurnsEveryDrawingButTheGroundReactions) {
  const Files plain = run_example("");
  const Files turned = run_example("1");
  ASSERT_EQ(plain.size(), turned.size());
  // The normal, seismic and one tide case: summaries of both points, check conditions
  // of the normal and seismic case, ground reactions of the one section, the dynamic
  // water pressure of both points, the tide's wave pressure of the point with a force.
  for (const char* name :
       {"M_GZM0A.PZK", "M_GZM1B.PZK", "M_GZM2A.PZK", "M_GZM00.PZK", "M_GZM10.PZK", "M_JZM0A.PZK",
        "M_JZM2A.PZK", "M_DSU1A.PZK", "M_DSU1B.PZK", "M_ZHAT2B.PZK", "VXQ01KZM.PDT"}) {
    EXPECT_EQ(plain.count(name), 1u) << name;
  }
  testing_support::ScratchDirectory dir;
  for (const auto& [name, bytes] : plain) {
    ASSERT_EQ(turned.count(name), 1u) << name;
    if (name.rfind("M_GZM", 0) == 0 || name.rfind("M_DSU", 0) == 0 ||
        name.rfind("M_ZHAT", 0) == 0) {
      write_bytes(name, bytes);
      datalib::rotate_drawing_file(name, 100, 3900, 300, 5900);
      EXPECT_EQ(turned.at(name), read_bytes(name)) << name;
      EXPECT_NE(turned.at(name), bytes) << name;
    } else if (name.ends_with(".PDT")) {
      EXPECT_EQ(without_header(turned.at(name)), without_header(bytes)) << name;
    } else {
      EXPECT_EQ(turned.at(name), bytes) << name;
    }
  }
}

TEST(DiagramFilesProcess, AnUncreatableTemporaryFileEndsTheRunAndKeepsTheDrawing) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  write_bytes("ZUMEN.DAT", "1\r\n");
  std::filesystem::create_directory("ZUMEN.TMP");
  write_bytes("ZUMEN.TMP/inside", "x");
  const auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_NE(result.err.find("出力ファイル (ZUMEN.TMP) が作成できません。"), std::string::npos);
  // The first drawing stays as written, unturned.
  const std::vector<std::string> drawing = testing_support::read_lines("M_GZM0A.PZK");
  ASSERT_GE(drawing.size(), 3u);
  EXPECT_EQ(drawing[2], "L  100  300 4000  300 0 3");
}

enum class TemporaryEntry { kEmptyDirectory, kFifo, kLink };

struct TemporaryEntryCase {
  const char* label;
  const char* executable;
  TemporaryEntry entry;
  const char* first_turned_drawing;
  friend void PrintTo(const TemporaryEntryCase& c, std::ostream* os) { *os << c.label; }
};

class TemporaryFileName : public ::testing::TestWithParam<TemporaryEntryCase> {};

// ZUMEN.TMP is replaced only where it is a regular file, the program's own work file:
// anything else of the name stays as it stands (a link and the file it leads to
// both), and the run ends as where ZUMEN.TMP cannot be created, the drawing unturned.
TEST_P(TemporaryFileName, OfAnotherKindStaysAndEndsTheRun) {
  namespace fs = std::filesystem;
  const TemporaryEntryCase& c = GetParam();
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  write_bytes("ZUMEN.DAT", "1\r\n");
  switch (c.entry) {
    case TemporaryEntry::kEmptyDirectory:
      fs::create_directory("ZUMEN.TMP");
      break;
    case TemporaryEntry::kFifo:
      ASSERT_EQ(mkfifo("ZUMEN.TMP", 0644), 0);
      break;
    case TemporaryEntry::kLink:
      write_bytes("elsewhere", "kept");
      fs::create_symlink("elsewhere", "ZUMEN.TMP");
      break;
  }
  const fs::file_type type = fs::symlink_status("ZUMEN.TMP").type();
  testing_support::RunLimits limits;
  limits.seconds = 20;
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(c.executable, limits);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, "error: 出力ファイル (ZUMEN.TMP) が作成できません。\n")
      << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_EQ(fs::symlink_status("ZUMEN.TMP").type(), type);
  if (c.entry == TemporaryEntry::kLink) {
    EXPECT_EQ(read_bytes("elsewhere"), "kept");
  }
  const std::vector<std::string> drawing = testing_support::read_lines(c.first_turned_drawing);
  ASSERT_GE(drawing.size(), 3u);
  EXPECT_EQ(drawing[2], "L  100  300 4000  300 0 3");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TemporaryFileName,
    ::testing::Values(
        TemporaryEntryCase{"WallcalcEmptyDirectory", WALLCALC_EXE, TemporaryEntry::kEmptyDirectory,
                           "M_GZM0A.PZK"},
        TemporaryEntryCase{"WallcalcFifo", WALLCALC_EXE, TemporaryEntry::kFifo, "M_GZM0A.PZK"},
        TemporaryEntryCase{"WallcalcLink", WALLCALC_EXE, TemporaryEntry::kLink, "M_GZM0A.PZK"},
        TemporaryEntryCase{"BlockdrawEmptyDirectory", BLOCKDRAW_EXE,
                           TemporaryEntry::kEmptyDirectory, "M_BLKDV.PZK"},
        TemporaryEntryCase{"BlockdrawFifo", BLOCKDRAW_EXE, TemporaryEntry::kFifo, "M_BLKDV.PZK"},
        TemporaryEntryCase{"BlockdrawLink", BLOCKDRAW_EXE, TemporaryEntry::kLink, "M_BLKDV.PZK"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DiagramFilesProcess, AnUncreatableDrawingEndsTheRunNamingIt) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  std::filesystem::create_directory("M_JZM0A.PZK");
  const auto result = run_program(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_NE(result.err.find("出力ファイル (M_JZM0A.PZK) が作成できません。"), std::string::npos);
}

struct TurningProgram {
  const char* label;
  const char* executable;
  const char* first_turned_drawing;
  friend void PrintTo(const TurningProgram& c, std::ostream* os) { *os << c.label; }
};

const TurningProgram kTurningPrograms[] = {
    {"Wallcalc", WALLCALC_EXE, "M_GZM0A.PZK"},
    {"Blockdraw", BLOCKDRAW_EXE, "M_BLKDV.PZK"},
};

// The drawings of the working directory on a landscape sheet (every drawing that is
// turned), by name, with their first frame line.
std::map<std::string, std::string> landscape_frame_lines() {
  std::map<std::string, std::string> frames;
  for (const auto& [name, bytes] : diagram_outputs()) {
    if (!name.ends_with(".PZK")) continue;
    const std::vector<std::string> lines = testing_support::read_lines(name);
    // The title strip along the edge x = 100 to 400, as drawn or turned.
    if (lines.size() < 7 ||
        (lines[6] != "L  400  300  400 6200 0 3" && lines[6] != "L 3700 6200 3700  300 0 3")) {
      continue;
    }
    frames[name] = lines[2];
  }
  return frames;
}

class RotationOptionFile : public ::testing::TestWithParam<TurningProgram> {};

// ZUMEN.DAT is read once per run: gone after its first read, every drawing of the
// run is still turned.
TEST_P(RotationOptionFile, GoneAfterItsFirstReadStillTurnsEveryDrawing) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  write_bytes("ZUMEN.DAT", "1\r\n");
  testing_support::RunLimits limits;
  limits.gone_after_open = "ZUMEN.DAT";
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(GetParam().executable, limits);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "0\r\n");
  const std::map<std::string, std::string> frames = landscape_frame_lines();
  EXPECT_EQ(frames.count(GetParam().first_turned_drawing), 1u);
  EXPECT_GE(frames.size(), 2u);
  for (const auto& [name, frame] : frames) {
    EXPECT_EQ(frame, "L 4000 6200  100 6200 0 3") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, RotationOptionFile, ::testing::ValuesIn(kTurningPrograms),
                         [](const auto& info) { return std::string(info.param.label); });

class TurnedDrawingReadBack : public ::testing::TestWithParam<TurningProgram> {};

// A drawing that is gone when it is read back for turning, a moment after it was
// written, ends the run as one that cannot be read.
TEST_P(TurnedDrawingReadBack, OfADrawingThatIsGoneEndsTheRun) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  write_bytes("ZUMEN.DAT", "1\r\n");
  testing_support::RunLimits limits;
  limits.gone_after_open = GetParam().first_turned_drawing;
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(GetParam().executable, limits);
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err, std::string("error: 出力ファイル (") + GetParam().first_turned_drawing +
                            ") が読み込めません。\n")
      << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
  EXPECT_FALSE(testing_support::file_exists("ZUMEN.TMP"));
}

INSTANTIATE_TEST_SUITE_P(Programs, TurnedDrawingReadBack, ::testing::ValuesIn(kTurningPrograms),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
