/*
 * Connects the typed product to the shared answer-tries loop. The typing object holds the text and
 * its rules, and the table built here tells the loop where to draw, how to pass on keys and how to
 * judge.
 */
#include "coltutor/multiplication/answer_entry.h"

#include "coltutor/framework/answer_tries.h"
#include "coltutor/framework/digit_key.h"
#include "coltutor/framework/session.h"

namespace cobalt {

namespace {

constexpr int kTimeLimitSeconds = 16;
constexpr int kFirstCursorColour = 2;
constexpr int kAnswerColour = 2;
// Both feedback texts are padded to 14 characters and start one column left of the prompt, so each
// fully covers the other and "ANSWER?".
constexpr std::string_view kRightText = "GREAT JOB!    ";
constexpr std::string_view kWrongText = "KEEP TRYING!  ";

}  // namespace

// The limit is worked out before the key is added: with "0" typed it is 6 in decimal mode, and
// only after "0." does it become 7.
ProductTyping::Result ProductTyping::press(const std::string& key) { return pressAnswerKey(*this, key, mostShown()); }

bool ProductTyping::accept(std::string_view key) {
  const bool point = key == ".";
  if (point && (!decimalMode_ || hasPoint())) return false;
  if (!point && !isDigitKey(key)) return false;
  text_ += key;
  return true;
}

bool productAnswerEntry(TutorSession& session, const OwnLayout& layout, const MultiplicationProblem& problem,
                        bool decimalMode, FirstTryCounters& counters) {
  ProductTyping typing(decimalMode);
  // The callbacks refer to locals and parameters of this function, so they must not be kept beyond
  // the call.
  const AnswerTries tries{
      .prompt = {multiplication_text::answerPrompt, "ANSWER?"},
      .stopHint = {multiplication_text::stopHint, "PRESS ESC TO STOP"},
      .timeLimitSeconds = kTimeLimitSeconds,
      .cursorColour = kFirstCursorColour,
      .answerColour = kAnswerColour,
      .answerArea = layout.answerArea(),
      .clear = [&] { typing.clear(); },
      .press = [&](const std::string& key) { return typing.press(key); },
      .text = [&]() -> const std::string& { return typing.text(); },
      .underlineAt =
          [&] {
            return ScreenPoint{layout.cursorX(typing.length()), layout.ownY + OwnLayout::cursorOffset};
          },
      .answerAt =
          [&] {
            // Counts cells, not characters: "0.5" takes two, so it starts one cell left of the
            // ones.
            return ScreenPoint{layout.answerX(typing.cells()), layout.answerY()};
          },
      .isRight = [&] { return productIsRight(problem, typing.text()); },
      .rightLine = TextLine{multiplication_text::answerFeedback, kRightText},
      .wrongLine = TextLine{multiplication_text::answerFeedback, kWrongText},
  };
  return answerTries(session, tries, counters);
}

}  // namespace cobalt
