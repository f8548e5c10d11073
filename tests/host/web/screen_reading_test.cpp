// The screen reader's line of big figures: the question and the answer typed, never an answer
// left over from the question before, nothing after a clear.
#include "host/web/screen_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cobalt {
namespace {

HostEvent big(int x, int y, std::string text) { return event::BigText{x, y, 1, std::move(text)}; }

TEST(ScreenReadingTest, TheBigFiguresReadAsTheScreenShowsThem) {
  struct Case {
    const char* what;
    std::vector<HostEvent> events;
    std::string line;
  };
  const Case cases[] = {
      {"a question", {big(60, 100, "1 + 4 =")}, "1 + 4 ="},
      {"the answer typed after it", {big(60, 100, "1 + 4 ="), big(260, 100, "3")}, "1 + 4 = 3"},
      {"the answer typed again in its place",
       {big(60, 100, "1 + 4 ="), big(260, 100, "3"), big(260, 100, "5")},
       "1 + 4 = 5"},
      {"the next question drops the last answer",
       {big(60, 100, "1 + 4 ="), big(260, 100, "5"), big(60, 100, "2 + 2 =")},
       "2 + 2 ="},
      {"lines top to bottom", {big(10, 120, "B"), big(10, 40, "A")}, "A B"},
      {"a clear drops all", {big(60, 100, "1 + 4 ="), event::Cls{}}, ""},
      {"a new mode drops all", {big(60, 100, "1 + 4 ="), event::Mode{0, 40}}, ""},
      {"the division sign in UTF-8", {big(60, 100, std::string("8 \xF6 2 ="))}, "8 \xC3\xB7 2 ="},
  };
  for (const auto& c : cases) {
    ScreenReading reading;
    for (const auto& e : c.events) reading.onEvent(0, e);
    EXPECT_EQ(reading.bigTextLine(), c.line) << c.what;
  }
}

}  // namespace
}  // namespace cobalt
