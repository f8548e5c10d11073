#pragma once
// The one lock of a household: every change to its list of children (adding one, moving the
// old single disk in, sweeping what killed runs left) and to its count of wrong passcode tries
// is made while holding it, so two windows or two programs at once take turns. It is an
// exclusive `flock` on an empty lock file; the lock ends with the object, or with the process
// when it is killed.
#include <filesystem>

namespace cobalt {

class HouseholdLock {
 public:
  // Waits until the lock is free. Where the lock file cannot be made (a folder that may not be
  // written to) or the file system has no locks, the change goes on without taking turns, as
  // every save still lands whole.
  explicit HouseholdLock(const std::filesystem::path& lockFile);
  // False when the change goes on without the lock.
  bool held() const { return fd_ >= 0; }
  ~HouseholdLock();
  HouseholdLock(HouseholdLock&& other) noexcept;
  HouseholdLock(const HouseholdLock&) = delete;
  HouseholdLock& operator=(const HouseholdLock&) = delete;
  HouseholdLock& operator=(HouseholdLock&&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace cobalt
