// The ends of a calculation program: the exit flag file mode.flg and the error path.
#pragma once

#include <string_view>

namespace datalib {

// Writes the code ("%d\n", text mode) to mode.flg and ends the process: exit code 0
// for code 0, 1 for any other code. Open output files are flushed on the way out.
// A flag file that cannot be created or written is reported on standard error and
// ends the process with exit code 1, whatever the code: the host must never read a
// flag left by an earlier run as this run's; a flag not written whole is removed.
// Code 0 with an output file whose write failed unseen
// (platform::unreported_write_failure) takes the error path of that file instead.
[[noreturn]] void exit_with_flag(int code);

// The one path of every fatal condition: a message box with caption "error" and the
// text (CP932), then the flag "-1" and exit code 1.
[[noreturn]] void fail_with_error(std::string_view text);

// The error path for an output file that cannot be created or written:
// "出力ファイル (<name>) が作成できません。".
[[noreturn]] void fail_on_output_file(std::string_view name);

// The error path for an output file that was created but could not be written whole:
// "出力ファイル (<name>) に書き込めません。".
[[noreturn]] void fail_on_output_write(std::string_view name);

// The end of a run whose warning was answered No: the user chose to stop, which is
// not an error, so mode.flg is left as it is. Exit code 1; open files are flushed.
[[noreturn]] void exit_without_flag();

}  // namespace datalib
