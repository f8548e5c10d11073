/*
 * Checks how a fact number and a sign become the fixed-width text of one printed problem. Literal
 * examples pin the layout, and a sweep over all facts then reads the texts back and tests the
 * arithmetic. The last test fixes which signs make sheets and how many facts a sheet holds.
 */
#include "sheets/worksheet_facts.h"

#include <gtest/gtest.h>

#include <string>

namespace cobalt::sheets {
namespace {

struct ProblemCase {
  std::string sign;
  int fact;
  std::string text;
};

TEST(SheetsProblemText, PrintsTheFactInItsSixteenColumns) {
  // The tens digit and the units digit are the two numbers behind a fact. Fact 37 gives 3 + 7 and
  // 3 X 7, but 10 - 7 and 21 / 7, so that the answer is the tens digit 3.
  const ProblemCase cases[] = {
      {"+", 37, "  3 + 7 =       "}, {"-", 37, " 10 - 7 =       "},
      {"X", 37, "  3 X 7 =       "}, {"/", 37, " 21 / 7 =       "},
      {"+", 0, "  0 + 0 =       "},  {"-", 99, " 18 - 9 =       "},
      {"X", 99, "  9 X 9 =       "}, {"/", 99, " 81 / 9 =       "},
      {"/", 1, "  0 / 1 =       "},  {"-", 90, "  9 - 0 =       "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(problemText(c.sign, c.fact), c.text) << c.sign << " fact " << c.fact;
  }
}

TEST(SheetsProblemText, DivisionHasNoProblemForDivisorZero) {
  // The units digit is the divisor, so 0, 10, 20 up to 90 have no problem while their neighbours
  // do.
  for (int tens = 0; tens < 10; ++tens) {
    EXPECT_FALSE(problemText("/", tens * 10).has_value()) << tens;
    EXPECT_TRUE(problemText("/", tens * 10 + 1).has_value()) << tens;
  }
}

TEST(SheetsProblemText, FactsOutsideTheSheetGiveNoProblem) {
  for (int fact : {-1, 100, 32767}) EXPECT_FALSE(problemText("+", fact).has_value()) << fact;
}

// Read back "fff s d =" and check what a child would have to answer.
TEST(SheetsProblemText, EveryAnswerIsAWholeDigitAndFirstNumbersStayInRange) {
  for (const std::string sign : {"+", "-", "X", "/"}) {
    for (int fact = 0; fact < kFactCount; ++fact) {
      const auto text = problemText(sign, fact);
      // Division facts with divisor 0 have no text to read back.
      if (!text) continue;
      // Has to hold before the cuts below, as substr throws when it starts past the end.
      ASSERT_EQ(text->size(), kProblemWidth);
      ASSERT_EQ(text->substr(3, 2), " " + sign);
      ASSERT_EQ(text->substr(7), " =       ");
      const int first = std::stoi(text->substr(0, 3));
      const int second = std::stoi(text->substr(5, 2));
      ASSERT_GE(second, 0);
      ASSERT_LE(second, 9);
      if (sign == "-") {
        EXPECT_GE(first - second, 0) << *text;
        EXPECT_LE(first - second, 9) << *text;
        EXPECT_LE(first, 18) << *text;
      } else if (sign == "/") {
        ASSERT_NE(second, 0) << *text;
        EXPECT_EQ(first % second, 0) << *text;
        EXPECT_LE(first / second, 9) << *text;
        EXPECT_LE(first, 81) << *text;
      } else {
        EXPECT_LE(first, 9) << *text;
      }
    }
  }
}

TEST(SheetsSigns, OnlyTheFourSignsMakeSheets) {
  for (const char* sign : {"+", "-", "X", "/"}) EXPECT_TRUE(isSheetSign(sign)) << sign;
  // Only the exact sign counts here: a small x is refused, although the key x chooses X at the
  // prompt.
  for (const char* other : {"", "x", "*", "\xf6", "++", " "}) EXPECT_FALSE(isSheetSign(other));
  // The ten facts with divisor 0 are missing from the hundred.
  EXPECT_EQ(factsOnSheet("/"), 90);
  EXPECT_EQ(factsOnSheet("X"), 100);
}

}  // namespace
}  // namespace cobalt::sheets
