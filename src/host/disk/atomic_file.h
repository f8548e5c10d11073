#pragma once
// A file written piece by piece that appears whole or not at all: the bytes go to a temporary
// file of a unique name, created exclusively in the target's folder, and only commit() flushes
// it and renames it over the target. Dropped without commit, the temporary file is removed.
#include <filesystem>
#include <string_view>

namespace cobalt {

class AtomicFileWriter {
 public:
  // Throws FileError when the temporary file cannot be made.
  explicit AtomicFileWriter(std::filesystem::path target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void write(std::string_view bytes);
  void commit();

 private:
  [[noreturn]] void fail(const char* what, int error);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
};

}  // namespace cobalt
