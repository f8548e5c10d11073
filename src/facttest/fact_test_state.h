#pragma once
// What one run of the facts test knows: the teacher's goals, how the child is doing and the
// clock. Fresh every time the program starts.
#include <cstdint>
#include <string>
#include <vector>

#include "shared/facts/set.h"
#include "facttest/test_clock.h"

namespace cobalt {

struct FactTestGoals {
  std::int16_t maxMissed = 4;
  std::string goalTime;       // "mm:ss" as stored, compared as text
  std::string rewardMessage;  // trailing blanks removed
  bool set = true;            // false when the goal record leaves a goal blank
};

struct FactTestState {
  FactOperation operation = FactOperation::Addition;
  FactTestGoals goals;
  std::int16_t wrongCount = 0;
  // Untimed practice (the teacher's setting for the child): the same facts, no clock shown or
  // judged; the time taken is still kept for the history.
  bool untimed = false;
  // The facts missed at their first presentation, as shown without " =", in order.
  std::vector<std::string> missedFacts;
  TestClock clock;
};

}  // namespace cobalt
