// Output files of the calculation programs: created, written and closed with every
// step checked, on the platform's text writer.
//
// A file that cannot be created takes the error path "出力ファイル (<name>) が作成で
// きません。"; one that was created but could not be written whole (a full disk, an
// I/O error, found at the latest when its buffer is flushed at the close) takes
// "出力ファイル (<name>) に書き込めません。". Either ends the run: the host must never
// take a short file for a result.
#pragma once

#include <string_view>

#include "platform/text_file.h"

namespace datalib {

// Creates (truncates) the file, or ends the run naming it.
platform::TextWriter create_output_file(std::string_view name);
// Opens the file for appending (created when missing), or ends the run naming it.
platform::TextWriter append_output_file(std::string_view name);
// Closes the file; one that was not written whole ends the run naming it.
void close_output_file(platform::TextWriter& out);

}  // namespace datalib
