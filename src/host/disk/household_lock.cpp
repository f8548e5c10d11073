/*
 * Takes an exclusive flock when built and releases it by closing the descriptor; fd_ of -1 means
 * no lock, also in an object that was moved from.
 */
#include "host/disk/household_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace cobalt {

HouseholdLock::HouseholdLock(const std::filesystem::path& lockFile) {
  fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) return;
  for (;;) {
    if (::flock(fd_, LOCK_EX) == 0) return;
    // A signal can interrupt the wait, which is then begun again.
    if (errno == EINTR) continue;
    ::close(fd_);
    fd_ = -1;
    return;
  }
}

HouseholdLock::~HouseholdLock() {
  if (fd_ >= 0) ::close(fd_);
}

HouseholdLock::HouseholdLock(HouseholdLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

}  // namespace cobalt
