/*
 * Checks how a finished facts test is judged and what its result screen says. The verdict cases
 * compare time and misses with the goals separately, and the whole goal is met only when both are.
 * The closing cases feed such a pair of outcomes in and check the text and row of each message.
 * The remaining tests cover colours and the header lines, which are built from the test state.
 * Screen lines are compared as data, without a running program.
 */
#include "facttest/result_screen.h"

#include <gtest/gtest.h>

#include "facttest/prompts.h"
#include "shared/text.h"

namespace cobalt {
namespace {

// Inputs for one judgement and the two outcomes expected from it. Meeting a limit exactly is
// enough: 05:00 against 05:00 and 4 misses against 4 both pass.
struct VerdictCase {
  const char* time;
  const char* goal;
  int wrong;
  int maxMissed;
  bool timeMet;
  bool accuracyMet;
};

class VerdictCases : public ::testing::TestWithParam<VerdictCase> {};

// Comparing times as text works because both have two digits on each side of the colon: "10:00"
// sorts after "09:59". Without the leading zero, "9:59" would sort after "10:00".
TEST_P(VerdictCases, ComparesTimeAsTextAndMissesAsNumbers) {
  const VerdictCase& c = GetParam();
  const ResultVerdict v = judgeResult(c.time, c.goal, static_cast<std::int16_t>(c.wrong),
                                      static_cast<std::int16_t>(c.maxMissed));
  EXPECT_EQ(v.timeMet, c.timeMet) << c.time << " vs " << c.goal;
  EXPECT_EQ(v.accuracyMet, c.accuracyMet);
  EXPECT_EQ(v.goalMet(), c.timeMet && c.accuracyMet);
}

INSTANTIATE_TEST_SUITE_P(FactTestResult, VerdictCases,
                         ::testing::Values(VerdictCase{"05:00", "05:00", 4, 4, true, true},
                                           VerdictCase{"04:59", "05:00", 0, 4, true, true},
                                           VerdictCase{"05:01", "05:00", 0, 4, false, true},
                                           VerdictCase{"10:00", "09:59", 0, 4, false, true},
                                           VerdictCase{"01:00", "05:00", 1, 0, true, false},
                                           VerdictCase{"07:00", "05:00", 5, 4, false, false},
                                           // Blanks sort before digits.
                                           VerdictCase{"00:00", "     ", 0, 0, false, true}));

// The two outcomes and the messages they must produce, in order, as row and text.
struct ClosingCase {
  bool timeMet;
  bool accuracyMet;
  std::vector<std::pair<int, std::string>> rows;  // before the key prompt
};

class ClosingCases : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(ClosingCases, MessagesStandOnTheirRows) {
  const ClosingCase& c = GetParam();
  const auto lines = resultClosing({c.timeMet, c.accuracyMet}, "ANN", "A TRIP TO THE ZOO");
  // One line more than the listed rows, for the key prompt. The assertion stops the test before
  // the loop could index past the end.
  ASSERT_EQ(lines.size(), c.rows.size() + 1);
  for (size_t i = 0; i < c.rows.size(); ++i) {
    EXPECT_EQ(lines[i].row, c.rows[i].first);
    EXPECT_EQ(lines[i].text, c.rows[i].second);
  }
  EXPECT_EQ(lines.back().row, 25);
  EXPECT_EQ(lines.back().text, "TOUCH ANY KEY TO CONTINUE");
  EXPECT_EQ(lines.back().foreground, 14);
}

const char* kSpeed = "YOU NEED TO WORK ON YOUR SPEED.";
const char* kRight = "WORK ON GETTING THEM RIGHT.";
const char* kKeep = "KEEP TRYING!  YOU CAN DO IT NEXT TIME!";

// The encouragement moves down to make room: with one goal missed it stands on row 20 under the
// reason on row 16, and with both missed the second reason takes row 20 and it goes to row 24.
INSTANTIATE_TEST_SUITE_P(
    FactTestResult, ClosingCases,
    ::testing::Values(
        ClosingCase{true, true, {{18, "YOU DID IT, ANN"}, {20, "A TRIP TO THE ZOO"}}},
        ClosingCase{false, true, {{16, kSpeed}, {20, kKeep}}},
        ClosingCase{true, false, {{16, kRight}, {20, kKeep}}},
        ClosingCase{false, false, {{16, kSpeed}, {20, kRight}, {24, kKeep}}}));

TEST(FactTestResult, RewardLineIsBlackOnBrightWhite) {
  const auto lines = resultClosing({true, true}, "ANN", "WELL DONE");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].foreground, 10);
  EXPECT_EQ(lines[0].background, 9);
  // The second line is the reward text; the first, with the child's name, has colours of its own.
  EXPECT_EQ(lines[1].foreground, 0);
  EXPECT_EQ(lines[1].background, 15);
}

// The clock in this state was never started, so the time reads 00:00.
TEST(FactTestResult, HeaderLinesFillTheirRows) {
  FactTestState state;
  state.goals.goalTime = "05:00";
  state.goals.maxMissed = 4;
  state.wrongCount = 3;
  const auto lines = resultHeader("ANN", state);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "HERE IS HOW YOU DID ANN.");
  EXPECT_EQ(lines[1].text, "YOUR TIME   00:00     YOUR GOAL   05:00");
  // The two halves of 17 characters and the 5 blanks between them make 39, which fits the 40
  // columns only if the line starts in column 1.
  EXPECT_EQ(lines[1].text.size(), 39u);
  EXPECT_EQ(centredColumn(lines[1].text.size()), 1);
  EXPECT_EQ(lines[2].text, "NUMBER WRONG : 3     YOUR GOAL : 4");
  EXPECT_EQ(lines[1].foreground, 12);
  EXPECT_EQ(lines[2].foreground, 14);
}

}  // namespace
}  // namespace cobalt
