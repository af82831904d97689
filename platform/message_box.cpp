// Modal message boxes on the console.
#include "platform/message_box.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "platform/encoding.h"

namespace platform {
namespace {

// The longest answer line taken: "yes" with some blanks around it and the CR of a
// CR LF line end. A longer line is No, and no more of it is read.
constexpr size_t kLongestAnswer = 32;

// The line "caption: text" in UTF-8, written piece by piece so that no memory is
// needed: this is also the message of a run out of memory. The line is one C string:
// nothing is written from a NUL byte on. A console that cannot take the text (its
// reader has gone) drops it: a message is never a reason for the run to end
// otherwise than it would.
void show(std::string_view caption, std::string_view text) {
  for (std::string_view part : {caption, std::string_view(": "), text, std::string_view("\n")}) {
    const size_t nul = part.find('\0');
    write_cp932_as_utf8(stderr, part.substr(0, nul));
    if (nul != std::string_view::npos) break;
  }
  std::fflush(stderr);
}

bool is_answer_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

void message_box_ok(std::string_view caption, std::string_view text) { show(caption, text); }

bool message_box_yes_no(std::string_view caption, std::string_view text) {
  show(caption, text);
  std::fputs("[y/N] ", stderr);
  std::fflush(stderr);
  std::array<char, kLongestAnswer> answer{};
  size_t length = 0;
  int c;
  while ((c = std::fgetc(stdin)) != EOF && c != '\n') {
    if (length == answer.size()) return false;
    answer[length++] = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  std::string_view line(answer.data(), length);
  while (!line.empty() && is_answer_blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && is_answer_blank(line.back())) line.remove_suffix(1);
  return line == "y" || line == "yes";
}

}  // namespace platform
