// A library that the tests preload into a program (LD_PRELOAD) to make its files fail
// as a bad disk or a full descriptor table would, with the kernel's own errors.
//
// QUAYWALL_FAILING_READ names a file (without its directory): every open of a file of
// that name for reading opens /proc/self/mem instead, the process's own memory, a
// regular file that opens but whose read at its start fails with EIO. The program
// sees a file that is there, opens and then cannot be read.
//
// QUAYWALL_NO_DESCRIPTOR_LEFT set: before main, the limit of open files is lowered to
// the descriptors already open, so every open of the program fails with EMFILE.
// (The conversions of the messages, which open files of the C library, are opened
// before that.)
#include <dlfcn.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kMemoryFile = "/proc/self/mem";

// The path to open in place of path: the memory file for a read of the failing file.
const char* opened_path(const char* path, bool for_reading) {
  const char* failing = std::getenv("QUAYWALL_FAILING_READ");
  if (!for_reading || failing == nullptr || path == nullptr) return path;
  const char* slash = std::strrchr(path, '/');
  const char* name = slash == nullptr ? path : slash + 1;
  return std::strcmp(name, failing) == 0 ? kMemoryFile : path;
}

mode_t mode_argument(int flags, va_list arguments) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

bool reads_only(int flags) { return (flags & O_ACCMODE) == O_RDONLY; }

bool reads_only(const char* mode) { return mode[0] == 'r' && std::strchr(mode, '+') == nullptr; }

// With QUAYWALL_NO_DESCRIPTOR_LEFT the limit of open files falls to the descriptors
// open now. The conversions of the messages are opened first and kept, so that their
// modules stay loaded and the messages that name the files can still be read.
__attribute__((constructor)) void take_every_descriptor() {
  if (std::getenv("QUAYWALL_NO_DESCRIPTOR_LEFT") == nullptr) return;
  if (iconv_open("UTF-8", "CP932") == reinterpret_cast<iconv_t>(-1) ||
      iconv_open("CP932", "UTF-8") == reinterpret_cast<iconv_t>(-1)) {
    std::abort();
  }
  rlimit limit{};
  const int lowest_free = dup(0);
  if (lowest_free < 0 || getrlimit(RLIMIT_NOFILE, &limit) != 0) std::abort();
  close(lowest_free);
  limit.rlim_cur = static_cast<rlim_t>(lowest_free);
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0) std::abort();
}

// The open or fopen that the program would have called, by its symbol.
int open_next(const char* symbol, const char* path, int flags, va_list arguments) {
  using Open = int (*)(const char*, int, ...);
  const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, symbol));
  return next(opened_path(path, reads_only(flags)), flags, mode_argument(flags, arguments));
}

FILE* fopen_next(const char* symbol, const char* path, const char* mode) {
  using Fopen = FILE* (*)(const char*, const char*);
  const auto next = reinterpret_cast<Fopen>(dlsym(RTLD_NEXT, symbol));
  return next(opened_path(path, reads_only(mode)), mode);
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int fd = open_next("open", path, flags, arguments);
  va_end(arguments);
  return fd;
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int fd = open_next("open64", path, flags, arguments);
  va_end(arguments);
  return fd;
}

FILE* fopen(const char* path, const char* mode) { return fopen_next("fopen", path, mode); }

FILE* fopen64(const char* path, const char* mode) { return fopen_next("fopen64", path, mode); }

}  // extern "C"
