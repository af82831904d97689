// The report documents of wallcalc: case titles, document and page names of a load
// case, and the chapter-section mark, on the library's document and page writer
// (datalib/report_document.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "datalib/report_document.h"

namespace wallcalc {

// The number of characters of a CP932 text: a lead byte (0x81-0x9F, 0xE0-0xFC)
// and the byte after it are one character, any other byte is one.
int cp932_character_count(std::string_view text);

// The title of a load case document: in the normal and seismic cases the chapter
// name padded with full-width blanks to 11 characters, then the case title; in the
// wave-trough phase padded to 10, then "[引波時 %s]" with the tide name.
std::string case_title_line(std::string_view chapter_name);

// The documents of a load case; the chapter digit is the second digit of the name.
enum class CaseDocument {
  kCheckConditions,  // VXQ?1KZM.PDT, check conditions diagram
  kEarthPressure,    // VXQ?2DAT.PDT
  kDynamicWater,     // VXQ?2DSA.PDT
  kNegativeWave,     // VXQ?2HAT.PDT
  kWallWeight,       // VXQ?3BLK.PDT
  kOtherForces,      // VXQ?4GAI.PDT
  kStability,        // VXQ?5ANT.PDT
  kForceSummary,     // VXQ?6GZM.PDT, external force summary diagram
  kBearing,          // VXQ?7HSJ.PDT
  kGroundReaction,   // VXQ?9JZM.PDT, ground reaction diagram
};

// "VXQ", the case digit, the chapter digit, the document's code, ".PDT".
std::string case_document_name(CaseDocument document, int digit);
// Every document a run can write: VXQ00SKJ.PDT, the documents of the normal and the
// seismic case (digits 0 and 1; the dynamic water document in the seismic case only)
// and those of the three tides (digits 2 to 4: the negative wave pressure document,
// and no check conditions diagram).
std::vector<std::string> run_document_names();
// The same for the running case (case_digit()).
std::string case_document_name(CaseDocument document);

// Names of generated pages of the running case: the prefix, the case digit, then
// the check point letter, or the two-digit block slot.
std::string point_page_name(std::string_view prefix, int point,
                            std::string_view extension = ".PFM");
std::string block_page_name(std::string_view prefix, int slot, std::string_view extension = ".PFM");

// The document writer of the library, with the two lines that take wallcalc's run
// state: the case title and the chapter-section mark. Everything else, and the pages
// and the header, is the library's one writer.
class ReportDocument : public datalib::ReportDocument {
 public:
  using datalib::ReportDocument::ReportDocument;
  explicit ReportDocument(datalib::ReportDocument document)
      : datalib::ReportDocument(std::move(document)) {}

  void case_title(std::string_view chapter_name);  // line 1, case_title_line()
  // The chapter-section mark "%1d-%1d" of the run state as the given field.
  void chapter_section_mark(int number = 0);
};

// Creates (truncates) a document under this name; a document that cannot be created
// ends the run through the error path, naming the file.
ReportDocument create_report_document(std::string_view name);

using datalib::GeneratedPage;
using datalib::write_document_header;

}  // namespace wallcalc
