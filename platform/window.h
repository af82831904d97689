// The captioned top-level window of a calculation program.
//
// A shown window writes each non-blank text line drawn into it to standard output
// (UTF-8); a window that is never shown draws nothing.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct Window {
  std::string class_name;
  std::string title;
  int width = 0;
  int height = 0;
  bool shown = false;
};

Window create_window(std::string_view class_name, std::string_view title, int width, int height);
void show_window(Window& window);
// Draws one line of text (CP932) with its top left corner at pixel (x, y).
void draw_text_line(const Window& window, int x, int y, std::string_view text);

}  // namespace platform
