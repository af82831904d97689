// Exit flag file and the error path.
#include "datalib/exit_flag.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/encoding.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace datalib {

namespace {

constexpr const char* kFlagFile = "mode.flg";
// The new flag is written here and then renamed over mode.flg: one fixed name, so a
// run killed in between leaves at most this one file, which the next run replaces.
constexpr const char* kFlagWorkFile = "mode.tmp";
// The flag of a run that has not ended normally, and of a normal end.
constexpr std::string_view kUnfinishedLine = "-1\n";
constexpr std::string_view kNormalEndLine = "0\n";
constexpr std::string_view kCannotCreate = "が作成できません。";
constexpr std::string_view kCannotWrite = "に書き込めません。";
// The flag file's own failures, whole: they are said on the error path of a run that
// may have run out of memory.
constexpr std::string_view kFlagCannotCreate = "出力ファイル (mode.flg) が作成できません。";
constexpr std::string_view kFlagCannotWrite = "出力ファイル (mode.flg) に書き込めません。";
constexpr std::string_view kNoMemory = "メモリーが確保できません";

// Enough for what the error path allocates: the message converter's state (the flag
// file is written without the heap). Small enough to come from the heap, where
// what is given back is what the next allocations take.
constexpr std::size_t kErrorPathReserveBytes = 64 * 1024;

std::string_view allocation_failure_message = kNoMemory;
std::unique_ptr<char[]> error_path_reserve;
// True once this process has set mode.flg to "-1" (mark_run_unfinished): every end
// but the normal one then finds the flag it needs already there.
bool flag_says_unfinished = false;

// The new handler of the run: operator new calls it when it finds no memory.
[[noreturn]] void fail_on_allocation() {
  // The error path allocates nothing of its own; should anything under it still
  // fail, it throws rather than come back here.
  std::set_new_handler(nullptr);
  error_path_reserve.reset();
  fail_with_error(allocation_failure_message);
}

// An empty or cut flag could read as "0", and so could an earlier run's flag that
// this run could not open: none is better. A file (or a link, through which the host
// would read one) is removed; a directory or another kind of entry under the name
// holds no flag and is left as it stands.
void remove_flag() {
  namespace fs = std::filesystem;
  const fs::path flag(kFlagFile);
  std::error_code ec;
  const fs::file_type type = fs::symlink_status(flag, ec).type();
  if (type == fs::file_type::regular || type == fs::file_type::symlink) fs::remove(flag, ec);
}

std::string output_file_message(std::string_view name, std::string_view failure) {
  std::string text = "出力ファイル (";
  text += name;
  text += ") ";
  text += failure;
  return text;
}

// The flag could not be set: said, and the process ends with exit code 1. An
// earlier run's flag, and one left in part, is removed where it can be; a whole "-1"
// of this run stays, true as it is.
[[noreturn]] void fail_on_flag(platform::Replacement failure) {
  if (!flag_says_unfinished || failure == platform::Replacement::kCutInPlace) remove_flag();
  platform::message_box_ok("error", failure == platform::Replacement::kCannotCreate
                                        ? kFlagCannotCreate
                                        : kFlagCannotWrite);
  std::exit(1);
}

void set_flag(std::string_view line) {
  const platform::Replacement result = platform::replace_text_file(kFlagFile, kFlagWorkFile, line);
  if (result != platform::Replacement::kReplaced) fail_on_flag(result);
}

}  // namespace

void prepare_run_ends() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  std::set_new_handler(fail_on_allocation);
  platform::load_cp932_converter();
  error_path_reserve = std::make_unique_for_overwrite<char[]>(kErrorPathReserveBytes);
}

std::string_view set_allocation_failure_message(std::string_view text) {
  const std::string_view before = allocation_failure_message;
  allocation_failure_message = text;
  return before;
}

void mark_run_unfinished() {
  set_flag(kUnfinishedLine);
  flag_says_unfinished = true;
}

// This is also the end of a run that has run out of memory: nothing here needs the
// heap (the conversion of a message falls back to the text as it stands).
void exit_with_flag(int code) {
  if (code == 0 && !platform::unreported_write_failure().empty()) {
    fail_on_output_write(platform::unreported_write_failure());
  }
  if (code == 0) {
    set_flag(kNormalEndLine);
  } else if (!flag_says_unfinished) {
    set_flag(kUnfinishedLine);
  }
  std::exit(code == 0 ? 0 : 1);
}

void fail_with_error(std::string_view text) {
  platform::message_box_ok("error", text);
  exit_with_flag(-1);
}

void fail_on_output_file(std::string_view name) {
  fail_with_error(output_file_message(name, kCannotCreate));
}

void fail_on_output_write(std::string_view name) {
  fail_with_error(output_file_message(name, kCannotWrite));
}

void end_run_answered_no() { exit_with_flag(-1); }

}  // namespace datalib
