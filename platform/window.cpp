// The progress window on the console: drawn rows become output lines.
#include "platform/window.h"

#include <cstdio>

#include "platform/encoding.h"

namespace platform {

Window create_window(std::string_view class_name, std::string_view title, int width, int height) {
  return Window{std::string(class_name), std::string(title), width, height, false};
}

void show_window(Window& window) { window.shown = true; }

void draw_text_line(const Window& window, int /*x*/, int /*y*/, std::string_view text) {
  if (!window.shown) return;
  if (text.find_first_not_of(' ') == std::string_view::npos) return;
  std::string line = cp932_to_utf8(text) + "\n";
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
}

}  // namespace platform
