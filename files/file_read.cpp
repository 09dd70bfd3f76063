// Reading a small file whole, in as few reads as it takes.
#include "files/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/file_error.h"
#include "files/unique_fd.h"

namespace unenowa {

std::error_code readWholeFile(const std::string& path, std::size_t limit, std::string& out) {
  // Non-blocking, so that a FIFO chosen by mistake is refused instead of waited on.
  const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) return lastSystemError();
  struct stat st {};
  std::error_code error;
  if (::fstat(fd.get(), &st) != 0) {
    error = lastSystemError();
  } else if (S_ISDIR(st.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
  } else if (!S_ISREG(st.st_mode)) {
    error = FileFault::NotRegularFile;
  } else if (static_cast<std::size_t>(st.st_size) > limit) {
    error = FileFault::TooLarge;
  }
  // Read straight into the text, one byte more than the file holds: a read
  // that comes back short of the room given has reached the end, so a file
  // that stays as it is takes one read. One that grows meanwhile is read on.
  std::size_t have = 0;
  if (!error) out.resize(static_cast<std::size_t>(st.st_size) + 1);
  while (!error) {
    ssize_t got = ::read(fd.get(), out.data() + have, out.size() - have);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = lastSystemError();
      break;
    }
    have += static_cast<std::size_t>(got);
    if (got == 0 || have < out.size()) break;
    if (out.size() > limit) {
      error = FileFault::TooLarge;  // grew while being read
    } else {
      out.resize(out.size() * 2);
    }
  }
  out.resize(error ? 0 : have);
  return error;
}

}  // namespace unenowa
