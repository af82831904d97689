// Checked creation and closing of output files.
#include "datalib/output_file.h"

#include "datalib/exit_flag.h"

namespace datalib {

// Wraps the platform writer so that a file that will not open, or whose close reports an unwritten
// buffer, ends the run through the error path naming it.
platform::TextWriter create_output_file(std::string_view name) {
  platform::TextWriter out = platform::create_text_file(name);
  if (!out.is_open()) fail_on_output_file(name);
  return out;
}

platform::TextWriter append_output_file(std::string_view name) {
  platform::TextWriter out = platform::append_text_file(name);
  if (!out.is_open()) fail_on_output_file(name);
  return out;
}

void close_output_file(platform::TextWriter& out) {
  if (!out.close()) fail_on_output_write(out.name());
}

}  // namespace datalib
