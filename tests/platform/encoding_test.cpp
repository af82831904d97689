// The exact CP932 <-> UTF-8 conversion of names: what a path in a CP932 file becomes
// in the file system and back, and what it refuses instead of replacing.
#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// This file is compiled to CP932 like the programs: the UTF-8 forms are spelled as
// bytes. 報告 is U+5831 U+544A.
const std::string kReportCp932 = "報告";
const std::string kReportUtf8 = "\xE5\xA0\xB1\xE5\x91\x8A";

struct NameCase {
  const char* what;
  std::string from;
  std::optional<std::string> to;
};

TEST(Cp932Names, FromCp932GivesTheUtf8NameOrNoneForBytesThatAreNoText) {
  const NameCase cases[] = {
      {"ASCII path", "out/sub/JOB", "out/sub/JOB"},
      {"two-byte characters", kReportCp932 + "/HANDOFF", kReportUtf8 + "/HANDOFF"},
      {"half-width katakana", "\xB1", "\xEF\xBD\xB1"},  // ｱ
      {"lead byte at the end", "JOB\x82", std::nullopt},
      {"lead byte before a blank", "\x82 JOB", std::nullopt},
      {"byte that starts nothing", "A\xA0", std::nullopt},
      // A condition file saved in UTF-8: 告 is E5 91 8A, and 8A then "/" is no pair.
      {"UTF-8 text", kReportUtf8 + "/HANDOFF", std::nullopt},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(platform::cp932_to_utf8_exact(c.from), c.to) << c.what;
  }
}

TEST(Cp932Names, ToCp932GivesTheNameOrNoneForACharacterItCannotHold) {
  const NameCase cases[] = {
      {"two-byte characters", kReportUtf8 + "/HANDOFF", kReportCp932 + "/HANDOFF"},
      {"full-width tilde", "\xEF\xBD\x9E", "\x81\x60"},  // U+FF5E, read back as itself
      // U+301C shares 0x8160 with U+FF5E: read back, it would name the other folder.
      {"wave dash", "\xE3\x80\x9C", std::nullopt},
      {"letter outside CP932", "\xC3\xA4", std::nullopt},  // ä
      {"no UTF-8", "\xFF", std::nullopt},
      {"cut-off UTF-8", "\xE5\xA0", std::nullopt},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(platform::utf8_to_cp932_exact(c.from), c.to) << c.what;
  }
}

TEST(Cp932Names, TextForAMessageShowsBytesThatAreNoCharacterAsQuestionMarks) {
  EXPECT_EQ(platform::valid_cp932_text("JOB\x82"), "JOB?");
  EXPECT_EQ(platform::valid_cp932_text("A\xA0"
                                       "B"),
            "A?B");
  EXPECT_EQ(platform::valid_cp932_text(kReportCp932), kReportCp932);
}

}  // namespace
