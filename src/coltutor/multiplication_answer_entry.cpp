/*
 * Takes the child's whole typed product, with up to three tries. ProductEntry waits for keys and
 * passes them to ProductTyping, which edits the text and says whether to ignore the key, redraw or
 * judge. Judging goes through productIsRight, and only the first try reaches the counters, which
 * belong to the caller. The result tells the caller whether to praise or to help.
 */
#include "coltutor/multiplication_answer_entry.h"

#include "coltutor/result_counters.h"
#include "coltutor/tutor_session.h"
#include "coltutor/whole_answer_entry.h"
#include "host/host.h"
#include "host/keys.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kTriesAllowed = 3;
constexpr int kTimeLimitSeconds = 16;
constexpr int kAnswerColour = 2;
constexpr std::string_view kRightText = "GREAT JOB!    ";
constexpr std::string_view kWrongText = "KEEP TRYING!  ";

bool isDigitKey(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

class ProductEntry {
 public:
  ProductEntry(TutorSession& session, const OwnLayout& layout, const MultiplicationProblem& problem, bool decimalMode,
               FirstTryCounters& counters)
      : session_(session),
        host_(session.host),
        layout_(layout),
        problem_(problem),
        counters_(counters),
        typing_(decimalMode) {}

  bool run() {
    printAt(host_, multiplication_text::answerPrompt, "ANSWER?");
    printAt(host_, multiplication_text::stopHint, "PRESS ESC TO STOP", true);
    for (;;) {
      typing_.clear();
      // Keys pressed before this try are dropped, so they cannot slip into the new answer.
      host_.discardKeys();
      for (;;) {
        const std::string key = waitForKeyOrLimit();
        if (key == keys::escape) {
          session_.offerStop();
          // What was typed so far is kept, and the wait starts over with a full time limit.
          continue;
        }
        const ProductTyping::Result result = typing_.press(key);
        if (result == ProductTyping::Result::Changed) {
          cursorColour_ = 0;
          redraw();
        } else if (result == ProductTyping::Result::Judge) {
          break;
        }
      }
      ++tries_;
      const bool firstTry = tries_ == 1;
      if (productIsRight(problem_, typing_.text())) {
        if (firstTry) counters_.countRight();
        printAt(host_, multiplication_text::answerFeedback, kRightText);
        return true;
      }
      if (firstTry) counters_.countWrong();
      // The last wrong try gets neither text nor beep; the answer is erased and false goes back to
      // the caller.
      const bool triesLeft = tries_ < kTriesAllowed;
      if (triesLeft) {
        printAt(host_, multiplication_text::answerFeedback, kWrongText);
        feedbackBeep(host_, session_.block);
      }
      eraseAnswer();
      if (!triesLeft) return false;
    }
  }

 private:
  // Every return restarts the time limit.
  std::string waitForKeyOrLimit() {
    const double start = clockSeconds(host_);
    for (;;) {
      std::string key = host_.inkey();
      // Running out of time acts as Enter, so a started answer is judged as it stands. With
      // nothing typed, press ignores it and the wait begins again, so an idle child loses no try.
      if (key.empty() && secondsSince(start, clockSeconds(host_)) > kTimeLimitSeconds) key = keys::enter;
      const int x = layout_.cursorX(typing_.length());
      const int y = layout_.ownY + OwnLayout::cursorOffset;
      // Drawn on each pass, also just before a key is returned, at the place the current text
      // length gives.
      host_.fillBox(x, y, x + kCellSize - 1, y + 1, cursorColour_);
      if (!key.empty()) return key;
    }
  }

  void eraseAnswer() {
    const PixelRect area = layout_.answerArea();
    host_.fillBox(area.x1, area.y1, area.x2, area.y2, 0);
  }

  void redraw() {
    eraseAnswer();
    BigGlyphs& glyphs = session_.glyphs;
    glyphs.drawColour = kAnswerColour;
    glyphs.drawBigText(typing_.text(), layout_.answerX(typing_.cells()), layout_.answerY());
    glyphs.drawColour = 3;
  }

  TutorSession& session_;
  Host& host_;
  const OwnLayout& layout_;
  const MultiplicationProblem& problem_;
  FirstTryCounters& counters_;
  ProductTyping typing_;
  int tries_ = 0;
  // Goes to 0 at the first accepted change and is not set back, so the cursor shows in colour 2
  // only until then.
  int cursorColour_ = 2;
};

}  // namespace

ProductTyping::Result ProductTyping::press(const std::string& key) {
  if (key == keys::backspace) {
    if (text_.empty()) return Result::Ignored;
    text_.pop_back();
    return Result::Changed;
  }
  // A lone point can be judged too: it reads as 0, and since products start at 11 it is wrong.
  if (key == keys::enter) return text_.empty() ? Result::Ignored : Result::Judge;
  const bool point = key == ".";
  // Refusing a second point here is what lets productIsRight count places from the first one.
  if (point && (!decimalMode_ || hasPoint())) return Result::Ignored;
  if (!point && !isDigitKey(key)) return Result::Ignored;
  text_ += key;
  // The key that goes past mostShown() stays in the text and is judged at once, without being
  // drawn.
  return length() > mostShown() ? Result::Judge : Result::Changed;
}

bool productAnswerEntry(TutorSession& session, const OwnLayout& layout, const MultiplicationProblem& problem,
                        bool decimalMode, FirstTryCounters& counters) {
  return ProductEntry(session, layout, problem, decimalMode, counters).run();
}

}  // namespace cobalt
