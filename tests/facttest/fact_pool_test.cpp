#include "facttest/fact_pool.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <vector>

namespace cobalt {
namespace {

// Runs the loop with a seeded generator; the child's answers come from `outcome`.
struct LoopRun {
  // A fixed seed makes the drawing order repeatable with the same library, though the expectations
  // below hold for any order.
  explicit LoopRun(unsigned seed) : generator(seed) {}

  FactLoopResult run(FactOperation op,
                     std::function<FactOutcome(const Fact&)> outcome = nullptr) {
    FactLoopHooks hooks;
    // The hooks capture this, so the LoopRun must outlive the call; runFactLoop finishes before
    // run returns.
    hooks.random = [this] {
      ++randomDraws;
      return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
    };
    hooks.present = [this, outcome](const Fact& fact, std::int16_t problemsLeft) {
      shown.push_back(fact.problemText);
      leftShown.push_back(problemsLeft);
      // Without an outcome function the child gets every fact right at the first try.
      return outcome ? outcome(fact) : FactOutcome::RightFirstTry;
    };
    hooks.numberDone = [this] { ++numbersDone; };
    return runFactLoop(op, hooks);
  }

  std::mt19937 generator;
  int randomDraws = 0;
  int numbersDone = 0;
  std::vector<std::string> shown;
  std::vector<int> leftShown;
};

TEST(FactTestPool, ChildWhoNeverMissesSeesEveryFactOnceCountingDown) {
  for (FactOperation op : {FactOperation::Addition, FactOperation::Subtraction,
                           FactOperation::Multiplication, FactOperation::Division}) {
    LoopRun run(7);
    const FactLoopResult result = run.run(op);
    // 100 facts, but 90 for division, where ten numbers have no fact.
    const int count = factCountFor(op);
    ASSERT_EQ(static_cast<int>(run.shown.size()), count);
    EXPECT_EQ(std::set<std::string>(run.shown.begin(), run.shown.end()).size(), run.shown.size());
    // The count shown includes the fact on the screen: it starts at the full count and the last
    // fact is shown with 1 left.
    for (int i = 0; i < count; ++i) EXPECT_EQ(run.leftShown[static_cast<size_t>(i)], count - i);
    EXPECT_EQ(result.wrongCount, 0);
    EXPECT_EQ(result.problemsLeft, 0);
    // One random number per presentation and per passed-over number.
    EXPECT_EQ(run.randomDraws, kPoolNumbers);
    // For division this is 90 presentations plus 10 numbers passed over, so both kinds leave the
    // pool.
    EXPECT_EQ(run.numbersDone, kPoolNumbers);
  }
}

TEST(FactTestPool, SameFactMissedInThreePresentationsCountsThree) {
  LoopRun run(11);
  int misses = 0;
  const FactLoopResult result = run.run(FactOperation::Addition, [&](const Fact& fact) {
    // The first three presentations of this fact are missed and the fourth is answered right,
    // whatever is drawn in between.
    if (fact.problemText == "7 + 5 =" && misses < 3) {
      ++misses;
      return FactOutcome::Missed;
    }
    return FactOutcome::RightFirstTry;
  });
  EXPECT_EQ(result.wrongCount, 3);
  EXPECT_EQ(result.problemsLeft, 0);
  std::map<std::string, int> times;
  for (const auto& text : run.shown) ++times[text];
  EXPECT_EQ(times["7 + 5 ="], 4);
  // 100 facts plus 3 repeats. Each repeat also costs one more random draw.
  EXPECT_EQ(run.shown.size(), 103u);
  EXPECT_EQ(run.randomDraws, 103);
}

TEST(FactTestPool, MissedFactKeepsProblemsLeftAndStaysInThePool) {
  LoopRun run(3);
  bool missedOnce = false;
  run.run(FactOperation::Multiplication, [&](const Fact&) {
    if (!missedOnce) {
      missedOnce = true;
      return FactOutcome::Missed;
    }
    return FactOutcome::RightFirstTry;
  });
  ASSERT_GE(run.leftShown.size(), 2u);
  // The first fact is missed, so the second presentation still shows 100; the count drops only
  // when a fact is finished.
  EXPECT_EQ(run.leftShown[0], 100);
  EXPECT_EQ(run.leftShown[1], 100);
  EXPECT_EQ(run.leftShown.back(), 1);
}

TEST(FactTestPool, DrawStaysInsideThePool) {
  FactPool pool;
  EXPECT_EQ(pool.indexFor(0.0), 0);
  EXPECT_EQ(pool.indexFor(0.999999), 99);
  // A draw of exactly 1.0 would give index 100, one past the end, so it has to be held at the last
  // index.
  EXPECT_EQ(pool.indexFor(1.0), 99);
  pool.remove(0);
  EXPECT_EQ(pool.size(), 99);
  EXPECT_EQ(pool.numberAt(0), 99);  // the last number moved into the gap
  // With 99 numbers left the highest index is 98, so the draw must scale with the current size and
  // not with 100.
  EXPECT_EQ(pool.indexFor(0.999999), 98);
}

}  // namespace
}  // namespace cobalt
