/*
 * Works a subtraction place by place, asking for one digit each time. The borrow marks are the
 * state that joins the places: a borrow at one place changes which digit a later place uses and
 * the row it is taken from. Each place either copies the minuend's digit down or goes through the
 * panel, where the slide, any borrow, the answer and the clearing follow in that order.
 */
#include "coltutor/level_two/guided_subtraction.h"

#include <string>

#include "coltutor/framework/digit_key.h"
#include "coltutor/level_two/borrow.h"
#include "coltutor/level_two/drawing.h"
#include "coltutor/level_two/instruction.h"
#include "coltutor/framework/session.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "block/settings_block.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kPauseAtEnd = 5;
constexpr int kCursorColour = 2;
constexpr int kDigitColour = 2;
// The two digits travel one pixel narrower than their cells.
constexpr int kTravellingWidth = kCellSize - 2;

class GuidedSubtraction {
 public:
  GuidedSubtraction(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem)
      : session_(session), host_(session.host), layout_(layout), problem_(problem) {}

  void run() {
    drawGuidedProblem(session_, layout_, problem_, '-', GuidedDrawingOrder::Subtraction);
    marks_ = {};
    // Runs over a fixed number of places and tests only the subtrahend's length, so the minuend is
    // expected to have a digit at each of them.
    for (int place = 1; place <= kLevelTwoPlaces; ++place) {
      if (!session_.block.withDecimals()) printPlaceInstruction(host_, place, InstructionStyle::Subtraction);
      if (static_cast<int>(problem_.secondDigits.size()) < place)
        bringDown(place);
      else
        workPlace(place);
    }
    praiseTune(host_, session_.block);
    pause(host_, kPauseAtEnd);
    session_.glyphs.clearPanels();
  }

 private:
  // The minuend's digit as it now stands: in the carry row once borrowed from.
  int minuendRowY(int place) const { return marks_.at(place) ? layout_.carryRowY() : layout_.problemY; }

  void bringDown(int place) {
    showGuidedDots(session_, layout_, problem_, false);
    const int x = layout_.placeX(place);
    // Even a place without a subtrahend digit may have been borrowed from. In 342 - 7 the ones
    // borrow, so the tens bring down the reduced 3 from the carry row and not the 4 below it.
    const int y = minuendRowY(place);
    slideCopyVertical(host_, {x, y, x + kCellSize - 2, y + kCellSize - 1}, LevelTwoLayout::fineStep,
                      layout_.answerRowY());
    showGuidedDots(session_, layout_, problem_, true);
  }

  void workPlace(int place) {
    digitsToPanel(place);
    session_.glyphs.drawBigText("-", layout_.workSignX(), layout_.workSecondRowY());
    const PixelRect bar = layout_.workBar();
    host_.fillBox(bar.x1, bar.y1, bar.x2, bar.y2, 3);
    answerThePlace(place);
    session_.glyphs.clearPanels();
  }

  // The minuend's working digit and the subtrahend's digit slide to the panel together; a
  // reduced digit then drops from the carry row into the first number's row.
  void digitsToPanel(int place) {
    // The row is chosen before the slide, because an earlier borrow may have moved the working
    // digit up to the carry row.
    const int x = layout_.placeX(place);
    const int topY = minuendRowY(place);
    const int bottomY = layout_.secondRowY();
    showGuidedDots(session_, layout_, problem_, false);
    SlideTogether slide(host_, {{x, topY, x + kTravellingWidth - 1, topY + kCellSize - 1},
                                {x, bottomY, x + kTravellingWidth - 1, bottomY + kCellSize - 1}});
    showGuidedDots(session_, layout_, problem_, true);
    slide.run(LevelTwoLayout::columnStep, layout_.workX);
    // The slide to the panel is horizontal, so a reduced digit arrives at the carry row's height
    // and still has to drop to stand above the subtrahend's digit.
    if (marks_.at(place))
      slideMoveVertical(host_, {layout_.workX, topY, layout_.workX + kCellSize - 2, topY + kCellSize - 1},
                        LevelTwoLayout::fineStep, layout_.problemY);
  }

  void answerThePlace(int place) {
    int top = workingDigit(problem_.firstDigits, marks_, place);
    const int bottom = digitAtPlace(problem_.secondDigits, place);
    // Equal digits need no borrow and give 0. With 2 over 7 the top becomes 12 and the answer is
    // 5. For digits from 0 to 9 the difference stays between 0 and 9, which is why a single key is
    // enough.
    if (bottom > top) {
      Borrow(session_, layout_, problem_.firstDigits, marks_).forPlace(place, top, bottom);
      top += 10;
    }
    printAt(host_, level_two_text::placePrompt, "ANSWER?");
    const PixelRect cell = layout_.workAnswerCell();
    for (;;) {
      // Drops keys pressed during the slides, the borrow or the feedback, so that they are not
      // taken as the answer.
      host_.discardKeys();
      const std::string key = waitForDigit();
      session_.glyphs.eraseCell(cell.x1, cell.y1);
      // The glyph colour is shared through the session, so it is put back to 3 after the digit is
      // drawn.
      session_.glyphs.drawColour = kDigitColour;
      session_.glyphs.drawBigText(key, cell.x1, cell.y1);
      session_.glyphs.drawColour = 3;
      if (key[0] - '0' == top - bottom) {
        // Both feedback texts are padded to 14 characters, so either one fully covers the other.
        printAt(host_, level_two_text::placeFeedback, "GREAT JOB!    ", true);
        // Copies the digit and leaves the original in the panel until workPlace clears it.
        slideCopy(host_, cell, -LevelTwoLayout::fineStep, layout_.placeX(place));
        return;
      }
      feedbackBeep(host_, session_.block);
      printAt(host_, level_two_text::placeFeedback, "KEEP TRYING!  ", true);
      session_.glyphs.eraseCellByReplacing(cell.x1, cell.y1);
    }
  }

  // One key is the answer: no Enter and no time limit. Esc offers the stop; other keys wait on.
  std::string waitForDigit() {
    const PixelRect cell = layout_.workAnswerCell();
    const int y = layout_.workUnderlineY();
    for (;;) {
      const std::string key = host_.inkey();
      host_.fillBox(cell.x1, y, cell.x2, y + 1, kCursorColour);
      // If the stop offer returns, Esc is still not a digit, so the loop goes on waiting for the
      // same answer.
      if (key == keys::escape) session_.offerStop();
      if (isDigitKey(key)) return key;
    }
  }

  TutorSession& session_;
  Host& host_;
  const LevelTwoLayout& layout_;
  LevelTwoProblem& problem_;
  // Emptied at the start of run, handed to Borrow, and read at later places to find the minuend's
  // current digit and row.
  BorrowMarks marks_;
};

}  // namespace

void guidedLevelTwoSubtraction(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem) {
  GuidedSubtraction(session, layout, problem).run();
}

}  // namespace cobalt
