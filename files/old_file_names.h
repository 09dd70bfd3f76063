// Files whose names are still in the Shift_JIS bytes of an old Windows
// computer (copied out of a zip file, for instance): a UTF-8 desktop cannot
// show them, so the dialogs list them as if they were not there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace unenowa {

struct OldFileName {
  std::string bytes;  // the name as it stands in the folder
  std::string utf8;   // the same name read as code page 932
};

// The UTF-8 form of a name that is not UTF-8 and reads cleanly as a Japanese
// name in code page 932; nothing for any other name. A name read so must
// come back to the same bytes, hold no control, half-width katakana or
// user-defined character, and hold at least one two-byte character whose
// first byte is 0x81 to 0x9F (kana, full-width signs and letters, the common
// kanji): a Latin-1 or EUC-JP name misread as code page 932 has none, since
// those encodings use only bytes from 0xA0 up for their letters, and reads as
// half-width katakana or rare kanji instead. EUC-JP's half-width katakana,
// each behind the byte 0x8E, do read as common kanji: a name that is whole
// EUC-JP is never taken.
std::optional<std::string> oldWindowsName(std::string_view bytes);

// The regular, visible files in `folder` whose names oldWindowsName reads and
// whose contents are season files, in the order of their UTF-8 names.
std::vector<OldFileName> oldFileNames(const std::string& folder);

// Gives the file its UTF-8 name, when it is still such a file; false, with
// nothing changed, when it is not, when a file of the new name is already
// there or when the folder cannot be written.
bool renameToUtf8(const std::string& folder, const OldFileName& name);

}  // namespace unenowa
