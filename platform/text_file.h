// Text-mode files: the one reader and the one writer of every file of the system.
//
// Files on disk end their lines in CR LF. Reading turns CR LF (or a bare LF) into one
// line feed before anything else sees it; writing turns every line feed into CR LF.
// Both sit on C stdio, so a file still open when the process ends through exit() is
// flushed and complete.
//
// Only regular files are read or written: a FIFO, a device or a socket under a file's
// name counts as no file (a FIFO would hold the open until another process came, a
// device would read without end), and neither open ever waits. A reader tells such a
// missing file from one that is there and cannot be opened (no permission, no
// descriptor left), and notices a read that fails (an I/O error) as well as the end.
//
// A writer notices every failed write (a full disk, an I/O error) and keeps the
// failure; close() reports whether the file was written whole, its buffered rest and
// the close included, since stdio often meets a full disk only there. This layer ends
// no run: the callers above take the error path of the file. A writer that was not
// closed by its caller is closed at the end of its life, and a failure found then is
// kept as unreported_write_failure() for the end of the program to see.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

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
  explicit TextReader(FileHandle file, bool open_refused = false)
      : file_(std::move(file)), open_refused_(open_refused) {}

  bool is_open() const { return file_ != nullptr; }
  // True when the reader is not open because the file is there but could not be
  // opened (no permission, no descriptor left): unlike a file that is not there, this
  // is no file to do without.
  bool open_refused() const { return open_refused_; }

  // Reads the next line as a 256-byte line buffer is filled: at most 255 bytes, up to
  // and including the line feed, then a string end; a longer line is left for the
  // following reads. Returns false when no byte was left; the buffer then holds an
  // empty string.
  bool read_line(LineBuffer& buffer) { return read_line(buffer.data(), buffer.size()); }
  // The same for a buffer of size bytes (at most size - 1 bytes are read).
  bool read_line(char* buffer, size_t size);

  // True once a read has met the end of the file: no line was left, or the line just
  // read had no line feed. A read that fails ends the file too.
  bool at_end() const { return at_end_; }
  // True when the read just made filled the buffer before it met a line feed or the
  // end of the file: the next read may go on with the rest of the same line.
  bool line_cut() const { return line_cut_; }
  // True once a read has failed (an I/O error): what was read up to it is not the
  // whole file.
  bool read_failed() const { return read_failed_; }

 private:
  int get_byte();
  int next_byte();

  FileHandle file_;
  bool open_refused_ = false;
  bool at_end_ = false;
  bool line_cut_ = false;
  bool read_failed_ = false;
};

class TextWriter {
 public:
  TextWriter() = default;
  TextWriter(FileHandle file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}
  TextWriter(TextWriter&& other) noexcept;
  TextWriter& operator=(TextWriter&& other) noexcept;
  ~TextWriter();

  bool is_open() const { return file_ != nullptr; }
  // The name the file was created under.
  const std::string& name() const { return name_; }
  void write(std::string_view text);
  void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // True once a write has failed; the file then takes no further writes.
  bool failed() const { return failed_; }
  // Flushes and closes the file. False when it was not written whole: a write, the
  // flush of its buffer or the close failed. A writer that is not open has nothing
  // left to write and returns true.
  [[nodiscard]] bool close();

 private:
  FileHandle file_;
  std::string name_;
  bool failed_ = false;
};

// The name of the first file whose write failed without anyone asking (a writer
// closed only at the end of its life); empty while there is none.
const std::string& unreported_write_failure();

// The name under which an input file is found in the working directory: the exact
// name when it exists, else the first entry that matches it without regard to case,
// else the name itself. Only a regular file (or a link to one) counts as the file.
// Where the exact name is not there, the directory is listed; a listing that fails
// (a directory that may be entered but not read, a read of it that fails, an entry
// that matches but cannot be examined) cannot tell that the file is not there: error
// is then set, and the name itself is returned.
std::string find_input_file(std::string_view name, std::error_code& error);

// The same search in another directory: the path of the file found there, directory
// joined with the name.
std::string find_input_file_in(std::string_view directory, std::string_view name,
                               std::error_code& error);

// Opens an input file of the working directory (found by find_input_file); with no
// such file, or anything but a regular file in its place, the reader is not open. A
// file that is there but cannot be opened leaves it not open and open_refused, and so
// does a lookup that could not list the directory.
TextReader open_text_for_reading(std::string_view name);
// Opens a file for reading under exactly this path; the same rule.
TextReader open_text_file(std::string_view path);
// Creates (truncates) an output file under exactly this name. Where something other
// than a regular file stands under the name, the writer is not open.
TextWriter create_text_file(std::string_view name);
// Opens an output file for appending (created when missing); the same rule.
TextWriter append_text_file(std::string_view name);
// How replace_text_file went.
enum class Replacement {
  kReplaced,
  kCannotCreate,  // nothing could be put under the name: the file stays as it was
  kCannotWrite,   // the new text could not be written whole: the file stays as it was
  kCutInPlace,    // rewritten in place and not written whole: the file holds a part
};

// Replaces the whole text of a file of the working directory so that, at every
// moment, the name holds either the old text or the new one, whole, also after a kill
// or a power cut: the text (line feeds as CR LF) is written to the work file beside it
// (a work file left by an earlier run is replaced), flushed to the disk and renamed
// over the name, and the rename flushed to the disk in turn. Where no work file may be
// made (a directory the program may not write), the file is rewritten in place, as a
// text file is, and may then be left in part. Only a regular file that the program may write, or no
// file, stands to be replaced: a read-only file, a directory or an entry of another kind under the
// name is left alone (kCannotCreate). Nothing here takes memory from the heap.
Replacement replace_text_file(const char* name, const char* work_name, std::string_view text);

// Creates a new file beside the path, under a name that no other file holds (the path
// and six more characters; the writer's name()), with the permissions of any new
// file: a file written whole there and then renamed over the path replaces the old
// one at once, never leaving it in part.
TextWriter create_new_text_file(std::string_view path);

}  // namespace platform
