#pragma once
// Small text helpers the programs share: blanks, centring and right-alignment on the
// 40-column text screen and in the big glyph rows.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

class Host;

// The width of the text screen the programs use.
inline constexpr int kTextColumns = 40;

std::string withoutTrailingBlanks(std::string_view text);

// The text after enough blanks to fill `width` characters; a text as wide or wider is
// left as it is.
std::string rightAligned(std::string_view text, std::size_t width);

// Column (from 1) of a text centred on a row of `columns`: (columns + 2 - length) / 2, never
// left of column 1.
int centredColumn(std::size_t length, int columns = kTextColumns);
// Prints the text centred on the row without ending the line. A text longer than the row is
// cut to its width, so it never wraps onto the next row or scrolls the screen.
void printCentred(Host& host, int row, std::string_view text, int columns = kTextColumns);

// A letter of the package's set as a capital: a-z, and the accented small letters of
// Latin-1 (not the division sign among them, nor the ß and ÿ that have no capital here).
char capitalLetter(char letter);
std::string capitals(std::string_view text);
// The same text in capitals, letter case aside ("Zoë" is "ZOË").
bool sameLetters(std::string_view a, std::string_view b);

// The words of text in rows of at most `width` characters; a word longer than a row is cut.
std::vector<std::string> wrapWords(std::string_view text, std::size_t width);

}  // namespace cobalt
