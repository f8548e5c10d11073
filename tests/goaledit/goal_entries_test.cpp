/*
 * Checks how single keys and typed numbers become the values of a goal record. Keys reach an entry
 * one string at a time through take(), which says whether the entry goes on or is finished; the
 * tests then read back the text it has built. Seconds are followed one step further, to the mm:ss
 * text made from them. Much of the checking is on refusals: keys that must leave the text alone
 * and numbers that must give no value.
 */
#include "goaledit/goal_entries.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/input/keys.h"
#include "shared/records/goal_file.h"

namespace cobalt::goaledit {
namespace {

TEST(LineChoice, OnlyTheKeysOneToFiveChooseALine) {
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(lineChoiceFor(std::to_string(k)), k);
  // "15" shows that the whole key string must match, not just its first character.
  for (const std::string key : {"0", "6", "9", "A", "c", " ", "-", ".", "15"})
    EXPECT_EQ(lineChoiceFor(key), std::nullopt) << key;
  EXPECT_EQ(lineChoiceFor(keys::enter), std::nullopt);
  EXPECT_EQ(lineChoiceFor(keys::f10), std::nullopt);
  EXPECT_EQ(lineChoiceFor(""), std::nullopt);
}

// The kept values run from -9 to 99, judged after rounding: 99.4 becomes 99 and stays, 99.5 would
// become 100 and is refused. 40000 and 1e30 don't fit in 16 bits, so the range has to be checked
// before narrowing.
TEST(MaxMissedEntry, KeepsOnlyValuesTheFileReadsBackAsThemselves) {
  const struct {
    double typed;
    std::optional<std::int16_t> kept;
  } cases[] = {
      {7, 7},
      {0, 0},
      {99, 99},
      {-5, -5},
      {-9, -9},
      {100, std::nullopt},
      {-12, std::nullopt},
      {-10, std::nullopt},
      {250, std::nullopt},
      {1e30, std::nullopt},
      {-1e30, std::nullopt},
      {40000, std::nullopt},
      {6.6, 7},
      {99.4, 99},
      {99.5, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(maxMissedFromEntry(c.typed), c.kept) << c.typed;
    if (c.kept) {
      EXPECT_TRUE(maxMissedStoresExactly(*c.kept));
    }
  }
}

// Types keys into an entry the way the editor does: stop at Finished or when full.
template <typename Entry>
std::string typeInto(Entry& entry, const std::vector<std::string>& keysTyped, std::size_t* used = nullptr) {
  // Counts the key that ended the entry too, so a caller can tell how many of the keys were used.
  std::size_t n = 0;
  for (const auto& key : keysTyped) {
    ++n;
    if (entry.take(key) == EntryKey::Finished) break;
    // Compiled only for entry types that have full(); others end on Finished or when the keys run
    // out.
    if constexpr (requires { entry.full(); }) {
      if (entry.full()) break;
    }
  }
  if (used) *used = n;
  return entry.text();
}

// The stored time tops out at 99:59, which is 5999 seconds: 6000 keeps its own text and seconds,
// and only the stored form is capped. Backspace on an empty entry does nothing, and Enter at once
// means 0.
TEST(SecondsEntry, DigitsBackspaceAndEnter) {
  const struct {
    std::vector<std::string> keysTyped;
    const char* text;
    int seconds;
    const char* stored;
  } cases[] = {
      {{"3", "0", "0", "\r"}, "300", 300, "05:00"},
      {{"5", "9", "\r"}, "59", 59, "00:59"},
      {{"5", "9", "9", "9"}, "5999", 5999, "99:59"},
      {{"6", "0", "0", "0"}, "6000", 6000, "99:59"},
      {{"9", "9", "9", "9"}, "9999", 9999, "99:59"},
      {{"\r"}, "", 0, "00:00"},
      {{"\b", "\b", "\r"}, "", 0, "00:00"},
      {{"1", "2", "\b", "4", "\r"}, "14", 14, "00:14"},
      {{"A", " ", "-", ".", "1", "\x1b", "\r"}, "1", 1, "00:01"},
  };
  for (const auto& c : cases) {
    SecondsEntry entry;
    EXPECT_EQ(typeInto(entry, c.keysTyped), c.text);
    EXPECT_EQ(entry.seconds(), c.seconds);
    EXPECT_EQ(goalTimeText(entry.seconds()), c.stored);
  }
}

// Six keys are offered but only 4 used, so the "5" and the Enter are left for whatever reads keys
// next.
TEST(SecondsEntry, FourthDigitEndsTheEntryWithoutEnter) {
  SecondsEntry entry;
  std::size_t used = 0;
  typeInto(entry, {"1", "2", "3", "4", "5", "\r"}, &used);
  EXPECT_EQ(used, 4u);
  EXPECT_EQ(entry.text(), "1234");
}

// "z" is the last plain character taken and "{", the next code, is already refused.
TEST(MessageEntry, AcceptsBlankToLowerZOnly) {
  MessageEntry entry;
  for (const std::string key : {"H", "i", " ", "~", "{", "|", "}", "\t", "\x1b", "\x7f", "z", "!"}) entry.take(key);
  entry.take(keys::f10);
  // The length is given because the key starts with a zero byte, at which a plain literal would
  // end.
  entry.take(std::string("\0;", 2));
  entry.take("\xF6");
  EXPECT_EQ(entry.text(), "Hi z!");
}

TEST(MessageEntry, TakesTheAccentedLettersOfNamesButNotTheSigns) {
  MessageEntry entry;
  for (const std::string key : {"Z", "o", "\xEB", "\xC9", "\xDF", "\xD7", "\xF7"}) entry.take(key);
  EXPECT_EQ(entry.text(), "Zo\xEB\xC9\xDF\xF7");  // 247 is o with diaeresis; 215 (x) is refused
}

// Enter on an empty message is swallowed and the entry goes on, also when backspace has just
// emptied it.
TEST(MessageEntry, EnterFinishesOnlyAMessageWithText) {
  MessageEntry entry;
  EXPECT_EQ(entry.take(keys::enter), EntryKey::Taken);
  EXPECT_EQ(entry.take(keys::backspace), EntryKey::Taken);
  EXPECT_EQ(entry.text(), "");
  EXPECT_EQ(entry.take("A"), EntryKey::Taken);
  EXPECT_EQ(entry.take(keys::backspace), EntryKey::Taken);
  EXPECT_EQ(entry.take(keys::enter), EntryKey::Taken);
  EXPECT_EQ(entry.take("B"), EntryKey::Taken);
  EXPECT_EQ(entry.take(keys::enter), EntryKey::Finished);
  EXPECT_EQ(entry.text(), "B");
}

// Letters past the 39th are dropped and don't replace the last one: places 36 to 38 hold 'k', 'l',
// 'm', since 36 % 26 = 10. Backspace still works on a full message and frees one place.
TEST(MessageEntry, StopsAtThirtyNineCharacters) {
  MessageEntry entry;
  for (int i = 0; i < 45; ++i) entry.take(std::string(1, static_cast<char>('a' + i % 26)));
  EXPECT_EQ(entry.text().size(), 39u);
  EXPECT_EQ(entry.text().substr(36), "klm");
  entry.take(keys::backspace);
  entry.take("Z");
  EXPECT_EQ(entry.text().substr(36), "klZ");
}

}  // namespace
}  // namespace cobalt::goaledit
