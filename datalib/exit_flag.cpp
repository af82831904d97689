// Exit flag file and the error path.
#include "datalib/exit_flag.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/message_box.h"
#include "platform/text_file.h"

namespace datalib {

namespace {

constexpr std::string_view kFlagFile = "mode.flg";
constexpr std::string_view kCannotCreate = "が作成できません。";
constexpr std::string_view kCannotWrite = "に書き込めません。";

std::string output_file_message(std::string_view name, std::string_view failure) {
  std::string text = "出力ファイル (";
  text += name;
  text += ") ";
  text += failure;
  return text;
}

}  // namespace

void exit_with_flag(int code) {
  if (code == 0 && !platform::unreported_write_failure().empty()) {
    fail_on_output_write(platform::unreported_write_failure());
  }
  platform::TextWriter flag = platform::create_text_file(kFlagFile);
  if (!flag.is_open()) {
    platform::message_box_ok("error", output_file_message(kFlagFile, kCannotCreate));
    std::exit(1);
  }
  flag.print("%d\n", code);
  if (!flag.close()) {
    // An empty or cut flag could read as "0": none is better.
    std::remove(std::string(kFlagFile).c_str());
    platform::message_box_ok("error", output_file_message(kFlagFile, kCannotWrite));
    std::exit(1);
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

void exit_without_flag() { std::exit(1); }

}  // namespace datalib
