// Writing drawing files: head lines, commands and sheet frames.
#include "datalib/drawing_file.h"

#include <cstdarg>

#include "datalib/exit_flag.h"
#include "datalib/output_file.h"
#include "datalib/output_text.h"

namespace datalib {
namespace {

// The drawings are written one at a time, each from its creation to its close: the
// texts of commands are formatted for the drawing created last.
std::string drawing_being_written;

}  // namespace

// Records this name for format_text before anything is written, so a value failure in a command
// text names the drawing created last; a second drawing created before this one is closed takes
// that name over.
DrawingFile::DrawingFile(std::string name, platform::TextWriter out)
    : name_(std::move(name)), out_(std::move(out)) {
  drawing_being_written = name_;
  out_.write(name_);
  // The head lines come first, so each command the methods below print lands after the name and
  // the sheet line.
  out_.write("\n46  65\n");
}

void DrawingFile::close() { datalib::close_output_file(out_); }

void DrawingFile::line(int x1, int y1, int x2, int y2, int kind, int pen) {
  out_.print("L %4d %4d %4d %4d %1d %1d\n", x1, y1, x2, y2, kind, pen);
}

void DrawingFile::text(int x, int y, int h, int w, int angle, std::string_view text) {
  // The last field is always 2, and the text goes raw on the next line, where the rotation copies
  // it without parsing.
  out_.print("K %4d %4d %4d %4d %4d %1d\n", x, y, h, w, angle, 2);
  out_.write(text);
  out_.write("\n");
}

void DrawingFile::arrow(int x1, int y1, int x2, int y2, int l, int b, int pen) {
  out_.print("Y %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, x2, y2, l, b, pen);
}

void DrawingFile::arrow_unpadded_head(int x1, int y1, int x2, int y2, int l, int b, int pen) {
  // Only the head length and width lose their width of four, so short values print without leading
  // blanks.
  out_.print("Y %4d %4d %4d %4d %d %d %1d\n", x1, y1, x2, y2, l, b, pen);
}

void DrawingFile::circle(int x, int y, int r, int pen) {
  out_.print("A %4d %4d %4d %1d\n", x, y, r, pen);
}

void DrawingFile::sheet_frame(SheetFrame frame, std::string_view title) {
  // Corners of the outer frame; the four lines below run bottom, right, top and left in turn,
  // closing the rectangle at (100, 300).
  constexpr int kLeft = 100, kRight = 4000, kBottom = 300, kTop = 6200;
  constexpr int kFramePen = 3;
  line(kLeft, kBottom, kRight, kBottom, 0, kFramePen);
  line(kRight, kBottom, kRight, kTop, 0, kFramePen);
  line(kRight, kTop, kLeft, kTop, 0, kFramePen);
  line(kLeft, kTop, kLeft, kBottom, 0, kFramePen);
  switch (frame) {
    case SheetFrame::kLandscapeLargeTitle:
      // Both landscape frames cut off the strip x 100 ... 400 over the full height, and the title,
      // turned 90 degrees, stands inside it at x 325.
      line(400, kBottom, 400, kTop, 0, kFramePen);
      text(325, 6000, 150, 150, 90, title);
      break;
    case SheetFrame::kLandscapeSmallTitle:
      line(400, kBottom, 400, kTop, 0, kFramePen);
      text(310, 6000, 120, 120, 90, title);
      break;
    case SheetFrame::kPortrait:
      // The portrait strip is the band y 300 ... 600, and the title sits inside it at y 510.
      line(kLeft, 600, kRight, 600, 0, kFramePen);
      text(300, 510, 120, 120, 0, title);
      break;
    case SheetFrame::kPortraitDimension:
      line(kLeft, 500, kRight, 500, 0, kFramePen);
      text(300, 450, 100, 100, 0, title);
      break;
  }
}

std::string format_text(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  // The argument list is handed on whole and ended only after the text is formatted.
  std::string text = datalib::format_output_v(drawing_being_written, format, args);
  va_end(args);
  return text;
}

DrawingFile create_drawing_file(std::string_view name) {
  return DrawingFile(std::string(name), datalib::create_output_file(name));
}

}  // namespace datalib
