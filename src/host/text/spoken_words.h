#pragma once
// Texts as a reader says them aloud: numbers in words ("fifty-six"), the signs of a problem
// in words ("seven times eight", "fifty-six divided by seven"), a clock text as minutes and
// seconds. Texts are in the package's own characters (the division sign is byte 246).
#include <string>
#include <string_view>

namespace cobalt {

// A whole number in words: 0 "zero", 56 "fifty-six", 100 "one hundred", 345 "three hundred
// and forty-five", -3 "minus three". Up to a million.
std::string numberWords(long value);

// A text with every run of digits said as a number and every sign of a problem said as a
// word: "+" plus, "-" minus, "X" times, "/" and the division sign divided by; "=" and blanks
// between words become one blank; decimals are said digit by digit ("3.25" is "three point two
// five"). "56 / 7 =" gives "fifty-six divided by seven"; letters stay
// as they are ("X" only between numbers is a sign).
std::string spokenProblem(std::string_view text);

// A clock text "mm:ss" in words: "05:00" gives "five minutes", "01:05" "one minute and five
// seconds", "00:42" "forty-two seconds". Any other text is handed to spokenProblem.
std::string spokenMinutes(std::string_view clockText);

}  // namespace cobalt
