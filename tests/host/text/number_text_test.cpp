/*
 * Checks both directions between numbers and text: numberText for output, and for input the
 * lenient numericValue beside the strict parseNumber.
 */
#include "host/text/number_text.h"

#include <gtest/gtest.h>

namespace cobalt {
namespace {

TEST(NumberText, FreeFormat) {
  // The first place holds a minus or a blank, and a fraction below one gets no leading zero.
  const std::pair<double, const char*> cases[] = {
      {0, " 0"}, {4, " 4"}, {12, " 12"}, {-12, "-12"}, {100, " 100"}, {0.06, " .06"}, {899.1, " 899.1"},
      {-0.5, "-.5"}, {1476, " 1476"}, {32767, " 32767"}, {2.25, " 2.25"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(numberText(value), text) << value;
}

TEST(NumberText, NumericValueIgnoresBlanksAndStopsAtOtherCharacters) {
  // Blanks are skipped even between digits, and text without a number gives 0.
  const std::pair<const char*, double> cases[] = {
      {" 4 ", 4}, {"  12", 12}, {"0000", 0}, {"    ", 0}, {"", 0}, {"1 2", 12}, {"-7", -7}, {" .5", 0.5}, {"12AB", 12}, {"AB", 0},
  };
  for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(numericValue(text), value) << text;
}

TEST(NumberText, ParseNumberWantsTheWholeText) {
  EXPECT_EQ(parseNumber(" 42 "), 42);
  EXPECT_EQ(parseNumber("-3.5"), -3.5);
  // No result at all, where numericValue would give 4.
  EXPECT_FALSE(parseNumber("4X"));
  EXPECT_FALSE(parseNumber(""));
  EXPECT_FALSE(parseNumber("."));
}

}  // namespace
}  // namespace cobalt
