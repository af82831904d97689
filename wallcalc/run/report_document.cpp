// Report documents of wallcalc: case titles, names of documents and pages, and the
// chapter-section mark.
#include "wallcalc/run/report_document.h"

#include <cstdio>

#include "datalib/design_data.h"
#include "platform/encoding.h"
#include "wallcalc/run/run_state.h"

namespace wallcalc {
namespace {

// U+3000 in CP932.
constexpr std::string_view kFullWidthBlank = "\x81\x40";
// Characters of the chapter name and its padding before the case title, and before
// the tide of a wave-trough case.
constexpr int kCaseTitleColumn = 11;
constexpr int kTroughTitleColumn = 10;

// Appends full-width blanks (two bytes each) until the CP932 character count reaches the column; a
// name already that long is kept whole, not cut.
std::string padded_chapter_name(std::string_view chapter_name, int characters) {
  std::string text(chapter_name);
  for (int n = cp932_character_count(chapter_name); n < characters; ++n) text += kFullWidthBlank;
  return text;
}

struct DocumentCode {
  char chapter_digit;
  const char* code;
};

// Maps each document to its chapter digit and three-letter code; the final return is reached only
// for a value outside the listed enumerators.
DocumentCode document_code(CaseDocument document) {
  switch (document) {
    case CaseDocument::kCheckConditions:
      return {'1', "KZM"};
    case CaseDocument::kEarthPressure:
      return {'2', "DAT"};
    case CaseDocument::kDynamicWater:
      return {'2', "DSA"};
    case CaseDocument::kNegativeWave:
      return {'2', "HAT"};
    case CaseDocument::kWallWeight:
      return {'3', "BLK"};
    case CaseDocument::kOtherForces:
      return {'4', "GAI"};
    case CaseDocument::kStability:
      return {'5', "ANT"};
    case CaseDocument::kForceSummary:
      return {'6', "GZM"};
    case CaseDocument::kBearing:
      return {'7', "HSJ"};
    case CaseDocument::kGroundReaction:
      return {'9', "JZM"};
  }
  return {'0', "???"};
}

}  // namespace

// A lead byte with a byte after it swallows that byte; a lead byte at the end of the text counts
// alone. Example: two double-byte characters (4 bytes) count 2, an ASCII letter then one
// double-byte character (3 bytes) counts 2.
int cp932_character_count(std::string_view text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i, ++count) {
    if (platform::is_cp932_lead_byte(text[i]) && i + 1 < text.size()) ++i;
  }
  return count;
}

// Normal and seismic cases: chapter name padded to 11 characters, then case_title(); trough phase:
// padded to 10, then the tide name in brackets.
std::string case_title_line(std::string_view chapter_name) {
  if (run.trough_phase == 0) {
    return padded_chapter_name(chapter_name, kCaseTitleColumn) + case_title();
  }
  return padded_chapter_name(chapter_name, kTroughTitleColumn) + "[引波時 " + trough_tide_name() +
         "]";
}

// Example: case digit 1 and kStability give "VXQ15ANT.PDT".
std::string case_document_name(CaseDocument document, int digit) {
  DocumentCode code = document_code(document);
  char name[32];
  std::snprintf(name, sizeof name, "VXQ%1d%c%s.PDT", digit, code.chapter_digit, code.code);
  return name;
}

// Digits 0 to 4 each add the seven documents of every case plus either the check conditions
// diagram (digits 0 and 1) or the negative wave document (2 to 4); with VXQ00SKJ.PDT and the
// single dynamic water name for digit 1, the list holds 42 names.
std::vector<std::string> run_document_names() {
  constexpr int kSeismicDigit = 1;
  constexpr int kFirstTideDigit = 2;
  constexpr int kLastTideDigit = 4;
  const CaseDocument every_case[] = {CaseDocument::kEarthPressure, CaseDocument::kWallWeight,
                                     CaseDocument::kOtherForces,   CaseDocument::kStability,
                                     CaseDocument::kForceSummary,  CaseDocument::kBearing,
                                     CaseDocument::kGroundReaction};
  std::vector<std::string> names = {"VXQ00SKJ.PDT"};
  for (int digit = 0; digit <= kLastTideDigit; ++digit) {
    for (CaseDocument document : every_case) names.push_back(case_document_name(document, digit));
    if (digit < kFirstTideDigit) {
      names.push_back(case_document_name(CaseDocument::kCheckConditions, digit));
    } else {
      names.push_back(case_document_name(CaseDocument::kNegativeWave, digit));
    }
  }
  names.push_back(case_document_name(CaseDocument::kDynamicWater, kSeismicDigit));
  return names;
}

std::string case_document_name(CaseDocument document) {
  return case_document_name(document, case_digit());
}

// Example: prefix "M_GAI", case digit 2 and a point whose letter is A give "M_GAI2A.PFM".
std::string point_page_name(std::string_view prefix, int point, std::string_view extension) {
  char tail[16];
  std::snprintf(tail, sizeof tail, "%1d%c", case_digit(), datalib::check_point_letter(point));
  return std::string(prefix) + tail + std::string(extension);
}

// The slot is zero-padded to two digits: prefix "P", case digit 0, slot 7 give "P007.PFM".
std::string block_page_name(std::string_view prefix, int slot, std::string_view extension) {
  char tail[16];
  std::snprintf(tail, sizeof tail, "%1d%02d", case_digit(), slot);
  return std::string(prefix) + tail + std::string(extension);
}

void ReportDocument::case_title(std::string_view chapter_name) {
  line(case_title_line(chapter_name));
}

// Writes the run's chapter and section numbers into field number, which defaults to 0.
void ReportDocument::chapter_section_mark(int number) {
  field_printf(number, "%1d-%1d", run.chapter_number, run.section_number);
}

// Wraps the library's document in the wallcalc writer so the case title and chapter-section mark
// can read the run state.
ReportDocument create_report_document(std::string_view name) {
  return ReportDocument(datalib::create_report_document(name));
}

}  // namespace wallcalc
