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

inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                     : std::filesystem::temp_directory_path();
    std::filesystem::path made = base / ("cobalt-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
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
