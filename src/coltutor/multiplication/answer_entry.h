#pragma once
// The product typed on the child's own: from its first digit on, newest character last, with
// a decimal point in decimal mode; three judged tries, and more than sixteen seconds without
// a key submits what is typed. The first try is counted.
#include <string>
#include <string_view>

#include "coltutor/framework/answer_keys.h"
#include "coltutor/multiplication/layout.h"
#include "coltutor/multiplication/problems.h"

namespace cobalt {

class TutorSession;
struct FirstTryCounters;

// What the typed keys make of the answer, apart from the screen.
class ProductTyping {
 public:
  explicit ProductTyping(bool decimalMode) : decimalMode_(decimalMode) {}

  using Result = KeyEffect;
  Result press(const std::string& key);

  // A digit, or "." in decimal mode once, goes last; anything else is refused.
  bool accept(std::string_view key);
  void dropNewest() {
    if (!text_.empty()) text_.pop_back();
  }
  void clear() { text_.clear(); }
  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }
  int length() const { return static_cast<int>(text_.size()); }
  bool hasPoint() const { return text_.find('.') != std::string::npos; }
  // Cells the answer takes on the screen: the point takes none.
  int cells() const { return length() - (hasPoint() ? 1 : 0); }

  // A decimal product below one typed with its leading "0.": the zero is one character more.
  bool hasLeadingZero() const { return decimalMode_ && text_.starts_with("0."); }

  // Five characters are drawn, six with decimals (seven after a leading "0."); the next one is
  // judged without being drawn.
  int mostShown() const { return 5 + (decimalMode_ ? 1 : 0) + (hasLeadingZero() ? 1 : 0); }

 private:
  bool decimalMode_;
  std::string text_;
};

// True when the product was typed right within three tries.
bool productAnswerEntry(TutorSession& session, const OwnLayout& layout, const MultiplicationProblem& problem,
                        bool decimalMode, FirstTryCounters& counters);

}  // namespace cobalt
