#pragma once
// The test's clock: whole seconds since the run started, shown as "mm:ss". It is read only
// when a fact is done, so the problem screen shows the time the previous fact took.
#include <string>

#include "shared/pacing.h"

namespace cobalt {

// The longest time "mm:ss" holds. A longer run shows it, so the child never sees a time that
// has wrapped round to a short one, and it is past every time goal.
inline constexpr long kLongestShownSeconds = 99 * 60 + 59;

// Whole seconds between two clock readings (seconds since midnight). A run that passed
// midnight reads a smaller second value: a day is added.
long elapsedSeconds(double startSeconds, double nowSeconds);

// "mm:ss" of the time between two clock readings, at most "99:59".
std::string elapsedTimeText(double startSeconds, double nowSeconds);

class TestClock {
 public:
  void start(double nowSeconds);
  void update(double nowSeconds);
  const std::string& timeText() const { return timeText_; }
  // The whole seconds timeText() stands for, not cut at "99:59".
  long seconds() const { return seconds_; }
  // True once the run has taken longer than "99:59" shows.
  bool pastLongestShown() const { return pastLongestShown_; }

 private:
  double startSeconds_ = 0;
  std::string timeText_ = "00:00";
  long seconds_ = 0;
  bool pastLongestShown_ = false;
};

}  // namespace cobalt
