#pragma once
// Level-one problems: two two-digit numbers whose columns never carry (addition) or borrow
// (subtraction), built from the table of the 55 digit pairs whose sum is at most 9. Pure:
// the random numbers come from the caller.
#include <functional>
#include <string>

namespace cobalt {

// Uniform reals in [0, 1).
using RandomSource = std::function<double()>;

inline constexpr int kDigitPairCount = 55;

struct DigitPair {
  int a = 0;
  int b = 0;
  bool operator==(const DigitPair&) const = default;
};

// Pair `index` of the table (a = 0 to 9, within each a b = 0 to 9 - a); the index is
// brought into 0-54.
DigitPair digitPair(int index);
DigitPair drawDigitPair(const RandomSource& random);

struct TwoDigitProblem {
  std::string firstDigits;   // tens digit first
  std::string secondDigits;
  int firstNumber() const;
  int secondNumber() const;
};

// Both numbers in 10-89, no column above 9.
TwoDigitProblem newAdditionProblem(const RandomSource& random);
// Top 10-99, bottom 10-99, every top digit at least its bottom digit.
TwoDigitProblem newSubtractionProblem(const RandomSource& random);

}  // namespace cobalt
