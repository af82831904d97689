// wallcalc: the design calculation of a gravity-type quay wall.
//
// Runs in the working directory from start to end: sets the exit flag "-1", shows its
// progress window, runs every case and ends with the exit flag "0". Takes no
// arguments: "--help" and "--version" only say what it is, and read and write nothing.
#include "datalib/exit_flag.h"
#include "platform/program_arguments.h"
#include "platform/window.h"
#include "wallcalc/driver/design_calculation.h"
#include "wallcalc/run/progress.h"

namespace wallcalc {

constexpr const char* kUsage =
    "使い方: wallcalc\n"
    "        wallcalc --help | -h | --version\n"
    "\n"
    "重力式岸壁の設計計算: 土圧、水圧、波圧、壁体の重量と浮力、滑動と転倒の安定、\n"
    "基礎地盤の支持力を計算し、計算書を書きます。引数は取りません。ファイルはすべて\n"
    "カレントディレクトリ (作業ディレクトリ) のものです。\n"
    "\n"
    "読むファイル:\n"
    "  vxqjkn.cal, vxqblk.cal, vxqknt.cal   条件設定ファイル\n"
    "  DOATSU, YOUATSU, JIBAN, KESON        オプションスイッチファイル\n"
    "  HENSHIN, ZUMEN.DAT                   偏心スイッチ、図面オプション (任意)\n"
    "  DT_PATH                              引渡しファイルのパスと名前\n"
    "書くファイル:\n"
    "  *.PDT, *.PFM, *.PZK                  計算書、ページ、図面 (前回の計算書は\n"
    "                                       始めに削除します)\n"
    "  VXQCHK.DAT, VXQHSK.DAT               ケースごとの結果ファイル\n"
    "  <DT_PATH>.SIN, .KSN, .KL2            後続の設計プログラムへの引渡しファイル\n"
    "  DAT_KSA.CSV, DAT_KSB.CSV, DAT_KSC.CSV, CHECK_L.CSV\n"
    "                                       係数と形状の記録\n"
    "  ZUMEN.TMP, mode.tmp                  作業ファイル\n"
    "  mode.flg                             終了フラグ: 実行中とエラーは \"-1\"、\n"
    "                                       正常終了は \"0\"\n"
    "警告の問い合わせには標準入力の 1 行で答えます (y または yes で続行)。\n"
    "\n"
    "終了コード:\n"
    "  0  正常終了\n"
    "  1  エラー、または問い合わせに続行しないと答えたとき (メッセージは標準エラー\n"
    "     出力に出ます)\n"
    "  2  引数の誤り (ファイルは読みも書きもしません)\n"
    "\n"
    "  --help, -h   この説明を表示します\n"
    "  --version    プログラム名と版を表示します\n";

[[noreturn]] void start_program() {
  datalib::mark_run_unfinished();
  progress_window = platform::create_window("Vxq", "重力式", 600, 400);
  platform::show_window(progress_window);
  run_design_calculation();
  datalib::exit_with_flag(0);
}

}  // namespace wallcalc

// The ends of the run are readied before the program's own initializers run, some of
// which allocate already.
namespace {
[[gnu::constructor(101)]] void prepare_run_ends_first() { datalib::prepare_run_ends(); }
}  // namespace

int main(int argc, char** argv) {
  platform::take_no_arguments(argc, argv, "wallcalc", wallcalc::kUsage);
  wallcalc::start_program();
}
