// The chart's axes: few enough labels up a panel for the teacher to read them.
#include "report/progress_chart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cobalt {
namespace {

TEST(ProgressChartAxis, HoldsAtMostFiveRoundLabelsUpAPanel) {
  // The panel's top is the largest value or the goal, and some room above it.
  for (const double top : {0.4, 1.15, 2.3, 5.75, 6.9, 11.5, 23.0, 57.5, 115.0, 600.0}) {
    for (const bool whole : {false, true}) {
      const double step = axisStep(top, whole);
      ASSERT_GT(step, 0) << top;
      const int labels = static_cast<int>(std::floor(top / step + 1e-9)) + 1;
      EXPECT_LE(labels, 5) << "top " << top << (whole ? " (counts)" : " (minutes)");
      EXPECT_GE(labels, whole && top < 1 ? 1 : 2) << "top " << top;
      if (whole) {
        EXPECT_EQ(step, std::floor(step)) << "a count's step is whole, top " << top;
      }
    }
  }
  // A goal of five minutes with a run of 03:45: 0, 2, 4 up the axis, not every minute.
  EXPECT_EQ(axisStep(5.75, false), 2.0);
}

}  // namespace
}  // namespace cobalt
