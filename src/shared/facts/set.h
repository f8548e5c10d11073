#pragma once
// The facts of one operation: each number 0-99 stands for one fact, its tens digit and its
// units digit giving the operands.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cobalt {

enum class FactOperation { Addition, Subtraction, Multiplication, Division };

// "+", "-", "X"; the division sign and "/" both give division. The menu sends nothing else;
// anything else is taken as addition so the child still gets a whole test.
FactOperation factOperationFor(std::string_view operation);

inline constexpr int kPoolNumbers = 100;

// Facts a whole test holds: 100, or 90 for division (no divisor 0).
std::int16_t factCountFor(FactOperation operation);

struct Fact {
  std::string problemText;  // "7 + 5 =", "12 - 5 =", "7 X 5 =", "35 / 5 ="
  std::int16_t expectedAnswer = 0;
};

// The fact number n (0-99) stands for; nullopt when it gives none (division by 0).
std::optional<Fact> factFor(FactOperation operation, int number);

// "ADDITION" ... "DIVISION", as the announcement names the test.
std::string_view operationName(FactOperation operation);

}  // namespace cobalt
