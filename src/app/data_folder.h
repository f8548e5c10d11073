#pragma once
// The data folder ("the disk"): every data file of both disks. By default a per-user folder
// (XDG data home), filled on first run from the files shipped under data/ and never
// overwritten afterwards; --disk DIR chooses another.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cobalt {

// The folder the package uses: `chosen` when given, else the per-user default. Creates it
// when missing and copies in each shipped file it does not have yet. Throws FileError.
std::filesystem::path prepareDataFolder(const std::optional<std::string>& chosen);

// Puts every shipped file back in the folder (created when missing), replacing what is there,
// all at once. Returns their names. Throws FileError.
std::vector<std::string> restoreShippedFiles(const std::filesystem::path& folder);

// The folder --disk names, or the per-user default.
std::filesystem::path dataFolderPath(const std::optional<std::string>& chosen);

// Where the shipped files are (the project's data/ folder, or the installed copy).
std::filesystem::path shippedDataFolder();

}  // namespace cobalt
