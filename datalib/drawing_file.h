// Drawing files (.PZK): the one writer of the drawing commands of every drawing, for
// wallcalc's diagrams and the drawings of sectdraw and blockdraw alike.
//
// A drawing file holds its own name, the sheet line "46  65", then one command per
// line in whole drawing units: lines "L", texts "K" (the text on the line after),
// arrows "Y" and circles "A". Every drawing starts with one of the sheet frames
// below; the sheet frame spans x 100 ... 4000 and y 300 ... 6200. A drawing is closed
// with every write checked, by close() or at the end of its life: one that could not
// be written whole ends the run through the error path, naming the file.
#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace datalib {

// The frames of the sheets, with their title strip and the place of the title.
enum class SheetFrame {
  kLandscapeLargeTitle,  // title strip along x 100 ... 400, title 150 by 150 at 90 degrees
  kLandscapeSmallTitle,  // the same strip, title 120 by 120
  kPortrait,             // strip along y 300 ... 600, title 120 by 120 at 0 degrees
  kPortraitDimension,    // strip along y 300 ... 500, title 100 by 100
};

class DrawingFile {
 public:
  // Writes the two head lines: the name and the sheet line.
  DrawingFile(std::string name, platform::TextWriter out);
  DrawingFile(DrawingFile&&) = default;
  DrawingFile& operator=(DrawingFile&&) = default;
  ~DrawingFile() { close(); }

  const std::string& name() const { return name_; }

  // "L %4d %4d %4d %4d %1d %1d": kind 0, 1 or 3; pen 1, 2 or 3.
  void line(int x1, int y1, int x2, int y2, int kind, int pen);
  // "K %4d %4d %4d %4d %4d 2" and the text on the next line; size h by w.
  void text(int x, int y, int h, int w, int angle, std::string_view text);
  // "Y %4d %4d %4d %4d %4d %4d %1d": head length l, head width b.
  void arrow(int x1, int y1, int x2, int y2, int l, int b, int pen);
  // The dimension drawings write the head fields unpadded: "Y %4d %4d %4d %4d %d %d %1d".
  void arrow_unpadded_head(int x1, int y1, int x2, int y2, int l, int b, int pen);
  // "A %4d %4d %4d %1d".
  void circle(int x, int y, int r, int pen);

  // The four frame lines, the title strip and the title text.
  void sheet_frame(SheetFrame frame, std::string_view title);

  // Closing again does nothing.
  void close();

 private:
  std::string name_;
  platform::TextWriter out_;
};

// A text of a drawing command, printf-style, through the checked formatting of
// datalib/output_text.h: a value that is not a number ends the run naming the drawing
// created last.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Creates (truncates) the drawing under this name and writes its two head lines; a
// drawing that cannot be created ends the run through the error path, naming it.
DrawingFile create_drawing_file(std::string_view name);

}  // namespace datalib
