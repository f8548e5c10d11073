#pragma once
// One fact on the screen: the problems left and the time, the problem in big glyphs in its
// frame, and the answer typed in big glyphs beside it, tried until it is right.
#include <cstdint>
#include <string_view>

#include "facttest/fact_pool.h"
#include "shared/facts/card.h"

namespace cobalt {

class Host;
struct SettingsBlock;

class ProblemScreen {
 public:
  ProblemScreen(Host& host, const SettingsBlock& block);

  // Takes answers until the right one: RightFirstTry, or Missed after any wrong answer.
  FactOutcome present(const Fact& fact, std::int16_t problemsLeft, std::string_view timeText);

 private:
  void drawScreen(const Fact& fact, std::int16_t problemsLeft, std::string_view timeText);
  void showWrong();

  Host& host_;
  const SettingsBlock& block_;
  FactCard card_;
};

}  // namespace cobalt
