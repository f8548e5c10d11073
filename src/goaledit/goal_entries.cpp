#include "goaledit/goal_entries.h"

#include <cmath>

#include "host/text/charset.h"
#include "host/screen/font.h"
#include "host/input/keys.h"
#include "host/text/number_text.h"
#include "shared/records/goal_file.h"

namespace cobalt::goaledit {

namespace {

bool isDigitKey(std::string_view key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

}  // namespace

std::optional<int> lineChoiceFor(std::string_view key) {
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '0' + kMessageLine) return key[0] - '0';
  return std::nullopt;
}

std::optional<std::int16_t> maxMissedFromEntry(double typed) {
  if (!std::isfinite(typed)) return std::nullopt;
  const double whole = std::round(typed);
  // Range first: a huge typed number must not reach the integer conversion.
  if (whole < -32768.0 || whole > 32767.0) return std::nullopt;
  const int value = static_cast<int>(whole);
  if (!maxMissedStoresExactly(value)) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

EntryKey SecondsEntry::take(std::string_view key) {
  if (key == keys::enter) return EntryKey::Finished;
  if (key == keys::backspace) {
    if (!text_.empty()) text_.pop_back();
  } else if (isDigitKey(key) && !full()) {
    text_ += key;
  }
  return EntryKey::Taken;
}

int SecondsEntry::seconds() const { return static_cast<int>(numericValue(text_)); }

EntryKey MessageEntry::take(std::string_view key) {
  if (key == keys::enter) return text_.empty() ? EntryKey::Taken : EntryKey::Finished;
  if (key == keys::backspace) {
    if (!text_.empty()) text_.pop_back();
    return EntryKey::Taken;
  }
  // Space to "z", and the accented letters of the children's and teachers' names (not the
  // multiplication and division signs that share their range).
  const auto ch = key.size() == 1 ? static_cast<unsigned char>(key[0]) : 0;
  const bool letter = ch >= 192 && ch != 215 && ch != kDivisionSign && canShow(key);
  const bool printable = (ch >= ' ' && ch <= 'z') || letter;
  if (printable && text_.size() < kMostCharacters) text_ += key;
  return EntryKey::Taken;
}

}  // namespace cobalt::goaledit
