// Finding and renaming files whose names are still Shift_JIS.
#include "files/old_file_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <variant>

#include "domain/utf8.h"
#include "files/cp932.h"
#include "files/file_read.h"
#include "files/season_format.h"
#include "files/unique_fd.h"

namespace unenowa {
namespace {

// Whether the CP932 bytes hold what a Japanese name holds and a misread one
// does not; see oldWindowsName.
bool looksJapanese(std::string_view bytes) {
  bool common = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c < 0x80) continue;
    // Half-width katakana, and bytes that no two-byte character starts with.
    if (c < 0x81 || (c >= 0xA0 && c <= 0xDF) || c >= 0xFD) return false;
    // The user-defined characters, which mean nothing on another computer.
    if (c >= 0xF0 && c <= 0xF9) return false;
    common = common || c <= 0x9F;
    ++i;  // the second byte, which fromCp932 checks
  }
  return common;
}

// Whether the bytes are EUC-JP text that is not plain ASCII: two-byte
// characters from 0xA1 up, half-width katakana behind the single shift 0x8E
// and the supplementary kanji behind 0x8F. ナス in half-width kana, 8E C5 8E
// BD, reads as two common kanji in code page 932; a name that reads as
// EUC-JP is never taken for an old Windows one.
bool readsAsEucJp(std::string_view bytes) {
  auto in = [&](std::size_t i, unsigned char low, unsigned char high) {
    if (i >= bytes.size()) return false;
    const auto c = static_cast<unsigned char>(bytes[i]);
    return c >= low && c <= high;
  };
  bool high = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    high = true;
    if (c == 0x8E && in(i + 1, 0xA1, 0xDF)) {
      i += 2;
    } else if (c == 0x8F && in(i + 1, 0xA1, 0xFE) && in(i + 2, 0xA1, 0xFE)) {
      i += 3;
    } else if (c >= 0xA1 && c <= 0xFE && in(i + 1, 0xA1, 0xFE)) {
      i += 2;
    } else {
      return false;
    }
  }
  return high;
}

// Whether `name` in the folder open as `dir` is a visible regular file, not a
// link, whose contents read as a season file.
bool isSeasonFile(int dir, const std::string& folder, const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  struct stat st {};
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  std::string bytes;
  if (readWholeFile(folder + '/' + name, kMaxSeasonFileSize, bytes)) return false;
  return std::holds_alternative<SeasonRecord>(parseSeasonFile(bytes));
}

using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;

}  // namespace

std::optional<std::string> oldWindowsName(std::string_view bytes) {
  if (isUtf8(bytes) || readsAsEucJp(bytes) || !looksJapanese(bytes)) return std::nullopt;
  std::optional<std::string> utf8 = fromCp932(bytes);
  if (!utf8 || toCp932(*utf8) != bytes || utf8->find('/') != std::string::npos) {
    return std::nullopt;
  }
  return utf8;
}

std::vector<OldFileName> oldFileNames(const std::string& folder) {
  std::vector<OldFileName> names;
  Folder dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string name(entry->d_name);
    std::optional<std::string> utf8 = oldWindowsName(name);
    if (!utf8 || !isSeasonFile(::dirfd(dir.get()), folder, name)) continue;
    names.push_back({name, *utf8});
  }
  std::sort(names.begin(), names.end(),
            [](const OldFileName& a, const OldFileName& b) { return a.utf8 < b.utf8; });
  return names;
}

bool renameToUtf8(const std::string& folder, const OldFileName& name) {
  const UniqueFd owned(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!owned) return false;
  const int dir = owned.get();
  // The folder may have changed since the gardener was asked; never over a
  // file that already has the new name.
  return oldWindowsName(name.bytes) == name.utf8 && isSeasonFile(dir, folder, name.bytes) &&
         ::renameat2(dir, name.bytes.c_str(), dir, name.utf8.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace unenowa
