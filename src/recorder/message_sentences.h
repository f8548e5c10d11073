#pragma once
// The sentences about the child's world that the second disk shows: family, arithmetic,
// fixed sayings, the child, birth months, relatives' homes, ages, family and friends, looks.
// A sentence is one to three short lines joined by the line break character.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/order/form.h"

namespace cobalt {

inline constexpr char kLineBreak = '\r';
inline constexpr std::size_t kLongestSentenceLine = 13;
inline constexpr std::size_t kMostSentenceLines = 3;

inline constexpr std::array<std::string_view, 13> kMonthName = {
    "",     "JANUARY", "FEBRUARY",  "MARCH",   "APRIL",    "MAY",     "JUNE",
    "JULY", "AUGUST",  "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
inline constexpr std::array<std::string_view, 10> kNumberWord = {"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                                                 "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};

// The name of a month 1 to 12; "" for 0 and for anything a form may hold outside the year.
std::string_view monthName(int month);

// Every sentence the form gives, in the order they are stored, before the length rule.
std::vector<std::string> composeSentences(const OrderForm& form);

// A sentence is stored only when it has at most three lines of at most 13 characters.
bool sentenceFits(std::string_view sentence);

}  // namespace cobalt
