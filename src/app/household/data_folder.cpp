#include "app/household/data_folder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "app/household/xdg_folders.h"
#include "host/disk/files.h"
#include "host/disk/kept_saves.h"

namespace cobalt {

namespace {

namespace fs = std::filesystem;

// The folder under the XDG data home that holds the disk.
constexpr const char* kFolderName = "cobalt-math";
// A shipped folder is recognised by this file, so a stray "data" folder is not taken for it.
constexpr const char* kMarkerFile = "ZER100.DAT";

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// The name the folder holds a file under, in any letter case; empty when none.
std::string presentName(const fs::path& folder, const std::string& name) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (sameNameIgnoringCase(entry.path().filename().string(), name)) return entry.path().filename().string();
  }
  return "";
}

std::string readBytes(const fs::path& file) { return readRegularFile(file, "the shipped file " + file.string()); }

fs::path executableFolder() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path();
}

bool isShippedFolder(const fs::path& folder) {
  std::error_code error;
  return fs::is_regular_file(folder / kMarkerFile, error);
}


}  // namespace

fs::path shippedDataFolder() {
  if (const char* chosen = std::getenv("COBALT_DATA_SOURCE"); chosen && *chosen) return chosen;
  // The build tree sits inside the project (build*/cobalt, build*/tests/...); an installed
  // copy keeps the files in share/cobalt-math/data beside bin/.
  const fs::path start = executableFolder();
  for (fs::path folder = start; !folder.empty(); folder = folder.parent_path()) {
    if (isShippedFolder(folder / "data")) return folder / "data";
    if (isShippedFolder(folder / "share" / kFolderName / "data")) return folder / "share" / kFolderName / "data";
    if (folder == folder.root_path()) break;
  }
#ifdef COBALT_SOURCE_DATA_DIR
  // A build folder outside the project still finds the project it was built from.
  if (isShippedFolder(COBALT_SOURCE_DATA_DIR)) return COBALT_SOURCE_DATA_DIR;
#endif
  return {};
}

void addMissingShippedFiles(const fs::path& folder, const std::vector<std::string>& except) {
  const fs::path shipped = shippedDataFolder();
  std::error_code error;
  std::error_code sameError;
  if (shipped.empty() || fs::equivalent(shipped, folder, sameError)) return;
  // The folder's names, listed once rather than once a shipped file.
  std::vector<std::string> present;
  std::error_code listError;
  for (const auto& entry : fs::directory_iterator(folder, listError)) present.push_back(entry.path().filename().string());
  const auto isPresent = [&present](const std::string& name) {
    return std::any_of(present.begin(), present.end(),
                       [&name](const std::string& there) { return sameNameIgnoringCase(there, name); });
  };
  // One wait for the browser's storage for all the copies, not one a file.
  SavesKeptTogether together;
  for (const auto& entry : fs::directory_iterator(shipped, error)) {
    std::error_code kindError;
    if (!entry.is_regular_file(kindError)) continue;
    const std::string name = entry.path().filename().string();
    if (isPresent(name)) continue;
    if (std::any_of(except.begin(), except.end(),
                    [&name](const std::string& left) { return sameNameIgnoringCase(left, name); }))
      continue;
    // Atomic, so a first run that is cut short never leaves a half-copied goal file.
    writeFileAtomically(folder / name, readBytes(entry.path()));
  }
  if (error) throw FileError("cannot list the shipped files in " + shipped.string() + ": " + error.message());
  together.keep();
}

// Programs open files by name in any letter case, so a user's "zer100.dat" is the shipped
// ZER100.DAT already there.
bool folderHasFile(const fs::path& folder, const std::string& name) { return !presentName(folder, name).empty(); }

void restoreShippedFile(const fs::path& folder, const std::string& name) {
  const fs::path shipped = shippedDataFolder();
  const std::string shippedName = shipped.empty() ? "" : presentName(shipped, name);
  if (shippedName.empty()) throw FileError("the package ships no file named \"" + name + "\" to put back");
  const std::string present = presentName(folder, name);
  writeFileAtomically(folder / (present.empty() ? shippedName : present), readBytes(shipped / shippedName));
}

fs::path perUserDataFolder() { return packageFolderIn("XDG_DATA_HOME", ".local/share"); }

fs::path prepareDataFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error))
    throw FileError("the data folder " + folder.string() + " is a file, not a folder");
  fs::create_directories(folder, error);
  if (error) throw FileError("cannot create the data folder " + folder.string() + ": " + error.message());
  addMissingShippedFiles(folder);
  return folder;
}

std::vector<std::string> restoreShippedFiles(const fs::path& folder) {
  const fs::path shipped = shippedDataFolder();
  if (shipped.empty()) throw FileError("the shipped files are not to be found (set COBALT_DATA_SOURCE to their folder)");
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error))
    throw FileError("the data folder " + folder.string() + " is a file, not a folder");
  fs::create_directories(folder, error);
  if (error) throw FileError("cannot create the data folder " + folder.string() + ": " + error.message());
  if (fs::equivalent(shipped, folder, error)) return {};
  std::vector<SetMember> members;
  for (const auto& entry : fs::directory_iterator(shipped, error)) {
    std::error_code kindError;
    if (!entry.is_regular_file(kindError)) continue;
    std::string name = entry.path().filename().string();
    // A file the programs would find under another letter case is the one replaced.
    for (const auto& present : fs::directory_iterator(folder, kindError))
      if (sameNameIgnoringCase(present.path().filename().string(), name)) name = present.path().filename().string();
    members.emplace_back(name, readBytes(entry.path()));
  }
  if (error) throw FileError("cannot list the shipped files in " + shipped.string() + ": " + error.message());
  replaceFilesAsSet(folder, members);
  std::vector<std::string> names;
  for (const auto& member : members) names.push_back(member.first);
  return names;
}

}  // namespace cobalt
