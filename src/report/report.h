#pragma once
// The teacher's report of one or more children's disks: the PDF and the CSV, made from each
// disk's results history.
#include <filesystem>
#include <string>
#include <vector>

namespace cobalt {

struct ReportSource {
  // The child; "" takes the name the history holds last, else the folder's, and a page for
  // each name when the history holds several.
  std::string name;
  std::filesystem::path disk;
};

struct ReportFiles {
  std::string pdf;
  std::string csv;
};

// Throws ReportError when a chart or the PDF cannot be made, FileError when a disk cannot be read.
ReportFiles makeReport(const std::vector<ReportSource>& sources, bool classSummary, const std::string& madeOn);

struct HistoryRead;
// The report of a class's collected lines (each line once, in the order of the day and time):
// one page for each child by name, whatever devices the lines came from, in the order the
// children first appear, and the class summary. Throws ReportError.
ReportFiles makeClassReport(const HistoryRead& collected, const std::string& madeOn);

}  // namespace cobalt
