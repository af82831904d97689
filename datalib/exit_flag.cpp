// Exit flag file and the error path.
#include "datalib/exit_flag.h"

#include <cstdlib>
#include <string>

#include "platform/message_box.h"
#include "platform/text_file.h"

namespace datalib {

void exit_with_flag(int code) {
  {
    platform::TextWriter flag = platform::create_text_file("mode.flg");
    flag.print("%d\n", code);
  }
  std::exit(code == 0 ? 0 : 1);
}

void fail_with_error(std::string_view text) {
  platform::message_box_ok("error", text);
  exit_with_flag(-1);
}

void fail_on_output_file(std::string_view name) {
  std::string text = "出力ファイル (";
  text += name;
  text += ") が作成できません。";
  fail_with_error(text);
}

void exit_without_flag() { std::exit(1); }

}  // namespace datalib
