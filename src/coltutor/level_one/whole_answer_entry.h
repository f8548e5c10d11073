#pragma once
// The whole-answer entry on the child's own: digits typed from the ones place leftwards under
// the problem, three judged tries, a time limit that submits what is typed, and the first try
// counted in the section's counters.
#include <string>
#include <string_view>

#include "coltutor/level_one/answer_styles.h"

namespace cobalt {

class TutorSession;
struct FirstTryCounters;

// The digits typed so far; each new digit goes in front, so the text reads as the number
// shown on the screen.
class TypedAnswer {
 public:
  void addDigit(char digit) { text_.insert(text_.begin(), digit); }
  // A digit goes in front; anything else is refused and changes nothing.
  bool accept(std::string_view key);
  void dropNewest() {
    if (!text_.empty()) text_.erase(text_.begin());
  }
  void dropLastTyped() { dropNewest(); }
  void clear() { text_.clear(); }
  bool empty() const { return text_.empty(); }
  int length() const { return static_cast<int>(text_.size()); }
  const std::string& text() const { return text_; }
  bool equals(int exactResult) const;

 private:
  std::string text_;
};

// True when the problem was answered right within three tries.
bool wholeAnswerEntry(TutorSession& session, const WholeAnswerStyle& style, FirstTryCounters& counters,
                      int exactResult);

}  // namespace cobalt
