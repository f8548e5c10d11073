#pragma once
// The test's clock: whole seconds since the run started, shown as "mm:ss". It is read only
// when a fact is done, so the problem screen shows the time the previous fact took.
#include <string>

namespace cobalt {

inline constexpr int kSecondsPerDay = 86400;

// "mm:ss" of the time between two clock readings (seconds since midnight). A run that passed
// midnight reads a smaller second value: a day is added. Minutes show their last two digits.
std::string elapsedTimeText(double startSeconds, double nowSeconds);

class TestClock {
 public:
  void start(double nowSeconds);
  void update(double nowSeconds) { timeText_ = elapsedTimeText(startSeconds_, nowSeconds); }
  const std::string& timeText() const { return timeText_; }

 private:
  double startSeconds_ = 0;
  std::string timeText_ = "00:00";
};

}  // namespace cobalt
