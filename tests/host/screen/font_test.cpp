#include "host/screen/font.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "host/screen/screen.h"

namespace cobalt {
namespace {

std::vector<unsigned char> fontCharacters() {
  std::vector<unsigned char> chars;
  for (int ch = 32; ch <= 126; ++ch) chars.push_back(static_cast<unsigned char>(ch));
  for (int ch = 192; ch <= 255; ++ch) chars.push_back(static_cast<unsigned char>(ch));
  return chars;
}

std::string name(unsigned char ch) { return "character " + std::to_string(ch); }

int differingPixels(const GlyphRows& a, const GlyphRows& b) {
  int count = 0;
  for (int row = 0; row < 8; ++row) count += std::popcount(static_cast<unsigned>(a[row] ^ b[row]));
  return count;
}

bool isInverse(const GlyphRows& a, const GlyphRows& b) {
  for (int row = 0; row < 8; ++row)
    if (static_cast<std::uint8_t>(~a[row]) != b[row]) return false;
  return true;
}

// 192-255: the western European letters, the multiplication sign (215), the division sign
// (246) and o with diaeresis (247).
TEST(FontTest, HasExactlyPrintableAsciiAndTheLatinLetters) {
  for (int ch = 0; ch < 256; ++ch) {
    bool expected = (ch >= 32 && ch <= 126) || ch >= 192;
    EXPECT_EQ(fontHas(static_cast<unsigned char>(ch)), expected) << name(static_cast<unsigned char>(ch));
  }
}

TEST(FontTest, CharactersOutsideTheFontAreBlank) {
  for (unsigned char ch : {0, 10, 31, 127, 128, 160, 163, 191}) {
    EXPECT_EQ(fontGlyph(ch), GlyphRows{}) << name(ch);
  }
}

TEST(FontTest, OnlyTheBlankIsEmptyAndNoGlyphIsAllSet) {
  GlyphRows allSet;
  allSet.fill(0xFF);
  for (unsigned char ch : fontCharacters()) {
    EXPECT_NE(fontGlyph(ch), allSet) << name(ch);
    if (ch == ' ')
      EXPECT_EQ(fontGlyph(ch), GlyphRows{});
    else
      EXPECT_NE(fontGlyph(ch), GlyphRows{}) << name(ch);
  }
}

// Read-back matches a cell in any pair of colours, so a glyph must not equal another one
// nor another one's inverse, or two characters would read the same.
TEST(FontTest, EveryGlyphIsDistinctFromEveryOtherAndFromTheirInverses) {
  auto chars = fontCharacters();
  for (size_t i = 0; i < chars.size(); ++i) {
    EXPECT_FALSE(isInverse(fontGlyph(chars[i]), fontGlyph(chars[i]))) << name(chars[i]);
    for (size_t j = i + 1; j < chars.size(); ++j) {
      const GlyphRows& a = fontGlyph(chars[i]);
      const GlyphRows& b = fontGlyph(chars[j]);
      EXPECT_NE(a, b) << name(chars[i]) << " and " << name(chars[j]);
      EXPECT_FALSE(isInverse(a, b)) << name(chars[i]) << " and " << name(chars[j]);
    }
  }
}

// Pairs a child could mix up differ by more than a stray pixel or two.
TEST(FontTest, LookAlikesDifferClearly) {
  struct Pair {
    unsigned char a, b;
  };
  const Pair pairs[] = {{'0', 'O'}, {'0', 'o'}, {'O', 'Q'}, {'1', 'I'}, {'1', 'l'}, {'I', 'l'},
                        {'l', '|'}, {'I', '|'}, {'5', 'S'}, {'2', 'Z'}, {'8', 'B'}, {'6', 'b'},
                        {'9', 'g'}, {'+', 246}, {'-', 246}, {'=', 246}, {'x', 'X'}, {'/', '1'},
                        {247, 246}, {215, 'x'}, {215, 'X'}, {233, 232}, {233, 234}, {252, 251},
                        {220, 219}, {241, 'n'}, {223, 'B'}, {216, 'O'}, {248, 'o'}};
  constexpr int kClearlyDifferent = 4;
  for (const Pair& pair : pairs) {
    EXPECT_GE(differingPixels(fontGlyph(pair.a), fontGlyph(pair.b)), kClearlyDifferent)
        << name(pair.a) << " and " << name(pair.b);
  }
}

// What tests see of the screen is read off the pixels with this font: every character must
// come back as itself whatever colour it was printed in.
TEST(FontTest, EveryCharacterReadsBackFromTheGraphicsScreenInEveryInk) {
  std::string all;
  for (unsigned char ch : fontCharacters()) all += static_cast<char>(ch);
  for (int ink = 1; ink <= 3; ++ink) {
    SCOPED_TRACE("ink " + std::to_string(ink));
    Screen screen;
    screen.setMode(1);
    screen.setGraphicsTextColour(ink);
    screen.moveCursor(1, 1);
    screen.print(all, false);
    std::vector<std::string> rows = screen.textRows();
    std::string readBack = rows[0] + rows[1] + rows[2] + rows[3] + rows[4];
    EXPECT_EQ(readBack.substr(0, all.size()), all);
  }
}

// A few of the accented letters, pixel for pixel: the accents sit in the two top rows,
// the lower-case bodies are those of the plain letters.
TEST(FontTest, AccentedLettersAreDrawnAsTheTableSays) {
  struct Expected {
    unsigned char ch;
    GlyphRows rows;
  };
  const Expected table[] = {
      {233, {0x18, 0x60, 0x78, 0xCC, 0xFC, 0xC0, 0x78, 0x00}},  // é
      {247, {0xCC, 0x00, 0x78, 0xCC, 0xCC, 0xCC, 0x78, 0x00}},  // ö
      {241, {0x64, 0x98, 0xF8, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},  // ñ
      {231, {0x00, 0x00, 0x78, 0xC0, 0xC0, 0xC0, 0x78, 0x30}},  // ç
      {220, {0xCC, 0x00, 0xCC, 0xCC, 0xCC, 0xCC, 0x78, 0x00}},  // Ü
      {201, {0x18, 0x60, 0xFC, 0xC0, 0xF8, 0xC0, 0xFC, 0x00}},  // É
      {223, {0x78, 0xCC, 0xD8, 0xD8, 0xCC, 0xCC, 0xD8, 0xC0}},  // ß
  };
  for (const Expected& e : table) EXPECT_EQ(fontGlyph(e.ch), e.rows) << name(e.ch);
  for (unsigned char accented : {224, 232, 242, 249}) {  // à è ò ù keep the bodies of a e o u
    const unsigned char plain = "aeou"[accented == 224 ? 0 : accented == 232 ? 1 : accented == 242 ? 2 : 3];
    for (int row = 2; row < 8; ++row) EXPECT_EQ(fontGlyph(accented)[row], fontGlyph(plain)[row]) << name(accented);
  }
}

TEST(FontTest, BitSevenIsTheLeftmostPixel) {
  // The bar of "L" is on the left, the stem of "d" on the right.
  const GlyphRows& l = fontGlyph('L');
  EXPECT_TRUE(l[0] & 0x80);
  EXPECT_FALSE(l[0] & 0x01);
  const GlyphRows& d = fontGlyph('d');
  EXPECT_FALSE(d[0] & 0x80);
}

}  // namespace
}  // namespace cobalt
