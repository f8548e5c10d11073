#pragma once
// A class's results as its devices left them: in a class folder (RESULTS-<child>-<device>.csv),
// in children's disk folders (RESULTS.CSV and RESULTS.OLD), in the browser's saved-disk zips, or
// as RESULTS.CSV files (a record store's statements are added by sharing/lrs_reader). Every
// line counts once, however many copies of it there are (a disk and its zip, a line sent from
// two places).
#include <filesystem>
#include <string>
#include <vector>

#include "shared/records/results_history.h"

namespace cobalt {

struct CollectedResults {
  HistoryRead read;    // each line once, in the order of the day and time
  int filesRead = 0;   // history files and zips that held any line
};

class CollectedLines {
 public:
  // A history file's text (the header leading or not).
  void addText(std::string_view text);
  void addEntry(const HistoryEntry& entry);
  void addDamaged(int lines) { damaged_ += lines; }
  CollectedResults results(int filesRead) const;

 private:
  std::vector<HistoryEntry> entries_;
  std::vector<std::string> lines_;
  int damaged_ = 0;
};

// Everything under the places (a folder is searched three levels deep). Throws FileError for a
// place that is not there, ZipError for a damaged zip.
CollectedResults collectClassResults(const std::vector<std::filesystem::path>& places);

}  // namespace cobalt
