#include "facttest/test_clock.h"

#include <algorithm>
#include <cmath>

namespace cobalt {

namespace {

std::string twoDigits(long value) {
  const long lastTwo = value % 100;
  return std::string(1, static_cast<char>('0' + lastTwo / 10)) +
         static_cast<char>('0' + lastTwo % 10);
}

}  // namespace

std::string elapsedTimeText(double startSeconds, double nowSeconds) {
  double elapsed = nowSeconds - startSeconds;
  if (elapsed < 0) elapsed += kSecondsPerDay;
  // Clock readings are whole seconds; a reading from outside the day is kept in it.
  const long whole = std::lround(std::floor(std::fmod(std::max(elapsed, 0.0), kSecondsPerDay)));
  return twoDigits(whole / 60) + ":" + twoDigits(whole % 60);
}

void TestClock::start(double nowSeconds) {
  startSeconds_ = nowSeconds;
  timeText_ = "00:00";
}

}  // namespace cobalt
