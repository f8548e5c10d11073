#include "report/report_csv.h"

#include "host/text/charset.h"
#include "shared/csv.h"

namespace cobalt {

const char* const kReportCsvHeader =
    "child,kind,operation,level,decimal,count,first_date,last_date,best_seconds,latest_seconds,goal_time,"
    "goal_max_missed,goals_met,latest_missed,most_missed,right_first_try,wrong_first_try,first_try_percent,"
    "problems_done,seconds,damaged_lines";

namespace {

std::string most(const std::vector<FactCount>& facts) {
  std::string text;
  for (const auto& f : facts) text += (text.empty() ? "" : ";") + f.fact + " (" + std::to_string(f.count) + ")";
  return text;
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
  const std::string damaged = std::to_string(child.damagedLines);
  for (int k = 0; k < kHistoryOperations; ++k) {
    const auto operation = static_cast<HistoryOperation>(k);
    const OperationResults& op = child.of(operation);
    if (op.empty()) continue;
    text += csvLine({name, "facts", std::string(historyOperationName(operation)), "", "",
                     std::to_string(op.tests.size()), op.tests.front().date, op.tests.back().date,
                     std::to_string(op.bestSeconds()), std::to_string(op.latestSeconds()), op.goalTime,
                     std::to_string(op.goalMaxMissed), std::to_string(op.goalsMet()),
                     std::to_string(op.tests.back().missedCount), most(child.mostMissed[static_cast<size_t>(k)]),
                     "", "", "", "", "", damaged}) +
            "\n";
  }
  for (const auto& [key, lesson] : child.lessons) {
    const int rate = lesson.firstTryPercent();
    text += csvLine({name, "lesson", std::string(historyOperationName(key.operation)), std::to_string(key.level),
                     key.decimal ? "yes" : "no", std::to_string(lesson.sections), "", "", "", "", "", "", "", "",
                     "", std::to_string(lesson.rightFirstTry), std::to_string(lesson.wrongFirstTry),
                     rate < 0 ? "" : std::to_string(rate), std::to_string(lesson.problemsDone),
                     std::to_string(lesson.seconds), damaged}) +
            "\n";
  }
  return text;
}

}  // namespace cobalt
