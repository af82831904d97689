// Text-mode reading and writing with CR LF line ends.
#include "platform/text_file.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <filesystem>
#include <vector>

namespace platform {

int TextReader::get_byte() {
  int c = std::fgetc(file_.get());
  if (c == EOF) {
    at_end_ = true;
    return EOF;
  }
  if (c == '\r') {
    int next = std::fgetc(file_.get());
    if (next == '\n') return '\n';
    if (next != EOF) std::ungetc(next, file_.get());
  }
  return c;
}

bool TextReader::read_line(char* buffer, size_t size) {
  size_t length = 0;
  if (file_) {
    while (length + 1 < size) {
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

void TextWriter::write(std::string_view text) {
  if (!file_) return;
  size_t start = 0;
  while (start < text.size()) {
    size_t lf = text.find('\n', start);
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    std::fwrite(text.data() + start, 1, end - start, file_.get());
    if (lf == std::string_view::npos) break;
    std::fwrite("\r\n", 1, 2, file_.get());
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

// A directory is no input file: fopen opens one here, and it reads as an empty file.
bool is_file_entry(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec);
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
  const std::string path = find_input_file(name);
  if (!is_file_entry(path)) return TextReader();
  return TextReader(FileHandle(std::fopen(path.c_str(), "rb")));
}

TextReader open_text_file(std::string_view path) {
  return TextReader(FileHandle(std::fopen(std::string(path).c_str(), "rb")));
}

TextWriter create_text_file(std::string_view name) {
  return TextWriter(FileHandle(std::fopen(std::string(name).c_str(), "wb")));
}

TextWriter append_text_file(std::string_view name) {
  return TextWriter(FileHandle(std::fopen(std::string(name).c_str(), "ab")));
}

}  // namespace platform
