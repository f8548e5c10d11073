/*
 * Takes the sum of one addition column from the child, one or two digits typed from the units
 * leftwards. The shared placeTries loop reads the keys and decides when to judge; the class here
 * supplies callbacks that edit the typed digits, draw them and compare them with the expected sum.
 * The typed text and the count of digits last drawn are kept apart, so that a redraw knows how
 * much of the old answer to wipe.
 */
#include "coltutor/level_two/place_entry.h"

#include "coltutor/framework/digit_key.h"
#include "coltutor/level_two/layout.h"
#include "coltutor/framework/place_tries.h"
#include "coltutor/framework/session.h"
#include "host/host.h"
#include "host/text/number_text.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kTimeLimitSeconds = 5;
constexpr int kFirstCursorColour = 2;
constexpr int kDigitColour = 1;
constexpr int kPauseAfterWrong = 1;

class AdditionPlaceEntry {
 public:
  AdditionPlaceEntry(TutorSession& session, const LevelTwoLayout& layout, int columnSum)
      : session_(session), host_(session.host), layout_(layout), columnSum_(columnSum) {}

  void run() {
    printAt(host_, level_two_text::placePrompt, "ANSWER?");
    // The callbacks work on this object's members, so the typed answer carries over from one key
    // to the next until clear empties it.
    placeTries(session_,
               {
                   .timeLimitSeconds = kTimeLimitSeconds,
                   .underlineDrawn = UnderlineDrawn::AfterEachRead,
                   .firstCursorColour = kFirstCursorColour,
                   .clear =
                       [&] {
                         typedCount_ = 0;
                         answer_.clear();
                       },
                   .empty = [&] { return answer_.empty(); },
                   .backspace = [&] { answer_.dropRightmost(); },
                   .accept = [&](const std::string& key) { return accept(key); },
                   .underline = [&] { return underline(); },
                   .redraw = [&] { return redraw(); },
                   .beforeJudge =
                       [&] { session_.glyphs.eraseCell(layout_.workCursorX(answer_.length()), layout_.workAnswerY()); },
                   .judge = [&] { return judge(); },
               });
  }

 private:
  // False tells the loop that the key was not a digit and left the answer as it was.
  bool accept(const std::string& key) {
    if (!isDigitKey(key)) return false;
    answer_.addDigit(key[0]);
    return true;
  }

  // The line lies under the next free cell: the units cell when nothing is typed, one cell further
  // left for each digit typed.
  PixelRect underline() const {
    const int x = layout_.workCursorX(answer_.length());
    const int y = layout_.workUnderlineY();
    return {x, y, x + kCellSize - 1, y + 1};
  }

  // Clears what was shown and draws the answer; false when a third digit cancels the entry.
  bool redraw() {
    const PixelRect cell = layout_.workAnswerCell();
    // Wipes by the old count, before it is updated. After a backspace from two digits to one, the
    // new length alone would not account for the tens digit still on the screen.
    host_.fillBox(layout_.workCursorX(typedCount_), cell.y1, cell.x2, cell.y2 + 1, 0);
    typedCount_ = answer_.length();
    if (typedCount_ > kPlaceAnswerDigits) {
      feedbackBeep(host_, session_.block);
      return false;
    }
    BigGlyphs& glyphs = session_.glyphs;
    glyphs.drawColour = kDigitColour;
    // Keeps the last digit in the units cell. Typing 5 and then 1 gives the text 15, which starts
    // one cell to the left of the units.
    glyphs.drawBigText(answer_.text(), layout_.workAnswerX(typedCount_), cell.y1);
    glyphs.drawColour = 3;
    return true;
  }

  bool judge() {
    if (answer_.value() == columnSum_) {
      // The padding makes this text 14 characters long, enough to cover the 12 of an earlier KEEP
      // TRYING!
      printAt(host_, level_two_text::placeFeedback, "GREAT JOB!    ", true);
      return true;
    }
    feedbackBeep(host_, session_.block);
    printAt(host_, level_two_text::placeFeedback, "KEEP TRYING!", true);
    pause(host_, kPauseAfterWrong);
    // Clears both cells whatever was typed, since a judged answer has at most two digits.
    session_.glyphs.eraseCellByReplacing(layout_.workX - kCellSize, layout_.workAnswerY());
    session_.glyphs.eraseCellByReplacing(layout_.workX, layout_.workAnswerY());
    return false;
  }

  TutorSession& session_;
  Host& host_;
  const LevelTwoLayout& layout_;
  const int columnSum_;
  PlaceAnswer answer_;
  // Digits on the screen since the last redraw; it may differ from the answer's length until
  // redraw catches up.
  int typedCount_ = 0;
};

}  // namespace

// New digits go in front, so the text is already in reading order and can be converted as it
// stands.
int PlaceAnswer::value() const { return static_cast<int>(numericValue(text_)); }

void additionPlaceEntry(TutorSession& session, const LevelTwoLayout& layout, int columnSum) {
  AdditionPlaceEntry(session, layout, columnSum).run();
}

}  // namespace cobalt
