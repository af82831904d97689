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
// file, a FIFO holds the open until a writer comes, a device reads without end.
bool is_file_entry(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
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

std::string find_input_file(std::string_view name) { return find_input_file_in(".", name); }

std::string find_input_file_in(std::string_view directory, std::string_view name) {
  namespace fs = std::filesystem;
  std::string wanted(name);
  // The working directory's own files keep the bare name.
  auto in_directory = [&](const std::string& file) {
    return directory == "." ? file : (fs::path(directory) / file).string();
  };
  std::error_code ec;
  if (is_file_entry(in_directory(wanted))) return in_directory(wanted);
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  std::string key = lower(wanted);
  std::vector<std::string> matches;
  for (const auto& entry : fs::directory_iterator(fs::path(directory), ec)) {
    std::string entry_name = entry.path().filename().string();
    if (lower(entry_name) == key && is_file_entry(entry.path())) matches.push_back(entry_name);
  }
  if (matches.empty()) return in_directory(wanted);
  std::sort(matches.begin(), matches.end());
  return in_directory(matches.front());
}

TextReader open_text_for_reading(std::string_view name) {
  return open_text_file(find_input_file(name));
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
