// Text-mode files: the one reader and the one writer of every file of the system.
//
// Files on disk end their lines in CR LF. Reading turns CR LF (or a bare LF) into one
// line feed before anything else sees it; writing turns every line feed into CR LF.
// Both sit on C stdio, so a file still open when the process ends through exit() is
// flushed and complete.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

inline constexpr size_t kLineBufferSize = 256;
using LineBuffer = std::array<char, kLineBufferSize>;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

class TextReader {
 public:
  TextReader() = default;
  explicit TextReader(FileHandle file) : file_(std::move(file)) {}

  bool is_open() const { return file_ != nullptr; }

  // Reads the next line as a 256-byte line buffer is filled: at most 255 bytes, up to
  // and including the line feed, then a string end; a longer line is left for the
  // following reads. Returns false when no byte was left; the buffer then holds an
  // empty string.
  bool read_line(LineBuffer& buffer) { return read_line(buffer.data(), buffer.size()); }
  // The same for a buffer of size bytes (at most size - 1 bytes are read).
  bool read_line(char* buffer, size_t size);

  // True once a read has met the end of the file: no line was left, or the line just
  // read had no line feed.
  bool at_end() const { return at_end_; }

 private:
  int get_byte();

  FileHandle file_;
  bool at_end_ = false;
};

class TextWriter {
 public:
  TextWriter() = default;
  explicit TextWriter(FileHandle file) : file_(std::move(file)) {}

  bool is_open() const { return file_ != nullptr; }
  void write(std::string_view text);
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void close() { file_.reset(); }

 private:
  FileHandle file_;
};

// The name under which an input file is found in the working directory: the exact
// name when it exists, else the first entry that matches it without regard to case,
// else the name itself. A directory never counts as the file.
std::string find_input_file(std::string_view name);

// The same search in another directory: the path of the file found there, directory
// joined with the name.
std::string find_input_file_in(std::string_view directory, std::string_view name);

// Opens an input file of the working directory (found by find_input_file); with no
// such file, or a directory in its place, the reader is not open.
TextReader open_text_for_reading(std::string_view name);
// Opens a file for reading under exactly this path.
TextReader open_text_file(std::string_view path);
// Creates (truncates) an output file under exactly this name.
TextWriter create_text_file(std::string_view name);
// Opens an output file for appending.
TextWriter append_text_file(std::string_view name);

}  // namespace platform
