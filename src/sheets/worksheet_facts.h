#pragma once
// The facts of a worksheet: a number n from 0 to 99 stands for one fact of the chosen sign,
// with t = n / 10 and u = n % 10, and prints as a problem text of fixed width.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cobalt::sheets {

inline constexpr int kFactCount = 100;
inline constexpr std::size_t kProblemWidth = 16;
inline constexpr std::size_t kFirstNumberWidth = 3;
inline constexpr int kProblemsPerLine = 5;
inline constexpr std::size_t kProblemLineWidth = kProblemWidth * kProblemsPerLine;

// The signs a sheet can be printed for.
inline constexpr std::string_view kAddition = "+";
inline constexpr std::string_view kSubtraction = "-";
inline constexpr std::string_view kMultiplication = "X";
inline constexpr std::string_view kDivision = "/";

using FactOrder = std::array<std::int16_t, kFactCount>;

// factOrder(i) = i: the order a run starts from.
FactOrder identityOrder();

bool isSheetSign(std::string_view sign);

// 90 for division (no divisor 0), 100 otherwise.
int factsOnSheet(std::string_view sign);

// The problem text of fact n, e.g. "  3 + 7 =       "; nullopt for a division by 0 or a fact
// outside 0-99.
std::optional<std::string> problemText(std::string_view sign, int fact);

}  // namespace cobalt::sheets
