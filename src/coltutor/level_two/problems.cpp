/*
 * Draws addition and subtraction problems from the caller's random source and supplies the digit
 * arithmetic they rest on. Each generator settles the whole numbers first and only then, in
 * decimal mode, picks decimal places, drawing again until the pair fits its rules. The numbers
 * must come first because their digit counts bound the places. The source must return values from
 * 0 up to but not including 1, or a digit could fall outside 0-9.
 */
#include "coltutor/level_two/problems.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cobalt {

namespace {

constexpr int kLargestAddend = 999;
constexpr int kDecimalSecondDivisor = 5;   // keeps the second decimal addend at 0-199
constexpr int kMinuendDecimalChoices = 4;  // 0-3 places for the three-digit minuend

// Truncates, so random() * n becomes an integer from 0 to n - 1.
int wholePart(double value) { return static_cast<int>(value); }

char digitChar(int digit) { return static_cast<char>('0' + digit); }

double valueOf(int number, int decimals) { return number / std::pow(10.0, decimals); }

// 1-9, as every hundreds digit and every level-two minuend digit.
int nonZeroDigit(const RandomSource& random) { return 1 + wholePart(random() * 9); }

int anyDigit(const RandomSource& random) { return wholePart(random() * 10); }

// Level 3 and above: 0 more often than not (0.55), so borrows across a zero come up.
int digitOftenZero(const RandomSource& random) {
  if (random() > 0.5) return 0;
  return anyDigit(random);
}

// Half the time any digit; otherwise one from the minuend's digit up to 8, which makes a
// borrow (or a zero difference) likely at that place.
int subtrahendDigit(const RandomSource& random, int minuendDigit) {
  if (random() > 0.5) return anyDigit(random);
  // A minuend digit of 7 gives 7 or 8; for 9 the factor is zero and the result is 9.
  return minuendDigit + wholePart((9 - minuendDigit) * random());
}

void drawAdditionDecimals(const RandomSource& random, LevelTwoProblem& p) {
  const int firstCount = digitCount(p.firstNumber);
  const int secondCount = digitCount(p.secondNumber);
  for (;;) {
    p.firstDecimals = static_cast<std::int16_t>(wholePart(random() * (firstCount + 1)));
    p.secondDecimals = static_cast<std::int16_t>(wholePart(random() * (secondCount + 1)));
    const bool bothWhole = p.firstDecimals == 0 && p.secondDecimals == 0;
    // 125 with 2 places beside 48 with none needs 2 + 2 = 4 cells and is drawn again; 1.25 beside
    // 4.8 needs 1 + 2 = 3 and passes.
    if (!bothWhole && alignedWidth(firstCount, p.firstDecimals, secondCount, p.secondDecimals) <= kLevelTwoPlaces)
      return;
  }
}

void drawSubtractionDecimals(const RandomSource& random, LevelTwoProblem& p) {
  const int secondCount = digitCount(p.secondNumber);
  for (;;) {
    p.firstDecimals = static_cast<std::int16_t>(wholePart(random() * kMinuendDecimalChoices));
    p.secondDecimals = static_cast<std::int16_t>(wholePart(random() * (secondCount + 1)));
    const bool bothWhole = p.firstDecimals == 0 && p.secondDecimals == 0;
    // One place each always passes, because the minuend is not the smaller whole number, so the
    // loop can end. 305 with 2 places against 47 with none is refused: 3.05 is less than 47.
    if (!bothWhole && p.firstValue() >= p.secondValue() && p.firstDecimals >= p.secondDecimals) return;
  }
}

}  // namespace

double LevelTwoProblem::firstValue() const { return valueOf(firstNumber, firstDecimals); }
double LevelTwoProblem::secondValue() const { return valueOf(secondNumber, secondDecimals); }

int digitAtPlace(const std::string& digits, int place) {
  const int length = static_cast<int>(digits.size());
  if (place < 1 || place > length) return 0;
  const char ch = digits[static_cast<size_t>(length - place)];
  return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

int digitCount(int value) { return static_cast<int>(std::to_string(value < 0 ? -value : value).size()); }

int alignedWidth(int firstDigitCount, int firstDecimals, int secondDigitCount, int secondDecimals) {
  const int wholeDigits = std::max(firstDigitCount - firstDecimals, secondDigitCount - secondDecimals);
  return wholeDigits + std::max(firstDecimals, secondDecimals);
}

bool carriesInOnesOrTens(int first, int second) {
  const bool onesCarry = first % 10 + second % 10 > 9;
  // A carry arriving from the ones can be left out here: if there is one, onesCarry already makes
  // the result true.
  const bool tensCarry = first / 10 % 10 + second / 10 % 10 > 9;
  return onesCarry || tensCarry;
}

LevelTwoProblem newLevelTwoAddition(const RandomSource& random, AdditionRules rules) {
  LevelTwoProblem p;
  int first = 0;
  int second = 0;
  do {
    first = 1 + wholePart(random() * kLargestAddend);
    second = 1 + wholePart(random() * kLargestAddend);
    if (rules.decimalMode) {
      // Integer division can leave 0 here (4 / 5), so a decimal problem may hold a zero addend;
      // the swap lets the smaller range stand on either line.
      second /= kDecimalSecondDivisor;
      if (random() < 0.5) std::swap(first, second);
    }
  } while (rules.mustCarry && !carriesInOnesOrTens(first, second));
  p.firstNumber = static_cast<std::int16_t>(first);
  p.secondNumber = static_cast<std::int16_t>(second);
  if (rules.decimalMode) drawAdditionDecimals(random, p);
  p.firstDigits = std::to_string(p.firstNumber);
  p.secondDigits = std::to_string(p.secondNumber);
  return p;
}

LevelTwoProblem newLevelTwoSubtraction(const RandomSource& random, SubtractionRules rules) {
  LevelTwoProblem p;
  const bool zerosAllowed = rules.level >= 3;
  for (int place = 1; place <= 2; ++place)
    p.firstDigits.insert(p.firstDigits.begin(),
                         digitChar(zerosAllowed ? digitOftenZero(random) : nonZeroDigit(random)));
  // Not zero, so the minuend is at least 100 and a two-digit subtrahend always fits under it.
  p.firstDigits.insert(p.firstDigits.begin(), digitChar(nonZeroDigit(random)));
  p.firstNumber = static_cast<std::int16_t>(std::stoi(p.firstDigits));

  for (int place = 1; place <= 2; ++place)
    p.secondDigits.insert(p.secondDigits.begin(),
                          digitChar(subtrahendDigit(random, digitAtPlace(p.firstDigits, place))));
  // What is left above the two low digits caps the hundreds digit: 305 - 47 = 258 allows 1 or 2,
  // so at most 247. With 120 - 47 = 73 there is no room and the subtrahend keeps two digits.
  const int hundredsRoom = (p.firstNumber - std::stoi(p.secondDigits)) / 100;
  if (hundredsRoom >= 1)
    p.secondDigits.insert(p.secondDigits.begin(), digitChar(1 + wholePart(hundredsRoom * random())));
  p.secondNumber = static_cast<std::int16_t>(std::stoi(p.secondDigits));

  if (rules.decimalMode) drawSubtractionDecimals(random, p);
  return p;
}

}  // namespace cobalt
