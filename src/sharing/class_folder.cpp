/*
 * Reads the class folder's settings and copies a disk's history there, grouped into CSV files. The
 * settings parser comes first, since its folder and cleaned device name decide where the copy
 * goes. The copy builds all the texts in memory, checks the folder and only then writes, so a
 * missing folder stops it before any file is touched.
 */
#include "sharing/class_folder.h"

#include <map>

#include "host/disk/file_io.h"
#include "host/disk/files.h"
#include "host/text/charset.h"
#include "shared/records/results_history.h"
#include "shared/records/setting_lines.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {


}  // namespace

std::string fileNamePart(std::string_view text) {
  std::string part;
  for (const char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // Works byte by byte, so a UTF-8 letter outside ASCII becomes one '_' for each of its bytes:
    // "Zoë" gives "Zo__".
    part += plain ? c : '_';
  }
  return part.empty() ? "_" : part.substr(0, 60);
}

std::string classFolderFileName(std::string_view child, std::string_view device) {
  return "RESULTS-" + fileNamePart(child) + "-" + fileNamePart(device) + ".csv";
}

ClassFolderSettingsRead parseClassFolderSettings(std::string_view text, std::string_view machineName) {
  ClassFolderSettingsRead read;
  ClassFolderSettings settings;
  // Set before the lines are read, so that a device line replaces it.
  settings.device = fileNamePart(machineName);
  read.error = readSettingLines(text, [&settings](const SettingLine& line) -> std::string {
    if (line.name.empty() || line.value.empty()) return "a setting is written name = value";
    if (line.name == "folder") {
      if (!fs::path(line.value).is_absolute()) return "the folder must be a whole path (starting with /)";
      settings.folder = line.value;
    } else if (line.name == "device") {
      settings.device = fileNamePart(line.value);
    } else {
      return "unknown setting \"" + line.name + "\" (folder, device)";
    }
    return "";
  });
  if (!read.error.empty()) return read;
  if (settings.folder.empty()) {
    read.error = "missing folder = ...";
    return read;
  }
  read.settings = settings;
  return read;
}

std::vector<std::string> copyHistoryToClassFolder(const fs::path& disk, const ClassFolderSettings& settings) {
  const FileTable files(disk);
  const HistoryRead history = readHistory(files);
  std::map<std::string, std::string> byChild;  // file name -> text
  for (const auto& entry : history.entries) {
    // Keyed by file name, not by child: two names that fileNamePart makes alike share one text,
    // where separate texts would overwrite each other.
    std::string& text = byChild[classFolderFileName(toUtf8(entry.child), settings.device)];
    if (text.empty()) text = std::string(kHistoryHeader) + '\n';
    text += historyLine(entry) + '\n';
  }
  // With no history there is nothing to copy, and a missing folder is then no error.
  if (!byChild.empty() && fileKind(settings.folder) != FileKind::Folder)
    throw FileError("the class folder " + settings.folder.string() + " is not there", settings.folder,
                    "Check class-folder.conf, or that the shared drive is connected.");
  std::vector<std::string> written;
  for (const auto& [name, text] : byChild) {
    const fs::path file = settings.folder / name;
    // An unchanged file is neither rewritten nor listed in the result, so a synced folder has
    // nothing new to pass on.
    if (readRegularFileIfPresent(file, "the class folder's file " + name) == text) continue;
    writeFileAtomically(file, text);
    written.push_back(name);
  }
  return written;
}

}  // namespace cobalt
