#pragma once
// The teacher menu's RESULTS screen and its PRINT A REPORT: what the child's results history
// says, per operation the last tests, the best and latest time against the goal and the facts
// missed most often, two operations a page; and the teacher's report of the disk sent to the printer.
#include <string>
#include <vector>

#include "host/disk/household.h"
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

// Two operations a page: addition and subtraction, then multiplication and division.
inline constexpr int kResultsOperationsAPage = 2;
inline constexpr int kResultsPages = 2;

// The lines of a page of the screen below its title, for a child's results (the damaged
// lines' count on every page).
std::vector<ResultsLine> resultsLines(const ChildResults& child, int page);

// Shows the screen, N for its second page, and waits for a key.
void showResultsScreen(Host& host, const MenuColours& colours);

// Makes the report of the disk and prints it; returns where it went, for the confirm row.
std::string printReport(Host& host, const MenuColours& colours);
// The same for the whole class: a summary page listing every child, then each child's pages.
std::string printClassReport(Host& host, const MenuColours& colours, const std::vector<ChildDisk>& children);

}  // namespace cobalt
