// Guided multiplication walks driven end to end on the headless host: the child's answers
// are typed as keys, and the rows of the problem are read back off the screen afterwards.
#include "coltutor/multiplication/walk.h"

#include <gtest/gtest.h>

#include "coltutor/multiplication/fixture.h"
#include "coltutor/multiplication/partial_products.h"

namespace cobalt::test {
namespace {

class MultiplicationWalk : public MultiplicationTest {
 protected:
  PieceOutcome walk(const MultiplicationProblem& problem, const std::string& keys, bool decimalMode = false) {
    return runPiece(keys, [&](TutorSession& session) {
      guidedMultiplicationWalk(session, MultiplicationValues{}, problem, decimalMode);
    });
  }

  // A row of the walk's problem, read over every column a product can have.
  std::string rowAt(const Screen& screen, const WalkLayout& layout, int y) {
    return reader().row(screen, layout.plusX, y, (layout.onesX() - layout.plusX) / kCellSize + 1);
  }

  // Made after SetUp has filled the block's glyphs.
  const BigGlyphReader& reader() {
    if (!reader_) reader_.emplace(block);
    return *reader_;
  }

 private:
  std::optional<BigGlyphReader> reader_;
};

TEST_F(MultiplicationWalk, OneDigitSecondFactorCarriesAndWritesTheProduct) {
  // 7 x 6 = 42: 4 climbs over the 4; 4 x 6 = 24, and the carry makes 28.
  snapshotWhen = [](const nlohmann::json& e) { return e["ev"] == "print" && e["text"] == "     GREAT JOB!     "; };
  const PieceOutcome out = walk(problemOf(47, 6), "42<Enter>24<Enter>28<Enter>");
  ASSERT_FALSE(out.stopped) << *out.stopped;
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 1);

  // After 42: the 4 stands in the carry row above the 4 of 47 once the step is done, seen
  // when the next product has been typed.
  ASSERT_EQ(out.snapshots.size(), 3u);
  EXPECT_EQ(reader().cell(out.snapshots[1], layout.digitX(1, 2), layout.carryRowY), '4');
  EXPECT_EQ(reader().row(out.snapshots[1], layout.digitX(1, 2), layout.productRowY, 2), "2");

  EXPECT_EQ(rowAt(out.screen, layout, layout.topY), "47");
  EXPECT_EQ(rowAt(out.screen, layout, layout.bottomY), "X  6");
  EXPECT_EQ(rowAt(out.screen, layout, layout.productRowY), "282");
  EXPECT_EQ(rowAt(out.screen, layout, layout.carryRowY), "");  // the carry row is wiped
}

TEST_F(MultiplicationWalk, TwoDigitSecondFactorShowsBothPartialsAndTheirSum) {
  // Partials 246 and 1230; the sum asks 4 + 3 and 2 + 2 and brings the 6 and the 1 down.
  const PieceOutcome out = walk(problemOf(123, 12), "6<Enter>4<Enter>2<Enter>3<Enter>2<Enter>1<Enter>7<Enter>4<Enter>");
  ASSERT_FALSE(out.stopped) << *out.stopped;
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 2);
  EXPECT_EQ(rowAt(out.screen, layout, layout.partialY[0]), "246");
  EXPECT_EQ(rowAt(out.screen, layout, layout.partialY[1]), "+ 1230");
  EXPECT_EQ(rowAt(out.screen, layout, layout.sumRowY), "1476");
  // Only the two middle columns were asked: each answer of one digit drawn once.
  int sumsAsked = 0;
  for (const auto& e : out.eventsOf("big"))
    if (e["x"] == layout.workX - 3 * kCellSize && e["y"] == layout.sumRowY && e["text"] == "    ") ++sumsAsked;
  EXPECT_EQ(sumsAsked, 2);
}

TEST_F(MultiplicationWalk, CarriesInTheAddingStageClimbAndTheLastComesDown) {
  // 95 x 19: 855 and 950; 5 + 5 = 10 carries, 8 + 9 + 1 = 18 ends the sum with its 1.
  const PieceOutcome out = walk(problemOf(95, 19), "45<Enter>81<Enter>85<Enter>5<Enter>9<Enter>10<Enter>18<Enter>");
  ASSERT_FALSE(out.stopped) << *out.stopped;
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 2);
  EXPECT_EQ(rowAt(out.screen, layout, layout.partialY[0]), "855");
  EXPECT_EQ(rowAt(out.screen, layout, layout.partialY[1]), "+  950");
  EXPECT_EQ(rowAt(out.screen, layout, layout.sumRowY), "1805");
  // The adding carry stands over the third column.
  EXPECT_EQ(reader().cell(out.screen, layout.columnX(3), layout.productRowY), '1');
}

TEST_F(MultiplicationWalk, SecondFactorEndingInZeroAsksNothingWhenAdding) {
  // 34 x 20: 4 x 0 and 3 x 0, then 4 x 2 and 3 x 2; every column is brought down.
  const PieceOutcome out = walk(problemOf(34, 20), "0<Enter>0<Enter>8<Enter>6<Enter>");
  ASSERT_FALSE(out.stopped) << "the adding stage waited for an answer: " << *out.stopped;
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 2);
  EXPECT_EQ(rowAt(out.screen, layout, layout.partialY[0]), "00");
  EXPECT_EQ(rowAt(out.screen, layout, layout.partialY[1]), "+  680");
  EXPECT_EQ(rowAt(out.screen, layout, layout.sumRowY), "680");
}

TEST_F(MultiplicationWalk, WrongAnswersAreErasedAndAskedAgain) {
  // 23 x 3: a wrong 8 for 3 x 3, then the right 9; 2 x 3 = 6.
  snapshotWhen = [](const nlohmann::json& e) { return e["ev"] == "print" && e["text"] == "    KEEP TRYING!    "; };
  const PieceOutcome out = walk(problemOf(23, 3), "8<Enter>09<Enter>6<Enter>");
  ASSERT_FALSE(out.stopped) << *out.stopped;
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 1);
  ASSERT_EQ(out.snapshots.size(), 1u);
  EXPECT_EQ(rowAt(out.screen, layout, layout.productRowY), "69");
}

TEST_F(MultiplicationWalk, StopDialogAnsweredNoKeepsWhatWasTyped) {
  // 4, then Esc and no: the 4 is still there and the 2 makes 42.
  const PieceOutcome out = walk(problemOf(47, 6), "4<Esc>n2<Enter>24<Enter>28<Enter>");
  ASSERT_FALSE(out.stopped) << *out.stopped;
  bool asked = false;
  for (const auto& e : out.eventsOf("print"))
    asked = asked || e["text"].get<std::string>().starts_with("DO YOU WANT TO STOP?");
  EXPECT_TRUE(asked);
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 1);
  EXPECT_EQ(rowAt(out.screen, layout, layout.productRowY), "282");
}

TEST_F(MultiplicationWalk, LeadingZerosTypedInThePanelNeverReachTheCarries) {
  // 042 is right for 42, but its 0 must not stand where the carry passes on its way up:
  // the 4 would climb mixed with it.
  snapshotWhen = [](const nlohmann::json& e) { return e["ev"] == "print" && e["text"] == "     GREAT JOB!     "; };
  const PieceOutcome product = walk(problemOf(47, 6), "042<Enter>024<Enter>028<Enter>");
  ASSERT_FALSE(product.stopped) << *product.stopped;
  const WalkLayout one = walkLayoutFor(MultiplicationValues{}, 1);
  ASSERT_EQ(product.snapshots.size(), 3u);
  EXPECT_EQ(reader().cell(product.snapshots[1], one.digitX(1, 2), one.carryRowY), '4');
  EXPECT_EQ(rowAt(product.screen, one, one.productRowY), "282");
  EXPECT_EQ(reader().cell(product.screen, one.panelClimbX(), one.panelProductY), ' ');

  // The same in the adding stage: 010 for 5 + 5 sends a clean 1 over the next column.
  const PieceOutcome sum = walk(problemOf(95, 19), "45<Enter>81<Enter>85<Enter>5<Enter>9<Enter>010<Enter>18<Enter>");
  ASSERT_FALSE(sum.stopped) << *sum.stopped;
  const WalkLayout two = walkLayoutFor(MultiplicationValues{}, 2);
  EXPECT_EQ(reader().cell(sum.screen, two.columnX(3), two.productRowY), '1');
  EXPECT_EQ(rowAt(sum.screen, two, two.sumRowY), "1805");
}

TEST_F(MultiplicationWalk, OneDigitLeftAloneIsJudgedAfterFiveSeconds) {
  const PieceOutcome out = walk(problemOf(23, 3), "9<wait 6>6<wait 6>");
  ASSERT_FALSE(out.stopped) << *out.stopped;
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 1);
  EXPECT_EQ(rowAt(out.screen, layout, layout.productRowY), "69");
}

// Three-digit second factors: every partial product with its zeros, the "+" and the sum,
// all on the screen and above the stop hint.
class ThreeDigitWalk : public MultiplicationWalk, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ThreeDigitWalk, ShowsEveryPartialProductAndTheProduct) {
  const auto [top, bottom] = GetParam();
  const PieceOutcome out = walk(problemOf(top, bottom), typedAnswers(paperAnswers(top, bottom)));
  ASSERT_FALSE(out.stopped) << *out.stopped;
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 3);
  const std::string b = std::to_string(bottom);
  for (int r = 0; r < 3; ++r) {
    const int digit = b[b.size() - 1 - static_cast<size_t>(r)] - '0';
    std::string expected = std::to_string(top * digit) + std::string(static_cast<size_t>(r), '0');
    if (top * digit == 0) expected = std::string(std::to_string(top).size() + static_cast<size_t>(r), '0');
    if (r == 2) expected = "+" + std::string(6 - expected.size(), ' ') + expected;
    EXPECT_EQ(rowAt(out.screen, layout, layout.partialY[r]), expected) << "partial " << r + 1;
  }
  EXPECT_EQ(rowAt(out.screen, layout, layout.sumRowY), std::to_string(top * bottom));
  EXPECT_EQ(out.screen.textRows()[24].substr(6, 17), "PRESS ESC TO STOP");
  EXPECT_LE(layout.sumRowY + kCellSize, 24 * 8) << "the sum must end above row 25";
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreeDigitWalk,
                         ::testing::Values(std::pair{999, 999}, std::pair{123, 456}, std::pair{47, 305},
                                           std::pair{86, 100}, std::pair{508, 794}));

TEST(PartialProducts, TextsAndTheColumnsAskedFollowPaper) {
  struct Case {
    int top, bottom;
    std::vector<std::string> partials;
    std::vector<int> asked;  // column sums the child types
  };
  const std::vector<Case> cases = {
      {123, 12, {" 246", "123 "}, {7, 4}},
      {95, 19, {"855", "95 "}, {10, 18}},
      {34, 20, {"  0", "68 "}, {}},
      {999, 999, {"  8991", " 8991 ", "8991  "}, {10, 20, 28, 19, 9}},
      // A zero digit leaves one 0 of its own in the texts: 3 + 0 is asked.
      {47, 305, {"  235", "   0 ", "141  "}, {3, 3}},
  };
  for (const Case& c : cases) {
    const auto partials = partialProductTexts(problemOf(c.top, c.bottom));
    EXPECT_EQ(partials, c.partials) << c.top << " x " << c.bottom;
    std::vector<int> asked;
    for (const ColumnStep& step : planAdding(partials))
      if (step.bringDownRow < 0) asked.push_back(step.sum);
    EXPECT_EQ(asked, c.asked) << c.top << " x " << c.bottom;
  }
}

}  // namespace
}  // namespace cobalt::test
