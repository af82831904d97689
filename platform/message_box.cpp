// Modal message boxes on the console.
#include "platform/message_box.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/encoding.h"

namespace platform {
namespace {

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

}  // namespace

void message_box_ok(std::string_view caption, std::string_view text) { show(caption, text); }

bool message_box_yes_no(std::string_view caption, std::string_view text) {
  show(caption, text);
  std::fputs("[y/N] ", stderr);
  std::fflush(stderr);
  std::string answer;
  int c;
  while ((c = std::fgetc(stdin)) != EOF && c != '\n') answer.push_back(static_cast<char>(c));
  size_t first = answer.find_first_not_of(" \t\r");
  size_t last = answer.find_last_not_of(" \t\r");
  answer = first == std::string::npos ? std::string() : answer.substr(first, last - first + 1);
  for (char& ch : answer) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return answer == "y" || answer == "yes";
}

}  // namespace platform
