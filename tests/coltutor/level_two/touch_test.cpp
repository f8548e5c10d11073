// A guided addition with carries, answered on the keypad alone: the tutor asks place by place
// and the keypad's digits go where it asks, exactly as typed ones do.
#include <gtest/gtest.h>

#include "coltutor/level_two/fixture.h"
#include "coltutor/level_two/guided_addition.h"

namespace cobalt::test {
namespace {

class LevelTwoByTouch : public LevelTwoTest {};

// The same keys as keypad presses: "12<Enter>" is <pad 1><pad 2><pad Enter>.
std::string onTheKeypad(const std::string& keys) {
  std::string pads;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '<') {
      const size_t close = keys.find('>', i);
      pads += "<pad " + keys.substr(i + 1, close - i - 1) + ">";
      i = close;
    } else {
      pads += "<pad " + std::string(1, keys[i]) + ">";
    }
  }
  return pads;
}

std::vector<nlohmann::json> withoutTaps(const std::vector<nlohmann::json>& events) {
  std::vector<nlohmann::json> out;
  for (const auto& e : events) {
    if (e["ev"] == "tap") continue;
    nlohmann::json copy = e;
    copy.erase("t");  // a press is a wait of its own
    out.push_back(copy);
  }
  return out;
}

TEST_F(LevelTwoByTouch, EveryCarryingProblemEndsAsTypedWhenAnsweredOnTheKeypad) {
  struct Case {
    const char* first;
    const char* second;
    const char* keys;
  };
  const Case cases[] = {
      {"95", "7", "12<Enter>21<Enter>01<Enter>"},      // a wrong try, then two carries
      {"999", "999", "81<Enter>91<Enter>91<Enter>"},   // a carry out of every place
      {"48", "36", "4<Backspace>41<Enter>8<Enter>"},    // Backspace on the keypad
  };
  for (const auto& c : cases) {
    const WalkOutcome typed = walk(guidedLevelTwoAddition, problemOf(c.first, c.second), c.keys);
    const WalkOutcome tapped = walk(guidedLevelTwoAddition, problemOf(c.first, c.second), onTheKeypad(c.keys));
    ASSERT_TRUE(typed.finished) << c.first << "+" << c.second;
    ASSERT_TRUE(tapped.finished) << c.first << "+" << c.second;
    EXPECT_EQ(tapped.finalScreen.render().pixels, typed.finalScreen.render().pixels) << c.first << "+" << c.second;
    EXPECT_EQ(withoutTaps(tapped.events), withoutTaps(typed.events)) << c.first << "+" << c.second;
    for (const auto& tap : tapped.eventsOf("tap")) EXPECT_NE(tap["key"], "") << tap.dump();
  }
}

}  // namespace
}  // namespace cobalt::test
