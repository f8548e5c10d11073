/*
 * Measures a run as whole seconds and formats them as "mm:ss". Both public functions share one
 * count, but only the text is cut at 99:59, so TestClock keeps the two side by side with a flag
 * for the difference.
 */
#include "facttest/test_clock.h"

#include <algorithm>
#include <cmath>

namespace cobalt {

namespace {

// Holds for 0 to 99 only; elapsedTimeText's cut keeps the minutes in that range.
std::string twoDigits(long value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

}  // namespace

long elapsedSeconds(double startSeconds, double nowSeconds) {
  const double elapsed = secondsSince(startSeconds, nowSeconds);
  // Clock readings are whole seconds; a reading from outside the day is kept in it.
  return std::lround(std::floor(std::fmod(std::max(elapsed, 0.0), kSecondsPerDay)));
}

std::string elapsedTimeText(double startSeconds, double nowSeconds) {
  // 6100 seconds are cut to 5999, which gives 99 and 59.
  const long shown = std::min(elapsedSeconds(startSeconds, nowSeconds), kLongestShownSeconds);
  return twoDigits(shown / 60) + ":" + twoDigits(shown % 60);
}

void TestClock::start(double nowSeconds) {
  startSeconds_ = nowSeconds;
  timeText_ = "00:00";
  seconds_ = 0;
  pastLongestShown_ = false;
}

void TestClock::update(double nowSeconds) {
  timeText_ = elapsedTimeText(startSeconds_, nowSeconds);
  seconds_ = elapsedSeconds(startSeconds_, nowSeconds);
  pastLongestShown_ = seconds_ > kLongestShownSeconds;
}

}  // namespace cobalt
