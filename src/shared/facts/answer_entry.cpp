/*
 * Gathers the digits of one try and tells the caller after each key whether to wait, redraw or
 * judge.
 */
#include "shared/facts/answer_entry.h"

#include "host/input/keys.h"

namespace cobalt {

EntryStep AnswerEntry::press(std::string_view key) {
  if (text_.empty() && (key == keys::backspace || key == keys::enter)) return EntryStep::Ignore;
  if (key == keys::backspace) {
    // "12" becomes "2".
    text_.erase(0, 1);
    return EntryStep::Redraw;
  }
  if (key == keys::enter) return EntryStep::Check;
  if (key.size() != 1 || key[0] < '0' || key[0] > '9') return EntryStep::Ignore;
  text_ += key[0];
  return text_.size() >= kAnswerDigits ? EntryStep::Check : EntryStep::Redraw;
}

int AnswerEntry::value() const {
  int value = 0;
  // An empty text gives 0, the same as a typed "0".
  for (char digit : text_) value = value * 10 + (digit - '0');
  return value;
}

}  // namespace cobalt
