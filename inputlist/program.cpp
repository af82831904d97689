// inputlist: the check list of all input data of a design.
//
// Runs in the working directory from start to end without showing its window: reads
// the three condition files and writes the check list pages and their document, then
// ends with the exit flag "0". Takes no arguments: "--help" and "--version" only say
// what it is, and read and write nothing.
#include "datalib/exit_flag.h"
#include "inputlist/input_check_list.h"
#include "platform/program_arguments.h"
#include "platform/window.h"

namespace inputlist {

constexpr const char* kUsage =
    "使い方: inputlist\n"
    "        inputlist --help | -h | --version\n"
    "\n"
    "入力データチェックリスト: 条件設定ファイルのすべての入力データを一覧にした\n"
    "チェックリストとブロックのデータ表を書きます。引数は取りません。ファイルは\n"
    "すべてカレントディレクトリ (作業ディレクトリ) のものです。\n"
    "\n"
    "読むファイル:\n"
    "  vxqjkn.cal, vxqblk.cal, vxqknt.cal   条件設定ファイル\n"
    "書くファイル:\n"
    "  CHKLIST.TMP, CHKCNT.TMP              チェックリストの本文とページごとの行数\n"
    "                                       (残ります)\n"
    "  CHKLST0.PFM, CHKLST1.PFM, ...        チェックリストのページ\n"
    "  VXQ00CHK.PDT                         チェックリストの計算書\n"
    "  mode.tmp                             作業ファイル\n"
    "  mode.flg                             終了フラグ: 実行中とエラーは \"-1\"、\n"
    "                                       正常終了は \"0\"\n"
    "\n"
    "終了コード:\n"
    "  0  正常終了\n"
    "  1  エラー (メッセージは標準エラー出力に出ます)\n"
    "  2  引数の誤り (ファイルは読みも書きもしません)\n"
    "\n"
    "  --help, -h   この説明を表示します\n"
    "  --version    プログラム名と版を表示します\n";

[[noreturn]] void start_program() {
  datalib::mark_run_unfinished();
  // The window is created as every calculation program creates its own, and never shown.
  [[maybe_unused]] platform::Window window = platform::create_window("Vxq", "重力式", 600, 400);
  run_input_check_list();
  datalib::exit_with_flag(0);
}

}  // namespace inputlist

// The ends of the run are readied before the program's own initializers run, some of
// which allocate already.
namespace {
[[gnu::constructor(101)]] void prepare_run_ends_first() { datalib::prepare_run_ends(); }
}  // namespace

int main(int argc, char** argv) {
  platform::take_no_arguments(argc, argv, "inputlist", inputlist::kUsage);
  inputlist::start_program();
}
