#pragma once
// The problems of the multiplication lesson: a first factor of two or three digits times a
// second factor of up to one, two or three digits (multiplierSize), with decimal points in
// decimal mode; how a typed product is judged; where the lesson keeps its counters.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "coltutor/framework/result_counters.h"

namespace cobalt {

using RandomSource = std::function<double()>;

struct MultiplicationProblem {
  std::int16_t topValue = 11;    // first factor written without its point, 11-999
  std::int16_t bottomValue = 1;  // second factor written without its point, 1-999
  std::int16_t topPlaces = 0;    // decimal places of each factor (0 outside decimal mode)
  std::int16_t bottomPlaces = 0;

  std::string topNumber() const { return std::to_string(topValue); }
  std::string bottomNumber() const { return std::to_string(bottomValue); }
  int topLength() const { return static_cast<int>(topNumber().size()); }
  int bottomLength() const { return static_cast<int>(bottomNumber().size()); }
  // The product of the two digit strings: up to 998001, past 16 bits.
  std::int32_t productDigits() const { return std::int32_t{topValue} * bottomValue; }
  int productPlaces() const { return topPlaces + bottomPlaces; }
};

// The longest second factor the block asks for: 1, 2 or 3 digits. Anything below 1 counts as
// one digit, anything above 3 as three.
int multiplierDigits(std::int16_t multiplierSize);

// Draws the next problem. In decimal mode the places are drawn again until at least one
// factor has some and the factors, lined up by their points, fit three cells.
MultiplicationProblem newMultiplicationProblem(const RandomSource& random, std::int16_t multiplierSize,
                                               bool decimalMode);

// True when the decimal places may stand: not both 0, and the wider whole part plus the
// longer decimal part is at most three digits.
bool placesFit(int topLength, int topPlaces, int bottomLength, int bottomPlaces);

// Judges a typed product exactly: "899.1" and "899.10" are right for 99.9 x 9, "899.09" is
// not. Outside decimal mode the places are 0, so only the whole product is right.
bool productIsRight(const MultiplicationProblem& problem, std::string_view typed);

// Record 13 (18 in decimal mode), slot 2 for a one-digit multiplier and slot 3 otherwise:
// right first tries, a kept cell, wrong first tries.
CounterSlot multiplicationCounterSlot(bool decimalMode, std::int16_t multiplierSize);

}  // namespace cobalt
