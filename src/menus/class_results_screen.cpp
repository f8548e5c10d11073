/*
 * Shows the class as a table that is paged through by key. All the children's histories are read
 * once, before the first page, so turning pages reads no files again. A single page number then
 * gives both the operation and the group of children to show, and classResultLine builds the text
 * of each child's row.
 */
#include "menus/class_results_screen.h"

#include <algorithm>

#include "host/disk/files.h"
#include "host/host.h"
#include "host/text/calendar.h"
#include "report/report_model.h"
#include "shared/screen/menu.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// A grown-up's table: 80 columns, the children in two halves side by side, on spaced rows.
struct ClassResultsLayout {
  static constexpr int columns = 80;
  static constexpr int titleRow = 2;
  static constexpr int headingRow = 4;
  static constexpr int firstRow = 6;
  static constexpr int rowsAHalf = 8;
  static constexpr int rowStep = 2;
  static constexpr int halfColumn[2] = {2, 42};
  static constexpr int legendRow = 23;
  static constexpr int hintRow = 25;
};
constexpr std::size_t kNameWidth = 14;
// The words start where classResultLine puts its fields: 15 characters for star and name, 9 for
// the time, 8 for the facts missed. Change the widths in both places together.
constexpr const char* kHeading = "NAME           LATEST   MISSED  GOAL";

// Cuts as well as fills: a text longer than the width loses its end, so a long name cannot push
// the later fields out of line.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

struct ChildHistory {
  std::string name;
  HistoryRead history;
};

std::vector<ChildHistory> readHistories(const std::vector<ChildDisk>& children) {
  std::vector<ChildHistory> all;
  for (const auto& child : children) {
    // The name comes from the child's disk entry, not from the history, so it is there even when
    // reading fails.
    ChildHistory entry{child.name, {}};
    try {
      const FileTable files(child.folder);
      entry.history = readHistory(files);
    } catch (const FileError&) {
      // Listed all the same, with no tests.
    }
    all.push_back(std::move(entry));
  }
  return all;
}

}  // namespace

std::string classResultLine(const std::string& name, const HistoryRead& history, HistoryOperation operation,
                            const std::string& weekAgo) {
  const ChildResults results = childResults(name, history);
  // Dates written yyyy-mm-dd sort as text. With today the 10th, weekAgo is the 3rd: a last test on
  // the 4th counts as lately, one on the 3rd gets the star. The date is the child's, whatever the
  // operation, so the star is the same on each operation's page.
  const bool practisedLately = !results.lastDate.empty() && results.lastDate > weekAgo;
  std::string line = padded((practisedLately ? " " : "*") + (name.empty() ? std::string("(NO NAME)") : name), kNameWidth + 1);
  const OperationResults& op = results.of(operation);
  // Has to come before tests.back(), which needs at least one test.
  if (op.empty()) return line + "NO TEST YET";
  const TestPoint& latest = op.tests.back();
  line += padded(minutesAndSeconds(latest.seconds), 9) + padded(std::to_string(latest.missedCount), 8);
  return line + (op.goalTime.empty() ? "NO GOAL" : latest.goalMet ? "MET" : "NOT YET");
}

void showClassResults(Host& host, const MenuColours& colours, const std::vector<ChildDisk>& children) {
  const std::vector<ChildHistory> histories = readHistories(children);
  const std::string weekAgo = civilDateText(*parseCivilDate(host.dateToday()) - 7);
  const std::size_t perPage = 2 * ClassResultsLayout::rowsAHalf;
  // Rounds up: 17 children at 16 a page give (17 + 15) / 16 = 2. At least one page is kept for an
  // empty class, since the loop divides by this number.
  const std::size_t childPages = std::max<std::size_t>(1, (histories.size() + perPage - 1) / perPage);
  const std::size_t pages = kHistoryOperations * childPages;
  std::size_t page = 0;
  for (;;) {
    // With two pages of children, page 3 is operation 3 / 2 = 1, starting at child (3 % 2) * 16 =
    // 16.
    const auto operation = static_cast<HistoryOperation>(page / childPages);
    const std::size_t first = (page % childPages) * perPage;
    startMenuScreen(host, colours, ClassResultsLayout::titleRow, "CLASS RESULTS: " + operationTitle(operation),
                    ClassResultsLayout::columns);
    host.textColour(colours.key);
    for (const int column : ClassResultsLayout::halfColumn) {
      host.locate(ClassResultsLayout::headingRow, column);
      host.print(kHeading);
    }
    host.textColour(colours.text);
    for (std::size_t i = first; i < histories.size() && i < first + perPage; ++i) {
      const std::size_t slot = i - first;
      // The left half fills downwards first: slot 9 is row 6 + 1 * 2 = 8 in the right half, at
      // column 42.
      host.locate(ClassResultsLayout::firstRow +
                      static_cast<int>(slot % ClassResultsLayout::rowsAHalf) * ClassResultsLayout::rowStep,
                  ClassResultsLayout::halfColumn[slot / ClassResultsLayout::rowsAHalf]);
      host.print(classResultLine(histories[i].name, histories[i].history, operation, weekAgo));
    }
    printCentred(host, ClassResultsLayout::legendRow, "* NOT PRACTISED IN THE LAST 7 DAYS", ClassResultsLayout::columns);
    printCentred(host, ClassResultsLayout::hintRow,
                 "PAGE " + std::to_string(page + 1) + " OF " + std::to_string(pages) +
                     "   N: NEXT   P: BACK   ANY OTHER KEY: THE MENU",
                 ClassResultsLayout::columns);
    host.discardKeys();
    const std::string key = host.nextKey();
    if (key == "N" || key == "n")
      page = (page + 1) % pages;
    else if (key == "P" || key == "p")
      page = (page + pages - 1) % pages;
    else
      return;
  }
}

}  // namespace cobalt
