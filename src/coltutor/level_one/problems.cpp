#include "coltutor/level_one/problems.h"

#include <algorithm>

namespace cobalt {

namespace {

// Row a of the pair table holds 10 - a pairs; the walk starts one above the first row.
constexpr int kPairsOfZero = 11;

char digitChar(int digit) { return static_cast<char>('0' + digit); }

std::string twoDigits(int tens, int ones) { return {digitChar(tens), digitChar(ones)}; }

int valueOf(const std::string& digits) { return (digits[0] - '0') * 10 + (digits[1] - '0'); }

// Draws until the pair suits the tens place.
template <typename Accept>
DigitPair drawPairWhere(const RandomSource& random, Accept accept) {
  for (;;) {
    const DigitPair pair = drawDigitPair(random);
    if (accept(pair)) return pair;
  }
}

}  // namespace

DigitPair digitPair(int index) {
  int k = kPairsOfZero;
  int m = std::clamp(index, 0, kDigitPairCount - 1);
  // Row a of the table holds 10 - a pairs: walk down the rows until m falls inside one.
  while (m >= 0) {
    --k;
    m -= k;
  }
  return {10 - k, k + m};
}

DigitPair drawDigitPair(const RandomSource& random) {
  return digitPair(static_cast<int>(random() * kDigitPairCount));
}

int TwoDigitProblem::firstNumber() const { return valueOf(firstDigits); }
int TwoDigitProblem::secondNumber() const { return valueOf(secondDigits); }

TwoDigitProblem newAdditionProblem(const RandomSource& random) {
  const DigitPair ones = drawDigitPair(random);
  const DigitPair tens = drawPairWhere(random, [](DigitPair p) { return p.a != 0 && p.b != 0; });
  return {twoDigits(tens.a, ones.a), twoDigits(tens.b, ones.b)};
}

TwoDigitProblem newSubtractionProblem(const RandomSource& random) {
  const DigitPair ones = drawDigitPair(random);
  const DigitPair tens = drawPairWhere(random, [](DigitPair p) { return p.a + p.b != 0 && p.b != 0; });
  return {twoDigits(tens.a + tens.b, ones.a + ones.b), twoDigits(tens.b, ones.b)};
}

}  // namespace cobalt
