#pragma once
// The teacher menu's RESULTS screen and its PRINT A REPORT: what the child's results history
// says, per operation the last tests, the best and latest time against the goal and the facts
// missed most often, on one text page; and the teacher's report of the disk sent to the printer.
#include <string>
#include <vector>

#include "report/report_model.h"

namespace cobalt {

class Host;
struct MenuColours;

inline constexpr size_t kLastTestsShown = 3;

struct ResultsLine {
  int row = 0;
  std::string text;
  bool heading = false;  // an operation's first line, in the key colour
};

// The lines of the screen below its title, for a child's results.
std::vector<ResultsLine> resultsLines(const ChildResults& child);

// Shows the screen and waits for a key.
void showResultsScreen(Host& host, const MenuColours& colours);

// Makes the report of the disk and prints it; returns where it went, for the confirm row.
std::string printReport(Host& host, const MenuColours& colours);

}  // namespace cobalt
