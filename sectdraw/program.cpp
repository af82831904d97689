// sectdraw: the dimension drawings of the wall's caissons, cellular blocks and
// L-shaped blocks.
//
// Runs in the working directory from start to end without showing anything and ends
// with the exit flag "0". Takes no arguments: "--help" and "--version" only say what
// it is, and read and write nothing.
#include "datalib/exit_flag.h"
#include "datalib/program_start.h"
#include "platform/program_arguments.h"
#include "sectdraw/dimension_document.h"

namespace {

constexpr const char* kUsage =
    "使い方: sectdraw\n"
    "        sectdraw --help | -h | --version\n"
    "\n"
    "寸法図: 壁体のケーソン、セルラーブロック、L型ブロックのそれぞれについて、断面、\n"
    "側面、平面とその寸法を描いた寸法図を書きます。引数は取りません。ファイルは\n"
    "すべてカレントディレクトリ (作業ディレクトリ) のものです。\n"
    "\n"
    "読むファイル:\n"
    "  vxqjkn.cal, vxqblk.cal, vxqknt.cal   条件設定ファイル\n"
    "書くファイル:\n"
    "  M_KZMnn.PZK                          ブロックごとの寸法図 (nn はブロックの\n"
    "                                       番号 00 から 19)\n"
    "  VXQKESON.PDT                         寸法図の計算書 (前回のものは始めに削除\n"
    "                                       します)\n"
    "  mode.tmp                             作業ファイル\n"
    "  mode.flg                             終了フラグ: 実行中とエラーは \"-1\"、\n"
    "                                       正常終了は \"0\"\n"
    "\n"
    "終了コード:\n"
    "  0  正常終了 (描くブロックがないときも)\n"
    "  1  エラー (メッセージは標準エラー出力に出ます)\n"
    "  2  引数の誤り (ファイルは読みも書きもしません)\n"
    "\n"
    "  --help, -h   この説明を表示します\n"
    "  --version    プログラム名と版を表示します\n";

}  // namespace

// The ends of the run are readied before the program's own initializers run, some of
// which allocate already.
namespace {
[[gnu::constructor(101)]] void prepare_run_ends_first() { datalib::prepare_run_ends(); }
}  // namespace

int main(int argc, char** argv) {
  platform::take_no_arguments(argc, argv, "sectdraw", kUsage);
  datalib::start_program(sectdraw::run_dimension_drawings);
}
