// The multiplication lesson run whole through COLTUTOR on the headless host: the guided set,
// the products typed on the child's own, help after three wrong tries, and the counters in
// the goal file.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "coltutor/multiplication/fixture.h"
#include "coltutor/tutor_fixture.h"

namespace cobalt::test {
namespace {

constexpr int kRecordLength = 39;
constexpr int kSlotLength = 13;

class MultiplicationLesson : public TutorTest {
 protected:
  void SetUp() override {
    TutorTest::SetUp();
    block.operation = "X";
    block.multiplierSize = 1;
    // The goal file as the title program leaves it: the results records all zeros.
    std::string file(19 * kRecordLength, ' ');
    for (int record = 11; record <= 19; ++record)
      if (record != 15)
        file.replace(static_cast<size_t>((record - 1) * kRecordLength), kRecordLength, kRecordLength, '0');
    disk.write("ZER100.DAT", file);
  }

  std::vector<MultiplicationProblem> predict(int count) {
    HeadlessHost host(HeadlessOptions{disk.path()});
    host.seedRandom(block.randomSeed);
    std::vector<MultiplicationProblem> problems;
    for (int i = 0; i < count; ++i)
      problems.push_back(
          newMultiplicationProblem([&host] { return host.random(); }, block.multiplierSize, block.decimalMode == 1));
    return problems;
  }

  std::string slotOf(int record, int slot) {
    const std::string file = disk.read("ZER100.DAT");
    return file.substr(static_cast<size_t>((record - 1) * kRecordLength + (slot - 1) * kSlotLength), kSlotLength);
  }

  const BigGlyphReader& reader() {
    if (!reader_) reader_.emplace(block);
    return *reader_;
  }

 private:
  std::optional<BigGlyphReader> reader_;
};

std::string productText(const MultiplicationProblem& p) { return std::to_string(p.productDigits()); }

TEST_F(MultiplicationLesson, OwnProductsAreTypedFirstDigitFirstAndCountedInTheLongerSlot) {
  block.multiplierSize = 2;
  const auto problems = predict(5);
  const OwnLayout own = ownLayoutFor(MultiplicationValues{});
  // After the first problem's answer is typed, before it is judged.
  snapshotWhen = [](const nlohmann::json& e) { return e["ev"] == "print" && e["text"] == "GREAT JOB!    "; };
  std::string keys = productText(problems[0]) + "<Enter>";
  keys += "1<Enter>" + productText(problems[1]) + "<Enter>";  // wrong first, then right
  keys += productText(problems[2]) + "<wait 18>";             // the time limit submits it
  keys += productText(problems[3]) + "<Enter>" + productText(problems[4]) + "<Enter>";
  const TutorOutcome out = run(keys + "N");

  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  ASSERT_FALSE(out.snapshots.empty());
  // The product stands under the bar, its last digit in the ones cell.
  const std::string product = productText(problems[0]);
  const int cells = static_cast<int>(product.size());
  EXPECT_EQ(reader().row(out.snapshots[0], own.answerX(cells), own.answerY(), cells), product);
  EXPECT_EQ(reader().row(out.snapshots[0], own.ownX, own.ownY, OwnLayout::cells), problems[0].topNumber());
  EXPECT_EQ(out.snapshots[0].textRows()[21].substr(16, 7), "ANSWER?");

  EXPECT_EQ(std::count_if(out.events.begin(), out.events.end(), printOf("VERY GOOD!!!")), 5);
  EXPECT_EQ(std::count_if(out.events.begin(), out.events.end(), printOf("KEEP TRYING!  ")), 1);
  // Four right at the first try, one wrong; a one-digit lesson's slot is left alone.
  EXPECT_EQ(slotOf(13, 3), " 4   0    1  ");
  EXPECT_EQ(slotOf(13, 2), std::string(kSlotLength, '0'));
  EXPECT_EQ(slotOf(18, 3), std::string(kSlotLength, '0'));
}

TEST_F(MultiplicationLesson, ThreeWrongTriesLeadToTheGuidedWalkOfTheSameProblem) {
  block.soundOn = 1;  // beeps count; the tunes draw random numbers only after this problem
  const MultiplicationProblem p = predict(1)[0];
  const std::string wrong = std::to_string(p.productDigits() + 1);
  const std::string walk = typedAnswers(paperAnswers(p.topValue, p.bottomValue));
  const TutorOutcome out = run(wrong + "<Enter>" + wrong + "<Enter>" + wrong + "<Enter>" + walk + "<Esc>y");

  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  EXPECT_EQ(std::count_if(out.events.begin(), out.events.end(), printOf("KEEP TRYING!  ")), 2);
  EXPECT_EQ(out.eventsOf("beep").size(), 2u) << "the third wrong try gives no beep";
  const int help = out.indexOf(printOf("LET ME HELP YOU."));
  ASSERT_GE(help, 0);
  // The walk of the same problem follows: its first factor drawn guided.
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, p.bottomLength());
  EXPECT_GT(out.indexOf(
                [&](const nlohmann::json& e) {
                  return bigAt(layout.digitX(1, p.topLength()), layout.topY)(e) && e["text"] == p.topNumber();
                },
                help),
            help);
  // Stopped at the next problem: the wrong first try is saved in the one-digit slot.
  EXPECT_EQ(slotOf(13, 2), " 0   0    1  ");
  EXPECT_EQ(slotOf(13, 3), std::string(kSlotLength, '0'));
}

TEST_F(MultiplicationLesson, GuidedDecimalSetThenOnYourOwn) {
  block.guidedFirst = 1;
  block.decimalMode = 1;
  block.multiplierSize = 3;
  std::string keys;
  for (const MultiplicationProblem& p : predict(5)) keys += typedAnswers(paperAnswers(p.topValue, p.bottomValue));
  const TutorOutcome out = run(keys + "<Esc>y");

  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  const int onYourOwn = out.indexOf(printOf("NOW TRY IT ON YOUR OWN!"));
  ASSERT_GE(onYourOwn, 0);
  EXPECT_EQ(out.events[static_cast<size_t>(onYourOwn)]["row"], 10);
  EXPECT_EQ(out.events[static_cast<size_t>(onYourOwn)]["col"], 8);
  EXPECT_EQ(std::count_if(out.events.begin(), out.events.end(), printOf("MOVE")), 5);
  EXPECT_EQ(block.guidedFirst, 0);  // the block handed to the menu
  EXPECT_EQ(slotOf(18, 3), " 0   0    0  ");
}

// A product with six decimal places is below one: a child may type it with its leading "0."
// (eight characters) or without (seven); either way the right answer counts as right.
TEST_F(MultiplicationLesson, SixPlaceProductsAreRightWithOrWithoutTheLeadingZero) {
  block.decimalMode = 1;
  block.multiplierSize = 3;
  std::optional<MultiplicationProblem> found;
  for (int seed = 1; seed < 5000 && !found; ++seed) {
    block.randomSeed = static_cast<std::int16_t>(seed);
    const MultiplicationProblem p = predict(1)[0];
    if (p.productPlaces() == 6) found = p;
  }
  ASSERT_TRUE(found.has_value()) << "no seed gives a six-place product";
  char places[16];
  std::snprintf(places, sizeof places, "%06d", static_cast<int>(found->productDigits()));
  const OwnLayout own = ownLayoutFor(MultiplicationValues{});

  int rightSoFar = 0;
  for (const std::string& typed : {"0." + std::string(places), "." + std::string(places)}) {
    SCOPED_TRACE(typed);
    ++rightSoFar;  // the counters carry over from run to run
    snapshotWhen = [](const nlohmann::json& e) { return e["ev"] == "print" && e["text"] == "GREAT JOB!    "; };
    // No Enter: the last character judges the answer; Esc then stops at the next problem.
    const TutorOutcome out = run(typed + "<Esc>y");
    ASSERT_EQ(out.chainedTo, "TOLVEN2");
    EXPECT_EQ(std::count_if(out.events.begin(), out.events.end(), printOf("KEEP TRYING!  ")), 0);
    ASSERT_EQ(out.snapshots.size(), 1u);
    // The digits drawn before the judging character: the zero too, in a cell of its own.
    std::string drawn = typed.substr(0, typed.size() - 1);
    std::erase(drawn, '.');
    const int cells = static_cast<int>(drawn.size());
    EXPECT_EQ(reader().row(out.snapshots[0], own.answerX(cells), own.answerY(), cells), drawn);
    EXPECT_EQ(slotOf(18, 3), " " + std::to_string(rightSoFar) + "   0    0  ") << "counted right at the first try";
  }
}

}  // namespace
}  // namespace cobalt::test
