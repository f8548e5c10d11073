#pragma once
// The class folder: a folder a cloud drive or a school share keeps in sync, named by the teacher
// in class-folder.conf (`folder = PATH`, and `device = NAME` when the machine's own name will
// not do). Each device copies each child's history there as a file of its own,
// RESULTS-<child>-<device>.csv, written whole and atomically, so no two devices ever write the
// same file and a half-synced file is never seen. `cobalt --report --class FOLDER` reads them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

inline constexpr const char* kClassFolderSettingsFileName = "class-folder.conf";

struct ClassFolderSettings {
  std::filesystem::path folder;
  std::string device;  // as it goes into file names
};

struct ClassFolderSettingsRead {
  std::optional<ClassFolderSettings> settings;
  std::string error;
};

// `machineName` is the device's name when the text names none.
ClassFolderSettingsRead parseClassFolderSettings(std::string_view text, std::string_view machineName);

// A name made fit for a file name on any drive: letters and digits kept, anything else '_'.
std::string fileNamePart(std::string_view text);

// "RESULTS-ANN-laptop.csv"
std::string classFolderFileName(std::string_view child, std::string_view device);

// Copies each child's lines of the disk's history into the class folder (a file per child
// and device). Returns the names written. Throws FileError.
std::vector<std::string> copyHistoryToClassFolder(const std::filesystem::path& disk, const ClassFolderSettings& settings);

}  // namespace cobalt
