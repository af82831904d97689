// The report document and generated page writer: byte-exact CP932 with CR LF.
//
// The expected bytes are written out by hand from the document format: titles padded
// with U+3000 (CP932 81 40), the header of six numbers of width 4, directives with
// their operand in column 5 and drawings in column 21.
#include "wallcalc/run/report_document.h"

#include <gtest/gtest.h>

#include <string>

#include "datalib/design_data.h"
#include "tests/support/test_support.h"
#include "wallcalc/driver/run_records.h"
#include "wallcalc/run/run_state.h"

namespace {

using testing_support::read_bytes;
using wallcalc::run;

// Resets the run records first, so the titles, case indices and tide names set after it are what
// each test sees. trough_case picks the tide name: 0 gives H.W.L and 2 gives 任意潮位.
void set_case(int load_case, int trough_phase, int trough_case) {
  wallcalc::reset_run_records();
  run.case_titles = {"〈常  時〉", "〈地震時〉"};
  run.load_case = load_case;
  run.trough_phase = trough_phase;
  run.trough_case = trough_case;
  datalib::design.wave.tide_name = {"H.W.L", "L.W.L", "任意潮位", ""};
}

// One title case holds the chapter name, the load case and trough indices handed to set_case, and
// the full line expected back. PrintTo makes name the test's label.
struct TitleCase {
  const char* name;
  const char* chapter;
  int load_case, trough_phase, trough_case;
  const char* expected;
  friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }
};

// The counts show the rule. The chapter is padded with U+3000 to 11 characters when trough_phase
// is 0 and to 10 in a trough case, so 動水圧 (3) takes 8 blanks and 地盤支持力検討 (7) takes 3. The
// eleven-character name gets none before its trough tag.
const TitleCase kTitleCases[] = {
    // Eight characters: three blanks to 11, two to 10.
    {"EightCharactersNormal", "壁体重量及び浮力", 0, 0, 0, "壁体重量及び浮力　　　〈常  時〉"},
    {"EightCharactersSeismic", "壁体重量及び浮力", 1, 0, 0, "壁体重量及び浮力　　　〈地震時〉"},
    {"EightCharactersTrough", "壁体重量及び浮力", 0, 1, 1, "壁体重量及び浮力　　[引波時 L.W.L]"},
    {"ThreeCharacters", "動水圧", 1, 0, 0, "動水圧　　　　　　　　〈地震時〉"},
    {"SevenCharactersTrough", "地盤支持力検討", 0, 1, 2, "地盤支持力検討　　　[引波時 任意潮位]"},
    // A single-byte character counts as one character.
    {"HalfWidthCharacters", "ｱｲ土圧", 0, 0, 0, "ｱｲ土圧　　　　　　　〈常  時〉"},
    {"NameAlreadyLong", "一二三四五六七八九十壱", 0, 1, 0, "一二三四五六七八九十壱[引波時 H.W.L]"},
};

class CaseTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(CaseTitle, PadsTheChapterNameWithFullWidthBlanks) {
  const TitleCase& c = GetParam();
  set_case(c.load_case, c.trough_phase, c.trough_case);
  EXPECT_EQ(wallcalc::case_title_line(c.chapter), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Titles, CaseTitle, ::testing::ValuesIn(kTitleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cp932CharacterCount, CountsTwoByteCharactersOnce) {
  EXPECT_EQ(wallcalc::cp932_character_count(""), 0);
  EXPECT_EQ(wallcalc::cp932_character_count("壁体"), 2);
  EXPECT_EQ(wallcalc::cp932_character_count("A壁ｱ"), 3);
  // Trail bytes in the single-byte ranges (0x40 '@', 0x5C '\\') belong to their lead.
  EXPECT_EQ(wallcalc::cp932_character_count("\x81\x40\x95\x5C"), 2);
  // 0xE0 is also a CP932 lead byte, so E0 40 makes one character and x a second: 2.
  EXPECT_EQ(wallcalc::cp932_character_count("\xE0\x40x"), 2);
}

TEST(ReportDocument, WritesTitleHeaderDirectivesAndFieldsByteExact) {
  testing_support::ScratchDirectory dir;
  set_case(0, 0, 0);
  run.chapter_number = 2;
  run.section_number = 3;
  auto& c = datalib::design.conditions;
  c.run_date_time = {8, 3, 5, 9, 7, 3};  // 5 March 2008, 9:07:03
  c.data_name = "TEST01";
  {
    // The braces end doc before the file is read, so the comparison sees everything the document
    // wrote during its life.
    wallcalc::ReportDocument doc = wallcalc::create_report_document("VXQ03BLK.PDT");
    doc.case_title("壁体重量及び浮力");
    EXPECT_EQ(wallcalc::write_document_header(doc), 0);
    doc.page_form("VXQ_BLK0.PFM");
    // This writes "00  2-3" from chapter_number 2 and section_number 3. field writes its number in
    // two digits, so 3 gives "03", and field_printf formats 1.5 with %8.3f into "   1.500".
    doc.chapter_section_mark();
    doc.field(3, "ａ点");
    doc.field_printf(12, "%8.3f", 1.5);
    doc.page_form_with_drawing("VXQ_DKS0.PFM", "VXQ_DKS0.PZK");
    doc.page_form_with_drawing("VXQ_DKK.PFM", "VXQ_DKK.PZK");
    // The last argument moves the drawing to column 25: "$0  " and the 12-character form name end
    // at column 16, followed by 8 blanks. M_DKK0A.PFM below, without it, gets its drawing at
    // column 21.
    doc.form_with_drawing("VXQ_HT04.PFM", "VXQ_HT04.PZK", 25);
    doc.form_with_drawing("M_DKK0A.PFM", "VXQ_DKK0.PZK");
    doc.form("M_GAI0A.PFM");
    doc.keep_together(7);
    // A second argument widens the operand. With 2, the 7 is right-aligned in two columns, "$R
    // 7", against "$R  7" without it.
    doc.keep_together(7, 2);
    doc.table_begin();
    doc.running_header("VXQ_BLKH.PFM");
    doc.running_footer("VXQ_BLKF.PFM");
    // An empty name still writes its directive, and the blanks before the operand are kept: "$H
    // ".
    doc.running_header("");
    doc.running_footer("");
    doc.table_end();
    // This writes a "$1" line with no form name, only the drawing in the drawing column.
    doc.diagram_page("M_GZM00.PZK");
    doc.end();
  }
  EXPECT_EQ(read_bytes("VXQ03BLK.PDT"),
            "壁体重量及び浮力　　　〈常  時〉\r\n"
            "   8   3   5   9   7   3        TEST01\r\n"
            "$1  VXQ_BLK0.PFM\r\n"
            "00  2-3\r\n"
            "03  ａ点\r\n"
            "12     1.500\r\n"
            "$1  VXQ_DKS0.PFM    VXQ_DKS0.PZK\r\n"
            "$1  VXQ_DKK.PFM     VXQ_DKK.PZK\r\n"
            "$0  VXQ_HT04.PFM        VXQ_HT04.PZK\r\n"
            "$0  M_DKK0A.PFM     VXQ_DKK0.PZK\r\n"
            "$0  M_GAI0A.PFM\r\n"
            "$R  7\r\n"
            "$R   7\r\n"
            "$T\r\n"
            "$H  VXQ_BLKH.PFM\r\n"
            "$F  VXQ_BLKF.PFM\r\n"
            "$H  \r\n"
            "$F  \r\n"
            "$L\r\n"
            "$1                  M_GZM00.PZK\r\n"
            "$E\r\n");
}

TEST(ReportDocument, DrawingOfAFormTooLongForItsColumnFollowsAfterOneBlank) {
  testing_support::ScratchDirectory dir;
  {
    auto doc = wallcalc::create_report_document("X.PDT");
    // The 21-character form name runs from column 5 past column 21, so the drawing follows after a
    // single blank.
    doc.form_with_drawing("ABCDEFGHIJKLMNOPQ.PFM", "D.PZK");
  }
  EXPECT_EQ(read_bytes("X.PDT"), "$0  ABCDEFGHIJKLMNOPQ.PFM D.PZK\r\n");
}

TEST(GeneratedPage, CountsItsBodyLinesBlankLinesIncluded) {
  testing_support::ScratchDirectory dir;
  set_case(0, 1, 0);
  // Trough phase 1 with tide 0 gives the case digit 2, and point 0 gives the letter A.
  std::string name = wallcalc::point_page_name("M_GAI", 0);
  EXPECT_EQ(name, "M_GAI2A.PFM");
  {
    wallcalc::GeneratedPage page(name);
    page.line();
    page.print("\n");
    page.print("  外力なし%s\n", "");
    page.line("  Ｍ$SR$Z kN/m$U2$Z");
    // Four lines are counted. line() with no text and print("\n") each count an empty line, and a
    // format whose %s adds nothing still ends one line.
    EXPECT_EQ(page.line_count(), 4);
  }
  // The page file opens with its own name and the line count, then the body, with each \n written
  // as CR LF.
  EXPECT_EQ(read_bytes(name), "M_GAI2A.PFM\r\n4\r\n\r\n\r\n  外力なし\r\n  Ｍ$SR$Z kN/m$U2$Z\r\n");
}

TEST(GeneratedPage, ALastLineWithoutLineFeedIsCountedAndEnded) {
  testing_support::ScratchDirectory dir;
  wallcalc::GeneratedPage page("P.PFM");
  // The text ends without \n, yet close still counts b as the second line and ends it with CR LF.
  page.write("a\nb");
  page.close();
  EXPECT_EQ(read_bytes("P.PFM"), "P.PFM\r\n2\r\na\r\nb\r\n");
}

TEST(GeneratedPage, AnEmptyPageCountsZero) {
  testing_support::ScratchDirectory dir;
  { wallcalc::GeneratedPage page("E.PFM"); }
  EXPECT_EQ(read_bytes("E.PFM"), "E.PFM\r\n0\r\n");
}

struct NameCase {
  wallcalc::CaseDocument document;
  int digit;
  const char* expected;
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.expected; }
};

class CaseDocumentName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CaseDocumentName, CarriesTheCaseAndChapterDigits) {
  EXPECT_EQ(wallcalc::case_document_name(GetParam().document, GetParam().digit),
            GetParam().expected);
}

using wallcalc::CaseDocument;
// Each name is VXQ, the given case digit, a digit fixed per document (1 for check conditions up to
// 9 for ground reaction), then three letters. So kBearing with 2 gives VXQ27HSJ.
INSTANTIATE_TEST_SUITE_P(
    Documents, CaseDocumentName,
    ::testing::Values(NameCase{CaseDocument::kCheckConditions, 0, "VXQ01KZM.PDT"},
                      NameCase{CaseDocument::kEarthPressure, 1, "VXQ12DAT.PDT"},
                      NameCase{CaseDocument::kDynamicWater, 1, "VXQ12DSA.PDT"},
                      NameCase{CaseDocument::kNegativeWave, 2, "VXQ22HAT.PDT"},
                      NameCase{CaseDocument::kWallWeight, 3, "VXQ33BLK.PDT"},
                      NameCase{CaseDocument::kOtherForces, 4, "VXQ44GAI.PDT"},
                      NameCase{CaseDocument::kStability, 0, "VXQ05ANT.PDT"},
                      NameCase{CaseDocument::kForceSummary, 1, "VXQ16GZM.PDT"},
                      NameCase{CaseDocument::kBearing, 2, "VXQ27HSJ.PDT"},
                      NameCase{CaseDocument::kGroundReaction, 0, "VXQ09JZM.PDT"}));

TEST(CaseDocumentName, TakesTheDigitOfTheRunningCase) {
  set_case(1, 0, 0);
  // Without a digit argument, the running case supplies it: load case 1 with no trough gives 1.
  EXPECT_EQ(wallcalc::case_document_name(CaseDocument::kStability), "VXQ15ANT.PDT");
  set_case(0, 1, 2);  // third tide: digit 4
  EXPECT_EQ(wallcalc::case_document_name(CaseDocument::kStability), "VXQ45ANT.PDT");
  // The same case digit 4 goes before the block number, which is written in two digits: 7 becomes
  // 407.
  EXPECT_EQ(wallcalc::block_page_name("BKVV_", 7), "BKVV_407.PFM");
}

TEST(ReportDocument, ADocumentThatCannotBeCreatedEndsTheRun) {
  testing_support::ScratchDirectory dir;
  // EXPECT_EXIT runs the call in a child process, which must exit with code 1 and name the path on
  // stderr. The mode.flg left in the scratch directory is read afterwards by the parent.
  EXPECT_EXIT(wallcalc::create_report_document("no-such-dir/VXQ03BLK.PDT"),
              ::testing::ExitedWithCode(1), "no-such-dir/VXQ03BLK\\.PDT");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

TEST(GeneratedPage, APageThatCannotBeCreatedEndsTheRun) {
  testing_support::ScratchDirectory dir;
  // The same rule holds for generated pages: a page file that cannot be created ends the run with
  // code 1 and -1 in mode.flg.
  EXPECT_EXIT(
      {
        wallcalc::GeneratedPage page("no-such-dir/M_GAI0A.PFM");
        page.close();
      },
      ::testing::ExitedWithCode(1), "no-such-dir/M_GAI0A\\.PFM");
  EXPECT_EQ(read_bytes("mode.flg"), "-1\r\n");
}

}  // namespace
