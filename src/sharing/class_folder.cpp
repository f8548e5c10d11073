#include "sharing/class_folder.h"

#include <map>

#include "host/disk/file_io.h"
#include "host/disk/files.h"
#include "host/text/charset.h"
#include "shared/records/results_history.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {

std::string trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::string fileNamePart(std::string_view text) {
  std::string part;
  for (const char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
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
  settings.device = fileNamePart(machineName);
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const std::string at = "line " + std::to_string(number) + ": ";
    const size_t equals = line.find('=');
    const std::string name = equals == std::string::npos ? "" : trimmed(line.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : trimmed(line.substr(equals + 1));
    if (name.empty() || value.empty()) {
      read.error = at + "a setting is written name = value";
      return read;
    }
    if (name == "folder") {
      if (!fs::path(value).is_absolute()) {
        read.error = at + "the folder must be a whole path (starting with /)";
        return read;
      }
      settings.folder = value;
    } else if (name == "device") {
      settings.device = fileNamePart(value);
    } else {
      read.error = at + "unknown setting \"" + name + "\" (folder, device)";
      return read;
    }
  }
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
    std::string& text = byChild[classFolderFileName(toUtf8(entry.child), settings.device)];
    if (text.empty()) text = std::string(kHistoryHeader) + '\n';
    text += historyLine(entry) + '\n';
  }
  if (!byChild.empty() && fileKind(settings.folder) != FileKind::Folder)
    throw FileError("the class folder " + settings.folder.string() + " is not there", settings.folder,
                    "Check class-folder.conf, or that the shared drive is connected.");
  std::vector<std::string> written;
  for (const auto& [name, text] : byChild) {
    const fs::path file = settings.folder / name;
    if (readRegularFileIfPresent(file, "the class folder's file " + name) == text) continue;
    writeFileAtomically(file, text);
    written.push_back(name);
  }
  return written;
}

}  // namespace cobalt
