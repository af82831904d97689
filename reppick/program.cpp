// reppick: the dialog in which the user picks report documents of a directory for
// the host.
//
// Takes no arguments. Exit code 1 after OK or a double click (dirpath.inf rewritten),
// 0 after Cancel or closing the dialog, and 0 without a terminal to show it on.
#include <cstdio>
#include <string>

#include "platform/encoding.h"
#include "reppick/Unit1.h"
#include "reppick/dialog_screen.h"

int main() {
  using namespace reppick;
  use_utf8_text();
  if (!start_screen()) {
    std::string text = platform::cp932_to_utf8("端末がないためファイルの選択ができません。") + "\n";
    std::fputs(text.c_str(), stderr);
    return 0;
  }
  CreateForm1();
  DialogState state;
  try {
    Form1->FormCreate(Form1);
  } catch (const Exception& error) {
    show_message_box(state, "error", error.what());
  }
  run_dialog(state);
  end_screen();
  return 0;
}
