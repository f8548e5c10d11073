#pragma once
// What the teacher's report and the RESULTS screen say about one child, worked out from the
// results history: per operation the tests over the dates against the goal and how often each
// fact was missed, per lesson the first-try rate.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "shared/facts/record.h"
#include "shared/records/results_history.h"

namespace cobalt {

inline constexpr int kFactGridSize = 10;  // rows and columns 0-9

struct TestPoint {
  std::string date;
  std::string time;
  long seconds = 0;
  int missedCount = 0;
  bool goalMet = false;
  long goalSeconds = -1;  // the goal time in force, -1 when it was not of the "mm:ss" form
  int goalMaxMissed = 0;
};

struct OperationResults {
  std::vector<TestPoint> tests;  // in the order they were taken
  std::string goalTime;          // the goal of the latest test, as the goal file held it
  int goalMaxMissed = 0;
  // The facts practice's sessions of the operation and the problems they showed.
  int practiceSessions = 0;
  int practiceProblems = 0;
  // How many tests each fact was missed in, by the fact's row and column.
  std::array<std::array<int, kFactGridSize>, kFactGridSize> missedFacts{};

  bool empty() const { return tests.empty(); }
  long bestSeconds() const;
  long latestSeconds() const;
  int goalsMet() const;
  int mostMissedCount() const;  // the largest count of the grid (0 when none)
};

// What the child knows of each fact of an operation, by the fact's row and column.
using FactStatusGrid = std::array<std::array<FactStatus, kFactGridSize>, kFactGridSize>;

struct FactCount {
  std::string fact;  // as the child saw it, "7 + 8"
  int count = 0;
};

// A lesson is an operation at a level, whole numbers or decimals.
struct LessonKey {
  HistoryOperation operation = HistoryOperation::Addition;
  int level = 0;
  bool decimal = false;
  auto operator<=>(const LessonKey&) const = default;
};

struct LessonResults {
  int sections = 0;
  int rightFirstTry = 0;
  int wrongFirstTry = 0;
  int problemsDone = 0;
  long seconds = 0;
  // Right at the first try out of all first tries, 0-100; -1 when there were none.
  int firstTryPercent() const;
};

// The facts without the clock: counted apart from the timed tests (no time to chart).
struct UntimedResults {
  int runs = 0;
  std::string firstDate;
  std::string lastDate;
  int latestMissed = 0;
  bool empty() const { return runs == 0; }
};

struct ChildResults {
  std::string name;
  std::string firstDate;  // "" when the history is empty
  std::string lastDate;
  std::array<OperationResults, kHistoryOperations> operations;
  std::map<LessonKey, LessonResults> lessons;
  std::array<UntimedResults, kHistoryOperations> untimed;
  // Per operation the facts missed in most tests, most first.
  std::array<std::vector<FactCount>, kHistoryOperations> mostMissed;
  int damagedLines = 0;
  // Per operation the facts known, learning and not seen (the facts practice's record).
  std::array<FactStatusGrid, kHistoryOperations> factStatus{};
  std::array<StatusCounts, kHistoryOperations> statusCounts{};

  // Whether the child has met any fact of the operation.
  bool hasFactStatus(HistoryOperation operation) const {
    const StatusCounts& c = statusCounts[static_cast<size_t>(operation)];
    return c.known + c.learning > 0;
  }
  const OperationResults& of(HistoryOperation operation) const {
    return operations[static_cast<size_t>(operation)];
  }
};

inline constexpr size_t kMostMissedShown = 5;

ChildResults childResults(const std::string& name, const HistoryRead& history);
// True when the history holds anything of the child's: a test, a practice, a tutor section.
bool hasResults(const ChildResults& child);
// Puts the record's known / learning / not seen into the child's results.
void addFactStatus(ChildResults& child, const FactRecord& record);

// The facts missed in most tests, most first (ties in the order first missed), at most `count`.
std::vector<FactCount> mostMissedFacts(const HistoryRead& history, HistoryOperation operation, size_t count);

// "mm:ss" of a number of seconds ("100:05" past 99 minutes).
std::string minutesAndSeconds(long seconds);
// A goal time "mm:ss" in seconds; -1 when the text is not of that form.
long goalSeconds(const std::string& goalTime);
// "LEVEL 2", "LEVEL 2 DECIMALS" with the operation's name: "ADDITION LEVEL 2 DECIMALS".
std::string lessonName(const LessonKey& key);
// "ADDITION" ... "DIVISION".
std::string operationTitle(HistoryOperation operation);

}  // namespace cobalt
