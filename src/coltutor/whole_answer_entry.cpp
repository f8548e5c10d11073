/*
 * Asks for a complete answer, allows three tries and returns whether one of them was right. Keys
 * pass from waitForKeyOrLimit() to typeOneTry(), which edits typed_ and ends the try through
 * judge(); an empty optional from there sends run() round for the next try. Only the first try
 * reaches the counters. The clock difference that keeps time limits working across midnight is
 * here too.
 */
#include "coltutor/whole_answer_entry.h"

#include "coltutor/result_counters.h"
#include "coltutor/digit_key.h"
#include "coltutor/tutor_session.h"
#include "host/host.h"
#include "host/keys.h"
#include "host/number_text.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kTriesAllowed = 3;
constexpr double kSecondsPerDay = 24 * 3600;

class WholeAnswer {
 public:
  WholeAnswer(TutorSession& session, const WholeAnswerStyle& style, FirstTryCounters& counters,
              int exactResult)
      : session_(session), host_(session.host), layout_(session.layout), style_(style),
        counters_(counters), exact_(exactResult), cursorColour_(style.cursorColour) {}

  bool run() {
    printAt(host_, tutor_text::wholePrompt, "ANSWER?");
    printAt(host_, {style_.stopHintRow, tutor_text::wholeStopHintColumn}, "PRESS ESC ANYTIME TO STOP",
            true);
    for (;;) {
      typed_.clear();
      host_.discardKeys();
      if (const std::optional<bool> right = typeOneTry()) return *right;
    }
  }

 private:
  // Keys until the try is judged: right, wrong with no tries left, or empty to try again.
  std::optional<bool> typeOneTry() {
    for (;;) {
      const std::string key = waitForKeyOrLimit();
      if (key == keys::escape) session_.offerStop();  // on no, Esc is just a key that is no digit
      if (key == keys::backspace && !typed_.empty()) {
        typed_.dropLastTyped();
        redraw();
      } else if (key == keys::enter && !typed_.empty()) {
        // An empty entry never gets here, so a time limit that runs out with nothing typed costs
        // no try.
        return judge();
      } else if (isDigitKey(key)) {
        typed_.addDigit(key[0]);
        cursorColour_ = 0;
        // A digit beyond the room on screen ends the try without Enter and is never drawn: with
        // digitsShown at 2, the third digit is judged at once.
        if (typed_.length() > style_.digitsShown) return judge();
        redraw();
      }
    }
  }

  // Every return here restarts the time limit.
  std::string waitForKeyOrLimit() {
    const double start = clockSeconds(host_);
    for (;;) {
      std::string key = host_.inkey();
      if (key.empty() && secondsSince(start, clockSeconds(host_)) > style_.timeLimitSeconds)
        key = keys::enter;
      // The underline is painted before the key is returned, so it appears even when a key was
      // already waiting.
      const int x = layout_.ownCursorX(typed_.length());
      const int y = layout_.ownY + TutorLayout::underlineOffset;
      host_.fillBox(x, y, x + kCellSize - 1, y + 1, cursorColour_);
      if (!key.empty()) return key;
    }
  }

  void eraseAnswerArea() {
    const PixelRect area = layout_.ownAnswerArea();
    host_.fillBox(area.x1, area.y1, area.x2, area.y2, 0);
  }

  void redraw() {
    eraseAnswerArea();
    BigGlyphs& glyphs = session_.glyphs;
    glyphs.drawColour = style_.answerColour;
    glyphs.drawBigText(typed_.text(), layout_.ownAnswerX(typed_.length()), layout_.ownAnswerY());
    glyphs.drawColour = 3;
  }

  std::optional<bool> judge() {
    ++tries_;
    const bool firstTry = tries_ == 1;
    if (typed_.equals(exact_)) {
      if (firstTry) counters_.countRight();
      return true;
    }
    // A miss counted here stands even if the second or third try is right.
    if (firstTry) counters_.countWrong();
    const bool triesLeft = tries_ < kTriesAllowed;
    // The beep and TRY AGAIN belong to a miss with another try after it; the third miss just
    // clears the area and returns false.
    if (triesLeft) feedbackBeep(host_, session_.block);
    eraseAnswerArea();
    if (!triesLeft) return false;
    printAt(host_, tutor_text::tryAgain, "TRY AGAIN");
    return std::nullopt;
  }

  TutorSession& session_;
  Host& host_;
  const TutorLayout& layout_;
  const WholeAnswerStyle& style_;
  FirstTryCounters& counters_;
  const int exact_;
  int cursorColour_;
  int tries_ = 0;
  TypedAnswer typed_;
};

}  // namespace

bool TypedAnswer::equals(int exactResult) const { return numericValue(text_) == exactResult; }

double secondsSince(double start, double now) {
  // The clock starts again from 0 at midnight: from 86398 to 3 the difference is -86395, and
  // adding 86400 gives 5 seconds. Waits of a day or more would come out short.
  const double elapsed = now - start;
  return elapsed < 0 ? elapsed + kSecondsPerDay : elapsed;
}

bool wholeAnswerEntry(TutorSession& session, const WholeAnswerStyle& style,
                      FirstTryCounters& counters, int exactResult) {
  return WholeAnswer(session, style, counters, exactResult).run();
}

}  // namespace cobalt
