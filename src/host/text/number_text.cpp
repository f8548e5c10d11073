/*
 * Turns a double into printable text and reads numbers back out of text. Both readers take the
 * same path: blanks are dropped, numberPrefix measures the longest number at the start, and strtod
 * converts what was measured. They differ in what they do with the rest: numericValue ignores it,
 * while parseNumber refuses the whole text.
 */
#include "host/text/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace cobalt {

std::string numberText(double value) {
  // The programs' reals are single precision: print what a single holds.
  const float single = static_cast<float>(value);
  // Negative zero is not below zero, so it takes the blank, and fabs then drops its sign.
  const std::string sign = single < 0 ? "-" : " ";
  const double magnitude = std::fabs(static_cast<double>(single));
  // Whole values under ten million print all their digits. 12345678 goes on to %.7g instead and
  // comes out as " 1.234568E+07".
  if (magnitude == std::floor(magnitude) && magnitude < 1e7) {
    return sign + std::to_string(static_cast<long long>(magnitude));
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", magnitude);
  std::string digits = buffer;
  const auto e = digits.find('e');
  if (e != std::string::npos) {
    std::string mantissa = digits.substr(0, e);
    // The exponent is rebuilt so that it has a capital E, a sign and at least two digits.
    const int exponent = std::atoi(digits.c_str() + e + 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return sign + mantissa + tail;
  }
  if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
  return sign + digits;
}

namespace {

std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// Length of the longest number at the start of s (0 when none).
size_t numberPrefix(const std::string& s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++expDigits;
    // An E with no digits after it is not part of the number: "12E+" measures 2.
    if (expDigits > 0) i = j;
  }
  return i;
}

}  // namespace

double numericValue(std::string_view text) {
  const std::string s = withoutBlanks(text);
  const size_t n = numberPrefix(s);
  if (n == 0) return 0.0;
  return std::strtod(s.substr(0, n).c_str(), nullptr);
}

std::optional<double> parseNumber(std::string_view text) {
  const std::string s = withoutBlanks(text);
  const size_t n = numberPrefix(s);
  if (n == 0 || n != s.size()) return std::nullopt;
  const double v = std::strtod(s.c_str(), nullptr);
  // A well-formed number too large for a double, such as "1E999", becomes infinite in strtod and
  // is refused here.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace cobalt
