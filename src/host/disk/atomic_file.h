#pragma once
// A file written piece by piece that appears whole or not at all: the bytes go to a temporary
// file of a unique name, created exclusively in the target's folder, and only commit() flushes
// it and renames it over the target. Dropped without commit, the temporary file is removed.
#include <filesystem>
#include <functional>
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
  // Commits under a name nothing holds yet: the file lands whole under the first name
  // `nextName` gives that is free at that moment (created exclusively, never replacing), so two
  // programs choosing a fresh name at once never take the same one. Returns the name taken;
  // an empty name from `nextName` gives up (FileError).
  std::filesystem::path commitAsNew(const std::function<std::filesystem::path()>& nextName);

 private:
  [[noreturn]] void fail(const char* what, int error);
  void flushAndClose();
  void syncFolder() const;

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
};

}  // namespace cobalt
