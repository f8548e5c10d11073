#pragma once
// The teacher's report as a CSV for a spreadsheet: for each child a line per operation tested
// and a line per lesson, with the same figures the PDF shows.
#include <string>
#include <vector>

#include "report/report_model.h"

namespace cobalt {

extern const char* const kReportCsvHeader;

// The whole file: the header, then the children's lines, each ending in a line end.
std::string reportCsv(const std::vector<ChildResults>& children);

// One child's lines of it.
std::string childCsvLines(const ChildResults& child);

}  // namespace cobalt
