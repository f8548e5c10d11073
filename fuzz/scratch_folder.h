#pragma once
// One scratch data folder for the whole fuzzing process, in memory-backed storage when the
// machine has it: the file readers are fuzzed through real files, and a million inputs must not
// wear a disk.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace cobalt::fuzz {

// Made on first use and removed when the process ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    const bool inMemory = std::filesystem::exists("/dev/shm");
    const std::filesystem::path base = inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    path_ = base / ("cobalt-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline const std::filesystem::path& scratchFolder() {
  static const ScratchFolder folder;
  return folder.path();
}

// Empties the folder and writes one file into it.
inline void placeFile(std::string_view name, std::string_view bytes) {
  for (const auto& entry : std::filesystem::directory_iterator(scratchFolder()))
    std::filesystem::remove_all(entry.path());
  std::ofstream out(scratchFolder() / std::string(name), std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string fileBytes(std::string_view name) {
  std::ifstream in(scratchFolder() / std::string(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace cobalt::fuzz
