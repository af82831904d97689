// Code page 932 <-> UTF-8 conversion through glibc iconv.
#include "platform/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

std::string convert(std::string_view text, const char* to, const char* from,
                    std::string_view replacement) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string out;
  std::string in(text);
  char* src = in.data();
  size_t src_left = in.size();
  char buffer[1024];
  while (src_left > 0) {
    char* dst = buffer;
    size_t dst_left = sizeof buffer;
    size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (rc == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // An invalid or cut-off sequence: replace one byte and go on.
      out.append(replacement);
      ++src;
      --src_left;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string cp932_to_utf8(std::string_view text) {
  return convert(text, "UTF-8", "CP932", "\xEF\xBF\xBD");
}

std::string utf8_to_cp932(std::string_view text) { return convert(text, "CP932", "UTF-8", "?"); }

bool is_cp932_lead_byte(char byte) {
  const auto c = static_cast<unsigned char>(byte);
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

std::string cut_whole_characters(std::string_view text, size_t bytes) {
  const size_t limit = std::min(bytes, text.size());
  size_t end = 0;
  while (end < limit) {
    const size_t width = is_cp932_lead_byte(text[end]) ? 2 : 1;
    if (end + width > limit) break;
    end += width;
  }
  return std::string(text.substr(0, end));
}

}  // namespace platform
