#pragma once
// After the last fact: the child's time and facts missed beside the goals, the verdict, the
// reward or the advice with a tune, and a key to go back to the menu.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "facttest/fact_test_state.h"

namespace cobalt {

class Host;
struct SettingsBlock;

struct ResultVerdict {
  bool timeMet = false;
  bool accuracyMet = false;
  bool goalMet() const { return timeMet && accuracyMet; }
};

// Times are compared as text, character by character, as the goal file holds them. A run past
// the longest time the text shows misses the time goal whatever the text says.
ResultVerdict judgeResult(std::string_view timeText, std::string_view goalTime,
                          std::int16_t wrongCount, std::int16_t maxMissed,
                          bool pastLongestShown = false);

// The verdict of a finished run; untimed practice meets the time goal always.
ResultVerdict verdictOf(const FactTestState& state);

// One centred line of the result screen with its colours on a colour set-up.
struct ResultLine {
  int row = 0;
  std::string text;
  int foreground = 0;
  int background = 0;
};

// The lines shown before the tune: who, the time and the facts missed, beside the goals when
// the operation has them.
std::vector<ResultLine> resultHeader(std::string_view childName, const FactTestState& state);
// The lines after the figures when the operation has no goal: no verdict, the key prompt.
std::vector<ResultLine> unsetGoalClosing();
// The lines after the tune: the reward, or the advice, then the key prompt.
std::vector<ResultLine> resultClosing(const ResultVerdict& verdict, std::string_view childName,
                                      std::string_view rewardMessage);

// colourMap(1) = 1 marks a display that shows colours.
bool isColourSetUp(const SettingsBlock& block);

// Shows the whole screen, plays the tune, waits for a key and clears the screen.
void showResults(Host& host, const SettingsBlock& block, const FactTestState& state);

}  // namespace cobalt
