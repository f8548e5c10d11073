/*
 * Takes a level-two answer, typed from its last character to its first, and has it judged.
 * levelTwoAnswerEntry hands answerTries a set of callbacks that share one LevelTwoTypedAnswer,
 * which decides what keys it accepts, how wide it is on the screen and whether it is right. The
 * block's decimal setting, read once at the start, fixes both the accepted keys and the way of
 * comparing.
 */
#include "coltutor/level_two/answer_entry.h"

#include <cmath>

#include "coltutor/framework/answer_tries.h"
#include "coltutor/framework/digit_key.h"
#include "coltutor/level_two/layout.h"
#include "coltutor/framework/session.h"
#include "host/text/number_text.h"
#include "block/settings_block.h"

namespace cobalt {

namespace {

constexpr int kTimeLimitSeconds = 9;
constexpr int kFirstCursorColour = 2;
constexpr int kAnswerColour = 1;
constexpr double kDecimalTolerance = 0.0001;

}  // namespace

bool LevelTwoTypedAnswer::accept(std::string_view key) {
  const bool point = key == ".";
  // A second point is refused, so the text holds at most one, and cells() is at most one less than
  // length().
  if (point && (!decimalMode_ || text_.find('.') != std::string::npos)) return false;
  if (!point && !isDigitKey(key)) return false;
  text_.insert(text_.begin(), key[0]);
  return true;
}

// The newest character stands at the front, so taking back a key removes the first one; an empty
// answer stays empty.
void LevelTwoTypedAnswer::dropNewest() {
  if (!text_.empty()) text_.erase(text_.begin());
}

int LevelTwoTypedAnswer::cells() const {
  int count = 0;
  for (char ch : text_)
    if (ch != '.') ++count;
  return count;
}

// Decimal fractions such as 0.1 have no exact binary form, so a computed result can differ
// slightly from the typed value; whole numbers compare exactly.
bool LevelTwoTypedAnswer::isRightFor(double expected) const {
  const double value = numericValue(text_);
  if (decimalMode_) return std::fabs(value - expected) < kDecimalTolerance;
  return value == expected;
}

bool levelTwoAnswerEntry(TutorSession& session, const LevelTwoLayout& layout, FirstTryCounters& counters,
                         double expected) {
  LevelTwoTypedAnswer typed(session.block.withDecimals());
  const AnswerTries tries{
      .prompt = {level_two_text::answerPrompt, "ANSWER?"},
      .stopHint = {level_two_text::stopHint, "PRESS ESC TO STOP"},
      .timeLimitSeconds = kTimeLimitSeconds,
      .cursorColour = kFirstCursorColour,
      .answerColour = kAnswerColour,
      .answerArea = layout.ownAnswerArea(),
      .clear = [&] { typed.clear(); },
      .press = [&](const std::string& key) { return pressAnswerKey(typed, key, typed.longestShown()); },
      .text = [&]() -> const std::string& { return typed.text(); },
      // The underline counts a point; the drawn answer gives it no cell.
      .underlineAt =
          [&] {
            // For "4.7" the underline is placed for a length of 3, while the drawn answer below is
            // placed for 2 cells.
            return ScreenPoint{layout.ownCursorX(typed.length()), layout.ownY + LevelTwoLayout::underlineOffset};
          },
      .answerAt =
          [&] {
            return ScreenPoint{layout.ownAnswerX(typed.cells()), layout.ownAnswerY()};
          },
      .isRight = [&] { return typed.isRightFor(expected); },
      .tryAgainLine = TextLine{level_two_text::tryAgain, "TRY AGAIN"},
  };
  return answerTries(session, tries, counters);
}

}  // namespace cobalt
