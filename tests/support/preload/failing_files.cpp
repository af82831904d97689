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
//
// QUAYWALL_FAILING_DIRECTORY_READ=N: in every listing of a directory, read N (1 the
// first) fails with EIO, as a bad disk fails it.
//
// QUAYWALL_GONE_AFTER_OPEN names a file (without its directory): it is there for its
// first open only; every later open finds no such file (ENOENT), as if it had been
// removed in between.
//
// QUAYWALL_FAILING_LSTAT names a file (without its directory): every lstat of it fails
// with EIO, so the entry cannot be examined.
//
// QUAYWALL_STOP_AT_STEP=N with QUAYWALL_STOP_SIGNAL=S: the steps of the program that
// change the directory (every open that may write or create, every remove, unlink and
// rename) are counted, and just before step N the program sends itself signal S, as a
// host or a user would stop it at that point of the run.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <iconv.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kMemoryFile = "/proc/self/mem";

mode_t mode_argument(int flags, va_list arguments) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

bool reads_only(int flags) { return (flags & O_ACCMODE) == O_RDONLY; }

bool reads_only(const char* mode) { return mode[0] == 'r' && std::strchr(mode, '+') == nullptr; }

int environment_number(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? 0 : std::atoi(value);
}

// A step that changes the directory: the one of QUAYWALL_STOP_AT_STEP is not taken,
// the program is stopped by its signal first.
void count_step() {
  static int steps = 0;
  const int stop_at = environment_number("QUAYWALL_STOP_AT_STEP");
  if (stop_at <= 0 || ++steps != stop_at) return;
  kill(getpid(), environment_number("QUAYWALL_STOP_SIGNAL"));
}

bool is_failing_name(const char* path, const char* variable) {
  const char* failing = std::getenv(variable);
  if (failing == nullptr || path == nullptr) return false;
  const char* slash = std::strrchr(path, '/');
  return std::strcmp(slash == nullptr ? path : slash + 1, failing) == 0;
}

// The reads of each open directory listing, counted by its stream. A program lists
// a few directories at a time at most.
struct Listing {
  DIR* stream = nullptr;
  int reads = 0;
};
std::array<Listing, 16> listings;

// Whether this read of the listing is the one that fails.
bool read_fails(DIR* stream) {
  const int failing = environment_number("QUAYWALL_FAILING_DIRECTORY_READ");
  if (failing <= 0) return false;
  Listing* listing = nullptr;
  for (Listing& l : listings) {
    if (l.stream == stream) listing = &l;
  }
  if (listing == nullptr) {
    for (Listing& l : listings) {
      if (l.stream == nullptr && listing == nullptr) listing = &l;
    }
    if (listing == nullptr) std::abort();
    *listing = Listing{stream, 0};
  }
  return ++listing->reads == failing;
}

void forget_listing(DIR* stream) {
  for (Listing& l : listings) {
    if (l.stream == stream) l = Listing{};
  }
}

template <class Function>
Function next_function(const char* symbol) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

// The path to open in place of path: the memory file for a read of the failing file.
const char* opened_path(const char* path, bool for_reading) {
  return for_reading && is_failing_name(path, "QUAYWALL_FAILING_READ") ? kMemoryFile : path;
}

// True for every open of the file of QUAYWALL_GONE_AFTER_OPEN after its first.
bool is_gone(const char* path) {
  static int opens = 0;
  return is_failing_name(path, "QUAYWALL_GONE_AFTER_OPEN") && ++opens > 1;
}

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
  if (!reads_only(flags) || (flags & O_CREAT) != 0) count_step();
  if (is_gone(path)) {
    errno = ENOENT;
    return -1;
  }
  using Open = int (*)(const char*, int, ...);
  const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, symbol));
  return next(opened_path(path, reads_only(flags)), flags, mode_argument(flags, arguments));
}

FILE* fopen_next(const char* symbol, const char* path, const char* mode) {
  if (!reads_only(mode)) count_step();
  if (is_gone(path)) {
    errno = ENOENT;
    return nullptr;
  }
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

int remove(const char* path) {
  count_step();
  return next_function<int (*)(const char*)>("remove")(path);
}

int unlink(const char* path) {
  count_step();
  return next_function<int (*)(const char*)>("unlink")(path);
}

int rename(const char* from, const char* to) {
  count_step();
  return next_function<int (*)(const char*, const char*)>("rename")(from, to);
}

struct dirent* readdir(DIR* stream) {
  if (read_fails(stream)) {
    errno = EIO;
    return nullptr;
  }
  return next_function<struct dirent* (*)(DIR*)>("readdir")(stream);
}

struct dirent64* readdir64(DIR* stream) {
  if (read_fails(stream)) {
    errno = EIO;
    return nullptr;
  }
  return next_function<struct dirent64* (*)(DIR*)>("readdir64")(stream);
}

int closedir(DIR* stream) {
  forget_listing(stream);
  return next_function<int (*)(DIR*)>("closedir")(stream);
}

int lstat(const char* path, struct stat* status) {
  if (is_failing_name(path, "QUAYWALL_FAILING_LSTAT")) {
    errno = EIO;
    return -1;
  }
  return next_function<int (*)(const char*, struct stat*)>("lstat")(path, status);
}

int lstat64(const char* path, struct stat64* status) {
  if (is_failing_name(path, "QUAYWALL_FAILING_LSTAT")) {
    errno = EIO;
    return -1;
  }
  return next_function<int (*)(const char*, struct stat64*)>("lstat64")(path, status);
}

}  // extern "C"
