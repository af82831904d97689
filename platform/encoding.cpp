// Code page 932 <-> UTF-8 conversion through glibc iconv.
#include "platform/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>

namespace platform {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

struct ConverterCloser {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};

// Converts the text piece by piece through a buffer on the stack and hands every
// piece to emit. Nothing here allocates but iconv_open, whose failure hands the text
// over as it stands. An invalid or cut-off sequence is replaced by replacement, one
// byte at a time; without a replacement the conversion stops there and returns false.
template <typename Emit>
bool convert_into(std::string_view text, const char* to, const char* from,
                  std::optional<std::string_view> replacement, Emit emit) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    if (!replacement) return false;
    emit(text);
    return true;
  }
  // Closed also when emit throws (a string that finds no memory).
  const std::unique_ptr<void, ConverterCloser> converter(cd);
  // iconv only reads through its input pointer.
  char* src = const_cast<char*>(text.data());
  size_t src_left = text.size();
  char buffer[1024];
  while (src_left > 0) {
    char* dst = buffer;
    size_t dst_left = sizeof buffer;
    size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
    emit(std::string_view(buffer, static_cast<size_t>(dst - buffer)));
    if (rc == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      if (!replacement) return false;
      emit(*replacement);
      ++src;
      --src_left;
    }
  }
  return true;
}

std::string convert(std::string_view text, const char* to, const char* from,
                    std::string_view replacement) {
  std::string out;
  convert_into(text, to, from, replacement, [&out](std::string_view piece) { out += piece; });
  return out;
}

std::optional<std::string> convert_exactly(std::string_view text, const char* to,
                                           const char* from) {
  std::string out;
  if (!convert_into(text, to, from, std::nullopt,
                    [&out](std::string_view piece) { out += piece; })) {
    return std::nullopt;
  }
  return out;
}

// Whether the text converts whole, without a sequence the source encoding does not
// hold (also one cut off at the end); without a converter, unknown.
bool converts_whole(std::string_view text, const char* to, const char* from, bool unknown) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return unknown;
  iconv_close(cd);
  return convert_into(text, to, from, std::nullopt, [](std::string_view) {});
}

}  // namespace

// A text that cannot be told (no converter) is taken as it stands, as the messages
// are where they cannot be converted.
bool is_cp932_text(std::string_view text) { return converts_whole(text, "UTF-8", "CP932", true); }

bool is_utf8_text(std::string_view text) {
  return converts_whole(text, "UTF-32LE", "UTF-8", false);
}

std::string cp932_to_utf8(std::string_view text) {
  return convert(text, "UTF-8", "CP932", kReplacementCharacter);
}

std::string utf8_to_cp932(std::string_view text) { return convert(text, "CP932", "UTF-8", "?"); }

std::optional<std::string> cp932_to_utf8_exact(std::string_view text) {
  return convert_exactly(text, "UTF-8", "CP932");
}

std::optional<std::string> utf8_to_cp932_exact(std::string_view text) {
  std::optional<std::string> cp932 = convert_exactly(text, "CP932", "UTF-8");
  // Two characters may share one code (U+301C and U+FF5E both become 0x8160): the
  // name read back would be the other one.
  if (!cp932 || cp932_to_utf8_exact(*cp932) != text) return std::nullopt;
  return cp932;
}

std::string valid_cp932_text(std::string_view text) { return convert(text, "CP932", "CP932", "?"); }

void load_cp932_converter() {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
}

void write_cp932_as_utf8(std::FILE* out, std::string_view text) {
  convert_into(text, "UTF-8", "CP932", kReplacementCharacter,
               [out](std::string_view piece) { std::fwrite(piece.data(), 1, piece.size(), out); });
}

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
