// blockdraw: the block division drawings of the wall section.
//
// Runs in the working directory from start to end without a window to show: writes
// VXQBLKDV.PDT, M_BLKDV.PZK and M_FRKDV.PZK and ends with the exit flag "0". Takes
// no arguments: "--help" and "--version" only say what it is, and read and write
// nothing.
#include "blockdraw/block_drawings.h"
#include "datalib/exit_flag.h"
#include "datalib/program_start.h"
#include "platform/program_arguments.h"

namespace {

constexpr const char* kUsage =
    "使い方: blockdraw\n"
    "        blockdraw --help | -h | --version\n"
    "\n"
    "ブロック分割図: 壁体の断面を重量と浮力の計算のとおりに分割した、ブロック分割図と\n"
    "浮力部分分割図を書きます。引数は取りません。ファイルはすべてカレントディレクトリ\n"
    "(作業ディレクトリ) のものです。\n"
    "\n"
    "読むファイル:\n"
    "  vxqjkn.cal, vxqblk.cal, vxqknt.cal   条件設定ファイル\n"
    "  ZUMEN.DAT                            図面オプション (任意。1 で図面を 180 度\n"
    "                                       回転します)\n"
    "書くファイル:\n"
    "  M_BLKDV.PZK, M_FRKDV.PZK             ブロック分割図、浮力部分分割図\n"
    "  VXQBLKDV.PDT                         分割図の計算書 (前回のものは始めに削除\n"
    "                                       します)\n"
    "  ZUMEN.TMP, mode.tmp                  作業ファイル\n"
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

}  // namespace

// The ends of the run are readied before the program's own initializers run, some of
// which allocate already.
namespace {
[[gnu::constructor(101)]] void prepare_run_ends_first() { datalib::prepare_run_ends(); }
}  // namespace

int main(int argc, char** argv) {
  platform::take_no_arguments(argc, argv, "blockdraw", kUsage);
  datalib::start_program(blockdraw::run_block_drawings);
}
