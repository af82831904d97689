// The input check list: every input value as text, cut into numbered report pages,
// and the document VXQ00CHK.PDT that places the pages and the block data forms.
//
// The text goes to CHKLIST.TMP, each page introduced by a mark line whose first
// character is "@"; CHKCNT.TMP holds the number of text lines of each page; the pages
// are CHKLST0.PFM, CHKLST1.PFM, ... Both work files stay after the run.
#pragma once

namespace inputlist {

inline constexpr const char* kCheckListText = "CHKLIST.TMP";
inline constexpr const char* kPageLineCounts = "CHKCNT.TMP";
inline constexpr const char* kCheckListDocument = "VXQ00CHK.PDT";

// Loads the three condition files, stamps the run date and time and writes the text,
// the counts, the pages and the document.
int run_input_check_list();

// CHKLIST.TMP: the sections in order, the wave conditions only with trough_check 1.
int write_check_list_text();
// CHKCNT.TMP: one count per mark line of CHKLIST.TMP, the lines up to the next mark.
int count_check_list_page_lines();
// The pages and the document, which write_block_data_forms ends and closes.
int split_check_list_pages();

}  // namespace inputlist
