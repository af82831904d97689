// The components of the picker form.
#include "reppick/components.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/encoding.h"

namespace fs = std::filesystem;

namespace reppick {

// Enters directories, lists their subdirectories and keeps list box entries sorted for the picker
// form. SetDirectory changes the process's working directory and records where it really ended up.
// directory_items builds the directory list: the chain of open ancestors, then the filtered
// subdirectories sorted by list_order. TListBox::Add uses the same list_order, so the directory
// list and the document list share one order.
void TDirectoryListBox::SetDirectory(const std::string& path) {
  std::error_code ec;
  fs::path entered;
  // entered stays empty when either chdir or current_path fails, and both cases raise the
  // exception.
  if (::chdir(path.c_str()) == 0) entered = fs::current_path(ec);
  if (entered.empty()) {
    // The message is CP932 text; the path comes from the file system as UTF-8.
    throw Exception("ディレクトリ (" + platform::utf8_to_cp932(path) + ") が開けません。");
  }
  Directory = entered.string();
}

bool holds_control_character(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

std::vector<DirectoryItem> directory_items(const TDirectoryListBox& list) {
  std::vector<DirectoryItem> items;
  fs::path directory(list.Directory);
  int level = 0;
  fs::path path;
  for (const fs::path& part : directory) {
    path /= part;
    // Iterating "/home/u" yields "/", "home", "u", giving levels 0, 1 and 2, so its subdirectories
    // get level 3. An empty part, from a trailing "/", is skipped.
    if (part.empty()) continue;
    items.push_back({path.string(), part.string(), level++, true});
  }
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator(directory, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code type_error;
    // is_directory follows links, so a link to a directory is listed. An entry whose type cannot
    // be read counts as none and is left out.
    if (name.starts_with(".") || holds_control_character(name) || !it->is_directory(type_error)) {
      continue;
    }
    names.push_back(name);
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return list_order(a, b); });
  for (const std::string& name : names) {
    items.push_back({(directory / name).string(), name, level, false});
  }
  return items;
}

bool list_order(std::string_view a, std::string_view b) {
  auto lower = [](char c) {
    return static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
  };
  bool less_ignoring_case = std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) < lower(y); });
  bool greater_ignoring_case = std::lexicographical_compare(
      b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) { return lower(x) < lower(y); });
  // The bytes decide only when the texts are equal ignoring case: "ABC" comes before "abc" because
  // 0x41 < 0x61.
  if (less_ignoring_case || greater_ignoring_case) return less_ignoring_case;
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

void TListBox::Add(std::string text) {
  // upper_bound needs Items already in list_order and puts the new text after any equal entries.
  auto place = std::upper_bound(
      Items.begin(), Items.end(), text,
      [](const std::string& t, const ListItem& item) { return list_order(t, item.text); });
  Items.insert(place, ListItem{std::move(text), false});
}

int TListBox::FirstSelected() const {
  for (size_t i = 0; i < Items.size(); ++i) {
    if (Items[i].selected) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace reppick
