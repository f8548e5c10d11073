/*
 * Turns the practice history on the disk into pages of text for the teacher and sends printed
 * reports of it. For the screen, the history is read once, summed up for one child, laid out by
 * resultsLines as rows with their text, and then printed page by page, so the layout can be had
 * without a host. The two print functions differ in the report they ask for and share printMade,
 * which runs the making, hands the PDF to the host and turns the outcome into one line for the
 * menu. Nothing is kept between calls.
 */
#include "menus/results_screen.h"

#include <algorithm>
#include <functional>

#include "host/disk/files.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "shared/screen/menu.h"
#include "report/report_error.h"
#include "report/class_results.h"
#include "report/report.h"
#include "report/zip_entries.h"
#include "host/disk/household.h"
#include "shared/records/results_history.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr int kTitleRow = 2;
constexpr int kExplainRow = 3;
// Two operations a page, each a block of four lines spaced as the menus' choices are.
constexpr int kFirstBlockRow = 5;
// The blocks start at rows 5 and 14 and their fourth lines fall on rows 11 and 20, which leaves
// rows 23 and 25 free for the damaged lines' count and the hint.
constexpr int kBlockRows = 9;
constexpr int kLineSpacing = 2;
constexpr int kDamagedRow = 23;
constexpr int kHintRow = 25;
constexpr size_t kMissedShown = 3;

std::string fitted(std::string text) {
  if (text.size() > static_cast<size_t>(MenuLayout::columns)) text.resize(MenuLayout::columns);
  return text;
}

// Walks back from the end of the list, so the last entry comes first: with five tests it shows
// those at indexes 4, 3 and 2. With fewer than three it shows what there is.
std::string lastTests(const OperationResults& op) {
  std::string text = " LAST";
  const size_t shown = std::min(op.tests.size(), kLastTestsShown);
  for (size_t i = 0; i < shown; ++i) {
    const TestPoint& t = op.tests[op.tests.size() - 1 - i];
    text += " " + minutesAndSeconds(t.seconds) + " (" + std::to_string(t.missedCount) + ")";
  }
  return text;
}

// Takes the first facts in the order given and does no sorting itself, so the caller's list must
// already start with the fact missed most.
std::string mostMissed(const std::vector<FactCount>& facts) {
  if (facts.empty()) return " NO FACTS MISSED";
  std::string text = " MISSED MOST";
  for (size_t i = 0; i < std::min(facts.size(), kMissedShown); ++i) text += (i == 0 ? " " : ", ") + facts[i].fact;
  return text;
}

}  // namespace

std::vector<ResultsLine> resultsLines(const ChildResults& child, int page) {
  std::vector<ResultsLine> lines;
  // Page 0 covers operations 0 and 1, page 1 covers 2 and 3. The second bound keeps a page number
  // that is too high from reading past the last operation; such a page gets no operation lines.
  for (int k = page * kResultsOperationsAPage; k < (page + 1) * kResultsOperationsAPage && k < kHistoryOperations; ++k) {
    const auto operation = static_cast<HistoryOperation>(k);
    const OperationResults& op = child.of(operation);
    // The remainder gives the place on the page: operation 3 is the second on page 1, so its row
    // is 5 + 1 * 9 = 14.
    const int row = kFirstBlockRow + (k % kResultsOperationsAPage) * kBlockRows;
    if (op.empty()) {
      // Untimed practice is no test: it is named apart.
      const int untimed = child.untimed[static_cast<size_t>(k)].runs;
      lines.push_back({row, fitted(operationTitle(operation) + ": NO TESTS YET" +
                                   (untimed > 0 ? ", " + std::to_string(untimed) + " UNTIMED" : "")),
                       true});
      // An operation without tests ends here with its heading, so the lines below can count on at
      // least one test when they ask for the best and latest times.
      continue;
    }
    const int tests = static_cast<int>(op.tests.size());
    lines.push_back({row, fitted(operationTitle(operation) + ": " + std::to_string(tests) + (tests == 1 ? " TEST" : " TESTS") +
                                 ", GOAL MET " + std::to_string(op.goalsMet())),
                     true});
    lines.push_back({row + kLineSpacing, fitted(lastTests(op))});
    lines.push_back({row + 2 * kLineSpacing, fitted(" BEST " + minutesAndSeconds(op.bestSeconds()) + "  LATEST " +
                                                    minutesAndSeconds(op.latestSeconds()) + "  GOAL " +
                                                    (op.goalTime.empty() ? "-" : op.goalTime))});
    lines.push_back({row + 3 * kLineSpacing, fitted(mostMissed(child.mostMissed[static_cast<size_t>(k)]))});
  }
  if (child.damagedLines > 0)
    lines.push_back({kDamagedRow, fitted(std::to_string(child.damagedLines) +
                                         (child.damagedLines == 1 ? " LINE" : " LINES") + " COULD NOT BE READ")});
  return lines;
}

void showResultsScreen(Host& host, const MenuColours& colours) {
  const HistoryRead history = readHistory(host.files());
  std::string name;
  // Searches from the newest entry back to the first that has a name, so entries without one are
  // passed over. If none has a name, it stays empty and the title is plain RESULTS.
  for (auto e = history.entries.rbegin(); e != history.entries.rend() && name.empty(); ++e) name = e->child;
  const ChildResults child = childResults(name, history);

  for (int page = 0; page < kResultsPages; ++page) {
    startMenuScreen(host, colours, kTitleRow, name.empty() ? "RESULTS" : fitted("RESULTS OF " + name));
    host.textColour(colours.text);
    printCentred(host, kExplainRow, "LAST TESTS: TIME (FACTS MISSED)");
    for (const ResultsLine& line : resultsLines(child, page)) {
      host.textColour(line.heading ? colours.key : colours.text);
      host.locate(line.row, 1);
      host.print(line.text);
    }
    host.textColour(colours.text);
    const bool more = page + 1 < kResultsPages;
    const std::string hint = more ? "N: MORE   ANY OTHER KEY: BACK" : "PRESS ANY KEY";
    printCentred(host, kHintRow, hint);
    // N on the picture turns the page; a tap anywhere else goes back, as any other key.
    if (more) offerWordChoices(host, kHintRow, centredColumn(hint.size()), hint, {{"N: MORE", "N"}});
    host.offerAnyTap(keys::enter);
    // Keys pressed before the page was drawn are dropped, or one of them could turn or close it
    // unread.
    host.discardKeys();
    const std::string key = host.nextKey();
    // On the last page any key leaves, N too. On an earlier one N goes on in either case of the
    // letter and the rest go back to the caller.
    if (!more || (key != "N" && key != "n")) return;
  }
}

namespace {

// Makes a report and prints it; where it went, for the confirm row.
std::string printMade(Host& host, const MenuColours& colours, const std::function<ReportFiles()>& make,
                      const char* title) {
  host.textColour(colours.text);
  printCentred(host, MenuLayout::confirmRow, "MAKING THE REPORT ...");
  std::string where;
  try {
    // The report is made inside the try, so that errors from the making and from the printing both
    // end as a line of text. An exception of another type passes through to the caller, and
    // printClassReport relies on that for FileError.
    const ReportFiles report = make();
    where = host.printDocument(report.pdf, title);
  } catch (const ReportError&) {
    // The report is a help for the teacher, not part of the child's run: the menu goes on.
    return "THE REPORT COULD NOT BE MADE";
  } catch (const ZipError&) {
    return "A ZIP IN THE CLASS FOLDER IS DAMAGED";
  }
  // A printer that keeps nothing (none named headless, or one that takes only lines) says so.
  return where.empty() ? "NO PRINTER TOOK THE REPORT" : fitted(where);
}

}  // namespace

std::string printReport(Host& host, const MenuColours& colours) {
  return printMade(
      host, colours, [&host] { return makeReport({{"", host.files().folder()}}, false, host.dateToday(), host.printPreferences().paper); },
      "RESULTS REPORT");
}

std::string printClassReport(Host& host, const MenuColours& colours, const std::vector<ChildDisk>& children) {
  // A class folder the devices copy their results to holds the whole class, other devices'
  // children too; without one, the children of this computer.
  if (const auto folder = host.household() ? host.household()->classFolder() : std::nullopt) {
    // A class folder that is set but cannot be read ends in this message; the report is not made
    // from this computer's children instead, which would leave the others out without a word.
    try {
      return printMade(
          host, colours, [&] { return makeClassReport(collectClassResults({*folder}).read, host.dateToday(), host.printPreferences().paper); },
          "CLASS REPORT");
    } catch (const FileError&) {
      return "THE CLASS FOLDER CANNOT BE READ";
    }
  }
  std::vector<ChildDisk> byName = children;
  // Sorts a copy, since the caller's list is const. Children with equal names keep the order they
  // came in.
  std::stable_sort(byName.begin(), byName.end(), [](const ChildDisk& a, const ChildDisk& b) { return a.name < b.name; });
  std::vector<ReportSource> sources;
  for (const auto& child : byName) sources.push_back({child.name, child.folder});
  return printMade(
      host, colours, [&] { return makeReport(sources, true, host.dateToday(), host.printPreferences().paper); },
      "CLASS REPORT");
}

}  // namespace cobalt
