/*
 * Lays out text by counting bytes, one byte to a character, and changes letter case by the one
 * rule in capitalLetter. capitals applies that rule to each byte, and sameLetters compares two
 * texts by their capitals. printCentred cuts the text first and then asks centredColumn where the
 * cut text starts.
 */
#include "shared/text.h"

#include "host/text/charset.h"
#include "host/host.h"

namespace cobalt {

namespace {

// Latin-1's small accented letters (à to þ) lie 32 above their capitals.
constexpr unsigned char kFirstSmallAccented = 224;
constexpr unsigned char kLastSmallAccented = 254;
constexpr unsigned char kSmallToCapital = 32;
constexpr unsigned char kSmallODiaeresis = 247;
constexpr unsigned char kCapitalODiaeresis = 214;

}  // namespace

std::string withoutTrailingBlanks(std::string_view text) {
  const size_t last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

std::string rightAligned(std::string_view text, std::size_t width) {
  const std::size_t blanks = width > text.size() ? width - text.size() : 0;
  return std::string(blanks, ' ') + std::string(text);
}

int centredColumn(std::size_t length, int columns) {
  const auto width = static_cast<std::size_t>(columns);
  // Tested first because the sum below is unsigned and would wrap round for a text much longer
  // than the row.
  if (length >= width) return 1;
  // For 5 characters in 40 columns, (42 - 5) / 2 is 18, with 17 blanks before and 18 after: an odd
  // blank falls to the right.
  return static_cast<int>((width + 2 - length) / 2);
}

void printCentred(Host& host, int row, std::string_view text, int columns) {
  const std::string_view shown = text.substr(0, static_cast<std::size_t>(columns));
  host.locate(row, centredColumn(shown.size(), columns));
  host.print(shown);
}

char capitalLetter(char letter) {
  // Where char is signed the accented letters are negative and would miss the ranges below.
  const auto byte = static_cast<unsigned char>(letter);
  if (byte >= 'a' && byte <= 'z') return static_cast<char>(byte - 'a' + 'A');
  // In the package's set 246 is the division sign and 247 the small o with diaeresis.
  if (byte == kDivisionSign) return letter;
  // Taking 32 off 247 would give 215, but the capital lies at 214, so this case must come before
  // the range.
  if (byte == kSmallODiaeresis) return static_cast<char>(kCapitalODiaeresis);
  if (byte >= kFirstSmallAccented && byte <= kLastSmallAccented) return static_cast<char>(byte - kSmallToCapital);
  return letter;
}

std::string capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = capitalLetter(c);
  return out;
}

bool sameLetters(std::string_view a, std::string_view b) { return capitals(a) == capitals(b); }

std::vector<std::string> wrapWords(std::string_view text, std::size_t width) {
  std::vector<std::string> rows;
  std::string row;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string word(text.substr(start, end - start));
    at = end;
    // A word longer than a row first closes the open row, then fills rows of its own. At width 4
    // "abcdefghij" gives "abcd" and "efgh", and "ij" may still share its row with the next word.
    while (word.size() > width) {
      if (!row.empty()) rows.push_back(std::move(row));
      row.clear();
      rows.push_back(word.substr(0, width));
      word = word.substr(width);
    }
    if (!row.empty() && row.size() + 1 + word.size() > width) {
      rows.push_back(std::move(row));
      row.clear();
    }
    row += (row.empty() ? "" : " ") + word;
  }
  if (!row.empty()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace cobalt
