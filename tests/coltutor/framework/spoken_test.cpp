// What the tutor reads aloud: its shown texts as read, the problem, the borrow and the point.
#include "coltutor/framework/spoken.h"

#include <gtest/gtest.h>

namespace cobalt {
namespace {

// The spoken form is not just a change of case: "ONE'S" loses its apostrophe, three exclamation
// marks become one, and the question about more practice gains the keys to press.
TEST(TutorSpoken, EachShownTextIsReadAsItsTableSays) {
  const std::pair<const char*, const char*> read[] = {
      {"FIRST DO THE ONE'S PLACE", "First do the ones place."},
      {"NEXT DO THE TENS PLACE", "Next do the tens place."},  // the subtraction's spelling
      {"NEXT DO THE HUNDRED'S PLACE", "Next do the hundreds place."},
      {"GREAT JOB!    ", "Great job!"},  // trailing blanks that erase what stood there
      {"KEEP TRYING!  ", "Keep trying!"},
      {"VERY GOOD!!!", "Very good!"},
      {"MORE PRACTICE?", "More practice? Press Y for yes, or N for no."},
  };
  for (const auto& [shown, spoken] : read) EXPECT_EQ(tutor_spoken::spokenForShown(shown), spoken) << shown;
  // Texts without a spoken form give no value at all, which a caller can tell from an empty
  // sentence.
  for (const char* silent : {"ANSWER?", "PRESS ESC TO STOP", "", "              ", "MOVE"})
    EXPECT_EQ(tutor_spoken::spokenForShown(silent), std::nullopt) << silent;
}

// The second argument of withPoint is the number of decimal places: 325 with 2 gives 3.25, 3 with
// 1 gains a leading zero as 0.3, and 0 places adds no point. In a problem, "07" is read as seven.
TEST(TutorSpoken, ProblemsWithTheirPoints) {
  EXPECT_EQ(tutor_spoken::problem("246", '+', "324"), "two hundred and forty-six plus three hundred and twenty-four");
  EXPECT_EQ(tutor_spoken::problem("52", '-', "07"), "fifty-two minus seven");
  EXPECT_EQ(tutor_spoken::withPoint("325", 2), "3.25");
  EXPECT_EQ(tutor_spoken::withPoint("3", 1), "0.3");
  EXPECT_EQ(tutor_spoken::withPoint("47", 0), "47");
  EXPECT_EQ(tutor_spoken::problem(tutor_spoken::withPoint("323", 2), 'X', tutor_spoken::withPoint("3", 1)),
            "three point two three times zero point three");
}

// The smaller digit comes first in needToBorrow. One place is singular, three are plural.
TEST(TutorSpoken, TheBorrowAndThePoint) {
  EXPECT_EQ(tutor_spoken::needToBorrow(3, 8), "Three is smaller than eight. We need to borrow.");
  EXPECT_EQ(tutor_spoken::movePoint(1), "Move the decimal point over one place.");
  EXPECT_EQ(tutor_spoken::movePoint(3), "Move the decimal point over three places.");
}

}  // namespace
}  // namespace cobalt
