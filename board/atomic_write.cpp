// Replacing a file whole through a temporary renamed over it.
#include "board/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>

#include "board/file_error.h"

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

// A new, empty file in the folder under a short name of its own, so that it
// fits wherever the target's name fits, up to the longest name the folder takes.
// It has the rights a new file gets in this process (the umask applies).
int createTemporary(int dirFd, std::string& name) {
  static unsigned counter = 0;
  const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned long long seed = (static_cast<unsigned long long>(::getpid()) << 32) ^
                              static_cast<unsigned long long>(
                                  std::chrono::steady_clock::now().time_since_epoch().count()) ^
                              (++counter * 0x9E3779B97F4A7C15ull);
    name = ".unenowa-";
    for (int k = 0; k < 6; ++k, seed /= 36) name += digits[seed % 36];
    int fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes `bytes` to a new file beside `target` and renames it over `target`,
// with the old file's rights if given. The old file is untouched on failure.
std::error_code renameOver(const std::string& target, std::string_view bytes,
                           const mode_t* keepMode) {
  std::size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return lastSystemError();
  std::string temp;
  int fd = createTemporary(dirFd, temp);
  if (fd < 0) {
    std::error_code error = lastSystemError();
    ::close(dirFd);
    return error;
  }
  std::error_code error;
  if ((keepMode && ::fchmod(fd, *keepMode) != 0) || !writeAll(fd, bytes) || ::fsync(fd) != 0) {
    error = lastSystemError();
  }
  if (::close(fd) != 0 && !error) error = lastSystemError();
  if (!error && ::renameat(dirFd, temp.c_str(), dirFd, base.c_str()) != 0) {
    error = lastSystemError();
  }
  if (error) {
    ::unlinkat(dirFd, temp.c_str(), 0);
  } else {
    ::fsync(dirFd);
  }
  ::close(dirFd);
  return error;
}

// The path a save through `path` writes: the end of its chain of symbolic
// links, which need not exist yet. Folders on the way are the system's to
// follow.
std::error_code saveTarget(const std::string& path, std::string& target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
    ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
    if (length < 0) return lastSystemError();
    link.resize(static_cast<std::size_t>(length));
    std::size_t slash = target.rfind('/');
    target = link.starts_with('/') || slash == std::string::npos
                 ? link
                 : target.substr(0, slash + 1) + link;
  }
  return errnoCode(ELOOP);
}

}  // namespace

ReplaceResult replaceFileWhole(const std::string& path, std::string_view bytes) {
  // Through a link, the file it points to is written and the link kept, as
  // when the gardener's editor saves through it; a link to a file not yet
  // made makes it.
  std::string target;
  if (std::error_code error = saveTarget(path, target)) return {error, false};
  struct stat st {};
  const bool exists = ::lstat(target.c_str(), &st) == 0;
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
  const mode_t oldRights = st.st_mode & 07777;
  return {renameOver(target, bytes, exists ? &oldRights : nullptr), exists};
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace unenowa
