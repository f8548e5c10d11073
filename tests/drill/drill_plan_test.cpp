// The order of a practice session: a working fact among known ones, a miss back soon, a right
// answer back later, the same seed the same order.
#include "drill/drill_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cobalt {
namespace {

constexpr auto kTimes = HistoryOperation::Multiplication;

// Every multiplication fact known but the given ones, which are learning.
FactRecord knownBut(const std::vector<int>& learning, const std::vector<int>& missesOf = {}) {
  FactRecord record;
  record.child = "ANN";
  for (int n = 0; n < kFactNumbers; ++n) {
    for (const char* d : {"2026-09-01", "2026-09-02", "2026-09-03"}) record.answer(kTimes, n, {d, AnswerKind::Quick});
  }
  for (size_t i = 0; i < learning.size(); ++i) {
    record.answer(kTimes, learning[i], {"2026-09-04", AnswerKind::Missed});
    for (int extra = 0; extra < (i < missesOf.size() ? missesOf[i] : 0); ++extra)
      record.answer(kTimes, learning[i], {"2026-09-04", AnswerKind::Missed});
  }
  return record;
}

// A fixed stream of random numbers.
std::function<double()> seeded(unsigned seed) {
  return [state = seed]() mutable {
    state = state * 1103515245u + 12345u;
    return static_cast<double>((state >> 8) & 0xFFFFu) / 65536.0;
  };
}

// The facts of a session answered with `answer` (by problem index and fact).
std::vector<int> session(DrillPlan& plan, int problems, const std::function<AnswerKind(int, int)>& answer) {
  std::vector<int> shown;
  for (int i = 0; i < problems; ++i) {
    const int n = plan.next();
    shown.push_back(n);
    plan.answered(answer(i, n));
  }
  return shown;
}

std::vector<int> indexesOf(const std::vector<int>& shown, int number) {
  std::vector<int> at;
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] == number) at.push_back(static_cast<int>(i));
  return at;
}

TEST(DrillPlan, PutsTheLearningFactAmongKnownOnesAndSpacesItsReturns) {
  const FactRecord record = knownBut({78});
  DrillPlan plan(record, kTimes, seeded(7));
  const auto shown = session(plan, 20, [](int, int) { return AnswerKind::Quick; });
  // A known fact first, then the learning one, back 5 and then 10 problems later.
  EXPECT_EQ(indexesOf(shown, 78), (std::vector<int>{1, 6, 16}));
  EXPECT_TRUE(plan.isRehearsal(shown[0]));
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "no fact twice in a row";
}

TEST(DrillPlan, BringsAMissBackSoonerAndMakesAMissedKnownFactAWorkingOne) {
  const FactRecord record = knownBut({78});
  DrillPlan plan(record, kTimes, seeded(7));
  int knownMissed = -1;
  const auto shown = session(plan, 20, [&](int i, int n) {
    if (n == 78 && i == 1) return AnswerKind::Missed;
    if (i == 2) {
      knownMissed = n;
      return AnswerKind::Missed;
    }
    return AnswerKind::Quick;
  });
  // Missed at 1: back at 4 (two between), then right: back 5 later, then 10 later.
  EXPECT_EQ(indexesOf(shown, 78), (std::vector<int>{1, 4, 9, 19}));
  // The known fact missed at 2 comes back too: due at 5, it waits one problem for a known fact
  // to stand between it and the other working fact at 4.
  ASSERT_GE(knownMissed, 0);
  EXPECT_EQ(indexesOf(shown, knownMissed).at(1), 6);
  EXPECT_TRUE(plan.isRehearsal(shown[5]));
}

TEST(DrillPlan, TakesTheMostMissedLearningFactFirstThenTheRest) {
  const FactRecord record = knownBut({12, 78, 45}, {0, 3, 1});
  DrillPlan plan(record, kTimes, seeded(3));
  const auto shown = session(plan, 30, [](int, int) { return AnswerKind::Quick; });
  const int first78 = indexesOf(shown, 78).at(0), first45 = indexesOf(shown, 45).at(0),
            first12 = indexesOf(shown, 12).at(0);
  EXPECT_LT(first78, first45);
  EXPECT_LT(first45, first12);
  // Known facts between the working ones: never two working facts in a row, at most a third.
  int working = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    const bool isWorking = !plan.isRehearsal(shown[i]);
    working += isWorking ? 1 : 0;
    if (i > 0) {
      EXPECT_FALSE(isWorking && !plan.isRehearsal(shown[i - 1])) << "at " << i;
    }
  }
  EXPECT_LE(working * 3, static_cast<int>(shown.size()));
}

TEST(DrillPlan, WithNothingKnownGivesNewFactsAndRehearsesThem) {
  FactRecord fresh;
  DrillPlan plan(fresh, HistoryOperation::Division, seeded(5));
  const auto shown = session(plan, 30, [](int, int) { return AnswerKind::Quick; });
  for (const int n : shown) EXPECT_NE(n % 10, 0) << "no division by 0";
  std::vector<int> distinct = shown;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_LT(distinct.size(), shown.size()) << "facts come back";
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
}

TEST(DrillPlan, TheSameSeedGivesTheSameOrder) {
  const FactRecord record = knownBut({78, 67});
  DrillPlan a(record, kTimes, seeded(11)), b(record, kTimes, seeded(11)), c(record, kTimes, seeded(12));
  auto quick = [](int, int) { return AnswerKind::Quick; };
  const auto first = session(a, 20, quick);
  EXPECT_EQ(session(b, 20, quick), first);
  EXPECT_NE(session(c, 20, quick), first);
}

}  // namespace
}  // namespace cobalt
