/*
 * Takes a whole number typed from the ones place leftwards and has it judged. wholeAnswerEntry
 * only describes the entry in an AnswerTries; answerTries runs it and comes back through the
 * callbacks, which all work on the one local TypedAnswer. Positions are worked out from the typed
 * length at each call, so the cursor and the answer move as digits come in.
 */
#include "coltutor/level_one/whole_answer_entry.h"

#include "coltutor/framework/answer_tries.h"
#include "coltutor/framework/digit_key.h"
#include "coltutor/framework/session.h"
#include "coltutor/level_one/layout.h"
#include "host/text/number_text.h"

namespace cobalt {

// For 47 the child types 7 and then 4, and the text goes from "7" to "47".
bool TypedAnswer::accept(std::string_view key) {
  if (!isDigitKey(key)) return false;
  addDigit(key[0]);
  return true;
}

bool TypedAnswer::equals(int exactResult) const { return numericValue(text_) == exactResult; }

bool wholeAnswerEntry(TutorSession& session, const WholeAnswerStyle& style, FirstTryCounters& counters,
                      int exactResult) {
  const LevelOneLayout& layout = kLevelOneLayout;
  TypedAnswer typed;
  // The callbacks refer to typed, layout and the parameters by reference, so this object is good
  // only until the function returns.
  const AnswerTries tries{
      .prompt = {level_one_text::wholePrompt, "ANSWER?"},
      .stopHint = {{style.stopHintRow, level_one_text::wholeStopHintColumn}, "PRESS ESC ANYTIME TO STOP"},
      .timeLimitSeconds = style.timeLimitSeconds,
      .cursorColour = style.cursorColour,
      .answerColour = style.answerColour,
      .answerArea = layout.ownAnswerArea(),
      .clear = [&] { typed.clear(); },
      .press = [&](const std::string& key) { return pressAnswerKey(typed, key, style.digitsShown); },
      .text = [&]() -> const std::string& { return typed.text(); },
      .underlineAt =
          [&] {
            return ScreenPoint{layout.ownCursorX(typed.length()), layout.ownY + LevelOneLayout::underlineOffset};
          },
      .answerAt =
          [&] {
            return ScreenPoint{layout.ownAnswerX(typed.length()), layout.ownAnswerY()};
          },
      .isRight = [&] { return typed.equals(exactResult); },
      .tryAgainLine = TextLine{level_one_text::tryAgain, "TRY AGAIN"},
  };
  return answerTries(session, tries, counters);
}

}  // namespace cobalt
