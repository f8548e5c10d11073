#include "host/disk/household_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/disk/file_io.h"

namespace cobalt {

HouseholdLock::HouseholdLock(const std::filesystem::path& lockFile) {
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    const int error = errno;
    throw FileError("cannot open the lock of the children's disks " + lockFile.string() + ": " + std::strerror(error),
                    lockFile, "Check that the data folder is there and may be written to.");
  }
  // A file system without locks: everything still works, only without taking turns.
  while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

HouseholdLock::~HouseholdLock() {
  if (fd_ >= 0) ::close(fd_);
}

HouseholdLock::HouseholdLock(HouseholdLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

}  // namespace cobalt
