// Finding and renaming files whose names are still Shift_JIS.
#include "ui/old_file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "files/cp932.h"

namespace unenowa {
namespace {

bool isUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                                                : (lead >> 3) == 0x1E  ? 4
                                                                                       : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8 either.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::vector<OldFileName> oldFileNames(const std::string& folder) {
  std::vector<OldFileName> names;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view name(entry->d_name);
    if (isUtf8(name)) continue;
    std::optional<std::string> utf8 = fromCp932(name);
    // A name that only looks like CP932 by chance still has to make sense
    // as a file name once read so.
    if (!utf8 || utf8->find('/') != std::string::npos) continue;
    names.push_back({std::string(name), *utf8});
  }
  std::sort(names.begin(), names.end(),
            [](const OldFileName& a, const OldFileName& b) { return a.utf8 < b.utf8; });
  return names;
}

bool renameToUtf8(const std::string& folder, const OldFileName& name) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  // Never over a file that already has the new name.
  const bool renamed =
      ::renameat2(dir, name.bytes.c_str(), dir, name.utf8.c_str(), RENAME_NOREPLACE) == 0;
  ::close(dir);
  return renamed;
}

}  // namespace unenowa
