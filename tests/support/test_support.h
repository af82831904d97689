// Helpers of the tests: scratch working directories, condition files written as the
// host writes them (CP932, CR LF), and runs of the programs as real processes.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// Makes a fresh empty directory and makes it the working directory; the previous
// working directory is restored, and the directory removed, on destruction.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// The lines as a host file holds them: CR LF after every line.
std::string host_text(const std::vector<std::string>& lines);
// Writes the lines (CP932, as the tests are compiled like the programs) with CR LF
// after every line; with last_line_feed false the last line has none.
void write_host_file(const std::string& name, const std::vector<std::string>& lines,
                     bool last_line_feed = true);
// Writes bytes as they stand.
void write_bytes(const std::string& name, const std::string& bytes);
std::string read_bytes(const std::string& name);
// The lines of a CP932 text file written with CR LF, without their line ends; a last
// line without its line end counts as a line.
std::vector<std::string> read_lines(const std::string& name);
bool file_exists(const std::string& name);

// Whether the lines hold the run of lines in order, one after the other.
bool contains_run(const std::vector<std::string>& lines, const std::vector<std::string>& run);
// The number of lines that begin with the head.
int count_lines_starting(const std::vector<std::string>& lines, const std::string& head);

// Copies every file of the bundled example working directory here (or into the
// given directory).
void copy_example_directory(const std::string& directory = ".");
// Replaces line number (1-based) of a CR LF file.
void replace_line(const std::string& name, int number, const std::string& text);
// The words of the ASCII letters of a CP932 text, two-byte characters passed over
// whole (a second byte may be an ASCII letter).
std::vector<std::string> ascii_words(const std::string& text);
// "name holds word" for every file of the working directory that holds "nan" or "inf"
// as a word, in any case, as the standard formats print a value that is not a number.
std::vector<std::string> files_holding_non_numbers();

struct ProcessResult {
  int exit_code = -1;
  std::string out;  // standard output, converted back to CP932
  std::string err;  // standard error, converted back to CP932
};

// Runs a program in the working directory with the given standard input.
ProcessResult run_program(const std::string& program, const std::string& input = "");

// How run_program_bounded starts a program.
struct RunLimits {
  // The program is killed after this time: a run that would hang fails its test
  // (exit code -1, timed_out) instead of holding the suite.
  int seconds = 30;
  // The largest file the program may write (RLIMIT_FSIZE), -1 for no limit. The
  // program starts with SIGXFSZ (and SIGPIPE) at their defaults, as the host starts it.
  long long file_size_bytes = -1;
  // The program's address space (RLIMIT_AS), -1 for no limit.
  long long address_space_bytes = -1;
  // Standard output or error a pipe whose reader has gone: whatever the program
  // writes there fails (EPIPE, or SIGPIPE where it does not ignore the signal).
  bool output_reader_gone = false;
  bool error_reader_gone = false;
  // The file standard input is read from; empty for /dev/null.
  std::string input_file;
  // The program's working directory; empty for the test's own.
  std::string directory;
  // Where the tests run as root (who reads and writes every file), the program runs
  // as root without the capabilities that pass file modes, so that a file without read
  // permission cannot be read, nor a read-only one written, wherever the tree lies (a
  // home directory of mode 700 included). A child that cannot drop them, or cannot
  // start the program at all, makes run_program_bounded throw, saying why.
  bool unprivileged = false;
  // A file (its name, without directory) whose reads fail with an I/O error: a library
  // preloaded into the program opens, for every read of it, a file that opens as a
  // regular file and fails at its first read.
  std::string failing_read;
  // Every open of the program fails as with no descriptor left (EMFILE).
  bool no_descriptor_left = false;
  // In every listing of a directory, this read (1 the first) fails with an I/O error;
  // 0 for none.
  int failing_directory_read = 0;
  // A file (its name, without directory) that cannot be examined: its lstat fails
  // with an I/O error.
  std::string failing_lstat;
  // A file (its name, without directory) that is there for its first open only: every
  // later open finds no such file.
  std::string gone_after_open;
  // The program sends itself stop_signal just before this step (1 the first) of the
  // steps that change the directory: every open that may write or create, every
  // remove, unlink and rename. 0 for none.
  int stop_at_step = 0;
  int stop_signal = 0;
  // The program's arguments after its name.
  std::vector<std::string> arguments;
};

struct BoundedResult : ProcessResult {
  bool timed_out = false;
  // The signal that ended the program, 0 when it exited (or was killed for its time).
  int signal = 0;
};

// Runs a program (in the working directory unless the limits name another) with empty
// standard input; its standard output and error are kept outside that directory,
// which may be full.
BoundedResult run_program_bounded(const std::string& program, const RunLimits& limits = {});

// True in the build under AddressSanitizer, whose shadow memory takes terabytes of
// address space from the start: no program of it starts under an address space limit.
constexpr bool kAddressSanitizer =
#ifdef __SANITIZE_ADDRESS__
    true;
#else
    false;
#endif

// The design conditions file of a small valid design: 201 base lines, no sections B
// and C, section D. Tests change single lines (1-based line numbers) before writing.
std::vector<std::string> base_conditions_lines();

}  // namespace testing_support
