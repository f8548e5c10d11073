#pragma once
// The data folder ("the disk"): every data file of both disks. By default a per-user folder
// (XDG data home), filled on first run from the files shipped under data/ and never
// overwritten afterwards; --disk DIR chooses another.
#include <filesystem>
#include <optional>
#include <string>

namespace cobalt {

// The folder the package uses: `chosen` when given, else the per-user default. Creates it
// when missing and copies in each shipped file it does not have yet. Throws FileError.
std::filesystem::path prepareDataFolder(const std::optional<std::string>& chosen);

// The per-user folder (XDG data home), whether it exists yet or not. Throws FileError when
// there is no home folder.
std::filesystem::path defaultDataFolder();

// Where the shipped files are (the project's data/ folder, or the installed copy).
std::filesystem::path shippedDataFolder();

}  // namespace cobalt
