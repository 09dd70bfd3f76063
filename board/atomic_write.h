// Replacing a file whole: the bytes go to a new temporary file beside it,
// which is flushed to disk and renamed over it. Whatever fails, the old file
// stays as it was and no temporary is left behind; a reader sees the old file
// or the new one, never half of either.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace unenowa {

struct ReplaceResult {
  std::error_code error;     // empty on success
  bool oldFileKept = false;  // a file was there before, and is unchanged
};

// Writes `bytes` as the file at `path`. Only a regular file is replaced (a
// folder is EISDIR, anything else FileFault::NotRegularFile), and one that
// nobody may write, or that this process may not write, is refused
// (FileFault::ReadOnly) rather than replaced. A replaced file keeps its
// rights; a new one gets those a new file gets in this process. Through a
// symbolic link, the file the link points to is written, and created if its
// folder exists; the link stays. Temporaries that earlier saves cut short
// left in the folder are removed first.
ReplaceResult replaceFileWhole(const std::string& path, std::string_view bytes);

// Whether `name` is one of the temporaries replaceFileWhole makes: hidden,
// named after its target, ending in ".unenowa-" and six digits or small
// letters. A save cut short (a crash, a power cut) can leave one behind; the
// next save into the same folder removes those that no save at work holds
// locked.
bool isSaveTemporaryName(std::string_view name);

// Lets a file-size limit fail a write with an error that the save reports,
// instead of ending the process. A process setting: call it once at start-up.
void ignoreFileSizeSignal();

}  // namespace unenowa
