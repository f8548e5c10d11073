// The whole-answer entry on the child's own, driven through the tutor: the typed answer grows
// to the left, a fourth digit is judged at once, the time limit submits one digit, three
// wrong tries lead to the help.
#include "coltutor/level_one/whole_answer_entry.h"

#include <gtest/gtest.h>

#include "coltutor/tutor_fixture.h"

namespace cobalt::test {
namespace {

// The ones cell lies 40 to the right of kOwnX, and each further digit moves the start of the text
// 20 to the left: "7" is drawn at 160, "47" at 140.
constexpr int kOwnX = 120, kAnswerY = 120;

class ColtutorWholeAnswer : public TutorTest {};

TEST(ColtutorTypedAnswer, DigitsGoInFrontAndReadAsTheNumberShown) {
  TypedAnswer typed;
  typed.addDigit('7');
  typed.addDigit('4');
  EXPECT_EQ(typed.text(), "47");
  EXPECT_TRUE(typed.equals(47));
  // The newest digit is the one in front, so dropping it turns "47" into "7", not "4".
  typed.dropLastTyped();
  EXPECT_EQ(typed.text(), "7");
  typed.clear();
  typed.addDigit('4');
  typed.addDigit('0');
  EXPECT_TRUE(typed.equals(4));  // 04 for 4
}

TEST_F(ColtutorWholeAnswer, TypedDigitsGrowToTheLeftAndBackspaceTakesTheLastOff) {
  const int sum = predictProblems(1, false)[0].firstNumber() + predictProblems(1, false)[0].secondNumber();
  // Both backspaces are needed to empty the answer; a digit left over would end up behind the
  // right ones and make the sum wrong.
  const TutorOutcome out = run("74<Backspace><Backspace>" + typedOnesFirst(sum) + "<Enter><Esc>y");
  const auto big = out.eventsOf("big");
  auto drawn = [&](const std::string& text, int x) {
    for (const auto& e : big)
      if (e["text"] == text && e["x"] == x && e["y"] == kAnswerY && e["colour"] == 2) return true;
    return false;
  };
  EXPECT_TRUE(drawn("7", kOwnX + 40));
  EXPECT_TRUE(drawn("47", kOwnX + 20));
  EXPECT_TRUE(out.printed("VERY GOOD!"));
  EXPECT_FALSE(out.printed("TRY AGAIN"));
  // Addition: the hint on row 24, the problem's numbers in colour 1.
  const int hint = out.indexOf(printOf("PRESS ESC ANYTIME TO STOP"));
  // indexOf gives -1 when nothing matches. The assertion has to end the test before the cast turns
  // that into a huge index.
  ASSERT_GE(hint, 0);
  EXPECT_EQ(out.events[static_cast<size_t>(hint)]["row"], 24);
  const int number = out.indexOf(bigAt(kOwnX, 60));
  ASSERT_GE(number, 0);
  EXPECT_EQ(out.events[static_cast<size_t>(number)]["colour"], 1);
}

TEST_F(ColtutorWholeAnswer, AFourthDigitIsJudgedAtOnceWithoutBeingDrawn) {
  // The keys build 1, 21, 321 and then 4321. No Enter follows, so the TRY AGAIN after "321" can
  // come only from the fourth digit, and no sum of this level reaches four digits.
  const TutorOutcome out = run("1234<Esc>y");
  for (const auto& e : out.eventsOf("big")) EXPECT_NE(e["text"], "4321");
  const int drawn3 = out.indexOf([](const nlohmann::json& e) { return e["ev"] == "big" && e["text"] == "321"; });
  ASSERT_GE(drawn3, 0);
  EXPECT_GT(out.indexOf(printOf("TRY AGAIN"), drawn3), drawn3);
}

TEST_F(ColtutorWholeAnswer, LeadingZeroIsRight) {
  block.operation = "-";
  // A seed whose first difference is below 10.
  int difference = 0;
  // The break leaves block.randomSeed at the seed it found, so the run below plays the very
  // problem predicted here. A difference of 0 is passed over, because "00" would not show a zero
  // in front of another digit.
  for (block.randomSeed = 1; block.randomSeed < 2000; ++block.randomSeed) {
    const TwoDigitProblem p = predictProblems(1, true)[0];
    difference = p.firstNumber() - p.secondNumber();
    if (difference > 0 && difference < 10) break;
  }
  ASSERT_LT(difference, 10);
  // Typing goes from the ones leftwards, so 7 and then 0 reads as 07.
  const TutorOutcome out = run(std::to_string(difference) + "0<Enter><Esc>y");
  EXPECT_TRUE(out.printed("VERY GOOD!"));
  EXPECT_FALSE(out.printed("TRY AGAIN"));
  // Subtraction: the hint on row 25, the numbers in colour 3, the answer in colour 1.
  const int hint = out.indexOf(printOf("PRESS ESC ANYTIME TO STOP"));
  ASSERT_GE(hint, 0);
  EXPECT_EQ(out.events[static_cast<size_t>(hint)]["row"], 25);
  const int number = out.indexOf(bigAt(kOwnX, 60));
  ASSERT_GE(number, 0);
  EXPECT_EQ(out.events[static_cast<size_t>(number)]["colour"], 3);
  const int answer = out.indexOf([&](const nlohmann::json& e) { return e["ev"] == "big" && e["text"] == "0" + std::to_string(difference); });
  ASSERT_GE(answer, 0);
  EXPECT_EQ(out.events[static_cast<size_t>(answer)]["colour"], 1);
}

TEST_F(ColtutorWholeAnswer, EscThenNoKeepsTheTypedAnswer) {
  const TwoDigitProblem p = predictProblems(1, false)[0];
  const std::string answer = typedOnesFirst(p.firstNumber() + p.secondNumber());
  // For a sum of 48 the keys are 8, Esc, n, 4, Enter. Had the stop question cleared the answer,
  // the 4 would be judged alone and TRY AGAIN printed.
  const TutorOutcome out = run(answer.substr(0, 1) + "<Esc>n" + answer.substr(1) + "<Enter><Esc>y");
  EXPECT_TRUE(out.printed("DO YOU WANT TO STOP?                   "));
  EXPECT_TRUE(out.printed("VERY GOOD!"));
  EXPECT_FALSE(out.printed("TRY AGAIN"));
}

TEST_F(ColtutorWholeAnswer, TheTimeLimitStillHoldsAcrossMidnight) {
  // Two seconds before midnight, so the clock returns to 0 during the run. A plain difference of
  // readings, such as 1 - 86398, would be negative and never reach the limit.
  clockStartSeconds = 23 * 3600 + 59 * 60 + 58;
  const TwoDigitProblem p = predictProblems(1, false)[0];
  const char digit = static_cast<char>('0' + ((p.firstNumber() + p.secondNumber()) % 10 + 1) % 10);
  const TutorOutcome out = run(std::string(1, digit) + "<wait 10><Esc>y");
  const int drawn = out.indexOf([&](const nlohmann::json& e) { return e["ev"] == "big" && e["text"] == std::string(1, digit); });
  const int tryAgain = out.indexOf(printOf("TRY AGAIN"), drawn);
  ASSERT_GE(drawn, 0);
  ASSERT_GT(tryAgain, drawn);
  const double waited = out.events[static_cast<size_t>(tryAgain)]["t"].get<double>() -
                        out.events[static_cast<size_t>(drawn)]["t"].get<double>();
  EXPECT_GT(waited, 3);  // not cut short by the clock starting again at 0
  EXPECT_LT(waited, 6);
}

struct LimitCase {
  const char* operation;
  double silentSeconds;  // after the first digit
  // True when the silence outlasts the limit, so the first digit is judged before the second is
  // typed.
  bool submittedAlone;
};

TEST_F(ColtutorWholeAnswer, OneDigitIsSubmittedOnlyAfterTheSectionsTimeLimit) {
  // The limits are 4 seconds for addition and 9 for subtraction, and each gets one silence below
  // it and one above.
  const LimitCase cases[] = {
      {"+", 3, false}, {"+", 6, true}, {"-", 8, false}, {"-", 11, true},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(std::string(c.operation) + " after " + std::to_string(c.silentSeconds) + " s");
    block.operation = c.operation;
    // A digit no answer of the first problem ends with, so any submission is a wrong try.
    const TwoDigitProblem p = predictProblems(1, c.operation == std::string("-"))[0];
    const int result = c.operation == std::string("-") ? p.firstNumber() - p.secondNumber()
                                                        : p.firstNumber() + p.secondNumber();
    // The last digit of the result plus one, with 9 wrapping to 0. This matters for subtraction,
    // where a difference such as 7 is a single digit and typing 7 would be right; here 8 is typed.
    const char digit = static_cast<char>('0' + (result % 10 + 1) % 10);
    // The same digit follows the silence. If the first is still waiting, the two join into a
    // doubled text such as "88"; if it was already judged, the second starts a new answer and the
    // doubled text never appears.
    const std::string script =
        std::string(1, digit) + "<wait " + std::to_string(c.silentSeconds) + ">" + digit + "<Esc>y";
    const TutorOutcome out = run(script);
    const int firstDrawn = out.indexOf([&](const nlohmann::json& e) { return e["ev"] == "big" && e["text"] == std::string(1, digit); });
    ASSERT_GE(firstDrawn, 0);
    const int tryAgain = out.indexOf(printOf("TRY AGAIN"), firstDrawn);
    const int twoDrawn = out.indexOf([&](const nlohmann::json& e) { return e["ev"] == "big" && e["text"] == std::string(2, digit); });
    if (c.submittedAlone) {
      ASSERT_GT(tryAgain, firstDrawn);
      EXPECT_EQ(twoDrawn, -1);
      const double waited = out.events[static_cast<size_t>(tryAgain)]["t"].get<double>() -
                            out.events[static_cast<size_t>(firstDrawn)]["t"].get<double>();
      const int limit = c.operation == std::string("-") ? 9 : 4;
      EXPECT_GT(waited, limit - 1);
      // The upper bound equals the scripted silence, 4 + 2 = 6 and 9 + 2 = 11, so the verdict must
      // come from the limit and not from the key typed afterwards.
      EXPECT_LT(waited, limit + 2);
    } else {
      EXPECT_EQ(tryAgain, -1);
      EXPECT_GT(twoDrawn, firstDrawn);
    }
  }
}

TEST_F(ColtutorWholeAnswer, ThreeWrongTriesCountOnceBeepTwiceAndLeadToHelp) {
  block.soundOn = 1;
  // Nineteen records of zeros give the counters a known start. Record 11 begins at 10 * 39 = 390
  // and its second slot 13 characters later, at 403.
  disk.write("ZER100.DAT", std::string(39 * 19, '0'));
  const TwoDigitProblem p = predictProblems(1, false)[0];
  // One more than the sum is wrong on every try. Even 99 + 1 = 100 has only three digits, so each
  // try is judged by its Enter and not by a fourth digit.
  const std::string wrong = typedOnesFirst(p.firstNumber() + p.secondNumber() + 1);
  const TutorOutcome out = run(wrong + "<Enter>" + wrong + "<Enter>" + wrong + "<Enter><Esc>y");

  int tries = 0, beeps = 0;
  int help = -1;
  for (int i = 0; i < static_cast<int>(out.events.size()); ++i) {
    const auto& e = out.events[static_cast<size_t>(i)];
    if (e["ev"] == "print" && e["text"] == "TRY AGAIN") ++tries;
    // Beeps count only until the help appears, so that sounds of the guided lesson cannot mix with
    // those of the tries.
    if (e["ev"] == "beep" && help < 0) ++beeps;
    if (e["ev"] == "print" && e["text"] == "LET ME HELP YOU.") help = i;
  }
  // The first two wrong tries print TRY AGAIN; the third prints the offer of help in its place.
  EXPECT_EQ(tries, 2);
  EXPECT_EQ(beeps, 2);  // none on the third wrong try
  ASSERT_GE(help, 0);
  EXPECT_EQ(out.events[static_cast<size_t>(help)]["row"], 10);
  EXPECT_EQ(out.events[static_cast<size_t>(help)]["col"], 12);
  // The help is the guided lesson on the same numbers.
  EXPECT_GT(out.indexOf([&](const nlohmann::json& e) { return bigAt(60, 60)(e) && e["text"] == p.firstDigits; }, help), help);
  EXPECT_GT(out.indexOf(printOf("FIRST DO THE ONE'S PLACE"), help), help);
  // Stopped in the help: slot 2 of record 11 holds right 0, kept 0, wrong 1.
  EXPECT_EQ(disk.read("ZER100.DAT").substr(10 * 39 + 13, 13), " 0   0    1  ");
}

}  // namespace
}  // namespace cobalt::test
