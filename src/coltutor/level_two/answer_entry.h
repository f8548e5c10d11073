#pragma once
// The level-two whole-answer entry on the child's own, shared by addition and subtraction:
// the answer typed from the ones place leftwards (newest character in front), a decimal
// point in decimal mode, three judged tries and nine seconds to the forced submit.
#include <string>
#include <string_view>

namespace cobalt {

class TutorSession;
struct FirstTryCounters;
struct LevelTwoLayout;

// What a typed answer does with one key.
class LevelTwoTypedAnswer {
 public:
  explicit LevelTwoTypedAnswer(bool decimalMode) : decimalMode_(decimalMode) {}

  // A digit, or "." in decimal mode once; anything else is refused and changes nothing.
  bool accept(std::string_view key);
  void dropNewest();
  void clear() { text_.clear(); }
  bool empty() const { return text_.empty(); }
  // Past this many characters the answer is judged at once.
  int longestShown() const { return kLongestWhole + (decimalMode_ ? 1 : 0); }
  bool tooLongToShow() const { return static_cast<int>(text_.size()) > longestShown(); }
  int length() const { return static_cast<int>(text_.size()); }
  // Cells it takes on the screen: a point stands in the corner of the next digit's cell.
  int cells() const;
  const std::string& text() const { return text_; }
  // Whole numbers must match; decimal answers may be off by less than 0.0001.
  bool isRightFor(double expected) const;

 private:
  static constexpr int kLongestWhole = 4;
  bool decimalMode_;
  std::string text_;
};

// True when the problem was answered right within three tries; counts the first try.
bool levelTwoAnswerEntry(TutorSession& session, const LevelTwoLayout& layout, FirstTryCounters& counters,
                         double expected);

}  // namespace cobalt
