/*
 * Lets the child type one number into the work panel until it equals the target. PlaceEntry keeps
 * the digits in typed_ and gives placeTries the callbacks that change, draw and judge them; the
 * loop, keys and time limit are handled there. The cursor and the drawing both work from the
 * length of typed_, so the number grows to the left while its last digit stays in the answer cell.
 */
#include "coltutor/multiplication/place_entry.h"

#include <string>

#include "coltutor/framework/digit_key.h"
#include "coltutor/multiplication/layout.h"
#include "coltutor/framework/place_tries.h"
#include "coltutor/framework/session.h"
#include "host/host.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kMostDigits = 3;
constexpr int kTimeLimitSeconds = 5;
constexpr int kFirstCursorColour = 2;
constexpr int kDigitColour = 1;
constexpr int kCursorInset = 5;  // the underline stands under the middle of the cell
constexpr int kCursorWidth = 10;
constexpr std::string_view kRightText = "     GREAT JOB!     ";
constexpr std::string_view kWrongText = "    KEEP TRYING!    ";

class PlaceEntry {
 public:
  PlaceEntry(TutorSession& session, CellAt answer, int target)
      : session_(session), host_(session.host), answer_(answer), target_(target) {}

  void run() {
    placeTries(session_, {
                             .timeLimitSeconds = kTimeLimitSeconds,
                             .underlineDrawn = UnderlineDrawn::BeforeEachRead,
                             .firstCursorColour = kFirstCursorColour,
                             .clear = [&] { typed_.clear(); },
                             .empty = [&] { return typed_.empty(); },
                             .backspace = [&] { typed_.pop_back(); },
                             .accept = [&](const std::string& key) { return accept(key); },
                             .underline = [&] { return underline(); },
                             .redraw =
                                 [&] {
                                   redraw();
                                   return true;
                                 },
                             .judge = [&] { return judge(); },
                         });
  }

 private:
  // Digits past the most a place takes are refused.
  bool accept(const std::string& key) {
    if (!isDigitKey(key) || static_cast<int>(typed_.size()) >= kMostDigits) return false;
    typed_ += key;
    return true;
  }

  // The cell left of the first digit: with nothing typed it is the answer cell itself, with two
  // digits it is two cells to its left.
  int cursorX() const { return answer_.x - kCellSize * static_cast<int>(typed_.size()); }

  PixelRect underline() const {
    const int x = cursorX() + kCursorInset;
    const int y = answer_.y + kDotDrop;
    return {x, y, x + kCursorWidth - 1, y + 1};
  }

  void redraw() {
    BigGlyphs& glyphs = session_.glyphs;
    // Four cells are blanked, the three a number can fill and the cursor's cell beyond them, so a
    // backspace leaves no old digit at the left.
    glyphs.drawBigText(std::string(kMostDigits + 1, ' '), answer_.x - kMostDigits * kCellSize, answer_.y);
    glyphs.drawColour = kDigitColour;
    glyphs.drawBigText(typed_, cursorX() + kCellSize, answer_.y);
    // The draw colour is shared through the session's glyphs and must go back to 3, or later
    // drawing would come out in the digit colour.
    glyphs.drawColour = 3;
  }

  // typed_ must not be empty here, as stoi throws on an empty string; with at most three digits it
  // cannot overflow. Values are compared, so "08" is right for 8.
  bool judge() {
    if (std::stoi(typed_) == target_) {
      // Leading zeros go: the digits left in the panel are the ones carried on, and a carry
      // climbs through the cell a third digit would take.
      if (const std::string digits = std::to_string(target_); typed_ != digits) {
        typed_ = digits;
        redraw();
      }
      // cursorX() is taken after any leading zeros are gone, so this blanks the cell directly left
      // of the digits that remain.
      session_.glyphs.drawBigText(" ", cursorX(), answer_.y);
      printAt(host_, multiplication_text::placeFeedback, kRightText);
      return true;
    }
    feedbackBeep(host_, session_.block);
    printAt(host_, multiplication_text::placeFeedback, kWrongText, true);
    // Starts at the cursor's cell and covers it and each typed digit: three blanks for two digits,
    // the last one in the answer cell. typed_ is left for the clear callback to empty.
    session_.glyphs.drawBigText(std::string(typed_.size() + 1, ' '), cursorX(), answer_.y);
    return false;
  }

  TutorSession& session_;
  Host& host_;
  const CellAt answer_;
  const int target_;
  std::string typed_;
};

}  // namespace

void multiplicationPlaceEntry(TutorSession& session, CellAt answerCell, int target) {
  PlaceEntry(session, answerCell, target).run();
}

}  // namespace cobalt
