// A guided level-one problem driven end to end: the columns slide into the work panel, a
// wrong digit is erased and typed again, the answers slide back under the problem.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "coltutor/tutor_fixture.h"

namespace cobalt::test {
namespace {

constexpr int kProblemX = 60, kProblemY = 60, kWorkX = 230, kWorkY = 60;

class ColtutorGuided : public TutorTest {};

std::string digitText(int d) { return std::string(1, static_cast<char>('0' + d)); }

bool blankRect(const Screen& screen, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (screen.pixel(x, y) != 0) return false;
  return true;
}

TEST_F(ColtutorGuided, AdditionProblemEndsWithTheAnswerUnderTheProblem) {
  block.guidedFirst = 1;
  block.soundOn = 1;  // the wrong digit beeps; the praise tune comes only after this problem
  const TwoDigitProblem p = predictProblems(1, false)[0];
  const int ones = (p.firstDigits[1] - '0') + (p.secondDigits[1] - '0');
  const int tens = (p.firstDigits[0] - '0') + (p.secondDigits[0] - '0');
  const int wrong = (ones + 1) % 10;
  snapshotWhen = [](const nlohmann::json& e) {
    return (e["ev"] == "print" && e["text"] == "ANSWER?") || e["ev"] == "beep" ||
           (e["ev"] == "tone" && e["ticks"] == 76);  // the pause after the problem
  };
  const TutorOutcome out = run(digitText(wrong) + digitText(ones) + digitText(tens) + "<Esc>y");

  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  // The ones column in the panel, with the sign drawn beside it.
  // Snapshots: ones asked, the beep, tens asked, the pause after the problem, problem 2 asked.
  ASSERT_EQ(out.snapshots.size(), 5u);
  const Screen& onesAsked = out.snapshots[0];
  EXPECT_TRUE(samePixels(onesAsked.capture(kWorkX, kWorkY, kWorkX + 19, kWorkY + 19),
                         glyphAlone(p.firstDigits.substr(1), 3, kWorkX, kWorkY)));
  EXPECT_TRUE(samePixels(onesAsked.capture(kWorkX - 20, kWorkY + 25, kWorkX + 19, kWorkY + 44),
                         glyphAlone("+" + p.secondDigits.substr(1), 3, kWorkX - 20, kWorkY + 25)));

  // The wrong digit was drawn, judged, and its cell emptied before the beep.
  const int wrongDrawn = out.indexOf([&](const nlohmann::json& e) {
    return bigAt(kWorkX, kWorkY + 60)(e) && e["text"] == digitText(wrong) && e["colour"] == 1;
  });
  ASSERT_GE(wrongDrawn, 0);
  const int keepTrying = out.indexOf(printOf("KEEP TRYING!   "), wrongDrawn);
  ASSERT_GT(keepTrying, wrongDrawn);
  EXPECT_EQ(out.events[static_cast<size_t>(keepTrying)]["row"], 20);
  EXPECT_EQ(out.events[static_cast<size_t>(keepTrying)]["col"], 26);
  EXPECT_TRUE(blankRect(out.snapshots[1], kWorkX, kWorkY + 60, kWorkX + 19, kWorkY + 79));
  EXPECT_GT(out.indexOf(printOf("GREAT JOB!     "), keepTrying), keepTrying);
  EXPECT_TRUE(out.printed("NEXT DO THE TEN'S PLACE"));

  // After the problem: the problem, its answer in the answer row, an empty work panel.
  const Screen& done = out.snapshots[3];
  const int answerY = kProblemY + 60;
  EXPECT_TRUE(samePixels(done.capture(kProblemX, kProblemY, kProblemX + 39, kProblemY + 19),
                         glyphAlone(p.firstDigits, 3, kProblemX, kProblemY)));
  EXPECT_TRUE(samePixels(done.capture(kProblemX - 20, kProblemY + 25, kProblemX + 39, kProblemY + 44),
                         glyphAlone("+" + p.secondDigits, 3, kProblemX - 20, kProblemY + 25)));
  EXPECT_TRUE(samePixels(done.capture(kProblemX, answerY, kProblemX + 39, answerY + 19),
                         glyphAlone(digitText(tens) + digitText(ones), 1, kProblemX, answerY)));
  EXPECT_TRUE(blankRect(done, 192, 8, 303, 191));
  for (int y = kProblemY - 20; y <= kProblemY + 100; ++y) EXPECT_EQ(done.pixel(160, y), 3) << "divider at y " << y;
  EXPECT_EQ(done.textRows()[24].substr(0, 23), "      PRESS ESC TO STOP");
}

TEST_F(ColtutorGuided, SubtractionTakesTheDifferenceAndEndsWithoutATune) {
  block.operation = "-";
  block.guidedFirst = 1;
  const TwoDigitProblem p = predictProblems(1, true)[0];
  const int ones = (p.firstDigits[1] - '0') - (p.secondDigits[1] - '0');
  const int tens = (p.firstDigits[0] - '0') - (p.secondDigits[0] - '0');
  snapshotWhen = [](const nlohmann::json& e) { return e["ev"] == "tone" && e["ticks"] == 95; };
  const TutorOutcome out = run("<wait 1>" + digitText(ones) + digitText(tens) + "<Esc>n<Esc>y");

  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  EXPECT_TRUE(out.printed("GREAT JOB!    "));
  const int onesDigit = out.indexOf([&](const nlohmann::json& e) {
    return bigAt(kWorkX, kWorkY + 60)(e) && e["text"] == digitText(ones) && e["colour"] == 2;
  });
  EXPECT_GE(onesDigit, 0);
  // The guided problem ends with a five-unit pause (95 ticks) and the answer in the answer row.
  ASSERT_FALSE(out.snapshots.empty());
  const int answerY = kProblemY + 60;
  EXPECT_TRUE(samePixels(out.snapshots[0].capture(kProblemX, answerY, kProblemX + 39, answerY + 19),
                         glyphAlone(digitText(tens) + digitText(ones), 2, kProblemX, answerY)));
  EXPECT_TRUE(out.eventsOf("tune").empty());
}

}  // namespace
}  // namespace cobalt::test
