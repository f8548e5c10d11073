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

void AtomicFileWriter::commit() {
  if (fd_ < 0) throw FileError("cannot write the file " + target_.string());
  if (::fsync(fd_) != 0) fail("cannot write the file", errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    throw FileError("cannot write the file " + target_.string() + ": " + std::strerror(error));
  }
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary_.c_str());
    throw FileError("cannot write the file " + target_.string() + ": " + std::strerror(error));
  }
  // Make the rename itself last.
  const auto folder = target_.parent_path().empty() ? std::filesystem::path(".") : target_.parent_path();
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  keepSave(target_);
}

}  // namespace cobalt
