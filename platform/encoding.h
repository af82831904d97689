// Code page 932 <-> UTF-8 conversion for the console and the file system's names.
//
// Every text of the system is CP932 bytes (literals are compiled that way and the
// condition files are written that way); only the console and the names of the file
// system speak UTF-8, so a path that a CP932 file holds is converted on its way to
// and from the file system.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Bytes that are no valid CP932 come out as U+FFFD so that a message is never lost.
std::string cp932_to_utf8(std::string_view text);
std::string utf8_to_cp932(std::string_view text);
// The same for a name that a CP932 file holds (a path read from or written into one):
// nothing is replaced, so text that is no valid CP932 (or no valid UTF-8), or a
// character that CP932 cannot hold, gives no name at all. A character that CP932
// holds only under the code of another one (it would be read back as that one)
// counts as one it cannot hold.
std::optional<std::string> cp932_to_utf8_exact(std::string_view text);
std::optional<std::string> utf8_to_cp932_exact(std::string_view text);
// The text with every byte that is no part of a valid CP932 character replaced by
// "?": text read from a file that is shown inside a message, where a lone lead byte
// would take the character after it as its second byte.
std::string valid_cp932_text(std::string_view text);
// Writes the text to the stream as cp932_to_utf8 gives it, piece by piece through a
// buffer of its own: the messages of a run out of memory are written this way (as
// they stand where not even the converter can be had). A failed write is not
// reported.
void write_cp932_as_utf8(std::FILE* out, std::string_view text);
// Loads the tables of the CP932 converter, which stay loaded once the process has
// had them: a program does this at its start, so that its messages are still
// converted when it runs out of memory later.
void load_cp932_converter();

// True when every byte of the text belongs to a CP932 character the code page
// assigns: a lead byte without its second byte, a byte no character starts with
// (0x80, 0xA0, 0xFD-0xFF) or an unassigned code is not CP932 text. Without the
// converter's tables (which the programs load at their start) every text counts.
bool is_cp932_text(std::string_view text);
// True when the text is well-formed UTF-8.
bool is_utf8_text(std::string_view text);

// True for a byte that starts a two-byte CP932 character (0x81-0x9F, 0xE0-0xFC); the
// byte after it may be any of 0x40-0xFC, ASCII letters included.
bool is_cp932_lead_byte(char byte);

// The text cut to at most bytes bytes at a character boundary: a two-byte character
// that would not fit whole is left out with all after it (so is a lead byte without
// its second byte at the end of the text). A lone lead byte would take the character
// printed after it as its second byte.
std::string cut_whole_characters(std::string_view text, size_t bytes);

}  // namespace platform
