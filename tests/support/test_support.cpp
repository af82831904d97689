// Helpers of the tests.
#include "tests/support/test_support.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/encoding.h"

namespace fs = std::filesystem;

namespace testing_support {

ScratchDirectory::ScratchDirectory() {
  previous_ = fs::current_path().string();
  std::string pattern = (fs::temp_directory_path() / "quaywall-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
  fs::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
}

std::string host_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void write_host_file(const std::string& name, const std::vector<std::string>& lines,
                     bool last_line_feed) {
  std::string bytes = host_text(lines);
  if (!last_line_feed && !lines.empty()) bytes.resize(bytes.size() - 2);
  write_bytes(name, bytes);
}

void write_bytes(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary);
  out << bytes;
}

std::string read_bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> read_lines(const std::string& name) {
  std::string text = read_bytes(name);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool file_exists(const std::string& name) { return fs::exists(name); }

void copy_example_directory(const std::string& directory) {
  for (const auto& entry : fs::directory_iterator(EXAMPLES_DIR)) {
    if (entry.is_regular_file()) {
      fs::copy_file(entry.path(), fs::path(directory) / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
}

std::vector<std::string> ascii_words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter) {
      word += c;
      continue;
    }
    if (!word.empty()) words.push_back(word);
    word.clear();
    if (platform::is_cp932_lead_byte(c)) ++i;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::vector<std::string> files_holding_non_numbers() {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(".")) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    for (std::string word : ascii_words(read_bytes(name))) {
      for (char& c : word) c = static_cast<char>(c | 0x20);
      if (word == "nan" || word == "inf") {
        found.push_back(name + " holds " + word);
        break;
      }
    }
  }
  return found;
}

void replace_line(const std::string& name, int number, const std::string& text) {
  const std::string bytes = read_bytes(name);
  size_t begin = 0;
  for (int i = 1; i < number; ++i) begin = bytes.find("\r\n", begin) + 2;
  write_bytes(name, bytes.substr(0, begin) + text + bytes.substr(bytes.find("\r\n", begin)));
}

ProcessResult run_program(const std::string& program, const std::string& input) {
  // Standard input from a file, output to files: no pipe can fill up and block.
  write_bytes(".stdin", input);
  std::string command = "'" + program + "' < .stdin > .stdout 2> .stderr";
  int status = std::system(command.c_str());
  ProcessResult result;
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = platform::utf8_to_cp932(read_bytes(".stdout"));
  result.err = platform::utf8_to_cp932(read_bytes(".stderr"));
  fs::remove(".stdin");
  fs::remove(".stdout");
  fs::remove(".stderr");
  return result;
}

namespace {

// The capabilities that let root pass file modes: without them a file of mode 000, or
// a read-only file, stops root as it stops every other user, wherever the tree lies.
constexpr int kFileModeCapabilities[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

// Drops the file mode capabilities from the bounding set and from the effective,
// permitted and inheritable sets, so that the program executed next has none of them
// either. Only async-signal-safe calls: it runs between fork and exec.
bool drop_file_mode_capabilities() {
  for (int capability : kFileModeCapabilities) {
    if (prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) return false;
  }
  __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, sets) != 0) return false;
  for (int capability : kFileModeCapabilities) {
    const __u32 bit = 1u << (capability % 32);
    __user_cap_data_struct& set = sets[capability / 32];
    set.effective &= ~bit;
    set.permitted &= ~bit;
    set.inheritable &= ~bit;
  }
  return syscall(SYS_capset, &header, sets) == 0;
}

// What the child reports through its status pipe when it cannot start the program:
// the step and its errno.
struct StartFailure {
  char step[48];
  int error;
};

// Reports a failed step of the child's set-up to the parent and ends the child.
[[noreturn]] void fail_start(int status_pipe, const char* step) {
  StartFailure failure = {};
  for (size_t i = 0; step[i] != '\0' && i + 1 < sizeof failure.step; ++i) failure.step[i] = step[i];
  failure.error = errno;
  [[maybe_unused]] const ssize_t written = write(status_pipe, &failure, sizeof failure);
  _exit(127);
}

// Turns the sanitizer build's leak check off in an environment.
void without_leak_check(std::vector<std::string>& settings) {
  constexpr std::string_view kOptions = "ASAN_OPTIONS=";
  for (std::string& setting : settings) {
    if (setting.starts_with(kOptions)) {
      setting += ":detect_leaks=0";
      return;
    }
  }
  settings.push_back(std::string(kOptions) + "detect_leaks=0");
}

// The environment of the program: the test's own, and the settings of the preloaded
// library the limits ask for.
std::vector<std::string> program_environment(const RunLimits& limits) {
  std::vector<std::string> settings;
  for (char** variable = environ; *variable != nullptr; ++variable)
    settings.emplace_back(*variable);
  if (limits.failing_read.empty() && !limits.no_descriptor_left &&
      limits.failing_directory_read == 0 && limits.failing_lstat.empty() &&
      limits.gone_after_open.empty() && limits.stop_at_step == 0) {
    return settings;
  }
  // Under AddressSanitizer its runtime must come first of all libraries, before the
  // preloaded one, whose calls it then sees as the program's.
  const std::string sanitizer_runtime = ADDRESS_SANITIZER_RUNTIME;
  settings.push_back("LD_PRELOAD=" + (sanitizer_runtime.empty() ? "" : sanitizer_runtime + ":") +
                     FAILING_FILES_LIBRARY);
  if (!limits.failing_read.empty())
    settings.push_back("QUAYWALL_FAILING_READ=" + limits.failing_read);
  if (limits.no_descriptor_left) {
    settings.push_back("QUAYWALL_NO_DESCRIPTOR_LEFT=1");
    // The leak check of the sanitizer build reads /proc at the end of the process
    // through a descriptor, which this run has none of: it would end in an error of
    // its own after the program's message.
    if (!sanitizer_runtime.empty()) without_leak_check(settings);
  }
  if (limits.failing_directory_read != 0) {
    settings.push_back("QUAYWALL_FAILING_DIRECTORY_READ=" +
                       std::to_string(limits.failing_directory_read));
  }
  if (!limits.failing_lstat.empty())
    settings.push_back("QUAYWALL_FAILING_LSTAT=" + limits.failing_lstat);
  if (!limits.gone_after_open.empty())
    settings.push_back("QUAYWALL_GONE_AFTER_OPEN=" + limits.gone_after_open);
  if (limits.stop_at_step != 0) {
    settings.push_back("QUAYWALL_STOP_AT_STEP=" + std::to_string(limits.stop_at_step));
    settings.push_back("QUAYWALL_STOP_SIGNAL=" + std::to_string(limits.stop_signal));
  }
  return settings;
}

}  // namespace

BoundedResult run_program_bounded(const std::string& program, const RunLimits& limits) {
  std::string streams = (fs::temp_directory_path() / "quaywall-streams-XXXXXX").string();
  if (mkdtemp(streams.data()) == nullptr) throw std::runtime_error("mkdtemp");
  const std::string out_path = streams + "/stdout";
  const std::string err_path = streams + "/stderr";
  const std::string in_path = limits.input_file.empty() ? "/dev/null" : limits.input_file;
  // A pipe of which the child gets only the write end: once the parent has closed
  // its ends, nobody reads it.
  int unread[2] = {-1, -1};
  if ((limits.output_reader_gone || limits.error_reader_gone) && pipe2(unread, O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe2");
  }
  const bool unprivileged = limits.unprivileged && geteuid() == 0;
  // Closed by the exec: a child that reaches the program writes nothing into it.
  int status_pipe[2] = {-1, -1};
  if (pipe2(status_pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
  std::vector<std::string> settings = program_environment(limits);
  std::vector<char*> environment;
  for (std::string& setting : settings) environment.push_back(setting.data());
  environment.push_back(nullptr);
  std::vector<std::string> words = {program};
  words.insert(words.end(), limits.arguments.begin(), limits.arguments.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    // Only async-signal-safe calls from here to the exec.
    const int in = open(in_path.c_str(), O_RDONLY);
    const int out = limits.output_reader_gone
                        ? unread[1]
                        : open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = limits.error_reader_gone
                        ? unread[1]
                        : open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) fail_start(status_pipe[1], "open of the standard streams");
    if (!limits.directory.empty() && chdir(limits.directory.c_str()) != 0)
      fail_start(status_pipe[1], "chdir to the working directory");
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    signal(SIGXFSZ, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    auto limit = [&](int resource, long long value) {
      if (value < 0) return;
      const rlimit bound = {static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
      if (setrlimit(resource, &bound) != 0) fail_start(status_pipe[1], "setrlimit");
    };
    limit(RLIMIT_FSIZE, limits.file_size_bytes);
    limit(RLIMIT_AS, limits.address_space_bytes);
    if (unprivileged && !drop_file_mode_capabilities()) {
      fail_start(status_pipe[1], "drop of the file mode capabilities");
    }
    execve(program.c_str(), arguments.data(), environment.data());
    fail_start(status_pipe[1], "exec of the program");
  }
  for (int end : unread) {
    if (end >= 0) close(end);
  }
  close(status_pipe[1]);
  StartFailure failure = {};
  const ssize_t reported = read(status_pipe[0], &failure, sizeof failure);
  close(status_pipe[0]);
  if (reported == static_cast<ssize_t>(sizeof failure)) {
    waitpid(child, nullptr, 0);
    fs::remove_all(streams);
    throw std::runtime_error("the test could not start " + program + ": " + failure.step +
                             " failed (" + std::strerror(failure.error) + ")");
  }
  BoundedResult result;
  int status = 0;
  const timespec pause = {0, 10'000'000};
  for (long waited = 0;; waited += 10) {
    if (waitpid(child, &status, WNOHANG) == child) break;
    if (waited >= limits.seconds * 1000L) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      result.timed_out = true;
      break;
    }
    nanosleep(&pause, nullptr);
  }
  result.exit_code = !result.timed_out && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = !result.timed_out && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  result.out = platform::utf8_to_cp932(read_bytes(out_path));
  result.err = platform::utf8_to_cp932(read_bytes(err_path));
  std::error_code ec;
  fs::remove_all(streams, ec);
  return result;
}

std::vector<std::string> base_conditions_lines() {
  std::vector<std::string> lines(201, "0");
  auto set = [&](int number, const std::string& text) { lines[number - 1] = text; };
  set(2, "TEST01");
  set(3, "26,12,16");
  set(4, "10,0,0");
  set(5, "試験用の岸壁");
  set(6, "1");
  set(7, "1");
  set(8, "1.5,0.0,0.5,0,0,0,0,0");
  set(11, "0.15,0.1,0.15,0,0,0,0,0");
  set(12, "1");
  set(14, "1");
  set(15, "10.1");
  set(18, "1");
  set(20, "1");
  set(21, "0,0");
  set(22, "1.2,1.0");
  set(23, "1.2,1.1");
  set(24, "2.5,1.5");
  set(25, "0,0");
  set(26, "1,1");
  for (int n = 27; n <= 30; ++n) set(n, "0,0,0,0");
  for (int n = 32; n <= 41; ++n) set(n, "0,0,0,0,0,0,0,0");
  for (int n = 142; n <= 171; n += 5) set(n, "");
  for (int n = 173; n <= 180; ++n) set(n, "0,0,0,0,0,0,0,0");
  set(181, "0,0");
  for (int n = 182; n <= 201; ++n) set(n, "0,0,0,0,0,0,0,0,0,0");
  return lines;
}

bool contains_run(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
  return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
}

int count_lines_starting(const std::vector<std::string>& lines, const std::string& head) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.rfind(head, 0) == 0;
  }));
}

}  // namespace testing_support
