/*
 * Works a child's history up into the figures that the report prints. One pass over the entries
 * sorts each by its kind into tests, untimed runs, drills or lessons, and a further pass per
 * operation ranks the missed facts. Entries are taken in the order the history holds them, so
 * "latest" means the last one read. What the child knows of each fact comes from a separate record
 * and is added by its own call. The small formatters at the end turn seconds, goals and lesson
 * keys into text and back.
 */
#include "report/report_model.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace cobalt {

// -1 marks "none yet", so the first test is taken whatever its time; without tests -1 is returned.
long OperationResults::bestSeconds() const {
  long best = -1;
  for (const auto& t : tests)
    if (best < 0 || t.seconds < best) best = t.seconds;
  return best;
}

long OperationResults::latestSeconds() const { return tests.empty() ? -1 : tests.back().seconds; }

int OperationResults::goalsMet() const {
  return static_cast<int>(std::count_if(tests.begin(), tests.end(), [](const TestPoint& t) { return t.goalMet; }));
}

int OperationResults::mostMissedCount() const {
  int most = 0;
  for (const auto& row : missedFacts)
    for (const int count : row) most = std::max(most, count);
  return most;
}

// Adding half the tries before dividing rounds to the nearest whole: 2 right and 1 wrong give (200
// + 1) / 3 = 67.
int LessonResults::firstTryPercent() const {
  const long tries = static_cast<long>(rightFirstTry) + wrongFirstTry;
  if (tries <= 0) return -1;
  return static_cast<int>((100L * rightFirstTry + tries / 2) / tries);
}

ChildResults childResults(const std::string& name, const HistoryRead& history) {
  ChildResults child;
  child.name = name;
  child.damagedLines = history.damagedLines;
  for (const HistoryEntry& e : history.entries) {
    // Dates are compared as text, which needs a form whose text order is the date order. The empty
    // check is needed because "" sorts before every date and would otherwise stay the first.
    if (child.firstDate.empty() || e.date < child.firstDate) child.firstDate = e.date;
    if (e.date > child.lastDate) child.lastDate = e.date;
    if (e.kind == HistoryKind::UntimedPractice) {
      UntimedResults& practice = child.untimed[static_cast<size_t>(e.operation)];
      ++practice.runs;
      if (practice.firstDate.empty()) practice.firstDate = e.date;
      // Overwritten by each run, so the last entry read decides the date and the missed count.
      practice.lastDate = e.date;
      practice.latestMissed = e.missedCount;
    } else if (e.kind == HistoryKind::FactTest) {
      OperationResults& op = child.operations[static_cast<size_t>(e.operation)];
      op.tests.push_back({e.date, e.time, e.seconds, e.missedCount, e.goalMet, goalSeconds(e.goalTime), e.goalMaxMissed});
      // The goal can change between tests: each test point keeps its own, while the operation ends
      // up with that of the last test.
      op.goalTime = e.goalTime;
      op.goalMaxMissed = e.goalMaxMissed;
      for (const auto& fact : e.missedFacts) {
        int row = 0, column = 0;
        // A fact that factCell cannot place is left out of the grid but still counts in the most
        // missed list.
        if (factCell(fact, e.operation, row, column)) ++op.missedFacts[static_cast<size_t>(row)][static_cast<size_t>(column)];
      }
    } else if (e.kind == HistoryKind::Drill) {
      OperationResults& op = child.operations[static_cast<size_t>(e.operation)];
      ++op.practiceSessions;
      op.practiceProblems += e.problemsDone;
    } else if (e.kind == HistoryKind::TutorSection) {
      LessonResults& lesson = child.lessons[LessonKey{e.operation, e.level, e.decimal}];
      ++lesson.sections;
      lesson.rightFirstTry += e.rightFirstTry;
      lesson.wrongFirstTry += e.wrongFirstTry;
      lesson.problemsDone += e.problemsDone;
      lesson.seconds += e.seconds;
    }
  }
  for (int k = 0; k < kHistoryOperations; ++k)
    child.mostMissed[static_cast<size_t>(k)] = mostMissedFacts(history, static_cast<HistoryOperation>(k), kMostMissedShown);
  return child;
}

// Fact number n lies at row n / 10, column n % 10, so 47 goes to row 4, column 7. The grid has 10
// rows, so kFactNumbers must not exceed 100.
void addFactStatus(ChildResults& child, const FactRecord& record) {
  for (int k = 0; k < kHistoryOperations; ++k) {
    const auto operation = static_cast<HistoryOperation>(k);
    child.statusCounts[static_cast<size_t>(k)] = record.counts(operation);
    for (int n = 0; n < kFactNumbers; ++n)
      child.factStatus[static_cast<size_t>(k)][static_cast<size_t>(n / 10)][static_cast<size_t>(n % 10)] =
          record.status(operation, n);
  }
}

std::vector<FactCount> mostMissedFacts(const HistoryRead& history, HistoryOperation operation, size_t count) {
  std::vector<FactCount> facts;
  for (const HistoryEntry& e : history.entries) {
    if (e.kind != HistoryKind::FactTest || e.operation != operation) continue;
    for (const auto& fact : e.missedFacts) {
      // The linear search keeps the facts in the order first missed, which the stable sort below
      // then keeps among equal counts.
      auto at = std::find_if(facts.begin(), facts.end(), [&](const FactCount& f) { return f.fact == fact; });
      if (at == facts.end()) facts.push_back({fact, 1});
      else ++at->count;
    }
  }
  std::stable_sort(facts.begin(), facts.end(), [](const FactCount& a, const FactCount& b) { return a.count > b.count; });
  if (facts.size() > count) facts.resize(count);
  return facts;
}

// 125 gives "02:05" and 6005 gives "100:05"; a negative number means no time.
std::string minutesAndSeconds(long seconds) {
  if (seconds < 0) return "--:--";
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
  return text;
}

// "02:30" gives 150, while "2:30" fails the length check and gives -1. The length is checked first
// so that the fixed positions below exist.
long goalSeconds(const std::string& goalTime) {
  if (goalTime.size() != 5 || goalTime[2] != ':') return -1;
  for (const size_t at : {0, 1, 3, 4})
    if (!std::isdigit(static_cast<unsigned char>(goalTime[at]))) return -1;
  return ((goalTime[0] - '0') * 10 + (goalTime[1] - '0')) * 60L + (goalTime[3] - '0') * 10 + (goalTime[4] - '0');
}

std::string operationTitle(HistoryOperation operation) {
  std::string title(historyOperationName(operation));
  // The cast to unsigned char matters: toupper is undefined for negative char values.
  for (char& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return title;
}

std::string lessonName(const LessonKey& key) {
  std::string name = operationTitle(key.operation) + " LEVEL " + std::to_string(key.level);
  if (key.decimal) name += " DECIMALS";
  return name;
}

// Looks at the history's figures only; facts known from the fact record alone do not make this
// true.
bool hasResults(const ChildResults& child) {
  if (!child.lessons.empty()) return true;
  for (int k = 0; k < kHistoryOperations; ++k) {
    const OperationResults& op = child.operations[static_cast<size_t>(k)];
    if (!op.empty() || op.practiceSessions > 0 || !child.untimed[static_cast<size_t>(k)].empty()) return true;
  }
  return false;
}

}  // namespace cobalt
