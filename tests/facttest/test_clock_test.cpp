/*
 * Checks how elapsed test time is worked out and shown as minutes and seconds. Times are seconds
 * since midnight, so a later time with a smaller number means that midnight has passed. The clock
 * keeps the text from its last start or update.
 */
#include "facttest/test_clock.h"

#include <gtest/gtest.h>

namespace cobalt {
namespace {

struct ClockCase {
  double start;
  double now;
  const char* text;
};

class ElapsedTimeCases : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ElapsedTimeCases, ShowsMinutesAndSeconds) {
  EXPECT_EQ(elapsedTimeText(GetParam().start, GetParam().now), GetParam().text);
}

// Eight o'clock in the morning, 28800 seconds after midnight.
constexpr double kEight = 8 * 3600;

INSTANTIATE_TEST_SUITE_P(
    FactTestClock, ElapsedTimeCases,
    ::testing::Values(ClockCase{kEight, kEight, "00:00"}, ClockCase{kEight, kEight + 65, "01:05"},
                      ClockCase{kEight, kEight + 605, "10:05"},
                      ClockCase{kEight, kEight + 59, "00:59"},
                      // Across midnight: 23:59:30 to 00:01:10 is 100 seconds.
                      ClockCase{86370, 70, "01:40"}, ClockCase{86399, 0, "00:01"},
                      // 100 minutes and more show the longest time, never a wrapped one.
                      ClockCase{0, 99 * 60 + 59, "99:59"}, ClockCase{0, 100 * 60 + 7, "99:59"},
                      ClockCase{0, 9 * 3600 + 15, "99:59"}));

TEST(FactTestClock, StartsAtZeroAndUpdatesOnlyWhenAsked) {
  TestClock clock;
  clock.start(kEight + 10);
  EXPECT_EQ(clock.timeText(), "00:00");
  clock.update(kEight + 75);
  EXPECT_EQ(clock.timeText(), "01:05");
  clock.start(kEight + 100);
  EXPECT_EQ(clock.timeText(), "00:00");
}

// At 5999 seconds and at 6000 the text is 99:59 both times, so only this flag tells a run at the
// limit from one beyond it. Starting again clears it.
TEST(FactTestClock, KnowsWhenTheRunIsPastTheLongestShownTime) {
  TestClock clock;
  clock.start(kEight);
  clock.update(kEight + 99 * 60 + 59);
  EXPECT_FALSE(clock.pastLongestShown());
  clock.update(kEight + 100 * 60);
  EXPECT_EQ(clock.timeText(), "99:59");
  EXPECT_TRUE(clock.pastLongestShown());
  clock.start(kEight);
  EXPECT_FALSE(clock.pastLongestShown());
}

}  // namespace
}  // namespace cobalt
