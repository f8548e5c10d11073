/*
 * Takes one whole answer from the keys and reports whether it came right within three judged
 * tries. Each call of answerTries makes a TryLoop, which prints the prompt once and then clears
 * the answer and reads keys for every try. The callbacks in AnswerTries decide what a key does,
 * what is right and where things are drawn; the loop itself keeps the try count and the
 * underline's colour.
 */
#include "coltutor/framework/answer_tries.h"

#include "coltutor/framework/result_counters.h"
#include "coltutor/framework/session.h"
#include "coltutor/framework/timed_key_wait.h"
#include "host/host.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kTriesAllowed = 3;
constexpr int kUnderlineHeight = 2;

class TryLoop {
 public:
  TryLoop(TutorSession& session, const AnswerTries& tries, FirstTryCounters& counters)
      : session_(session), host_(session.host), tries_(tries), counters_(counters), cursorColour_(tries.cursorColour) {}

  bool run() {
    printAt(host_, tries_.prompt.at, tries_.prompt.text);
    printAt(host_, tries_.stopHint.at, tries_.stopHint.text, true);
    for (;;) {
      tries_.clear();
      host_.offerKey(keys::escape);  // on the keypad: Esc stops
      host_.discardKeys();
      // This asks whether there is a verdict, not whether it is true: false also ends the loop,
      // and only nullopt starts another try.
      if (const std::optional<bool> right = typeOneTry()) return *right;
    }
  }

 private:
  // Keys until the try is judged: right, wrong with no tries left, or empty to try again.
  std::optional<bool> typeOneTry() {
    for (;;) {
      const std::string key = waitForKeyOrLimit();
      if (key == keys::escape) {
        session_.offerStop();  // on no, Esc is just a key the answer does not take
        continue;
      }
      const KeyEffect effect = tries_.press(key);
      if (effect == KeyEffect::Ignored) continue;
      // The underline keeps colour 0 from here on, in the later tries too.
      if (!tries_.text().empty()) cursorColour_ = 0;
      if (effect == KeyEffect::Judge) return judge();
      redraw();
    }
  }

  // Every return here restarts the time limit.
  std::string waitForKeyOrLimit() {
    const ScreenPoint at = tries_.underlineAt();
    const PixelRect underline{at.x, at.y, at.x + kCellSize - 1, at.y + kUnderlineHeight - 1};
    return cobalt::waitForKeyOrLimit(host_, tries_.timeLimitSeconds, underline, cursorColour_,
                                     UnderlineDrawn::AfterEachRead);
  }

  void eraseAnswerArea() {
    const PixelRect& area = tries_.answerArea;
    host_.fillBox(area.x1, area.y1, area.x2, area.y2, 0);
  }

  void redraw() {
    // After a backspace the new text is shorter and would not cover the old.
    eraseAnswerArea();
    BigGlyphs& glyphs = session_.glyphs;
    const ScreenPoint at = tries_.answerAt();
    glyphs.drawColour = tries_.answerColour;
    glyphs.drawBigText(tries_.text(), at.x, at.y);
    glyphs.drawColour = 3;
  }

  void show(const std::optional<TextLine>& line) {
    if (line) printAt(host_, line->at, line->text);
  }

  std::optional<bool> judge() {
    ++triesTaken_;
    // Only this try counts: wrong, wrong, right gives one countWrong, no countRight, and still
    // returns true.
    const bool firstTry = triesTaken_ == 1;
    if (tries_.isRight()) {
      if (firstTry) counters_.countRight();
      show(tries_.rightLine);
      return true;
    }
    if (firstTry) counters_.countWrong();
    // At the third wrong try 3 < 3 fails, so the wrong line and the beep are left out.
    const bool triesLeft = triesTaken_ < kTriesAllowed;
    if (triesLeft) {
      show(tries_.wrongLine);
      feedbackBeep(host_, session_.block);
    }
    // The whole area goes, a point typed after the last digit included.
    eraseAnswerArea();
    if (!triesLeft) return false;
    show(tries_.tryAgainLine);
    return std::nullopt;
  }

  TutorSession& session_;
  Host& host_;
  const AnswerTries& tries_;
  FirstTryCounters& counters_;
  int cursorColour_;
  int triesTaken_ = 0;
};

}  // namespace

bool answerTries(TutorSession& session, const AnswerTries& tries, FirstTryCounters& counters) {
  return TryLoop(session, tries, counters).run();
}

}  // namespace cobalt
