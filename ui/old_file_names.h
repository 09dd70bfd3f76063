// Files whose names are still in the Shift_JIS bytes of an old Windows
// computer (copied out of a zip file, for instance): a UTF-8 desktop cannot
// show them, so the dialogs list them as if they were not there.
#pragma once

#include <string>
#include <vector>

namespace unenowa {

struct OldFileName {
  std::string bytes;  // the name as it stands in the folder
  std::string utf8;   // the same name read as code page 932
};

// The names in `folder` that are not UTF-8 but read cleanly as code page 932,
// in the order of their UTF-8 form.
std::vector<OldFileName> oldFileNames(const std::string& folder);

// Gives the file its UTF-8 name; false, with nothing changed, when a file of
// that name is already there or the folder cannot be written.
bool renameToUtf8(const std::string& folder, const OldFileName& name);

}  // namespace unenowa
