#pragma once
// A data folder ("the disk"): every data file of both disks, filled from the files shipped
// under data/ and never overwritten afterwards. The per-user data folder (XDG data home) holds
// one such disk a child (child_disks.h); --disk DIR names one folder as the disk.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cobalt {

// Creates the folder when missing and copies in each shipped file it does not have yet.
// Throws FileError.
std::filesystem::path prepareDataFolder(const std::filesystem::path& folder);

// XDG data home / cobalt-math. Throws FileError without a home folder.
std::filesystem::path perUserDataFolder();

// Copies in each shipped file the folder does not have yet, in any letter case, but for the
// names in `except`. Throws FileError.
void addMissingShippedFiles(const std::filesystem::path& folder, const std::vector<std::string>& except = {});

// Puts the shipped file of this name back in the folder, replacing what is there. Throws
// FileError (also when the package ships no file of that name).
void restoreShippedFile(const std::filesystem::path& folder, const std::string& name);

// True when the folder holds a file of this name, in any letter case.
bool folderHasFile(const std::filesystem::path& folder, const std::string& name);

// Puts every shipped file back in the folder (created when missing), replacing what is there,
// all at once. Returns their names. Throws FileError.
std::vector<std::string> restoreShippedFiles(const std::filesystem::path& folder);

// Where the shipped files are (the project's data/ folder, or the installed copy).
std::filesystem::path shippedDataFolder();

}  // namespace cobalt
