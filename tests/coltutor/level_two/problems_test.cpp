// Level-two problem generators over many fixed seeds: every rule holds for every problem.
#include "coltutor/level_two/problems.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace cobalt {
namespace {

// Draws problems from the level-two addition and subtraction generators for seeds 1 to 3000 and
// checks their rules on each one. The loops reseed one engine through seeded and pass the
// resulting source to a generator. Rules that bind each problem are asserted inside the loop,
// while flags and counts gathered across the seeds show afterwards that the rarer shapes do turn
// up. Small fixed cases cover the helpers for carrying, aligned width and digit lookup.
constexpr int kSeeds = 3000;

// The engine is reseeded at once, but the returned source only refers to it, so the engine must
// outlive the source and serve one source at a time. Values run from 0.0 up to, but not including,
// 1.0.
RandomSource seeded(unsigned seed, std::mt19937& engine) {
  engine.seed(seed);
  return [&engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); };
}

TEST(LevelTwoProblems, GuidedAdditionAlwaysCarriesInTheOnesOrTheTens) {
  std::mt19937 engine;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    const LevelTwoProblem p = newLevelTwoAddition(seeded(seed, engine), {.decimalMode = false, .mustCarry = true});
    ASSERT_TRUE(carriesInOnesOrTens(p.firstNumber, p.secondNumber)) << p.firstDigits << " + " << p.secondDigits;
    ASSERT_GE(p.firstNumber, 1);
    ASSERT_LE(p.firstNumber, 999);
    ASSERT_GE(p.secondNumber, 1);
    ASSERT_LE(p.secondNumber, 999);
    // Comparing with the plain number text rules out leading zeros here, unlike the subtrahends
    // further down.
    ASSERT_EQ(p.firstDigits, std::to_string(p.firstNumber));
    ASSERT_EQ(p.firstDecimals + p.secondDecimals, 0);
  }
}

TEST(LevelTwoProblems, TheCarryRuleLooksAtTheOnesAndTensOnly) {
  // 3 + 6 = 9 and 2 + 5 = 7, so neither column reaches ten.
  EXPECT_FALSE(carriesInOnesOrTens(123, 456));
  EXPECT_FALSE(carriesInOnesOrTens(510, 600));  // the hundreds alone does not count
  EXPECT_TRUE(carriesInOnesOrTens(125, 456));
  // The ones give 0, but the tens give 5 + 6 = 11, so a carry in either column is enough.
  EXPECT_TRUE(carriesInOnesOrTens(150, 460));
}

TEST(LevelTwoProblems, DecimalAdditionKeepsTheAlignedWidthAtThreeAndNeverBothWhole) {
  std::mt19937 engine;
  // These gather over all seeds and are checked after the loop, since no single problem could show
  // them all.
  bool secondWasSmall = false, firstWasSmall = false, zeroSeen = false;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    const LevelTwoProblem p = newLevelTwoAddition(seeded(seed, engine), {.decimalMode = true, .mustCarry = false});
    const int width =
        alignedWidth(digitCount(p.firstNumber), p.firstDecimals, digitCount(p.secondNumber), p.secondDecimals);
    ASSERT_LE(width, 3) << p.firstDigits << "/" << p.firstDecimals << " + " << p.secondDigits << "/"
                        << p.secondDecimals;
    ASSERT_FALSE(p.firstDecimals == 0 && p.secondDecimals == 0);
    // No number has more decimal places than digits, so none needs a filler zero straight after
    // its point.
    ASSERT_LE(p.firstDecimals, static_cast<int>(p.firstDigits.size()));
    ASSERT_LE(p.secondDecimals, static_cast<int>(p.secondDigits.size()));
    // At least one of the two numbers stays at 199 or below. The flags below check that it can be
    // either one.
    ASSERT_LE(std::min(p.firstNumber, p.secondNumber), 199);
    secondWasSmall |= p.secondNumber <= 199 && p.firstNumber > 199;
    firstWasSmall |= p.firstNumber <= 199 && p.secondNumber > 199;
    zeroSeen |= p.firstDigits == "0" || p.secondDigits == "0";
  }
  EXPECT_TRUE(secondWasSmall);
  EXPECT_TRUE(firstWasSmall);  // the exchange happens
  EXPECT_TRUE(zeroSeen);
}

TEST(LevelTwoProblems, NineNinetyNineAndOneAllowExactlyTheListedPlacePairs) {
  std::set<std::pair<int, int>> allowed;
  for (int first = 0; first <= 3; ++first)
    for (int second = 0; second <= 1; ++second)
      if ((first || second) && alignedWidth(3, first, 1, second) <= 3) allowed.insert({first, second});
  // The pair 0, 1 is out because 999 + .1 needs three whole columns and one decimal, four in all.
  // The pair 3, 0 is out because .999 + 1 also needs four.
  EXPECT_EQ(allowed, (std::set<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 1}}));
}

TEST(LevelTwoProblems, SubtractionAtLevelTwoHasNoZeroInTheMinuendAndNeverGoesNegative) {
  std::mt19937 engine;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    const LevelTwoProblem p = newLevelTwoSubtraction(seeded(seed, engine), {.level = 2, .decimalMode = false});
    ASSERT_EQ(p.firstDigits.size(), 3u);
    ASSERT_EQ(p.firstDigits.find('0'), std::string::npos) << p.firstDigits;
    ASSERT_LE(p.secondNumber, p.firstNumber);
    ASSERT_TRUE(p.secondDigits.size() == 2 || p.secondDigits.size() == 3);
    // A two-digit subtrahend only when no hundreds fits.
    if (p.secondDigits.size() == 2) {
      // A difference under 100 means that adding a hundreds digit would pass the minuend: 125 - 47
      // leaves 78, and 147 is more than 125.
      ASSERT_LT(p.firstNumber - p.secondNumber, 100);
    }
    ASSERT_EQ(p.secondNumber, std::stoi(p.secondDigits));
  }
}

TEST(LevelTwoProblems, SubtractionFromLevelThreeOftenPutsZerosInTheOnesAndTens) {
  std::mt19937 engine;
  int withZero = 0;
  bool leadingZeroSubtrahend = false;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    const LevelTwoProblem p = newLevelTwoSubtraction(seeded(seed, engine), {.level = 3, .decimalMode = false});
    ASSERT_NE(p.firstDigits[0], '0');
    ASSERT_LE(p.secondNumber, p.firstNumber);
    // The first digit was just checked not to be zero, so a zero found here stands in the ones or
    // the tens.
    if (p.firstDigits.find('0') != std::string::npos) ++withZero;
    // The digits text keeps a zero that the number loses: "07" has the value 7. Code that draws
    // the subtrahend cannot rebuild its text from the number.
    leadingZeroSubtrahend |= p.secondDigits.size() == 2 && p.secondDigits[0] == '0';
  }
  EXPECT_GT(withZero, kSeeds / 2);
  EXPECT_TRUE(leadingZeroSubtrahend);  // such as 105 - 07
}

TEST(LevelTwoProblems, DecimalSubtractionNeverHasFewerPlacesOnTopNorANegativeDifference) {
  std::mt19937 engine;
  for (int level : {2, 3}) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
      const LevelTwoProblem p = newLevelTwoSubtraction(seeded(seed, engine), {.level = level, .decimalMode = true});
      // The lower number has no digit to the right of the last digit on top, so no zero has to be
      // added above it to borrow from.
      ASSERT_GE(p.firstDecimals, p.secondDecimals);
      // The values with their points are compared, because the bare digits mislead: 25 with two
      // places is .25, less than 7 with one place, .7.
      ASSERT_GE(p.firstValue(), p.secondValue()) << p.firstDigits << " - " << p.secondDigits;
      ASSERT_FALSE(p.firstDecimals == 0 && p.secondDecimals == 0);
      ASSERT_LE(p.firstDecimals, 3);
      ASSERT_LE(p.secondDecimals, digitCount(p.secondNumber));
    }
  }
}

TEST(LevelTwoProblems, TheSameSeedGivesTheSameProblems) {
  std::mt19937 a, b;
  // Each source has its own engine, as a shared one would mix the two streams. Both live through
  // the whole loop, so a problem that took a different number of draws would shift those after it.
  const RandomSource first = seeded(42, a), second = seeded(42, b);
  for (int i = 0; i < 20; ++i) {
    const LevelTwoProblem p = newLevelTwoSubtraction(first, {.level = 3, .decimalMode = true});
    const LevelTwoProblem q = newLevelTwoSubtraction(second, {.level = 3, .decimalMode = true});
    ASSERT_EQ(p.firstDigits + "/" + p.secondDigits, q.firstDigits + "/" + q.secondDigits);
    // Places stay below ten, so the two counts fit in one number without clashing: 2 and 1 give
    // 21.
    ASSERT_EQ(p.firstDecimals * 10 + p.secondDecimals, q.firstDecimals * 10 + q.secondDecimals);
  }
}

TEST(LevelTwoProblems, DigitsAreCountedFromTheRight) {
  EXPECT_EQ(digitAtPlace("305", 1), 5);
  EXPECT_EQ(digitAtPlace("305", 2), 0);
  EXPECT_EQ(digitAtPlace("305", 3), 3);
  // A place beyond the text gives 0, the same as a written zero, so the result alone does not tell
  // whether a digit is there.
  EXPECT_EQ(digitAtPlace("7", 2), 0);
  EXPECT_EQ(digitAtPlace("07", 2), 0);
}

}  // namespace
}  // namespace cobalt
