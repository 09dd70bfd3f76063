// Replacing a file whole through a temporary renamed over it.
#include "files/atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <memory>
#include <vector>

#include "domain/utf8.h"
#include "files/file_error.h"
#include "files/unique_fd.h"

namespace unenowa {
namespace {

std::error_code errnoCode(int value) { return {value, std::generic_category()}; }

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

constexpr std::string_view kTemporaryMark = ".unenowa-";
constexpr std::size_t kTemporaryDigits = 6;
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

// How many names a save tries for its temporary before it gives up: each
// clash means another process made the same name in the same moment.
constexpr int kTemporaryAttempts = 100;
// How many symbolic links a save follows on the way to its file, as many as
// the kernel follows for one path (MAXSYMLINKS); more is a loop.
constexpr int kMaxLinkHops = 40;

// The temporary's name for a target: hidden, beginning with the target's own
// name (cut short, on a character boundary, where the two would not fit in
// one name), so that the gardener can tell what it was for.
std::string temporaryName(std::string_view base, unsigned long long seed) {
  const std::size_t room = kMaxNameBytes - 1 - kTemporaryMark.size() - kTemporaryDigits;
  std::size_t keep = std::min(base.size(), room);
  while (keep > 0 && keep < base.size() &&
         isUtf8Continuation(static_cast<unsigned char>(base[keep]))) {
    --keep;
  }
  std::string name(1, '.');
  name.append(base.substr(0, keep)).append(kTemporaryMark);
  for (std::size_t k = 0; k < kTemporaryDigits; ++k, seed /= kDigits.size()) {
    name += kDigits[seed % kDigits.size()];
  }
  return name;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool sameUnchangedFile(const struct stat& a, const struct stat& b) {
  return sameFile(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A file system without a lock service (NFS without one) answers ENOLCK;
// others, and FUSE file systems, say in their own ways that they do not do
// flock at all.
bool locksUnavailable(int error) {
  return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// A file system without owners and rights (FAT, some FUSE and network file
// systems) refuses to set them; the new file then has what it can have.
bool rightsUnavailable(int error) {
  return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

FileIdentity identityOf(const struct stat& st) {
  FileIdentity id;
  id.exists = true;
  id.device = static_cast<unsigned long long>(st.st_dev);
  id.inode = static_cast<unsigned long long>(st.st_ino);
  id.size = static_cast<long long>(st.st_size);
  id.modifiedSec = st.st_mtim.tv_sec;
  id.modifiedNsec = st.st_mtim.tv_nsec;
  id.changedSec = st.st_ctim.tv_sec;
  id.changedNsec = st.st_ctim.tv_nsec;
  return id;
}

FileIdentity identityAt(int dirFd, const char* name) {
  struct stat st {};
  if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return {};
  return identityOf(st);
}

int lockFile(int fd, int operation) {
  int result = 0;
  do {
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

// Reads the first bytes of an open file, at most `limit` of them.
std::string firstBytes(int fd, std::size_t limit) {
  std::string bytes(limit, '\0');
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got =
        ::pread(fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

// Whether the open temporary `fd`, whose state is `st`, is a leftover that a
// save cut short: a regular file of this user, held by no save, untouched
// for a while as the folder's own clock (`now`) tells, with leftover content.
bool isLeftover(int fd, const struct stat& st, const struct timespec& now,
                std::span<const LeftoverKind> leftovers) {
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
  if (lockFile(fd, LOCK_EX | LOCK_NB) != 0 && !locksUnavailable(errno)) return false;
  if (now.tv_sec - st.st_mtim.tv_sec < kLeftoverAgeSeconds) return false;
  const std::size_t size = static_cast<std::size_t>(st.st_size);
  for (const LeftoverKind& kind : leftovers) {
    const bool whole = size <= kind.telling;
    // One byte more than a whole temporary holds: one that grew meanwhile is
    // not judged by what it held before.
    const std::string first = firstBytes(fd, whole ? size + 1 : kind.telling);
    if (whole && first.size() != size) return false;
    if (kind.looksLike(first, whole)) return true;
  }
  return false;
}

// Removes the planner's own temporaries that saves cut short (a crash, a
// power cut) left in the folder; never `target`, the file being saved, nor
// `own`, this save's temporary, whose last change tells the time on the
// folder's own clock.
void removeLeftovers(int dirFd, const std::string& target, const std::string& own,
                     const struct timespec& now, std::span<const LeftoverKind> leftovers) {
  UniqueFd listFd(::dup(dirFd));
  if (!listFd) return;
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::fdopendir(listFd.get()), ::closedir);
  if (!folder) return;
  listFd.release();  // the folder closes it
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::string_view name = entry->d_name;
    if (!isSaveTemporaryName(name) || name == target || name == own) continue;
    const UniqueFd fd(
        ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd) continue;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd.get(), &opened) == 0 && isLeftover(fd.get(), opened, now, leftovers) &&
        ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameUnchangedFile(opened, named)) {
      ::unlinkat(dirFd, entry->d_name, 0);
    }
  }
}

// Removes the temporary `name` this save made, if the name still is that file.
void removeOwnTemporary(int dirFd, const std::string& name, int fd) {
  struct stat opened {};
  struct stat named {};
  if (::fstat(fd, &opened) == 0 &&
      ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named)) {
    ::unlinkat(dirFd, name.c_str(), 0);
  }
}

// A new, empty file in the folder, named after the target, locked for as long
// as it is open where the file system has locks. It has the rights a new file
// gets in this process (the umask applies). On failure nothing is left.
UniqueFd createTemporary(int dirFd, std::string_view base, std::string& name) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    const unsigned long long seed =
        (static_cast<unsigned long long>(::getpid()) << 32) ^
        static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (++counter * 0x9E3779B97F4A7C15ull);
    name = temporaryName(base, seed);
    UniqueFd fd(::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd) {
      if (errno == EEXIST) continue;
      return fd;
    }
    if (lockFile(fd.get(), LOCK_EX) != 0 && !locksUnavailable(errno)) {
      const int error = errno;
      removeOwnTemporary(dirFd, name, fd.get());
      fd.reset();
      errno = error;
      return fd;
    }
    // Another save clearing leftovers may have taken the file between its
    // making and its locking: then it is no longer ours under that name.
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd.get(), &opened) == 0 &&
        ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(opened, named)) {
      return fd;
    }
  }
  errno = EEXIST;
  return UniqueFd();
}

// Gives the new file `fd` the owner and group of the file it replaces, `old`,
// as far as this process may: root gives both, anyone else the group where
// it is a member of it. True when the group (and, for root, the owner) could
// not be kept.
bool giveOwner(int fd, const struct stat& old) {
  const bool root = ::geteuid() == 0;
  struct stat made {};
  if (::fstat(fd, &made) != 0) return false;
  if (made.st_gid == old.st_gid && (!root || made.st_uid == old.st_uid)) return false;
  // Refused where the saver is no member of the group, or where the file
  // system has no owners; what the file then has is said after the save.
  if (::fchown(fd, root ? old.st_uid : static_cast<uid_t>(-1), old.st_gid) == 0) return false;
  return ::fstat(fd, &made) != 0 || made.st_gid != old.st_gid ||
         (root && made.st_uid != old.st_uid);
}

// Writes `bytes` to a new file beside `target` and renames it over `target`,
// with the old file's rights, owner and group if given (see giveOwner), and,
// with `expected`, only while `target` is still that file. The old file is
// untouched on failure.
std::error_code renameOver(const std::string& target, std::string_view bytes,
                           std::span<const LeftoverKind> leftovers, const struct stat* old,
                           const FileIdentity* expected, bool& ownerLost) {
  std::size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  const UniqueFd dirFdOwned(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dirFdOwned) return lastSystemError();
  const int dirFd = dirFdOwned.get();
  std::string temp;
  const UniqueFd made = createTemporary(dirFd, base, temp);
  if (!made) return lastSystemError();
  const int fd = made.get();
  std::error_code error;
  struct stat st {};
  if (::fstat(fd, &st) == 0) removeLeftovers(dirFd, base, temp, st.st_mtim, leftovers);
  // The owner first: a new owner or group takes the set-id bits away.
  if (old != nullptr) ownerLost = giveOwner(fd, *old);
  if (old != nullptr && ::fchmod(fd, old->st_mode & 07777) != 0 && !rightsUnavailable(errno)) {
    error = lastSystemError();
  }
  if (!error && (!writeAll(fd, bytes) || ::fsync(fd) != 0)) error = lastSystemError();
  // The last look before the new file takes the old one's place: the file
  // the gardener was asked about must still be the one there.
  if (!error && expected != nullptr && identityAt(dirFd, base.c_str()) != *expected) {
    error = FileFault::ChangedMeanwhile;
  }
  // The temporary stays open, and so locked, until it has its final name:
  // closed any sooner, another save could take it for a leftover. Its bytes
  // are on disk by now, so closing it, as this function returns, can lose
  // nothing.
  if (!error && ::renameat(dirFd, temp.c_str(), dirFd, base.c_str()) != 0) {
    error = lastSystemError();
  }
  if (error) {
    removeOwnTemporary(dirFd, temp, fd);
  } else {
    ::fsync(dirFd);
  }
  return error;
}

// Whether the kernel's rule for links in shared folders lets this process
// follow the link `st`, which lies in the folder `folder`: in a folder that
// is sticky and writable by all, only a link of this user or of the folder's
// owner is followed. Applied whether or not the kernel applies it itself.
std::error_code mayFollowLink(const struct stat& st, const std::string& folder) {
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) != 0) return lastSystemError();
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  if (!shared || st.st_uid == ::geteuid() || st.st_uid == dir.st_uid) return {};
  return FileFault::UnsafeLink;
}

// Puts the names of `path`, split at its slashes, on `rest` so that the first
// is at the back.
void pushNames(std::string_view path, std::vector<std::string>& rest) {
  std::size_t end = path.size();
  while (end > 0) {
    const std::size_t slash = path.rfind('/', end - 1);
    const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
    if (end > begin) rest.emplace_back(path.substr(begin, end - begin));
    if (slash == std::string_view::npos) break;
    end = slash;
  }
}

std::string inFolder(const std::string& folder, const std::string& name) {
  std::string path = folder;
  if (!path.empty() && !path.ends_with('/')) path += '/';
  path.append(name);
  return path;
}

}  // namespace

FileIdentity identifyFile(const std::string& target) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) return {};
  return identityOf(st);
}

// The path is walked name by name, as the kernel walks it, so that a link
// in place of a folder on the way is judged as a link in place of the file:
// the kernel itself applies its rule for shared folders to the last name only.
std::error_code saveTarget(const std::string& path, std::string& target) {
  target = path;
  if (path.empty()) return {};
  std::vector<std::string> rest;
  pushNames(path, rest);
  // Walked so far, with no link left in it.
  std::string walked = path.starts_with('/') ? "/" : "";
  int hops = 0;
  while (!rest.empty()) {
    const std::string name = std::move(rest.back());
    rest.pop_back();
    if (name == ".") continue;
    const std::string here = inFolder(walked, name);
    struct stat st {};
    // A name that is missing or out of reach ends in a save that says why.
    if (::lstat(here.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      walked = here;
      continue;
    }
    if (++hops > kMaxLinkHops) return errnoCode(ELOOP);
    if (std::error_code refused = mayFollowLink(st, walked.empty() ? "." : walked)) {
      return refused;
    }
    std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t length = ::readlink(here.c_str(), link.data(), link.size());
    if (length < 0) return lastSystemError();
    link.resize(static_cast<std::size_t>(length));
    if (link.starts_with('/')) walked.assign(1, '/');
    pushNames(link, rest);
  }
  target = walked.empty() ? "." : walked;
  return {};
}

ReplaceResult replaceFileWhole(const std::string& path, std::string_view bytes,
                               std::span<const LeftoverKind> leftovers,
                               const FileIdentity* expected) {
  // Through a link, the file it points to is written and the link kept, as
  // when the gardener's editor saves through it; a link to a file not yet
  // made makes it.
  std::string target;
  if (std::error_code error = saveTarget(path, target)) {
    return {error, error == FileFault::UnsafeLink};
  }
  struct stat st {};
  const bool exists = ::lstat(target.c_str(), &st) == 0;
  if (expected != nullptr && (exists ? identityOf(st) : FileIdentity{}) != *expected) {
    return {make_error_code(FileFault::ChangedMeanwhile), exists};
  }
  // Only a regular file is replaced: never a folder, and never a device or
  // other special file that the rename would put a plain file in place of.
  if (exists && !S_ISREG(st.st_mode)) {
    return {S_ISDIR(st.st_mode) ? errnoCode(EISDIR) : make_error_code(FileFault::NotRegularFile),
            false};
  }
  // The rename needs no right on the file itself, so a protected file is
  // refused here. Root may write anything; a file without a write bit for
  // anyone was still protected on purpose.
  if (exists &&
      ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)) {
    return {(st.st_mode & 0222) == 0 || errno == EACCES ? make_error_code(FileFault::ReadOnly)
                                                        : lastSystemError(),
            true};
  }
  bool ownerLost = false;
  std::error_code error =
      renameOver(target, bytes, leftovers, exists ? &st : nullptr, expected, ownerLost);
  // Kept is said only of a file that is still there as it was.
  struct stat after {};
  const bool kept =
      exists && error && ::lstat(target.c_str(), &after) == 0 && sameUnchangedFile(st, after);
  return {error, kept, !error && ownerLost};
}

// The name of the file a temporary was for stands between the dot and the
// mark; older versions wrote none.
bool isSaveTemporaryName(std::string_view name) {
  if (!name.starts_with('.') || name.size() < kTemporaryMark.size() + kTemporaryDigits) {
    return false;
  }
  const std::size_t markAt = name.size() - kTemporaryDigits;
  return name.substr(markAt - kTemporaryMark.size(), kTemporaryMark.size()) == kTemporaryMark &&
         name.substr(markAt).find_first_not_of(kDigits) == std::string_view::npos;
}

bool isLeftoverContent(std::string_view bytes, std::span<const LeftoverKind> leftovers) {
  for (const LeftoverKind& kind : leftovers) {
    const bool whole = bytes.size() <= kind.telling;
    if (kind.looksLike(whole ? bytes : bytes.substr(0, kind.telling), whole)) return true;
  }
  return false;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace unenowa
