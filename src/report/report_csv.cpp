/*
 * Turns the children's results into CSV text: one header, then for each child the lines of its
 * timed tests, its untimed practice and its lessons, in that order. The three kinds share one set
 * of 21 columns, so a line leaves the cells that do not apply to its kind empty. A change to the
 * columns has to be made in the header and in all three cell lists together, since only the
 * position ties a figure to its name. A child without such results adds no line.
 */
#include "report/report_csv.h"

#include "host/text/charset.h"
#include "shared/records/csv.h"

namespace cobalt {

const char* const kReportCsvHeader =
    "child,kind,operation,level,decimal,count,first_date,last_date,best_seconds,latest_seconds,goal_time,"
    "goal_max_missed,goals_met,latest_missed,most_missed,right_first_try,wrong_first_try,first_try_percent,"
    "problems_done,seconds,damaged_lines";

namespace {

// Joined with semicolons into one cell, as "7 + 8 (3);6 + 7 (2)"; an empty list gives an empty
// text.
std::string most(const std::vector<FactCount>& facts) {
  std::string text;
  for (const auto& f : facts) text += (text.empty() ? "" : ";") + f.fact + " (" + std::to_string(f.count) + ")";
  return text;
}

// One cell of the report's CSV: a text (quoted, made spreadsheet-safe) or a number (bare).
struct CsvCell {
  std::string value;
  bool text = true;
};
// number("") picks this overload and makes the bare empty cell that stands for "does not apply".
CsvCell number(std::string value) { return {std::move(value), false}; }
CsvCell number(long value) { return number(std::to_string(value)); }

std::string reportLine(const std::vector<CsvCell>& cells) {
  std::string line;
  for (const CsvCell& cell : cells) {
    if (!line.empty()) line += ',';
    line += cell.text ? spreadsheetTextField(cell.value) : csvField(cell.value);
  }
  return line + "\n";
}

}  // namespace

std::string reportCsv(const std::vector<ChildResults>& children) {
  std::string text = std::string(kReportCsvHeader) + "\n";
  for (const ChildResults& child : children) text += childCsvLines(child);
  return text;
}

std::string childCsvLines(const ChildResults& child) {
  std::string text;
  const std::string name = toUtf8(child.name);
  // Repeated on every line of the child, so adding up the column would count the same damaged
  // lines several times.
  const CsvCell damaged = number(child.damagedLines);
  for (int k = 0; k < kHistoryOperations; ++k) {
    const auto operation = static_cast<HistoryOperation>(k);
    const OperationResults& op = child.of(operation);
    // The skip also guards front() and back() below, which need at least one test.
    if (op.empty()) continue;
    text += reportLine({{name}, {"facts"}, {std::string(historyOperationName(operation))}, number(""), {""},
                        number(static_cast<long>(op.tests.size())), {op.tests.front().date}, {op.tests.back().date},
                        number(op.bestSeconds()), number(op.latestSeconds()), {op.goalTime},
                        number(op.goalMaxMissed), number(op.goalsMet()), number(op.tests.back().missedCount),
                        {most(child.mostMissed[static_cast<size_t>(k)])}, number(""), number(""), number(""),
                        number(""), number(""), damaged});
  }
  // These lines reuse the count, date and latest_missed columns; the time and goal cells stay
  // empty because the runs have no clock.
  for (int k = 0; k < kHistoryOperations; ++k) {
    const UntimedResults& practice = child.untimed[static_cast<size_t>(k)];
    if (practice.empty()) continue;
    text += reportLine({{name}, {"untimed"}, {std::string(historyOperationName(static_cast<HistoryOperation>(k)))},
                        number(""), {""}, number(practice.runs), {practice.firstDate}, {practice.lastDate},
                        number(""), number(""), {""}, number(""), number(""), number(practice.latestMissed), {""},
                        number(""), number(""), number(""), number(""), number(""), damaged});
  }
  // The map's key order sorts the lines by operation, then level, with whole numbers before
  // decimals.
  for (const auto& [key, lesson] : child.lessons) {
    // -1 means no first tries and becomes an empty cell, so a spreadsheet does not take it for a
    // percentage.
    const int rate = lesson.firstTryPercent();
    text += reportLine({{name}, {"lesson"}, {std::string(historyOperationName(key.operation))}, number(key.level),
                        {key.decimal ? "yes" : "no"}, number(lesson.sections), {""}, {""}, number(""), number(""),
                        {""}, number(""), number(""), number(""), {""}, number(lesson.rightFirstTry),
                        number(lesson.wrongFirstTry), rate < 0 ? number("") : number(rate),
                        number(lesson.problemsDone), number(lesson.seconds), damaged});
  }
  return text;
}

}  // namespace cobalt
