/*
 * Tables of inputs and expected results pin the helpers that centre, pad and trim a text, raise
 * letters to capitals in a one-byte character set and break a text into rows. Each helper is
 * called directly with plain values, so the tests share no state and can run in any order.
 */
#include "shared/text.h"

#include <gtest/gtest.h>

namespace cobalt {
namespace {

TEST(Text, CentredColumnNeverLeavesTheScreen) {
  // Columns count from 1 and an odd blank goes to the right: length 25 leaves 15 blanks, 7 before
  // the text, hence column 8. Texts longer than the row start at 1.
  const std::pair<size_t, int> cases[] = {{40, 1}, {39, 1}, {25, 8}, {20, 11}, {0, 21},
                                          {41, 1}, {60, 1}};
  for (const auto& [length, column] : cases) EXPECT_EQ(centredColumn(length), column) << length;
}

TEST(Text, CentredColumnOnANarrowerRow) {
  EXPECT_EQ(centredColumn(4, 20), 9);  // eight blanks either side
  EXPECT_EQ(centredColumn(20, 20), 1);
}

TEST(Text, RightAlignedPadsOnTheLeftAndNeverCuts) {
  const std::tuple<const char*, size_t, const char*> cases[] = {
      {"7", 3, "  7"}, {"123", 3, "123"}, {"12345", 3, "12345"}, {"", 2, "  "}, {"9", 0, "9"}};
  for (const auto& [text, width, expected] : cases) EXPECT_EQ(rightAligned(text, width), expected) << text;
}

TEST(Text, WithoutTrailingBlanksKeepsLeadingAndInnerBlanks) {
  const std::pair<const char*, const char*> cases[] = {
      {"ANN  ", "ANN"}, {" A B ", " A B"}, {"    ", ""}, {"", ""}, {"X", "X"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(withoutTrailingBlanks(text), expected) << text;
}

}  // namespace
}  // namespace cobalt

namespace cobalt {
namespace {

// Accented capitals lie 32 below their small letters, but 247 becomes 214, which is 33 below.
// Signs among the letters, such as 246 and 215, must stay as they are.
TEST(CapitalsTest, LettersOfThePackagesSetBecomeCapitals) {
  // Bytes of the package's set: 233 é, 252 ü, 247 ö (246 is the division sign), 231 ç.
  const std::pair<unsigned char, unsigned char> cases[] = {
      {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'5', '5'}, {' ', ' '}, {233, 201}, {252, 220}, {231, 199},
      {247, 214}, {246, 246}, {223, 223}, {255, 255}, {201, 201}, {215, 215},
  };
  for (const auto& [small, capital] : cases)
    EXPECT_EQ(static_cast<unsigned char>(capitalLetter(static_cast<char>(small))), capital) << int(small);
  EXPECT_TRUE(sameLetters("Zo\xeb", "ZO\xcb"));
  EXPECT_FALSE(sameLetters("ANN", "ANNA"));
}

TEST(WrapWordsTest, WordsFillRowsAndALongWordIsCut) {
  EXPECT_EQ(wrapWords("LINE 9: SISTER 1, HAIR: AT MOST 8 LETTERS HERE", 20),
            (std::vector<std::string>{"LINE 9: SISTER 1,", "HAIR: AT MOST 8", "LETTERS HERE"}));
  // The rest of a cut word shares its row with the next word: KL and MN fill exactly five.
  EXPECT_EQ(wrapWords("ABCDEFGHIJKL MN", 5), (std::vector<std::string>{"ABCDE", "FGHIJ", "KL MN"}));
  EXPECT_TRUE(wrapWords("   ", 5).empty());
}

}  // namespace
}  // namespace cobalt
