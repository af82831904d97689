// Code page 932 <-> UTF-8 conversion for the console.
//
// Every text of the system is CP932 bytes (literals are compiled that way and the
// condition files are written that way); only the console speaks UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Bytes that are no valid CP932 come out as U+FFFD so that a message is never lost.
std::string cp932_to_utf8(std::string_view text);
std::string utf8_to_cp932(std::string_view text);

}  // namespace platform
