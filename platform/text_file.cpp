// Text-mode reading and writing with CR LF line ends.
#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {

// The next byte of the file; EOF at its end and at a read that fails, which is kept.
int TextReader::next_byte() {
  const int c = std::fgetc(file_.get());
  if (c == EOF && std::ferror(file_.get()) != 0) read_failed_ = true;
  return c;
}

int TextReader::get_byte() {
  int c = next_byte();
  if (c == EOF) {
    at_end_ = true;
    return EOF;
  }
  if (c == '\r') {
    int next = next_byte();
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, file_.get());
    if (read_failed_) at_end_ = true;
  }
  return c;
}

bool TextReader::read_line(char* buffer, size_t size) {
  size_t length = 0;
  line_cut_ = false;
  if (file_) {
    for (;;) {
      if (length + 1 >= size) {
        line_cut_ = true;
        break;
      }
      int c = get_byte();
      if (c == EOF) break;
      buffer[length++] = static_cast<char>(c);
      if (c == '\n') break;
    }
  } else {
    at_end_ = true;
  }
  buffer[length] = '\0';
  return length > 0;
}

namespace {

std::string first_unreported_failure;

}  // namespace

const std::string& unreported_write_failure() { return first_unreported_failure; }

TextWriter::TextWriter(TextWriter&& other) noexcept
    : file_(std::move(other.file_)), name_(std::move(other.name_)), failed_(other.failed_) {
  other.failed_ = false;
}

TextWriter& TextWriter::operator=(TextWriter&& other) noexcept {
  if (this != &other) {
    TextWriter old(std::move(*this));  // closed, and a failure kept, as its life ends
    file_ = std::move(other.file_);
    name_ = std::move(other.name_);
    failed_ = other.failed_;
    other.failed_ = false;
  }
  return *this;
}

TextWriter::~TextWriter() {
  if (file_ && !close() && first_unreported_failure.empty()) first_unreported_failure = name_;
}

bool TextWriter::close() {
  if (!file_) return true;
  std::FILE* file = file_.release();
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  const bool whole = !failed_ && flushed && closed;
  failed_ = false;
  return whole;
}

void TextWriter::write(std::string_view text) {
  if (!file_ || failed_) return;
  auto put = [&](const char* bytes, size_t size) {
    if (!failed_ && std::fwrite(bytes, 1, size, file_.get()) != size) failed_ = true;
  };
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    put(text.data() + start, end - start);
    if (lf == std::string_view::npos) break;
    put("\r\n", 2);
    start = lf + 1;
  }
}

void TextWriter::print(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list copy;
  va_copy(copy, args);
  int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (size > 0) {
    std::vector<char> text(static_cast<size_t>(size) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    write(std::string_view(text.data(), static_cast<size_t>(size)));
  }
  va_end(args);
}

namespace {

// Only a regular file is an input file: a directory opens here and reads as an empty
// file, a FIFO holds the open until a writer comes, a device reads without end. An
// entry that cannot be examined (an I/O error, no permission) sets error; one that
// is not there, or a link that leads nowhere or round in a loop, is no file and does
// not.
bool is_file_entry(const std::filesystem::path& path, std::error_code& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec && status.type() != fs::file_type::not_found &&
      ec != std::errc::too_many_symbolic_link_levels) {
    error = ec;
  }
  return fs::is_regular_file(status);
}

// Opens the path with the flags, never waiting (a FIFO would hold a plain open), and
// keeps it only when what was opened is a regular file. An entry of another kind is
// not opened at all where a look at it shows it (opening a device may do something
// of its own); the type is taken again from the open file itself, so an entry that
// changes in between cannot slip through. The file is then handed to stdio in the
// given mode. When nothing is opened, refused tells a file that is there but could
// not be opened (no permission, no descriptor or memory left) from no file at all or
// an entry of another kind.
FileHandle open_regular_file(std::string_view path, int flags, const char* mode, bool& refused) {
  refused = false;
  const std::string name(path);
  struct stat entry {};
  if (::stat(name.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) return nullptr;
  const int fd = ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    refused = errno != ENOENT && errno != ENOTDIR && errno != ELOOP;
    return nullptr;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    refused = true;
  } else if (S_ISREG(status.st_mode)) {
    const int blocking = ::fcntl(fd, F_GETFL);
    if (blocking >= 0 && ::fcntl(fd, F_SETFL, blocking & ~O_NONBLOCK) == 0) {
      std::FILE* file = ::fdopen(fd, mode);
      if (file != nullptr) return FileHandle(file);
    }
    refused = true;
  }
  ::close(fd);
  return nullptr;
}

FileHandle open_regular_file(std::string_view path, int flags, const char* mode) {
  bool refused = false;
  return open_regular_file(path, flags, mode, refused);
}

}  // namespace

std::string find_input_file(std::string_view name, std::error_code& error) {
  return find_input_file_in(".", name, error);
}

std::string find_input_file_in(std::string_view directory, std::string_view name,
                               std::error_code& error) {
  namespace fs = std::filesystem;
  error.clear();
  std::string wanted(name);
  // The working directory's own files keep the bare name.
  auto in_directory = [&](const std::string& file) {
    return directory == "." ? file : (fs::path(directory) / file).string();
  };
  if (is_file_entry(in_directory(wanted), error) || error) return in_directory(wanted);
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  std::string key = lower(wanted);
  std::vector<std::string> matches;
  // Every step of the listing is checked: an iterator that fails to advance ends it
  // with the error set, where a range for would throw.
  std::error_code ec;
  for (fs::directory_iterator entry(fs::path(directory), ec);
       !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
    std::string entry_name = entry->path().filename().string();
    if (lower(entry_name) == key && is_file_entry(entry->path(), ec)) matches.push_back(entry_name);
  }
  if (ec) {
    error = ec;
    return in_directory(wanted);
  }
  if (matches.empty()) return in_directory(wanted);
  std::sort(matches.begin(), matches.end());
  return in_directory(matches.front());
}

TextReader open_text_for_reading(std::string_view name) {
  std::error_code error;
  const std::string path = find_input_file(name, error);
  if (error) return TextReader(nullptr, true);
  return open_text_file(path);
}

TextReader open_text_file(std::string_view path) {
  bool refused = false;
  FileHandle file = open_regular_file(path, O_RDONLY, "rb", refused);
  return TextReader(std::move(file), refused);
}

// A FIFO or a device under the name is opened without waiting (O_TRUNC does nothing
// to it) and refused before anything is written.
TextWriter create_text_file(std::string_view name) {
  return TextWriter(open_regular_file(name, O_WRONLY | O_CREAT | O_TRUNC, "wb"), std::string(name));
}

TextWriter append_text_file(std::string_view name) {
  return TextWriter(open_regular_file(name, O_WRONLY | O_CREAT | O_APPEND, "ab"),
                    std::string(name));
}

namespace {

// Writes the bytes whole, through interruptions and short writes.
bool write_all(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// The text with every line feed written as CR LF, then flushed to the disk and closed.
bool write_text_and_close(int fd, std::string_view text) {
  bool whole = true;
  size_t start = 0;
  while (whole && start < text.size()) {
    const size_t lf = text.find('\n', start);
    const size_t end = lf == std::string_view::npos ? text.size() : lf;
    whole = write_all(fd, text.data() + start, end - start);
    if (lf == std::string_view::npos) break;
    whole = whole && write_all(fd, "\r\n", 2);
    start = lf + 1;
  }
  const bool synced = whole && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  return synced && closed;
}

// Whether the name may be replaced: nothing stands under it, or a regular file the
// program may open for writing (opened and closed again, nothing changed).
bool may_replace(const char* name) {
  struct stat entry {};
  if (::stat(name, &entry) != 0) return errno == ENOENT;
  if (!S_ISREG(entry.st_mode)) return false;
  const int fd = ::open(name, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The rename into the directory, flushed to the disk. A directory that the program
// may not read cannot be opened to be flushed, and a file system that cannot flush a
// directory (EINVAL) cannot flush it either: both keep the rename as the file system
// keeps it.
bool flush_working_directory() {
  const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno == EACCES;
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  return ::close(fd) == 0 && synced;
}

}  // namespace

Replacement replace_text_file(const char* name, const char* work_name, std::string_view text) {
  if (!may_replace(name)) return Replacement::kCannotCreate;
  // The work file is made anew, so nothing that stands under its name is written
  // through (a link).
  ::unlink(work_name);
  const int work = ::open(work_name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (work < 0) {
    // Only a directory that takes no new file from this program is a reason to write
    // in place; any other failure (a full disk) would meet the file cut.
    if (errno != EACCES && errno != EPERM) return Replacement::kCannotCreate;
    const int in_place = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (in_place < 0) return Replacement::kCannotCreate;
    return write_text_and_close(in_place, text) ? Replacement::kReplaced : Replacement::kCutInPlace;
  }
  if (!write_text_and_close(work, text)) {
    ::unlink(work_name);
    return Replacement::kCannotWrite;
  }
  if (::rename(work_name, name) != 0) {
    ::unlink(work_name);
    return Replacement::kCannotCreate;
  }
  return flush_working_directory() ? Replacement::kReplaced : Replacement::kCannotWrite;
}

TextWriter create_new_text_file(std::string_view path) {
  std::string name = std::string(path) + ".XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return TextWriter();
  // mkstemp gives the owner alone access; a new file gets what the umask leaves.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  std::FILE* file = ::fchmod(fd, 0666 & ~mask) == 0 ? ::fdopen(fd, "wb") : nullptr;
  if (file == nullptr) {
    ::close(fd);
    ::unlink(name.c_str());
    return TextWriter();
  }
  return TextWriter(FileHandle(file), std::move(name));
}

}  // namespace platform
