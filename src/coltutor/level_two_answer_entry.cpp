/*
 * Takes the child's answer to a level-two problem, typed from the last digit leftwards, and judges
 * it for up to three tries. One object serves one problem: its loop clears the text, reads keys
 * until the try is judged, and starts over while the verdict is empty. The typed text and the try
 * count decide the outcome, while the counters hear of the first try alone.
 */
#include "coltutor/level_two_answer_entry.h"

#include <cmath>
#include <optional>

#include "coltutor/digit_key.h"
#include "coltutor/level_two_layout.h"
#include "coltutor/result_counters.h"
#include "coltutor/tutor_session.h"
#include "coltutor/whole_answer_entry.h"
#include "host/host.h"
#include "host/keys.h"
#include "host/number_text.h"
#include "runtime/settings_block.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kTriesAllowed = 3;
constexpr int kTimeLimitSeconds = 9;
constexpr int kFirstCursorColour = 2;
constexpr int kAnswerColour = 1;
// Typed and computed decimals can differ by binary rounding (0.1 + 0.2 is not exactly 0.3), yet an
// answer a thousandth off must still be wrong.
constexpr double kDecimalTolerance = 0.0001;

class LevelTwoAnswer {
 public:
  LevelTwoAnswer(TutorSession& session, const LevelTwoLayout& layout, FirstTryCounters& counters, double expected)
      : session_(session),
        host_(session.host),
        layout_(layout),
        counters_(counters),
        expected_(expected),
        typed_(session.block.decimalMode == 1) {}

  bool run() {
    printAt(host_, level_two_text::answerPrompt, "ANSWER?");
    printAt(host_, level_two_text::stopHint, "PRESS ESC TO STOP", true);
    for (;;) {
      typed_.clear();
      host_.discardKeys();
      // Tests whether there is a verdict, not whether it is true: a final false ends the loop too,
      // and only nullopt leads to another try.
      if (const std::optional<bool> right = typeOneTry()) return *right;
    }
  }

 private:
  // Keys until the try is judged: right, wrong with no tries left, or wrong to try again.
  std::optional<bool> typeOneTry() {
    for (;;) {
      const std::string key = waitForKeyOrLimit();
      if (key == keys::escape) {
        session_.offerStop();  // on no the Esc is ignored like any other key
      } else if (key == keys::backspace && !typed_.empty()) {
        typed_.dropNewest();
        redraw();
      } else if (key == keys::enter && !typed_.empty()) {
        return judge();
      } else if (typed_.accept(key)) {
        // Colour 0 from the first accepted key on, and not set back between tries, so later tries
        // start without a coloured underline.
        cursorColour_ = 0;
        if (typed_.tooLongToShow()) return judge();
        redraw();
      }
    }
  }

  // Every return here restarts the time limit; with nothing typed the forced Enter is ignored.
  std::string waitForKeyOrLimit() {
    // Taken anew for each key, so the limit measures the pause between keys and not the whole try.
    const double start = clockSeconds(host_);
    for (;;) {
      std::string key = host_.inkey();
      if (key.empty() && secondsSince(start, clockSeconds(host_)) > kTimeLimitSeconds) key = keys::enter;
      const int x = layout_.ownCursorX(typed_.length());
      const int y = layout_.ownY + LevelTwoLayout::underlineOffset;
      host_.fillBox(x, y, x + kCellSize - 1, y + 1, cursorColour_);
      if (!key.empty()) return key;
    }
  }

  void eraseAnswerArea() {
    const PixelRect area = layout_.ownAnswerArea();
    host_.fillBox(area.x1, area.y1, area.x2, area.y2, 0);
  }

  // The start moves with the number of cells and a deletion shortens the text, so the old drawing
  // is wiped first. The glyphs belong to the session, which is why the colour goes back to 3 for
  // whoever draws next.
  void redraw() {
    eraseAnswerArea();
    BigGlyphs& glyphs = session_.glyphs;
    glyphs.drawColour = kAnswerColour;
    glyphs.drawBigText(typed_.text(), layout_.ownAnswerX(typed_.cells()), layout_.ownAnswerY());
    glyphs.drawColour = 3;
  }

  // A right answer stays on the screen. The third wrong one is erased without a beep or "TRY
  // AGAIN", and false tells the caller that the tries are used up.
  std::optional<bool> judge() {
    ++tries_;
    const bool firstTry = tries_ == 1;
    if (typed_.isRightFor(expected_)) {
      if (firstTry) counters_.countRight();
      return true;
    }
    if (firstTry) counters_.countWrong();
    const bool triesLeft = tries_ < kTriesAllowed;
    if (triesLeft) feedbackBeep(host_, session_.block);
    // The whole area goes, a point typed after the last digit included.
    eraseAnswerArea();
    if (!triesLeft) return false;
    printAt(host_, level_two_text::tryAgain, "TRY AGAIN");
    return std::nullopt;
  }

  TutorSession& session_;
  Host& host_;
  const LevelTwoLayout& layout_;
  FirstTryCounters& counters_;
  const double expected_;
  int cursorColour_ = kFirstCursorColour;
  int tries_ = 0;
  LevelTwoTypedAnswer typed_;
};

}  // namespace

bool LevelTwoTypedAnswer::accept(std::string_view key) {
  const bool point = key == ".";
  if (point && (!decimalMode_ || text_.find('.') != std::string::npos)) return false;
  if (!point && !isDigitKey(key)) return false;
  // Each key goes in front: 5, 2, point, 3 builds "5", "25", ".25", "3.25".
  text_.insert(text_.begin(), key[0]);
  return true;
}

void LevelTwoTypedAnswer::dropNewest() {
  // The newest character is the leftmost one, so deleting takes the front, not the back.
  if (!text_.empty()) text_.erase(text_.begin());
}

int LevelTwoTypedAnswer::cells() const {
  int count = 0;
  for (char ch : text_)
    if (ch != '.') ++count;
  return count;
}

bool LevelTwoTypedAnswer::isRightFor(double expected) const {
  const double value = numericValue(text_);
  // Exact comparison is kept for whole numbers, which a double holds without rounding at this
  // size.
  if (decimalMode_) return std::fabs(value - expected) < kDecimalTolerance;
  return value == expected;
}

bool levelTwoAnswerEntry(TutorSession& session, const LevelTwoLayout& layout, FirstTryCounters& counters,
                         double expected) {
  return LevelTwoAnswer(session, layout, counters, expected).run();
}

}  // namespace cobalt
