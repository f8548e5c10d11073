// Numbers, problems and clock texts as they are read aloud.
#include "host/text/spoken_words.h"

#include <gtest/gtest.h>

#include "host/text/charset.h"

namespace cobalt {
namespace {

// An input and the exact words expected for it, used by the problem and the clock tables.
struct Case {
  std::string text;
  std::string spoken;
};

TEST(SpokenWords, NumbersInWords) {
  // The "and" comes before the last part below a hundred: 1998 has it after "nine hundred", 2005
  // straight after "two thousand".
  const std::pair<long, const char*> cases[] = {
      {0, "zero"},          {7, "seven"},          {13, "thirteen"},
      {20, "twenty"},       {56, "fifty-six"},     {99, "ninety-nine"},
      {100, "one hundred"}, {105, "one hundred and five"}, {345, "three hundred and forty-five"},
      {1000, "one thousand"}, {1998, "one thousand nine hundred and ninety-eight"}, {2005, "two thousand and five"},
      {-3, "minus three"},
  };
  for (const auto& [value, words] : cases) EXPECT_EQ(numberWords(value), words) << value;
}

TEST(SpokenWords, ProblemsWithTheirSignsInWords) {
  // Signs and numbers become words while other text keeps its capitals; a closing = is dropped and
  // a run of blanks shrinks to one. Decimals are read digit by digit, so 3.25 ends in "two five",
  // but the full stop after "4." stays a full stop.
  const Case cases[] = {
      {"7 X 8 =", "seven times eight"},
      {"56 / 7 =", "fifty-six divided by seven"},
      {"56 " + kDivisionSignText + " 7", "fifty-six divided by seven"},
      {"18 - 9 =", "eighteen minus nine"},
      {"0 + 7 =", "zero plus seven"},
      {"246 + 324", "two hundred and forty-six plus three hundred and twenty-four"},
      {"3.25 - 1.5", "three point two five minus one point five"},
      {"0.07 + 1", "zero point zero seven plus one"},
      {"WITHOUT MISSING MORE THAN 4.", "WITHOUT MISSING MORE THAN four."},
      {"X MARKS THE SPOT", "X MARKS THE SPOT"},  // a letter X before no number stays a letter
      {"YOUR GOAL  IS", "YOUR GOAL IS"},
  };
  for (const Case& c : cases) EXPECT_EQ(spokenProblem(c.text), c.spoken) << c.text;
}

TEST(SpokenWords, ClockTextsAsMinutesAndSeconds) {
  // A part that is zero goes unsaid, except that 00:00 still gives "zero seconds". A blank clock
  // gives nothing to say.
  const Case cases[] = {
      {"05:00", "five minutes"}, {"01:05", "one minute and five seconds"}, {"00:42", "forty-two seconds"},
      {"00:01", "one second"},   {"00:00", "zero seconds"},                {"99:59", "ninety-nine minutes and fifty-nine seconds"},
      {"     ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(spokenMinutes(c.text), c.spoken) << c.text;
}

}  // namespace
}  // namespace cobalt
