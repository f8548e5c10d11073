// The decimal point move: the points of the factors hop to their places while the counter
// counts, then the product's point hops back as many places, with a zero in front when the
// product is short of digits.
#include <gtest/gtest.h>

#include "coltutor/decimals/point_move.h"
#include "coltutor/multiplication/fixture.h"
#include "coltutor/multiplication/walk.h"

namespace cobalt::test {
namespace {

constexpr int kCounterRow = 11;
constexpr int kCounterColumn = 26;  // the number's blank; its digit stands at 27

class DecimalPointMove : public MultiplicationTest {};

TEST(DecimalPointCounter, SaysPlaceForOneAndPlacesForEveryOtherNumber) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0 PLACES"}, {1, "1 PLACE "}, {2, "2 PLACES"}, {3, "3 PLACES"}, {6, "6 PLACES"}};
  for (const auto& [hops, text] : cases) EXPECT_EQ(placesCounterText(hops), text) << hops;
}

TEST_F(DecimalPointMove, PointTwoTimesPointThreeCountsTwoPlacesAndReadsPointZeroSix) {
  // The counter line as the child reads it once its last character is printed (seen at the
  // next event: a print is traced as it starts).
  bool counted = false;
  snapshotWhen = [&counted](const nlohmann::json& e) {
    const bool seen = counted;
    counted = e["ev"] == "print" && e["row"] == kCounterRow && e["col"] == 34;
    return seen;
  };
  const PieceOutcome out = runPiece("6<Enter>", [](TutorSession& session) {
    guidedMultiplicationWalk(session, MultiplicationValues{}, problemOf(2, 3, 1, 1), true);
  });
  ASSERT_FALSE(out.stopped) << *out.stopped;

  std::vector<std::string> counter;
  for (const Screen& screen : out.snapshots) counter.push_back(screen.textRows()[kCounterRow - 1].substr(26, 8));
  // Up as the factors' points hop, down as the product's point hops.
  EXPECT_EQ(counter, (std::vector<std::string>{"1 PLACE ", "2 PLACES", "1 PLACE ", "0 PLACES"}));

  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 1);
  BigGlyphReader reader(block);
  EXPECT_EQ(reader.row(out.screen, layout.problemX, layout.topY, 3), ".2");
  EXPECT_EQ(reader.row(out.screen, layout.problemX, layout.bottomY, 3), ".3");
  EXPECT_EQ(reader.row(out.screen, layout.problemX, layout.productRowY, 3), ".06");
  // The counter went with the work panel.
  EXPECT_EQ(out.screen.textRows()[kCounterRow - 1].substr(24, 13), std::string(13, ' '));
}

TEST_F(DecimalPointMove, ProductOfTwoRowsGetsItsPointUnderTheSum) {
  // 9.5 x 1.9 = 18.05: two places, the point lands between the 8 and the 0 of the sum.
  const PieceOutcome out = runPiece(typedAnswers(paperAnswers(95, 19)), [](TutorSession& session) {
    guidedMultiplicationWalk(session, MultiplicationValues{}, problemOf(95, 19, 1, 1), true);
  });
  ASSERT_FALSE(out.stopped) << *out.stopped;
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 2);
  BigGlyphReader reader(block);
  EXPECT_EQ(reader.row(out.screen, layout.columnX(4), layout.sumRowY, 4), "18.05");
  EXPECT_EQ(reader.row(out.screen, layout.columnX(3), layout.topY, 3), "9.5");
}

TEST_F(DecimalPointMove, FactorWithoutPlacesMakesNoHop) {
  // 1.2 x 3: only the first factor's point hops; 3.6 has one place.
  const PieceOutcome out = runPiece("6<Enter>3<Enter>", [](TutorSession& session) {
    guidedMultiplicationWalk(session, MultiplicationValues{}, problemOf(12, 3, 1, 0), true);
  });
  ASSERT_FALSE(out.stopped) << *out.stopped;
  EXPECT_EQ(out.printedAt(kCounterRow, kCounterColumn), (std::vector<std::string>{" 1", " 0"}));
  const WalkLayout layout = walkLayoutFor(MultiplicationValues{}, 1);
  BigGlyphReader reader(block);
  EXPECT_EQ(reader.row(out.screen, layout.problemX, layout.bottomY, 3), "3");
  EXPECT_EQ(reader.row(out.screen, layout.problemX, layout.productRowY, 3), "3.6");
}

}  // namespace
}  // namespace cobalt::test
