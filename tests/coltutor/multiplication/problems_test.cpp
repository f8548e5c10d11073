// The multiplication lesson's problems, the judging of a typed product, the typing rules of
// the on-your-own answer and where the counters go.
#include "coltutor/multiplication/problems.h"

#include <gtest/gtest.h>

#include <set>

#include "coltutor/multiplication/answer_entry.h"
#include "coltutor/multiplication/fixture.h"

namespace cobalt::test {
namespace {

// Checks the rules behind the multiplication lesson without running the lesson itself.
// drawProblems seeds a headless host and draws a row of problems from its random numbers, and the
// tests on ranges, repeatability and decimal places work on those rows. The other tests use fixed
// tables: typed products against the right answer, lesson settings against the record and slot for
// the counters, and key sequences against the typing rules. Each drawProblems call has its own
// host and temporary disk, so one call does not disturb the draws of another.
std::vector<MultiplicationProblem> drawProblems(int seed, std::int16_t multiplierSize, bool decimalMode, int count) {
  TempDisk disk;
  HeadlessHost host(HeadlessOptions{disk.path()});
  host.seedRandom(seed);
  std::vector<MultiplicationProblem> problems;
  for (int i = 0; i < count; ++i)
    problems.push_back(newMultiplicationProblem([&host] { return host.random(); }, multiplierSize, decimalMode));
  return problems;
}

TEST(MultiplicationProblems, MultiplierSizeBoundsTheSecondFactor) {
  struct Case {
    std::int16_t size;
    int lowest, highest;
  };
  // Sizes outside 1 to 3 are held to the nearest end: 5 gives the range of 3, and 0 gives the
  // range of 1.
  for (const Case c : {Case{1, 1, 9}, Case{2, 1, 99}, Case{3, 1, 999}, Case{5, 1, 999}, Case{0, 1, 9}}) {
    // The start values lie outside what can be drawn or at its edge, so the first problem replaces
    // both.
    int seen = 9999, most = 0;
    bool oneDigit = false;
    for (int seed = 1; seed <= 2; ++seed) {
      for (const MultiplicationProblem& p : drawProblems(seed, c.size, false, 4000)) {
        // The first factor keeps to 11 to 999 whatever the multiplier size, so it has at least two
        // digits.
        ASSERT_GE(p.topValue, 11);
        ASSERT_LE(p.topValue, 999);
        EXPECT_EQ(p.topPlaces + p.bottomPlaces, 0);
        seen = std::min<int>(seen, p.bottomValue);
        most = std::max<int>(most, p.bottomValue);
        oneDigit = oneDigit || p.bottomValue < 10;
      }
    }
    // Equality asks for more than staying in range: both ends must really be drawn within the 8000
    // problems of a size.
    EXPECT_EQ(seen, c.lowest) << "size " << c.size;
    EXPECT_EQ(most, c.highest) << "size " << c.size;
    EXPECT_TRUE(oneDigit) << "a longer multiplier may come out with one digit";
  }
}

TEST(MultiplicationProblems, SameSeedSameProblems) {
  // Decimal mode is on so that the random choice of places is compared too, not just the factors.
  const auto first = drawProblems(11, 2, true, 10);
  const auto again = drawProblems(11, 2, true, 10);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].topValue, again[i].topValue);
    EXPECT_EQ(first[i].bottomValue, again[i].bottomValue);
    EXPECT_EQ(first[i].topPlaces, again[i].topPlaces);
    EXPECT_EQ(first[i].bottomPlaces, again[i].bottomPlaces);
  }
}

TEST(MultiplicationProblems, DecimalPlacesAlwaysSomewhereAndFitThreeCells) {
  // Place pairs seen for a three-digit factor times a one-digit one, the shape in which the room
  // for decimals is tightest.
  std::set<std::pair<int, int>> threeByOne;
  for (int seed = 1; seed <= 60; ++seed) {
    for (const MultiplicationProblem& p : drawProblems(seed, 3, true, 20)) {
      ASSERT_GT(p.topPlaces + p.bottomPlaces, 0);
      ASSERT_TRUE(placesFit(p.topLength(), p.topPlaces, p.bottomLength(), p.bottomPlaces));
    }
    for (const MultiplicationProblem& p : drawProblems(seed, 1, true, 20))
      if (p.topLength() == 3) threeByOne.insert({p.topPlaces, p.bottomPlaces});
  }
  // Comparing whole sets works both ways: no other pair may appear, and each of these five must
  // turn up. Missing are 0, 0, which has no places, and 0, 1 and 3, 0, which need four cells, as
  // in 999 with .1 or .999 with 1.
  EXPECT_EQ(threeByOne, (std::set<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 1}}));
}

TEST(MultiplicationProblems, TypedProductsAreJudgedExactly) {
  struct Case {
    MultiplicationProblem problem;
    std::string typed;
    bool right;
  };
  // The value counts, not the spelling: a zero in front, a zero after the last decimal or a bare
  // point at the end changes nothing. A missing point does, since 8991 is ten times 899.1.
  const std::vector<Case> cases = {
      {problemOf(999, 9, 1, 0), "899.1", true},  // 99.9 x 9
      {problemOf(999, 9, 1, 0), "899.10", true},
      {problemOf(999, 9, 1, 0), "899.09", false},
      {problemOf(999, 9, 1, 0), "8991", false},
      {problemOf(123, 456, 3, 3), ".056088", true},  // .123 x .456
      {problemOf(123, 456, 3, 3), ".05609", false},  // near is not right
      {problemOf(47, 6), "282", true},
      {problemOf(47, 6), "0282", true},
      {problemOf(47, 6), "283", false},
      {problemOf(999, 999), "998001", true},  // past 16 bits
      {problemOf(25, 4, 1, 0), "10.", true},  // 2.5 x 4
      {problemOf(25, 4, 1, 0), "10", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(productIsRight(c.problem, c.typed), c.right)
        << c.problem.topValue << " x " << c.problem.bottomValue << " typed " << c.typed;
}

TEST(MultiplicationProblems, CountersGoToTheRecordAndSlotOfTheLesson) {
  struct Case {
    bool decimal;
    std::int16_t size;
    int record, slot;
  };
  // The record depends on decimal mode alone, 13 for whole numbers and 18 for decimals. Size 1 or
  // less goes to slot 2, anything larger to slot 3.
  for (const Case c : {Case{false, 1, 13, 2}, Case{false, 2, 13, 3}, Case{false, 3, 13, 3}, Case{true, 1, 18, 2},
                       Case{true, 4, 18, 3}, Case{false, 0, 13, 2}}) {
    const CounterSlot slot = multiplicationCounterSlot(c.decimal, c.size);
    EXPECT_EQ(slot.record, c.record);
    EXPECT_EQ(slot.slot, c.slot);
    EXPECT_EQ(slot.cells[0], CounterRole::RightFirstTry);
    // The middle cell belongs to neither first-try counter, so the order of the three matters:
    // swapping cells would put right answers where wrong ones are kept.
    EXPECT_EQ(slot.cells[1], CounterRole::Kept);
    EXPECT_EQ(slot.cells[2], CounterRole::WrongFirstTry);
  }
}

TEST(ProductTypingKeys, FollowTheTypingRules) {
  using R = ProductTyping::Result;
  // Here last is the result of the final key only, while text is what stands after all keys. A
  // Judge result leaves the text in place, so it can still be read for judging.
  struct Case {
    bool decimal;
    std::vector<std::string> keys;
    std::string text;
    R last;
  };
  // The room is six characters for whole numbers and seven in decimal mode, or eight when the text
  // begins with "0.". The key that fills it judges without Enter. Enter on an empty answer is
  // ignored, so it cannot count as a wrong try.
  const std::vector<Case> cases = {
      {false, {"2", "8", "2"}, "282", R::Changed},
      {false, {"1", "2", "3", "4", "5", "6"}, "123456", R::Judge},  // the sixth digit judges at once
      {true, {"1", "2", "3", "4", "5", "6"}, "123456", R::Changed},
      {true, {"1", "2", "3", ".", "4", "5", "6"}, "123.456", R::Judge},
      // Six places below one: without the zero the seventh character judges, with it the eighth.
      {true, {".", "4", "0", "3", "4", "0", "7"}, ".403407", R::Judge},
      {true, {"0", ".", "4", "0", "3", "4", "0"}, "0.40340", R::Changed},
      {true, {"0", ".", "4", "0", "3", "4", "0", "7"}, "0.403407", R::Judge},
      {true, {"0", "4", "0", "3", "4", "0", "7"}, "0403407", R::Judge},  // no point: no extra room
      {false, {"0", ".", "4", "0", "3", "4"}, "04034", R::Changed},      // whole numbers as before
      {false, {"4", "."}, "4", R::Ignored},  // no point outside decimal mode
      {true, {"4", ".", "5", "."}, "4.5", R::Ignored},
      {false, {"4", "7", "\b"}, "4", R::Changed},  // Backspace takes the last one typed
      {false, {"\b"}, "", R::Ignored},
      {false, {"\r"}, "", R::Ignored},
      {false, {"7", "\r"}, "7", R::Judge},
      {false, {"7", "A"}, "7", R::Ignored},
  };
  for (const Case& c : cases) {
    // A new object for each case, so no typed text carries over from the case before.
    ProductTyping typing(c.decimal);
    R last = R::Ignored;
    for (const std::string& key : c.keys) last = typing.press(key);
    EXPECT_EQ(typing.text(), c.text);
    EXPECT_EQ(last, c.last) << c.text;
  }
}

}  // namespace
}  // namespace cobalt::test
