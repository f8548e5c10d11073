#pragma once
// Which fact comes next in a practice session: incremental rehearsal. One fact the child is
// learning (or meets for the first time) comes among several the child knows, so most answers
// succeed while the new one is rehearsed; a working fact comes back a few problems later, sooner
// after a miss and further apart each time it is right, until it was right three times in the
// session. A known fact missed or answered slowly becomes a working fact.
//
// Free of the host: it takes the random numbers, so a seeded run repeats its order.
#include <functional>
#include <vector>

#include "shared/facts/record.h"

namespace cobalt {

// Known facts shown after each working fact.
inline constexpr int kKnownBetween = 3;
// A missed working fact comes back as the third problem after it (two between).
inline constexpr int kAfterMiss = 3;
// A working fact answered right comes back after this many problems, twice as far each time.
inline constexpr int kFirstGap = 5;
// Right this often in a session and a working fact rests until the next one; missed this often
// and it rests too, so one hard fact does not fill the session.
inline constexpr int kRightToRest = 3;
inline constexpr int kMissesToRest = 3;

class DrillPlan {
 public:
  DrillPlan(const FactRecord& record, HistoryOperation operation, std::function<double()> random);

  // The fact number (0-99) of the next problem.
  int next();
  // The first try at the problem `next` gave last.
  void answered(AnswerKind kind);

  // Whether a fact counts as one the child knows for this session's order.
  bool isRehearsal(int number) const;

 private:
  struct Comeback {
    int due = 0;  // problem index at which it is due
    int number = 0;
  };
  struct Working {
    int number = 0;
    int rightInSession = 0;
    int missesInSession = 0;
    int gap = kFirstGap;
  };

  Working& working(int number);
  int nextRehearsal();
  bool hasRehearsal() const;
  int nextNewWorking();
  void comeBack(int number, int after);

  std::function<double()> random_;
  std::vector<int> known_;            // the known facts, shuffled; drawn in turn
  size_t knownNext_ = 0;
  std::vector<int> toLearn_;          // learning facts first (most missed first), then new ones
  size_t toLearnNext_ = 0;
  std::vector<int> rightToday_;       // working facts that have rested: rehearsal when none is known
  std::vector<Working> workingFacts_;
  std::vector<Comeback> comebacks_;   // in the order they were set
  int shown_ = 0;                     // problems shown so far
  int sinceWorking_ = kKnownBetween - 1;  // the session starts with a known fact, then a working one
  int current_ = -1;
  bool currentIsWorking_ = false;
};

}  // namespace cobalt
