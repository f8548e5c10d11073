/*
 * Makes multiplication problems and judges their answers. Factors are kept as whole numbers with a
 * separate count of decimal places, so the product is compared in integers and no rounding can
 * spoil a right answer. The functions keep no state: the caller supplies the random source and
 * holds the problem.
 */
#include "coltutor/multiplication/problems.h"

#include <algorithm>

namespace cobalt {

namespace {

constexpr int kLowestTop = 11;
constexpr int kTopValues = 989;  // 11 to 999
constexpr int kWholeRecord = 13;
constexpr int kDecimalRecord = 18;
constexpr int kOneDigitSlot = 2;
constexpr int kLongerSlot = 3;
constexpr int kCellsForFactors = 3;

int wholePartOf(double value) { return static_cast<int>(value); }

int digitCount(int value) { return static_cast<int>(std::to_string(value).size()); }

// A typed answer as its digits and the number of them after the point; nothing but digits
// and at most one point is ever typed.
struct TypedNumber {
  std::int64_t digits = 0;
  int places = 0;
};

// "899.10" reads as digits 89910 with 2 places, and "12." as 12 with none.
TypedNumber readTyped(std::string_view typed) {
  TypedNumber number;
  bool afterPoint = false;
  for (char ch : typed) {
    if (ch == '.') {
      afterPoint = true;
    } else if (ch >= '0' && ch <= '9') {
      number.digits = number.digits * 10 + (ch - '0');
      if (afterPoint) ++number.places;
    }
  }
  return number;
}

std::int64_t powerOfTen(int exponent) {
  std::int64_t value = 1;
  for (int i = 0; i < exponent; ++i) value *= 10;
  return value;
}

}  // namespace

// Drawing the factor and choosing the counter slot both go through this clamp, so a setting out of
// range means the same length to both.
int multiplierDigits(std::int16_t multiplierSize) { return std::clamp<int>(multiplierSize, 1, 3); }

// 99.9 and 9 need two whole cells and one decimal cell, which fits; 9.99 and 12 need two and two,
// which does not.
bool placesFit(int topLength, int topPlaces, int bottomLength, int bottomPlaces) {
  if (topPlaces == 0 && bottomPlaces == 0) return false;
  const int wholeWidth = std::max(topLength - topPlaces, bottomLength - bottomPlaces);
  return wholeWidth + std::max(topPlaces, bottomPlaces) <= kCellsForFactors;
}

MultiplicationProblem newMultiplicationProblem(const RandomSource& random, std::int16_t multiplierSize,
                                               bool decimalMode) {
  MultiplicationProblem problem;
  // random() has to stay below 1: the highest offset is then 988, giving 999, while a 1 would give
  // the four-digit 1000.
  problem.topValue = static_cast<std::int16_t>(kLowestTop + wholePartOf(random() * kTopValues));
  // Size 2 gives 99 values, 1 to 99, so the factor may be shorter than the size allows.
  const int bottomValues = static_cast<int>(powerOfTen(multiplierDigits(multiplierSize))) - 1;
  problem.bottomValue = static_cast<std::int16_t>(1 + wholePartOf(random() * bottomValues));
  if (!decimalMode) return problem;

  const int topLength = digitCount(problem.topValue);
  const int bottomLength = digitCount(problem.bottomValue);
  // One place in each factor fits whatever the lengths, as neither is over three digits, so there
  // is a pair to end the loop. The + 1 lets all of a factor's digits stand after the point.
  do {
    problem.topPlaces = static_cast<std::int16_t>(wholePartOf(random() * (topLength + 1)));
    problem.bottomPlaces = static_cast<std::int16_t>(wholePartOf(random() * (bottomLength + 1)));
  } while (!placesFit(topLength, problem.topPlaces, bottomLength, problem.bottomPlaces));
  return problem;
}

bool productIsRight(const MultiplicationProblem& problem, std::string_view typed) {
  const TypedNumber number = readTyped(typed);
  // Both sides brought to the same number of places, then compared as whole numbers.
  const int places = std::max(number.places, problem.productPlaces());
  // For 2.5 x 0.4 the exact side is 100 with 2 places; a typed "1" is scaled by 100 and matches.
  const std::int64_t typedScaled = number.digits * powerOfTen(places - number.places);
  const std::int64_t exactScaled = std::int64_t{problem.productDigits()} * powerOfTen(places - problem.productPlaces());
  return typedScaled == exactScaled;
}

CounterSlot multiplicationCounterSlot(bool decimalMode, std::int16_t multiplierSize) {
  return CounterSlot{decimalMode ? kDecimalRecord : kWholeRecord,
                     multiplierDigits(multiplierSize) == 1 ? kOneDigitSlot : kLongerSlot,
                     {CounterRole::RightFirstTry, CounterRole::Kept, CounterRole::WrongFirstTry}};
}

}  // namespace cobalt
