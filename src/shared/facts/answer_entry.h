#pragma once
// The digits the child types for one try at a fact. Up to two digits are shown; a third ends
// the try at once. Backspace drops the digit typed first, so the one left stays in the last
// cell.
#include <string>
#include <string_view>

namespace cobalt {

inline constexpr size_t kAnswerDigits = 3;

enum class EntryStep {
  Ignore,  // nothing changes; wait for the next key
  Redraw,  // the typed digits changed: show them
  Check,   // the try is over: judge answerText()
};

class AnswerEntry {
 public:
  // One key (Esc is handled by the caller and then given here as any other key).
  EntryStep press(std::string_view key);
  void clear() { text_.clear(); }
  const std::string& text() const { return text_; }
  int value() const;

 private:
  std::string text_;
};

}  // namespace cobalt
