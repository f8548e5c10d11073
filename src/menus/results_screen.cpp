#include "menus/results_screen.h"

#include <algorithm>

#include "host/disk/files.h"
#include "host/host.h"
#include "shared/menu_screen.h"
#include "report/report_error.h"
#include "report/class_results.h"
#include "report/report.h"
#include "report/zip_entries.h"
#include "host/disk/household.h"
#include "shared/results_history.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr int kTitleRow = 2;
constexpr int kExplainRow = 3;
constexpr int kFirstBlockRow = 5;
constexpr int kBlockRows = 5;
constexpr int kDamagedRow = 24;
constexpr int kHintRow = 25;
constexpr size_t kMissedShown = 3;

std::string fitted(std::string text) {
  if (text.size() > static_cast<size_t>(MenuLayout::columns)) text.resize(MenuLayout::columns);
  return text;
}

std::string lastTests(const OperationResults& op) {
  std::string text = " LAST";
  const size_t shown = std::min(op.tests.size(), kLastTestsShown);
  for (size_t i = 0; i < shown; ++i) {
    const TestPoint& t = op.tests[op.tests.size() - 1 - i];
    text += " " + minutesAndSeconds(t.seconds) + " (" + std::to_string(t.missedCount) + ")";
  }
  return text;
}

std::string mostMissed(const std::vector<FactCount>& facts) {
  if (facts.empty()) return " NO FACTS MISSED";
  std::string text = " MISSED MOST";
  for (size_t i = 0; i < std::min(facts.size(), kMissedShown); ++i) text += (i == 0 ? " " : ", ") + facts[i].fact;
  return text;
}

}  // namespace

std::vector<ResultsLine> resultsLines(const ChildResults& child) {
  std::vector<ResultsLine> lines;
  for (int k = 0; k < kHistoryOperations; ++k) {
    const auto operation = static_cast<HistoryOperation>(k);
    const OperationResults& op = child.of(operation);
    const int row = kFirstBlockRow + k * kBlockRows;
    if (op.empty()) {
      lines.push_back({row, operationTitle(operation) + ": NO TESTS YET", true});
      continue;
    }
    const int tests = static_cast<int>(op.tests.size());
    lines.push_back({row, fitted(operationTitle(operation) + ": " + std::to_string(tests) + (tests == 1 ? " TEST" : " TESTS") +
                                 ", GOAL MET " + std::to_string(op.goalsMet())),
                     true});
    lines.push_back({row + 1, fitted(lastTests(op))});
    lines.push_back({row + 2, fitted(" BEST " + minutesAndSeconds(op.bestSeconds()) + "  LATEST " +
                                     minutesAndSeconds(op.latestSeconds()) + "  GOAL " +
                                     (op.goalTime.empty() ? "-" : op.goalTime))});
    lines.push_back({row + 3, fitted(mostMissed(child.mostMissed[static_cast<size_t>(k)]))});
  }
  if (child.damagedLines > 0)
    lines.push_back({kDamagedRow, fitted(std::to_string(child.damagedLines) +
                                         (child.damagedLines == 1 ? " LINE" : " LINES") + " COULD NOT BE READ")});
  return lines;
}

void showResultsScreen(Host& host, const MenuColours& colours) {
  const HistoryRead history = readHistory(host.files());
  std::string name;
  for (auto e = history.entries.rbegin(); e != history.entries.rend() && name.empty(); ++e) name = e->child;
  const ChildResults child = childResults(name, history);

  host.screenMode(0);
  host.textWidth(MenuLayout::columns);
  host.textColour(colours.text, colours.background, colours.background);
  host.showCursor(false);
  host.cls();
  host.textColour(colours.title);
  printCentred(host, kTitleRow, name.empty() ? "RESULTS" : fitted("RESULTS OF " + name));
  host.textColour(colours.text);
  printCentred(host, kExplainRow, "LAST TESTS: TIME (FACTS MISSED)");
  for (const ResultsLine& line : resultsLines(child)) {
    host.textColour(line.heading ? colours.key : colours.text);
    host.locate(line.row, 1);
    host.print(line.text);
  }
  host.textColour(colours.text);
  printCentred(host, kHintRow, "PRESS ANY KEY");
  host.discardKeys();
  host.nextKey();
}

namespace {

// With a class folder set up, the teacher chooses this disk's report or the class's.
std::optional<std::filesystem::path> chosenClassFolder(Host& host, const MenuColours& colours) {
  const auto folder = host.household() ? host.household()->classFolder() : std::nullopt;
  if (!folder) return std::nullopt;
  return askOnConfirmRow(host, colours, "THE WHOLE CLASS? (Y/N)") ? folder : std::nullopt;
}

}  // namespace

std::string printReport(Host& host, const MenuColours& colours) {
  const auto classFolder = chosenClassFolder(host, colours);
  host.textColour(colours.text);
  printCentred(host, MenuLayout::confirmRow, "MAKING THE REPORT ...");
  std::string where;
  try {
    const ReportFiles report =
        classFolder ? makeClassReport(collectClassResults({*classFolder}).read, host.dateToday())
                    : makeReport({{"", host.files().folder()}}, false, host.dateToday());
    where = host.printDocument(report.pdf, "RESULTS REPORT");
  } catch (const ReportError&) {
    // The report is a help for the teacher, not part of the child's run: the menu goes on.
    return "THE REPORT COULD NOT BE MADE";
  } catch (const ZipError&) {
    return "A ZIP IN THE CLASS FOLDER IS DAMAGED";
  } catch (const FileError&) {
    if (!classFolder) throw;
    return "THE CLASS FOLDER CANNOT BE READ";
  }
  // A printer that keeps nothing (none named headless, or one that takes only lines) says so.
  return where.empty() ? "NO PRINTER TOOK THE REPORT" : fitted(where);
}

}  // namespace cobalt
