// Output that cannot be written whole is never reported as success: the batch programs
// on a file system that fills during their run and with a mode.flg that cannot be
// created, as processes; the writers of documents, pages, drawings and plain output
// files, and the text writer under them, in process.
//
// A write fails in two ways here: on a small tmpfs filled to its last page (where the
// test may mount one: ENOSPC, as a rule met only when stdio flushes its buffer at the
// close), and past a file size limit (EFBIG at the write, no privilege needed).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "datalib/drawing_file.h"
#include "datalib/exit_flag.h"
#include "datalib/output_file.h"
#include "datalib/report_document.h"
#include "platform/encoding.h"
#include "platform/text_file.h"
#include "tests/support/earth_pressure_fixture.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_bytes;

constexpr long kPageBytes = 4096;  // tmpfs counts its size in pages

struct BatchProgram {
  const char* name;
  const char* executable;
  friend void PrintTo(const BatchProgram& p, std::ostream* os) { *os << p.name; }
};

const BatchProgram kBatchPrograms[] = {{"wallcalc", WALLCALC_EXE},
                                       {"inputlist", INPUTLIST_EXE},
                                       {"sectdraw", SECTDRAW_EXE},
                                       {"blockdraw", BLOCKDRAW_EXE}};

std::set<std::string> entries_of(const fs::path& directory) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

long pages_of(const fs::path& file) {
  return static_cast<long>((fs::file_size(file) + kPageBytes - 1) / kPageBytes);
}

// What a normal run of the program on the example writes: the names of its files and
// the pages they fill, and the pages of the example's own files.
struct NormalRun {
  std::set<std::string> outputs;
  long output_pages = 0;
  long input_pages = 0;
};

NormalRun run_normally(const BatchProgram& program, const fs::path& directory) {
  fs::create_directory(directory);
  testing_support::copy_example_directory(directory.string());
  NormalRun normal;
  const std::set<std::string> inputs = entries_of(directory);
  for (const std::string& name : inputs) normal.input_pages += pages_of(directory / name);
  testing_support::RunLimits limits;
  limits.directory = directory.string();
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(program.executable, limits);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  for (const std::string& name : entries_of(directory)) {
    if (inputs.count(name) != 0) continue;
    normal.outputs.insert(name);
    normal.output_pages += pages_of(directory / name);
  }
  return normal;
}

// A tmpfs mounted for one test, taken away again before its scratch directory.
class TmpfsMount {
 public:
  TmpfsMount(const fs::path& directory, long pages) : directory_(directory) {
    fs::create_directory(directory);
    const std::string options = "size=" + std::to_string(pages * kPageBytes);
    mounted_ = mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) error_ = std::strerror(errno);
  }
  ~TmpfsMount() {
    if (mounted_) umount2(directory_.c_str(), MNT_DETACH);
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;
  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }

 private:
  fs::path directory_;
  bool mounted_ = false;
  std::string error_;
};

enum class Filling {
  kOnePageLeft,    // tmpfs: the first file that needs a second page fails
  kAThirdLeft,     // tmpfs: room for a third of what a normal run writes
  kFileSizeLimit,  // every file past 1 KiB fails
};

constexpr long long kFileSizeLimit = 1024;

const char* filling_name(Filling filling) {
  switch (filling) {
    case Filling::kOnePageLeft:
      return "OnePageLeft";
    case Filling::kAThirdLeft:
      return "AThirdLeft";
    case Filling::kFileSizeLimit:
      return "FileSizeLimit";
  }
  return "";
}

void PrintTo(Filling filling, std::ostream* os) { *os << filling_name(filling); }

const std::string kWriteFailureHead = "error: 出力ファイル (";
const std::string kWriteFailureTail = ") に書き込めません。\n";
const std::string kFlagWriteFailure = "error: 出力ファイル (mode.flg) に書き込めません。\n";

class FullFileSystem : public ::testing::TestWithParam<std::tuple<BatchProgram, Filling>> {};

// Exit code 1, the first message names a file of the program's own output that could
// not be written whole, and the run never says it ended normally. mode.flg holds "-1"
// where the file system still had room for it; else its own failure is the last
// message and no flag is left (an empty one could read as 0).
TEST_P(FullFileSystem, EndsOnTheErrorPathNamingTheFile) {
  const auto& [program, filling] = GetParam();
  testing_support::ScratchDirectory dir;
  const NormalRun normal = run_normally(program, "normal");
  ASSERT_GT(normal.output_pages, 1);

  const fs::path full = "full";
  testing_support::RunLimits limits;
  limits.directory = full.string();
  long free_pages = 0;
  if (filling == Filling::kFileSizeLimit) {
    fs::create_directory(full);
    limits.file_size_bytes = kFileSizeLimit;
  } else {
    free_pages = filling == Filling::kOnePageLeft ? 1 : std::max(1L, normal.output_pages / 3);
  }
  // The file size limit rows write to the test's own file system, where only the
  // limit stops them.
  std::optional<TmpfsMount> mount;
  if (filling != Filling::kFileSizeLimit) {
    mount.emplace(full, normal.input_pages + free_pages);
    if (!mount->mounted()) {
      GTEST_SKIP() << "a tmpfs cannot be mounted here (" << mount->error()
                   << "); the file size limit rows check the same path";
    }
  }
  testing_support::copy_example_directory(full.string());
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(program.executable, limits);
  const std::string messages = platform::cp932_to_utf8(result.err);

  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.exit_code, 1) << messages;
  EXPECT_EQ(result.err.find("正常終了"), std::string::npos) << messages;
  const size_t head = result.err.find(kWriteFailureHead);
  ASSERT_NE(head, std::string::npos) << messages;
  const size_t name_begin = head + kWriteFailureHead.size();
  const size_t name_end = result.err.find(kWriteFailureTail, name_begin);
  ASSERT_NE(name_end, std::string::npos) << messages;
  const std::string name = result.err.substr(name_begin, name_end - name_begin);
  EXPECT_EQ(normal.outputs.count(name), 1u) << name;
  // No other message comes before it.
  EXPECT_EQ(result.err.find("error: "), head) << messages;

  const std::string flag = read_bytes((full / "mode.flg").string());
  // "-1" and its line end are well under the file size limit.
  if (filling == Filling::kFileSizeLimit) {
    EXPECT_EQ(flag, "-1\r\n");
  }
  if (flag != "-1\r\n") {
    EXPECT_TRUE(result.err.ends_with(kFlagWriteFailure)) << messages;
    EXPECT_FALSE(fs::exists(full / "mode.flg"));
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, FullFileSystem,
                         ::testing::Combine(::testing::ValuesIn(kBatchPrograms),
                                            ::testing::Values(Filling::kOnePageLeft,
                                                              Filling::kAThirdLeft,
                                                              Filling::kFileSizeLimit)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  filling_name(std::get<1>(info.param));
                         });

class ExitFlagFile : public ::testing::TestWithParam<BatchProgram> {};

// A directory named mode.flg: the host would read whatever flag it finds, so the run
// ends with exit code 1 and says why. The flag "-1" is the first thing a run sets, so
// it ends there, before any output of its own.
TEST_P(ExitFlagFile, ThatCannotBeCreatedEndsWithOne) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  fs::create_directory("mode.flg");
  const std::set<std::string> inputs = entries_of(".");
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(GetParam().executable);
  EXPECT_EQ(result.exit_code, 1) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(result.err, "error: 出力ファイル (mode.flg) が作成できません。\n")
      << platform::cp932_to_utf8(result.err);
  EXPECT_TRUE(fs::is_directory("mode.flg"));
  EXPECT_EQ(entries_of("."), inputs);
}

// An earlier run's flag, read-only, in a directory the run may write: the run cannot
// open it, and the flag must not stay to be read as this run's.
TEST_P(ExitFlagFile, ThatCannotBeOpenedIsRemoved) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  testing_support::write_bytes("mode.flg", "0\r\n");
  fs::permissions("mode.flg",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  testing_support::RunLimits limits;
  limits.unprivileged = true;
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(GetParam().executable, limits);
  EXPECT_EQ(result.exit_code, 1) << platform::cp932_to_utf8(result.err);
  EXPECT_TRUE(result.err.ends_with("error: 出力ファイル (mode.flg) が作成できません。\n"))
      << platform::cp932_to_utf8(result.err);
  EXPECT_FALSE(fs::exists("mode.flg"));
}

// In a directory that takes no new file from the program (no write permission) the
// flag cannot be renamed into place: it is rewritten in place, "-1" at the start and
// "0" at the end, and no work file is left. (inputlist, whose outputs are all there
// from an earlier run, rewrites them in place too; the other programs remove their
// earlier documents and cannot run there.)
TEST(ExitFlagFile, InADirectoryThatTakesNoNewFileIsRewrittenInPlace) {
  testing_support::ScratchDirectory dir;
  fs::create_directory("work");
  testing_support::copy_example_directory("work");
  testing_support::RunLimits limits;
  limits.directory = "work";
  ASSERT_EQ(testing_support::run_program_bounded(INPUTLIST_EXE, limits).exit_code, 0);
  const std::set<std::string> entries = entries_of("work");
  fs::permissions("work", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
  limits.unprivileged = true;
  const testing_support::BoundedResult result =
      testing_support::run_program_bounded(INPUTLIST_EXE, limits);
  fs::permissions("work", fs::perms::owner_all);
  EXPECT_EQ(result.exit_code, 0) << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("work/mode.flg"), "0\r\n");
  EXPECT_EQ(entries_of("work"), entries);
}

INSTANTIATE_TEST_SUITE_P(Programs, ExitFlagFile, ::testing::ValuesIn(kBatchPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

class CoefficientDump : public ::testing::TestWithParam<const char*> {};

// The dumps of the earth pressure coefficients take the error path of any output file
// (a directory stands in the way here).
TEST_P(CoefficientDump, ThatCannotBeCreatedEndsTheRunNamingIt) {
  testing_support::ScratchDirectory dir;
  testing_support::copy_example_directory();
  fs::create_directory(GetParam());
  const testing_support::BoundedResult result = testing_support::run_program_bounded(WALLCALC_EXE);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_EQ(result.err,
            std::string("error: 出力ファイル (") + GetParam() + ") が作成できません。\n")
      << platform::cp932_to_utf8(result.err);
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Dumps, CoefficientDump,
                         ::testing::Values("DAT_KSA.CSV", "DAT_KSB.CSV", "DAT_KSC.CSV"),
                         [](const auto& info) { return std::string(info.param).substr(0, 7); });

// In process, past a file size limit set in the death test's child: the limit leaves
// room for mode.flg ("-1" and CR LF) and for the messages the child's standard error
// holds (a file too), not for the 10000 bytes each writer is given.
constexpr rlim_t kInProcessLimit = 512;
const std::string kTenThousandBytes(10000, 'x');

void limit_file_size() {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit size = {kInProcessLimit, kInProcessLimit};
  setrlimit(RLIMIT_FSIZE, &size);
}

struct WriterCase {
  const char* name;
  const char* file;
  void (*write)();
  // Whether the error path is taken by the end of the run (exit_with_flag) rather
  // than by the writer itself.
  bool at_the_end_of_the_run = false;
  friend void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }
};

const WriterCase kWriterCases[] = {
    {"DocumentClosed", "DOC.PDT",
     [] {
       datalib::ReportDocument document = datalib::create_report_document("DOC.PDT");
       document.line(kTenThousandBytes);
       document.close();
     }},
    // Less than a stdio buffer: the failure shows only at the close, here the one
    // at the end of the document's life.
    {"DocumentAtTheEndOfItsLife", "DOC.PDT",
     [] {
       datalib::ReportDocument document = datalib::create_report_document("DOC.PDT");
       document.line(std::string(1000, 'x'));
     }},
    {"Page", "PAGE.PFM",
     [] {
       datalib::GeneratedPage page("PAGE.PFM");
       page.line(kTenThousandBytes);
     }},
    {"DrawingAtTheEndOfItsLife", "M_DRAW.PZK",
     [] {
       datalib::DrawingFile drawing = datalib::create_drawing_file("M_DRAW.PZK");
       for (int i = 0; i < 100; ++i) drawing.line(i, i, i, i, 0, 1);
     }},
    {"OutputFile", "OUT.DAT",
     [] {
       platform::TextWriter out = datalib::create_output_file("OUT.DAT");
       out.write(kTenThousandBytes);
       datalib::close_output_file(out);
     }},
    // A writer nobody closed with a check, at the end of its life: the end of the run
    // takes its failure up.
    {"UncheckedWriterAtTheEndOfTheRun", "LOST.DAT",
     [] {
       platform::TextWriter out = platform::create_text_file("LOST.DAT");
       out.write(kTenThousandBytes);
     },
     true},
};

class WriterThatCannotWriteWhole : public ::testing::TestWithParam<WriterCase> {};

// The message names the file; mode.flg holds "-1". The statement ends with exit code
// 0 when no error path was taken.
TEST_P(WriterThatCannotWriteWhole, EndsTheRunNamingTheFile) {
  testing_support::ScratchDirectory dir;
  const WriterCase& c = GetParam();
  EXPECT_EXIT(
      {
        limit_file_size();
        c.write();
        if (c.at_the_end_of_the_run) datalib::exit_with_flag(0);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(1),
      testing_support::console_pattern(std::string("出力ファイル (") + c.file +
                                       ") に書き込めません。"));
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

INSTANTIATE_TEST_SUITE_P(Writers, WriterThatCannotWriteWhole, ::testing::ValuesIn(kWriterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The text writer itself: a failure is kept, and close() tells whether the file was
// written whole. Checked in a child, whose exit code carries the answers.
TEST(TextWriterFailure, CloseTellsWhetherTheFileWasWrittenWhole) {
  testing_support::ScratchDirectory dir;
  EXPECT_EXIT(
      {
        limit_file_size();
        int wrong = 0;
        platform::TextWriter fits = platform::create_text_file("FITS.TXT");
        fits.write(std::string(kInProcessLimit - 2, 'x') + "\n");  // CR LF: the limit exactly
        if (fits.failed() || !fits.close()) wrong |= 1;
        // Inside the stdio buffer: nothing fails before the close.
        platform::TextWriter small = platform::create_text_file("SMALL.TXT");
        small.write(std::string(kInProcessLimit + 1, 'x'));
        if (small.failed() || small.close()) wrong |= 2;
        // Past the buffer: the write itself fails, and the failure stays.
        platform::TextWriter large = platform::create_text_file("LARGE.TXT");
        large.write(kTenThousandBytes);
        if (!large.failed()) wrong |= 4;
        if (large.close()) wrong |= 8;
        if (!large.close()) wrong |= 16;  // closed already: nothing left to fail
        if (!platform::unreported_write_failure().empty()) wrong |= 32;
        std::_Exit(wrong);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
