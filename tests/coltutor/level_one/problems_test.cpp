/*
 * Checks that level-one problems never need a carry or a borrow. Random numbers pick entries from
 * a table of digit pairs whose sum is at most 9; one pair gives the ones column, and further draws
 * give the tens until a pair is accepted. Some tests sample thousands of seeded problems for their
 * ranges, others feed in chosen draws to follow a single problem. The order of draws, ones before
 * tens, is part of what the scripted tests fix.
 */
#include "coltutor/level_one/problems.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace cobalt {
namespace {

// The engine sits behind a shared pointer so that copies of the returned function advance one
// common sequence. An engine held by value would give each copy its own, repeating the same
// numbers.
RandomSource seeded(unsigned seed) {
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

std::vector<TwoDigitProblem> problemsFor(unsigned seed, bool subtraction, int count) {
  // One source serves the whole list; seeding inside the loop would give the same problem every
  // time.
  const RandomSource random = seeded(seed);
  std::vector<TwoDigitProblem> problems;
  for (int i = 0; i < count; ++i)
    problems.push_back(subtraction ? newSubtractionProblem(random) : newAdditionProblem(random));
  return problems;
}

// Index 0 is the tens digit and index 1 the ones digit.
int digit(const std::string& digits, int i) { return digits[static_cast<size_t>(i)] - '0'; }

TEST(ColtutorDigitPairs, TableRunsThroughEveryPairInOrder) {
  int index = 0;
  // For each a there are 10 - a values of b, so the table holds 10 + 9 + ... + 1 = 55 pairs;
  // (1,0), for example, stands at index 10.
  for (int a = 0; a <= 9; ++a)
    for (int b = 0; b <= 9 - a; ++b) EXPECT_EQ(digitPair(index++), (DigitPair{a, b})) << "index " << index - 1;
  EXPECT_EQ(index, kDigitPairCount);
}

TEST(ColtutorDigitPairs, IndexOutsideTheTableStaysInIt) {
  EXPECT_EQ(digitPair(-3), (DigitPair{0, 0}));
  EXPECT_EQ(digitPair(55), (DigitPair{9, 0}));
  // The largest random number below 1 still names the last pair.
  EXPECT_EQ(drawDigitPair([] { return 0.9999999; }), (DigitPair{9, 0}));
}

TEST(ColtutorProblems, AdditionNeverCarriesAndStaysInTenToEightyNine) {
  std::set<int> sums;
  bool zeroOnes = false;
  // 300 seeds with 20 problems each give 6000 samples, enough for the rare edge values checked
  // after the loop to turn up.
  for (unsigned seed = 0; seed < 300; ++seed) {
    for (const TwoDigitProblem& p : problemsFor(seed, false, 20)) {
      ASSERT_EQ(p.firstDigits.size(), 2u);
      ASSERT_EQ(p.secondDigits.size(), 2u);
      EXPECT_GE(p.firstNumber(), 10);
      // Both tens digits are at least 1 and add to at most 9, so neither can pass 8.
      EXPECT_LE(p.firstNumber(), 89);
      EXPECT_GE(p.secondNumber(), 10);
      EXPECT_LE(p.secondNumber(), 89);
      EXPECT_LE(digit(p.firstDigits, 1) + digit(p.secondDigits, 1), 9) << p.firstDigits << "+" << p.secondDigits;
      EXPECT_LE(digit(p.firstDigits, 0) + digit(p.secondDigits, 0), 9) << p.firstDigits << "+" << p.secondDigits;
      sums.insert(p.firstNumber() + p.secondNumber());
      zeroOnes = zeroOnes || digit(p.firstDigits, 1) + digit(p.secondDigits, 1) == 0;
    }
  }
  // The whole range is reached: the largest sum 99 and ones places that add to 0 (30 + 40).
  EXPECT_TRUE(sums.count(99));
  // The set is ordered, so its first element is the smallest sum: 10 + 10.
  EXPECT_EQ(*sums.begin(), 20);
  EXPECT_TRUE(zeroOnes);
}

TEST(ColtutorProblems, SubtractionNeverBorrowsAndStaysInTenToNinetyNine) {
  bool equalNumbers = false, smallDifference = false, top99 = false, bottom10 = false;
  for (unsigned seed = 0; seed < 300; ++seed) {
    for (const TwoDigitProblem& p : problemsFor(seed, true, 20)) {
      EXPECT_GE(p.firstNumber(), 10);
      EXPECT_LE(p.firstNumber(), 99);
      EXPECT_GE(p.secondNumber(), 10);
      EXPECT_LE(p.secondNumber(), 99);
      EXPECT_GE(digit(p.firstDigits, 1), digit(p.secondDigits, 1)) << p.firstDigits << "-" << p.secondDigits;
      EXPECT_GE(digit(p.firstDigits, 0), digit(p.secondDigits, 0)) << p.firstDigits << "-" << p.secondDigits;
      const int difference = p.firstNumber() - p.secondNumber();
      EXPECT_GE(difference, 0);
      EXPECT_LE(difference, 89);
      equalNumbers = equalNumbers || difference == 0;
      // Without a borrow, a difference below 10 needs equal tens digits. The top digit is the sum
      // of its pair, so a tens pair (0,b) has to be accepted here, though addition refuses it.
      smallDifference = smallDifference || (difference > 0 && difference < 10);
      top99 = top99 || p.firstNumber() == 99;
      bottom10 = bottom10 || p.secondNumber() == 10;
    }
  }
  EXPECT_TRUE(equalNumbers);
  EXPECT_TRUE(smallDifference);
  EXPECT_TRUE(top99);
  EXPECT_TRUE(bottom10);
}

TEST(ColtutorProblems, SameSeedGivesTheSameProblems) {
  for (bool subtraction : {false, true}) {
    const auto first = problemsFor(42, subtraction, 10);
    const auto again = problemsFor(42, subtraction, 10);
    const auto other = problemsFor(43, subtraction, 10);
    bool differs = false;
    for (size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(first[i].firstDigits, again[i].firstDigits);
      EXPECT_EQ(first[i].secondDigits, again[i].secondDigits);
      // One differing digit is enough, since two seeds may still agree on single problems.
      differs = differs || first[i].firstDigits != other[i].firstDigits || first[i].secondDigits != other[i].secondDigits;
    }
    EXPECT_TRUE(differs);
  }
}

TEST(ColtutorProblems, TensPairsWithAZeroAreDrawnAgain) {
  // Ones pair index 0 (0,0); tens first (0,5), then (3,0), then (2,4): the zeros are refused.
  const std::vector<double> draws = {0.0 / 55, 5.5 / 55, 27.5 / 55, 23.5 / 55};
  // Each draw is an index plus a half over 55, which keeps rounding away from the border between
  // two entries: 27.5 / 55 gives index 27, the pair (3,0).
  size_t next = 0;
  const RandomSource scripted = [&] { return draws.at(next++); };
  const TwoDigitProblem p = newAdditionProblem(scripted);
  EXPECT_EQ(p.firstDigits, "20");
  EXPECT_EQ(p.secondDigits, "40");
  // All four draws must be used up, which shows two refusals; a fifth would make at() throw.
  EXPECT_EQ(next, draws.size());
}

TEST(ColtutorProblems, SubtractionBuildsTheTopFromBothDigitsOfThePair) {
  // Ones (2,3): top 5, bottom 3; tens: (4,0) is refused, then (1,2): top 3, bottom 2.
  const std::vector<double> draws = {22.5 / 55, 34.5 / 55, 12.5 / 55};
  // The draws name indexes 22, 34 and 12. (4,0) is refused because the bottom number would start
  // with 0.
  size_t next = 0;
  const RandomSource scripted = [&] { return draws.at(next++); };
  const TwoDigitProblem p = newSubtractionProblem(scripted);
  EXPECT_EQ(p.firstDigits, "35");
  EXPECT_EQ(p.secondDigits, "23");
}

}  // namespace
}  // namespace cobalt
