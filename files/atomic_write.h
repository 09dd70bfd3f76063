// Replacing a file whole: the bytes go to a new temporary file beside it,
// which is flushed to disk and renamed over it. Whatever fails, the old file
// stays as it was and no temporary is left behind; a reader sees the old file
// or the new one, never half of either. The writer knows nothing of what the
// files hold: its callers say what a temporary of theirs, left by a save cut
// short, looks like.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace unenowa {

// What a temporary of one kind of file looks like when a save cut short left
// it, as the caller that writes such files says: `looksLike` is given the
// temporary's first `telling` bytes, or all of it (`whole`) when it is no
// larger, and says whether a save of that kind can have left them.
struct LeftoverKind {
  std::size_t telling = 0;
  bool (*looksLike)(std::string_view first, bool whole) = nullptr;
};

struct ReplaceResult {
  std::error_code error;     // empty on success
  bool oldFileKept = false;  // a file was there before, and is unchanged
  // Written over a file whose group (and owner, for root) could not be given
  // to the new file: it now belongs to the saver.
  bool ownerLost = false;
};

// Which file stands at a path, and in which state: the file a question was
// about. Two looks that agree on all of it saw the same, unchanged file; the
// change time moves with every write and cannot be set back.
struct FileIdentity {
  bool exists = false;
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modifiedSec = 0, modifiedNsec = 0;
  long long changedSec = 0, changedNsec = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of what stands at `target` itself (a link is not followed).
FileIdentity identifyFile(const std::string& target);

// Writes `bytes` as the file at `path`. Only a regular file is replaced (a
// folder is EISDIR, anything else FileFault::NotRegularFile), and one that
// nobody may write, or that this process may not write, is refused
// (FileFault::ReadOnly) rather than replaced, also for root. A replaced file
// keeps its rights, its group where the saver is a member of it, and its
// owner and group where the saver is root; a new one gets what a new file
// gets in this process. Where the file system refuses to set rights at all
// (EPERM, EOPNOTSUPP), the file gets those it can have.
// Through a symbolic link, the file the link points to is written, and
// created if its folder exists; the link stays. In a shared folder (sticky
// and writable by all) a link, as the file or as any folder on the way, is
// followed only when it belongs to this user or to the folder's owner, else
// FileFault::UnsafeLink. Where the file system has no locks (ENOLCK,
// EOPNOTSUPP, ENOSYS, EINVAL), the file is written without one. Leftovers of
// earlier saves cut short, of any of the `leftovers` kinds, are removed from
// the folder first (see kLeftoverAgeSeconds).
// With `expected`, the file is replaced only while it is still that file
// (identifyFile of the save's target), checked as the new file takes its
// place; else FileFault::ChangedMeanwhile, and nothing is written.
ReplaceResult replaceFileWhole(const std::string& path, std::string_view bytes,
                               std::span<const LeftoverKind> leftovers,
                               const FileIdentity* expected = nullptr);

// The path a save through `path` writes: `path` with every symbolic link on
// the way followed, folders and file alike, ending in a name that need not
// exist yet; or FileFault::UnsafeLink where replaceFileWhole would refuse a
// link on the way.
std::error_code saveTarget(const std::string& path, std::string& target);

// Whether `name` is one of the temporaries replaceFileWhole makes: hidden,
// named after its target, ending in ".unenowa-" and six digits or small
// letters.
bool isSaveTemporaryName(std::string_view name);

// Whether `bytes`, the whole of a temporary, are what a save of one of the
// `leftovers` kinds can have left.
bool isLeftoverContent(std::string_view bytes, std::span<const LeftoverKind> leftovers);

// A temporary is a leftover, and is removed by the next save into its
// folder, when it is provably the planner's own: a temporary's name that is
// not the save's own target, a regular file of this process's user that no
// save holds locked and that has not been written to for this long (a save
// where locks are missing or not shared holds no lock that tells), with the
// content of one of the kinds the save was given.
inline constexpr int kLeftoverAgeSeconds = 300;

// Lets a file-size limit fail a write with an error that the save reports,
// instead of ending the process. A process setting: call it once at start-up.
void ignoreFileSizeSignal();

}  // namespace unenowa
