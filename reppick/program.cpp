// reppick: the dialog in which the user picks report documents of a directory for
// the host.
//
// Takes no arguments ("--help" and "--version" only say what it is, and read and
// write nothing). Exit code 1 after OK or a double click (dirpath.inf rewritten), 0
// after Cancel or closing the dialog, and 0 without a terminal to show it on.
#include <cstdio>
#include <string>

#include "platform/encoding.h"
#include "platform/program_arguments.h"
#include "reppick/Unit1.h"
#include "reppick/dialog_screen.h"

namespace {

constexpr const char* kUsage =
    "使い方: reppick\n"
    "        reppick --help | -h | --version\n"
    "\n"
    "計算書の選択: ディレクトリの計算書 (*.PDT) を表題とともに一覧にし、選んだ\n"
    "計算書をホストに渡すダイアログです。端末で、作業ディレクトリをカレント\n"
    "ディレクトリにして実行します。引数は取りません。\n"
    "\n"
    "読むファイル:\n"
    "  dirpath.inf   前回のディレクトリと選んだ計算書 (カレントディレクトリ)\n"
    "  *.PDT         一覧にするディレクトリの計算書 (1 行目の表題)\n"
    "書くファイル:\n"
    "  dirpath.inf   OK で、一覧のディレクトリと選んだ計算書を書きます\n"
    "\n"
    "終了コード:\n"
    "  0  キャンセル、Esc、シグナル、または端末がないとき (dirpath.inf はその\n"
    "     まま)\n"
    "  1  OK (dirpath.inf を書き換えました)\n"
    "  2  引数の誤り (ファイルは読みも書きもしません)\n"
    "\n"
    "  --help, -h   この説明を表示します\n"
    "  --version    プログラム名と版を表示します\n";

}  // namespace

int main(int argc, char** argv) {
  platform::take_no_arguments(argc, argv, "reppick", kUsage);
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
