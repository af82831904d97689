// The ends of a calculation program: the exit flag file mode.flg and the error path.
#pragma once

#include <new>
#include <stdexcept>
#include <string_view>

namespace datalib {

// Readies the ends of the run: every batch program does this before anything else of
// its own, its initializers included (some of its tables allocate).
// - A write past the file size limit fails (EFBIG) and takes the error path of its
//   file, where SIGXFSZ would end the process with nothing said and no flag.
// - Standard output or error whose reader has gone takes no more text (EPIPE): the
//   message or progress line is dropped and the run ends as it would have, where
//   SIGPIPE would end it before its flag.
// - An allocation that fails anywhere ends the run through the error path,
//   "メモリーが確保できません" (or the message of the allocate_or_fail around it);
//   some memory is held back from the start and given back then, so that the error
//   path finds what it needs.
// The signals with which the host ends a run (SIGTERM, SIGKILL) keep their default,
// so the exit status shows them.
void prepare_run_ends();

// The message of a failed allocation from now on; returns the one before.
std::string_view set_allocation_failure_message(std::string_view text);

// Runs allocate(); an allocation that fails in it (no memory, or more elements than a
// container can count) ends the run with the message given, which must stay alive
// until allocate_or_fail returns.
template <typename Allocate>
void allocate_or_fail(std::string_view failure_message, Allocate allocate);

// Sets mode.flg to "-1" ("-1" and CR LF): the run has begun and has not ended
// normally. Every batch program does this first, before it removes or writes any of
// its output, so that from here on the flag says "-1" until the normal end replaces it
// by "0": a run stopped by a signal (also SIGKILL) or a power cut, or ended by an
// error or a No, leaves "-1", never an earlier run's "0". A flag that cannot be set
// ends the run at once, as exit_with_flag says.
void mark_run_unfinished();

// Ends the process with the flag of the code: "0" (and CR LF) and exit code 0 for
// code 0, "-1" and exit code 1 for any other code. Each flag replaces mode.flg whole
// (a new file renamed over it, flushed to the disk), so the flag is never empty or
// cut. Open output files are flushed on the way out.
// A flag file that cannot be set is reported on standard error and ends the process
// with exit code 1, whatever the code: the host must never read a flag left by an
// earlier run as this run's, so a flag file that cannot be replaced (an earlier run's,
// read-only) or not written whole is removed where it can be; the "-1" this run set at
// its start stays.
// Code 0 with an output file whose write failed unseen
// (platform::unreported_write_failure) takes the error path of that file instead.
[[noreturn]] void exit_with_flag(int code);

// The one path of every fatal condition: a message box with caption "error" and the
// text (CP932), then the flag "-1" and exit code 1.
//
// Since every fault ends the run here, no step of a program returns one to its caller:
// the int that the steps and stages of every program return is 0, and their comments
// name a return value only where it may be another (-1: nothing to do, nothing written)
// for a caller to act on.
[[noreturn]] void fail_with_error(std::string_view text);

// The error path for an output file that cannot be created or written:
// "出力ファイル (<name>) が作成できません。".
[[noreturn]] void fail_on_output_file(std::string_view name);

// The error path for an output file that was created but could not be written whole:
// "出力ファイル (<name>) に書き込めません。".
[[noreturn]] void fail_on_output_write(std::string_view name);

// The end of a run whose warning was answered No: the run has not done its work, so
// it ends as an error does, without a message of its own (the question is the last
// thing said): mode.flg "-1", exit code 1.
[[noreturn]] void end_run_answered_no();

template <typename Allocate>
void allocate_or_fail(std::string_view failure_message, Allocate allocate) {
  const std::string_view outer = set_allocation_failure_message(failure_message);
  try {
    allocate();
  } catch (const std::bad_alloc&) {
    fail_with_error(failure_message);
  } catch (const std::length_error&) {
    fail_with_error(failure_message);
  }
  set_allocation_failure_message(outer);
}

}  // namespace datalib
