#include "host/disk/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/disk/files.h"
#include "host/disk/kept_saves.h"

namespace cobalt {

namespace {
constexpr int kNameTries = 100;
}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
  for (int attempt = 0; attempt < kNameTries && fd_ < 0; ++attempt) {
    // Hidden beside the target, so that a job cut short by a crash does not look like a printout.
    temporary_ = target_.parent_path() /
                 ("." + target_.filename().string() + "." + std::to_string(::getpid()) + "-" +
                  std::to_string(attempt) + ".printing");
    // Exclusive and never through a link: a name someone planted is skipped, not followed.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0 && errno != EEXIST) fail("cannot write the file", errno);
  }
  if (fd_ < 0) fail("cannot write the file", EEXIST);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(temporary_.c_str());
  }
}

void AtomicFileWriter::fail(const char* what, int error) {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(temporary_.c_str());
    fd_ = -1;
  }
  throw FileError(std::string(what) + " " + target_.string() + ": " + std::strerror(error));
}

void AtomicFileWriter::write(std::string_view bytes) {
  if (fd_ < 0) throw FileError("cannot write the file " + target_.string());
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("cannot write the file", errno);
    }
    done += static_cast<size_t>(n);
  }
}

void AtomicFileWriter::flushAndClose() {
  if (fd_ < 0) throw FileError("cannot write the file " + target_.string());
  // Saves kept together wait once, at their end, for the storage that makes them last.
  if (!savesKeptTogether() && ::fsync(fd_) != 0) fail("cannot write the file", errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    throw FileError("cannot write the file " + target_.string() + ": " + std::strerror(error));
  }
}

// Makes the rename itself last.
void AtomicFileWriter::syncFolder() const {
  const auto folder = target_.parent_path().empty() ? std::filesystem::path(".") : target_.parent_path();
  const int dirFd = savesKeptTogether() ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  keepSave(target_);
}

void AtomicFileWriter::commit() {
  flushAndClose();
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    throw FileError("cannot write the file " + target_.string() + ": " + std::strerror(error));
  }
  syncFolder();
}

namespace {

// Moves `from` to `to` only when nothing is at `to`: 0, or the error (EEXIST when taken).
int moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  // A file system without the flag: a hard link is as exclusive.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // Nor links (a FAT disk, the browser's file system): the name is reserved empty (O_EXCL),
  // then the file renamed over it.
  const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  ::close(fd);
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    ::unlink(to.c_str());
    return error;
  }
  return 0;
}

}  // namespace

std::filesystem::path AtomicFileWriter::commitAsNew(const std::function<std::filesystem::path()>& nextName) {
  flushAndClose();
  for (;;) {
    std::filesystem::path name;
    try {
      name = nextName();
    } catch (...) {
      ::unlink(temporary_.c_str());
      throw;
    }
    if (name.empty()) {
      ::unlink(temporary_.c_str());
      throw FileError("cannot write the file " + target_.string() + ": no free name");
    }
    const int error = moveWithoutReplacing(temporary_, name);
    if (error == EEXIST) continue;  // taken since it was chosen: the next one
    if (error != 0) {
      ::unlink(temporary_.c_str());
      throw FileError("cannot write the file " + name.string() + ": " + std::strerror(error));
    }
    target_ = name;
    syncFolder();
    return name;
  }
}

}  // namespace cobalt
