/*
 * Feeds key presses one at a time to an AnswerEntry and checks the step each run ends on, the
 * digits held and their value. Up to two digits wait for enter, while a third is judged at once. A
 * separate test checks that clear() leaves nothing of the last try behind.
 */
#include "shared/facts/answer_entry.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/input/keys.h"

namespace cobalt {
namespace {

struct EntryCase {
  const char* name;
  std::vector<std::string> keys;
  EntryStep lastStep;
  const char* text;  // digits held after the last key
  int value;
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class AnswerEntryCases : public ::testing::TestWithParam<EntryCase> {};

TEST_P(AnswerEntryCases, KeysGiveStepAndDigits) {
  const EntryCase& c = GetParam();
  AnswerEntry entry;
  EntryStep step = EntryStep::Ignore;
  for (size_t i = 0; i < c.keys.size(); ++i) {
    step = entry.press(c.keys[i]);
    // Only the last key may end the try. A Check on an earlier key would mean an answer was judged
    // before the child had finished it.
    if (i + 1 < c.keys.size()) {
      EXPECT_NE(step, EntryStep::Check) << c.name << " key " << i;
    }
  }
  EXPECT_EQ(step, c.lastStep) << c.name;
  EXPECT_EQ(entry.text(), c.text) << c.name;
  EXPECT_EQ(entry.value(), c.value) << c.name;
}

// Backspace takes away the oldest digit, not the newest: 1, 2, backspace leaves "2". Leading zeros
// stay in the text but not in the value, so "012" is 12.
INSTANTIATE_TEST_SUITE_P(
    FactTestAnswerEntry, AnswerEntryCases,
    ::testing::Values(
        EntryCase{"leading zero", {"0", "7", keys::enter}, EntryStep::Check, "07", 7},
        EntryCase{"third digit checks", {"0", "1", "2"}, EntryStep::Check, "012", 12},
        EntryCase{"123 judged at once", {"1", "2", "3"}, EntryStep::Check, "123", 123},
        EntryCase{"enter on empty", {keys::enter}, EntryStep::Ignore, "", 0},
        EntryCase{"backspace on empty", {keys::backspace}, EntryStep::Ignore, "", 0},
        EntryCase{"backspace drops the first digit",
                  {"1", "2", keys::backspace},
                  EntryStep::Redraw,
                  "2",
                  2},
        EntryCase{"backspace to empty then enter",
                  {"5", keys::backspace, keys::enter},
                  EntryStep::Ignore,
                  "",
                  0},
        EntryCase{"letters and two-character keys ignored",
                  {"4", "a", " ", keys::f10, keys::escape, keys::tab},
                  EntryStep::Ignore,
                  "4",
                  4},
        EntryCase{"a digit redraws", {"9"}, EntryStep::Redraw, "9", 9}));

TEST(FactTestAnswerEntry, ClearStartsAnEmptyTry) {
  AnswerEntry entry;
  entry.press("4");
  entry.press("2");
  entry.clear();
  EXPECT_EQ(entry.press(keys::enter), EntryStep::Ignore);
  // Had 4 and 2 survived clear(), this 8 would be the third digit and give Check instead of
  // Redraw.
  EXPECT_EQ(entry.press("8"), EntryStep::Redraw);
  EXPECT_EQ(entry.text(), "8");
}

}  // namespace
}  // namespace cobalt
