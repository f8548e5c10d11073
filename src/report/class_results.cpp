/*
 * Gathers history lines from folders, single files and zips into one dated list without repeats.
 * collectClassResults sends each place to addFolder or addFile, and both feed the same
 * CollectedLines. The file count is passed by reference through every call, so its limit covers
 * all the places together. Sorting and dropping repeats wait until results, when every line is in.
 */
#include "report/class_results.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "host/disk/file_io.h"
#include "report/zip_entries.h"

namespace cobalt {

namespace fs = std::filesystem;

namespace {

// The place itself is depth 1, so files in place/a/b are still read, but a folder inside b is not
// entered.
constexpr int kDeepest = 3;
constexpr int kMostFiles = 10000;

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// RESULTS.CSV, RESULTS.OLD and the class folder's RESULTS-<child>-<device>.csv.
bool isHistoryName(const std::string& name) {
  // An entry in a zip may carry folders, so only the last part counts: "disk/results.csv" matches.
  const std::string bare = upper(fs::path(name).filename().string());
  if (bare == kHistoryFileName || bare == kOlderHistoryFileName) return true;
  // "RESULTS-" and ".CSV" make 12 characters, so a longer name has something between them;
  // "RESULTS-.CSV" is refused.
  return bare.rfind("RESULTS-", 0) == 0 && bare.size() > 12 && bare.substr(bare.size() - 4) == ".CSV";
}

bool isZipName(const std::string& name) {
  const std::string bare = upper(name);
  return bare.size() > 4 && bare.substr(bare.size() - 4) == ".ZIP";
}

// Does not check for a history name: a file given directly as a place is read as history text
// whatever it is called, unless it ends in .zip.
void addFile(const fs::path& file, CollectedLines& lines, int& filesRead) {
  const std::string name = file.filename().string();
  if (++filesRead > kMostFiles) throw FileError("more than " + std::to_string(kMostFiles) + " files of results", file);
  const std::string bytes = readRegularFile(file, "the file " + file.string());
  if (isZipName(name)) {
    try {
      for (const auto& [inside, text] : zipFiles(bytes, [](const std::string& n) { return isHistoryName(n); }))
        lines.addText(text);
    } catch (const ZipError& error) {
      // zipFiles is given only the bytes, so the path that tells the user which zip failed is
      // added here.
      throw ZipError(file.string() + ": " + error.what());
    }
  } else {
    lines.addText(bytes);
  }
}

void addFolder(const fs::path& folder, int depth, CollectedLines& lines, int& filesRead) {
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
  // A directory lists its entries in no fixed order; sorting them makes the order of lines with
  // equal times repeatable.
  std::sort(entries.begin(), entries.end());
  for (const auto& path : entries) {
    const std::string name = path.filename().string();
    if (name.empty() || name[0] == '.') continue;
    const FileKind kind = fileKind(path);
    if (kind == FileKind::Folder && depth < kDeepest) addFolder(path, depth + 1, lines, filesRead);
    else if (kind == FileKind::Regular && (isHistoryName(name) || isZipName(name))) addFile(path, lines, filesRead);
  }
}

}  // namespace

void CollectedLines::addText(std::string_view text) {
  const HistoryRead read = parseHistoryText(text);
  damaged_ += read.damagedLines;
  for (const auto& entry : read.entries) addEntry(entry);
}

// entries_ and lines_ grow together, so one index means the same line in both; results depends on
// this.
void CollectedLines::addEntry(const HistoryEntry& entry) {
  entries_.push_back(entry);
  lines_.push_back(historyLine(entry));
}

CollectedResults CollectedLines::results(int filesRead) const {
  CollectedResults collected;
  collected.filesRead = filesRead;
  collected.read.damagedLines = damaged_;
  // Indexes are sorted instead of the entries, which keeps the two lists matched.
  std::vector<size_t> order(entries_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // In the order of the day and time; lines of one moment keep the order they were found in.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return std::tie(entries_[a].date, entries_[a].time) < std::tie(entries_[b].date, entries_[b].time);
  });
  std::set<std::string> seen;
  // Only the first copy of a line gets in. Found as A at 10:00, B at 09:00 and A again, the order
  // is 1, 0, 2 and the result is B, A.
  for (const size_t i : order)
    if (seen.insert(lines_[i]).second) collected.read.entries.push_back(entries_[i]);
  return collected;
}

CollectedResults collectClassResults(const std::vector<fs::path>& places) {
  CollectedLines lines;
  int filesRead = 0;
  for (const auto& place : places) {
    switch (fileKind(place)) {
      case FileKind::Folder: addFolder(place, 1, lines, filesRead); break;
      case FileKind::Regular: addFile(place, lines, filesRead); break;
      default: throw FileError("there is no folder or file " + place.string(), place, "Check the name of the place.");
    }
  }
  return lines.results(filesRead);
}

}  // namespace cobalt
