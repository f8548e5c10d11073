/*
 * Takes the digits for one place of a multiplication answer and comes back only once they equal
 * the target. run() starts a fresh try each time round; within a try typeUntilJudged() edits
 * typed_ from the keys waitForKeyOrLimit() hands it, and judge() ends the try. The length of
 * typed_ also fixes where the digits and the cursor stand, so it must be changed before redraw()
 * is called.
 */
#include "coltutor/multiplication_place_entry.h"

#include <string>

#include "coltutor/multiplication_layout.h"
#include "coltutor/tutor_session.h"
#include "coltutor/whole_answer_entry.h"
#include "host/host.h"
#include "host/keys.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kMostDigits = 3;
constexpr int kTimeLimitSeconds = 5;
constexpr int kDigitColour = 1;
constexpr int kCursorInset = 5;  // the underline stands under the middle of the cell
constexpr int kCursorWidth = 10;
constexpr std::string_view kRightText = "     GREAT JOB!     ";
constexpr std::string_view kWrongText = "    KEEP TRYING!    ";

bool isDigitKey(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

class PlaceEntry {
 public:
  PlaceEntry(TutorSession& session, CellAt answer, int target)
      : session_(session), host_(session.host), answer_(answer), target_(target) {}

  void run() {
    for (;;) {
      typed_.clear();
      cursorColour_ = 2;
      host_.discardKeys();
      if (typeUntilJudged()) return;
    }
  }

 private:
  // One try; true when it was right.
  bool typeUntilJudged() {
    for (;;) {
      const std::string key = waitForKeyOrLimit();
      if (key == keys::escape) {
        session_.offerStop();
      } else if (key == keys::backspace && !typed_.empty()) {
        typed_.pop_back();
        redraw();
      } else if (key == keys::enter && !typed_.empty()) {
        // typed_ holds one to three digits here, so std::stoi in judge() has a number to read and
        // stays in range. Enter, or the time limit, on an empty entry falls through and only
        // starts the wait again.
        return judge();
      } else if (isDigitKey(key) && static_cast<int>(typed_.size()) < kMostDigits) {
        typed_ += key;
        cursorColour_ = 0;
        redraw();
      }
    }
  }

  // The cell just left of the typed digits. With "12" typed it lies two cells left of answer_.x,
  // and redraw() starts one cell further right, which puts the 2 at answer_.x.
  int cursorX() const { return answer_.x - kCellSize * static_cast<int>(typed_.size()); }

  // Every return restarts the time limit.
  std::string waitForKeyOrLimit() {
    const double start = clockSeconds(host_);
    for (;;) {
      const int x = cursorX() + kCursorInset;
      const int y = answer_.y + kDotDrop;
      host_.fillBox(x, y, x + kCursorWidth - 1, y + 1, cursorColour_);
      std::string key = host_.inkey();
      if (key.empty() && secondsSince(start, clockSeconds(host_)) > kTimeLimitSeconds) key = keys::enter;
      if (!key.empty()) return key;
    }
  }

  void redraw() {
    BigGlyphs& glyphs = session_.glyphs;
    // Backspace moves the rest of the number one cell right, so the four cells it can touch are
    // blanked first: three digits and the cursor.
    glyphs.drawBigText(std::string(kMostDigits + 1, ' '), answer_.x - kMostDigits * kCellSize, answer_.y);
    glyphs.drawColour = kDigitColour;
    glyphs.drawBigText(typed_, cursorX() + kCellSize, answer_.y);
    // The glyphs are shared through the session, so the colour goes back to 3 for whoever draws
    // next.
    glyphs.drawColour = 3;
  }

  bool judge() {
    if (std::stoi(typed_) == target_) {
      // Leading zeros go: the digits left in the panel are the ones carried on, and a carry
      // climbs through the cell a third digit would take.
      if (const std::string digits = std::to_string(target_); typed_ != digits) {
        typed_ = digits;
        redraw();
      }
      session_.glyphs.drawBigText(" ", cursorX(), answer_.y);
      printAt(host_, multiplication_text::placeFeedback, kRightText);
      return true;
    }
    feedbackBeep(host_, session_.block);
    printAt(host_, multiplication_text::placeFeedback, kWrongText, true);
    session_.glyphs.drawBigText(std::string(typed_.size() + 1, ' '), cursorX(), answer_.y);
    return false;
  }

  TutorSession& session_;
  Host& host_;
  const CellAt answer_;
  const int target_;
  std::string typed_;
  int cursorColour_ = 2;
};

}  // namespace

void multiplicationPlaceEntry(TutorSession& session, CellAt answerCell, int target) {
  PlaceEntry(session, answerCell, target).run();
}

}  // namespace cobalt
