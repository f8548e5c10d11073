/*
 * Puts numbers, arithmetic problems and clock texts into words. numberWords builds a number from
 * groups below a thousand and below a hundred. spokenProblem walks its text once from left to
 * right, handing runs of digits to numberWords and replacing signs that stand before a number.
 * spokenMinutes says minutes and seconds itself and passes other texts to spokenProblem.
 */
#include "host/text/spoken_words.h"

#include <cctype>
#include <vector>

#include "host/text/charset.h"

namespace cobalt {

namespace {

constexpr const char* kOnes[] = {"zero",    "one",     "two",       "three",    "four",
                                 "five",    "six",     "seven",     "eight",    "nine",
                                 "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                 "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// Indexed by the tens digit; the first two stay empty because values under twenty come from kOnes.
constexpr const char* kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// Takes 0 to 99, since the value indexes the tables directly: 56 gives kTens[5], a hyphen and
// kOnes[6].
std::string belowHundred(long value) {
  if (value < 20) return kOnes[value];
  std::string words = kTens[value / 10];
  if (value % 10 != 0) words += std::string("-") + kOnes[value % 10];
  return words;
}

std::string belowThousand(long value) {
  if (value < 100) return belowHundred(value);
  std::string words = std::string(kOnes[value / 100]) + " hundred";
  if (value % 100 != 0) words += " and " + belowHundred(value % 100);
  return words;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The word a sign stands for between numbers; nullptr for anything else.
const char* signWord(unsigned char c) {
  switch (c) {
    case '+': return "plus";
    case '-': return "minus";
    case 'X':
    case 'x':
    case '*': return "times";
    case '/':
    case kDivisionSign: return "divided by";
    default: return nullptr;
  }
}

// Puts one blank before the word unless the text is empty or already ends in one, so callers need
// not track spacing.
void addWord(std::string& out, std::string_view word) {
  if (word.empty()) return;
  if (!out.empty() && out.back() != ' ') out += ' ';
  out += word;
}

}  // namespace

std::string numberWords(long value) {
  if (value < 0) return "minus " + numberWords(-value);
  // From a million up the number stays in digits, which also keeps value / 1000 within
  // belowThousand's range.
  if (value >= 1000000) return std::to_string(value);
  if (value < 1000) return belowThousand(value);
  std::string words = belowThousand(value / 1000) + " thousand";
  const long rest = value % 1000;
  if (rest == 0) return words;
  // A rest under a hundred needs its own "and": 1005 is "one thousand and five", but 1200 is "one
  // thousand two hundred". From a hundred up, belowThousand adds any "and" itself.
  return words + (rest < 100 ? " and " : " ") + belowThousand(rest);
}

std::string spokenProblem(std::string_view text) {
  std::string out;
  size_t at = 0;
  // A sign is a sign when a number (or the start) stands before it and a number after it.
  const auto numberFollows = [&](size_t from) {
    while (from < text.size() && text[from] == ' ') ++from;
    return from < text.size() && isDigit(text[from]);
  };
  // Blanks and "=" leave this flag alone, so the X in "7 X 8" still counts as following a number.
  bool afterNumber = false;
  while (at < text.size()) {
    const char c = text[at];
    const bool pointThenDigit = c == '.' && at + 1 < text.size() && isDigit(text[at + 1]);
    if (isDigit(c) || pointThenDigit) {
      // The loop's limit keeps the value under a billion, which fits a 32-bit long. Digits beyond
      // it are read as another number on the next pass.
      long value = 0;
      // A text such as ".5" has no whole part, so it is said as "point five", without a "zero".
      const bool whole = isDigit(c);
      while (at < text.size() && isDigit(text[at]) && value < 100000000) value = value * 10 + (text[at++] - '0');
      if (whole) addWord(out, numberWords(value));
      // The decimals are said digit by digit: "three point two five".
      if (at + 1 < text.size() && text[at] == '.' && isDigit(text[at + 1])) {
        addWord(out, "point");
        for (++at; at < text.size() && isDigit(text[at]); ++at) addWord(out, kOnes[text[at] - '0']);
      }
      afterNumber = true;
      continue;
    }
    // The cast matters where char is signed: the division sign, byte 246, would otherwise be
    // negative.
    const char* sign = signWord(static_cast<unsigned char>(c));
    const bool letterSign = c == 'X' || c == 'x';
    // Only the letter X needs a number before it; the other signs need just one after. A leading
    // "-5" is therefore "minus five", while a leading "X 5" keeps its letter.
    if (sign && (!letterSign || afterNumber) && numberFollows(at + 1)) {
      addWord(out, sign);
      afterNumber = false;
      ++at;
      continue;
    }
    if (c == '=' || c == ' ') {
      if (!out.empty() && out.back() != ' ') out += ' ';
      ++at;
      continue;
    }
    out += c;
    afterNumber = false;
    ++at;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string spokenMinutes(std::string_view clockText) {
  if (clockText.size() != 5 || clockText[2] != ':' || !isDigit(clockText[0]) || !isDigit(clockText[1]) ||
      !isDigit(clockText[3]) || !isDigit(clockText[4]))
    return spokenProblem(clockText);
  const long minutes = (clockText[0] - '0') * 10 + (clockText[1] - '0');
  const long seconds = (clockText[3] - '0') * 10 + (clockText[4] - '0');
  const auto unit = [](long n, const char* one, const char* many) {
    return numberWords(n) + " " + (n == 1 ? one : many);
  };
  // With no minutes the seconds are said even when they are zero, so "00:00" gives "zero seconds".
  if (minutes == 0) return unit(seconds, "second", "seconds");
  std::string words = unit(minutes, "minute", "minutes");
  if (seconds != 0) words += " and " + unit(seconds, "second", "seconds");
  return words;
}

}  // namespace cobalt
