#pragma once
// Level-two problems: addition of two numbers of up to three digits and subtraction from a
// three-digit number, whole or with decimal points. Pure: the random numbers come from the
// caller (the addition lesson reseeds the generator from the clock before each problem).
#include <cstdint>
#include <string>

#include "coltutor/level_one/problems.h"

namespace cobalt {

struct LevelTwoProblem {
  // The numbers written without their points: 3.25 is 325 with 2 decimals.
  std::int16_t firstNumber = 0;
  std::int16_t secondNumber = 0;
  // Digit texts without sign or blank; a subtrahend of two digits may begin with "0" ("07").
  std::string firstDigits;
  std::string secondDigits;
  std::int16_t firstDecimals = 0;
  std::int16_t secondDecimals = 0;
  // Set by the decimal line-up of the guided walk.
  std::int16_t answerDecimals = 0;

  double firstValue() const;
  double secondValue() const;
};

inline constexpr int kLevelTwoPlaces = 3;

// Digit at `place` (1 ones, 2 tens, 3 hundreds) counted from the right; 0 where there is none.
int digitAtPlace(const std::string& digits, int place);
// Digits of the value, as written without a leading zero (0 has one digit).
int digitCount(int value);
// The cells two numbers need once their points stand one above the other: the longer whole
// part plus the longer decimal part.
int alignedWidth(int firstDigitCount, int firstDecimals, int secondDigitCount, int secondDecimals);
// A guided addition must carry out of the ones or the tens; a carry in the hundreds alone
// does not count.
bool carriesInOnesOrTens(int first, int second);

struct AdditionRules {
  bool decimalMode = false;
  bool mustCarry = false;  // while the set is guided
};
LevelTwoProblem newLevelTwoAddition(const RandomSource& random, AdditionRules rules);

struct SubtractionRules {
  int level = 2;  // 3 and above allow zeros in the minuend's ones and tens
  bool decimalMode = false;
};
// The subtrahend never exceeds the minuend, and in decimal mode the first number never has
// fewer places than the second nor a smaller value.
LevelTwoProblem newLevelTwoSubtraction(const RandomSource& random, SubtractionRules rules);

}  // namespace cobalt
