#pragma once
// The teacher's report of one or more children's disks: the PDF and the CSV, made from each
// disk's results history.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/paper/paper.h"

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

// Throws FileError when a disk cannot be read or the PDF cannot be written.
ReportFiles makeReport(const std::vector<ReportSource>& sources, bool classSummary, const std::string& madeOn,
                       Paper paper = Paper::Letter);

// The same written as it is made: the disks are read one after another and each child's pages
// go to `pdf` at once, so a class of any size holds one child's figures at a time.
void makeReport(const std::vector<ReportSource>& sources, bool classSummary, const std::string& madeOn,
                const std::function<void(std::string_view)>& pdf, std::string& csv, Paper paper = Paper::Letter);
struct HistoryRead;
// The report of a class's collected lines (each line once, in the order of the day and time):
// one page for each child by name, whatever devices the lines came from, in the order the
// children first appear, and the class summary. Throws ReportError.
ReportFiles makeClassReport(const HistoryRead& collected, const std::string& madeOn, Paper paper = Paper::Letter);

}  // namespace cobalt
