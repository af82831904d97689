// Modal message boxes on the console.
#include "platform/message_box.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "platform/encoding.h"

namespace platform {
namespace {

void show(std::string_view caption, std::string_view text) {
  std::string line = cp932_to_utf8(caption) + ": " + cp932_to_utf8(text) + "\n";
  std::fputs(line.c_str(), stderr);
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
