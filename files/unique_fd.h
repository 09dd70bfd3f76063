// A file descriptor with one owner, closed when the owner goes, on every path.
#pragma once

#include <unistd.h>

#include <utility>

namespace unenowa {

class UniqueFd {
 public:
  UniqueFd() = default;
  // Takes `fd`, which may be negative: a failed open, owning nothing.
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) reset(std::exchange(other.fd_, -1));
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { reset(); }

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Gives the descriptor up to a new owner, which closes it.
  int release() { return std::exchange(fd_, -1); }
  // Closes what it owns, if anything, and takes `fd`.
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

}  // namespace unenowa
