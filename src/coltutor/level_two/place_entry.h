#pragma once
// The place entry of the guided addition: the column's sum typed in the work panel from the
// units digit leftwards, at most two digits (a third starts the entry again with a beep),
// Enter or five seconds with a digit typed to judge, tried until right.
#include <string>

namespace cobalt {

class TutorSession;
struct LevelTwoLayout;

// The digits typed for a place, newest in front, so the text reads as shown in the panel.
class PlaceAnswer {
 public:
  void addDigit(char digit) { text_.insert(text_.begin(), digit); }
  // Backspace takes the rightmost digit, the one typed first.
  void dropRightmost() {
    if (!text_.empty()) text_.pop_back();
  }
  void clear() { text_.clear(); }
  bool empty() const { return text_.empty(); }
  int length() const { return static_cast<int>(text_.size()); }
  const std::string& text() const { return text_; }
  int value() const;

 private:
  std::string text_;
};

inline constexpr int kPlaceAnswerDigits = 2;

// Returns once the typed value equals `columnSum`; it stays drawn in the panel's answer cells.
void additionPlaceEntry(TutorSession& session, const LevelTwoLayout& layout, int columnSum);

}  // namespace cobalt
