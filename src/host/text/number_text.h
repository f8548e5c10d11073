#pragma once
// The free format of a number, as the programs print it and take it apart:
// a blank (or "-" when negative) followed by the digits; reals keep up to seven
// significant digits and drop the leading zero (" .06"). printNumber adds one blank after it.
#include <optional>
#include <string>
#include <string_view>

namespace cobalt {

std::string numberText(double value);

// The numeric value of a text as the programs take numbers back from text: blanks are
// ignored, an optional sign, digits with an optional point, an optional exponent. Reading
// stops at the first other character; a text with no digits reads as 0.
double numericValue(std::string_view text);

// Like numericValue, but for input that must be a number: nullopt unless the whole text
// (blanks aside) is one number. An empty text is not a number here.
std::optional<double> parseNumber(std::string_view text);

}  // namespace cobalt
