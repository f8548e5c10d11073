// The key rules all three whole-answer entries share: Backspace and Enter count only with
// something typed, and one accepted character past what is shown is judged at once.
#include "coltutor/framework/answer_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coltutor/level_two/answer_entry.h"
#include "coltutor/multiplication/answer_entry.h"
#include "coltutor/level_one/whole_answer_entry.h"
#include "host/input/keys.h"

namespace cobalt::test {
namespace {

// One key press, with the effect it must report and the whole text that must stand afterwards.
struct KeyStep {
  std::string key;
  KeyEffect effect;
  std::string textAfter;
};

// Works for any entry type that pressAnswerKey accepts and that has text(). The steps share one
// object, so each starts from the text the last one left.
template <class Typed>
void expectSteps(Typed& typed, int mostShown, const std::vector<KeyStep>& steps) {
  for (const KeyStep& step : steps) {
    SCOPED_TRACE("key " + step.key);
    EXPECT_EQ(pressAnswerKey(typed, step.key, mostShown), step.effect);
    EXPECT_EQ(typed.text(), step.textAfter);
  }
}

using E = KeyEffect;

// Digits are typed from the ones place leftwards: 4 then 7 reads 74. Backspace takes the newest
// digit, which is the front one, leaving 4. With three shown, the fourth digit is still added,
// giving 9214, before it is judged.
TEST(ColtutorAnswerKeys, LevelOneDigitsGoInFrontAndTheFourthIsJudged) {
  TypedAnswer typed;
  expectSteps(typed, 3,
              {{keys::backspace, E::Ignored, ""},
               {keys::enter, E::Ignored, ""},
               {".", E::Ignored, ""},
               {"4", E::Changed, "4"},
               {"x", E::Ignored, "4"},
               {"7", E::Changed, "74"},
               {keys::backspace, E::Changed, "4"},
               {"1", E::Changed, "14"},
               {"2", E::Changed, "214"},
               {"9", E::Judge, "9214"}});
}

TEST(ColtutorAnswerKeys, EnterJudgesWhatIsTypedWithoutChangingIt) {
  TypedAnswer typed;
  expectSteps(typed, 3, {{"5", E::Changed, "5"}, {keys::enter, E::Judge, "5"}});
}

// "312.5" fills the five places shown, point included, so the 8 is the sixth character and is
// judged. A second point is ignored and takes no place.
TEST(ColtutorAnswerKeys, LevelTwoDecimalPointCountsTowardsWhatIsShown) {
  LevelTwoTypedAnswer typed(true);
  expectSteps(typed, typed.longestShown(),
              {{"5", E::Changed, "5"},
               {".", E::Changed, ".5"},
               {".", E::Ignored, ".5"},
               {"2", E::Changed, "2.5"},
               {"1", E::Changed, "12.5"},
               {"3", E::Changed, "312.5"},
               {"8", E::Judge, "8312.5"}});
}

// Here new digits go on the end, 1 then 12, so Backspace removes the last one. Once the text is
// empty again, Backspace has no effect.
TEST(ColtutorAnswerKeys, ProductGrowsRightwardsAndBackspaceTakesTheNewest) {
  ProductTyping typing(false);
  expectSteps(typing, typing.mostShown(),
              {{"1", E::Changed, "1"},
               {".", E::Ignored, "1"},
               {"2", E::Changed, "12"},
               {keys::backspace, E::Changed, "1"},
               {keys::backspace, E::Changed, ""},
               {keys::backspace, E::Ignored, ""}});
}

}  // namespace
}  // namespace cobalt::test
