/*
 * Works an addition from the ones place leftwards, in one call that returns when the child has
 * finished. The problem is drawn first, because the later slides copy digits that are already on
 * the screen. One carry digit links each place to the next: it enters the next column's sum and
 * decides whether a lone digit still has to be worked.
 */
#include "coltutor/level_two/guided_addition.h"

#include <algorithm>
#include <string>

#include "coltutor/level_two/carry.h"
#include "coltutor/level_two/drawing.h"
#include "coltutor/level_two/instruction.h"
#include "coltutor/level_two/place_entry.h"
#include "coltutor/framework/session.h"
#include "coltutor/framework/spoken.h"
#include "host/host.h"
#include "block/settings_block.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kPauseAfterPlace = 1;
constexpr int kPauseAfterPraise = 2;
constexpr int kPauseAtEnd = 3;

class GuidedAddition {
 public:
  GuidedAddition(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem)
      : session_(session), host_(session.host), layout_(layout), problem_(problem) {}

  void run() {
    drawGuidedProblem(session_, layout_, problem_, '+', GuidedDrawingOrder::Addition);
    walkThePlaces();
    praiseTune(host_, session_.block);
    pause(host_, kPauseAfterPraise);
    session_.glyphs.clearPanels();
    pause(host_, kPauseAtEnd);
  }

 private:
  void walkThePlaces() {
    // Counted only after drawGuidedProblem, since lining up the points may change the digits. The
    // longer number decides how many columns there are.
    const int placeCount = static_cast<int>(std::max(problem_.firstDigits.size(), problem_.secondDigits.size()));
    carry_ = 0;
    for (int place = 1; place <= placeCount; ++place) {
      if (!session_.block.withDecimals()) printPlaceInstruction(host_, place, InstructionStyle::Addition);
      // A lone digit goes straight down only when nothing is carried in. In 25 + 3 the 2 is
      // brought down; in 27 + 5 the carried one sends the 2 through the panel.
      if (carry_ == 0 && !bothHaveDigit(place)) {
        bringDown(place);
        continue;
      }
      columnToPanel(place);
      const int columnSum =
          digitAtPlace(problem_.firstDigits, place) + digitAtPlace(problem_.secondDigits, place) + carry_;
      additionPlaceEntry(session_, layout_, columnSum);
      // Two digits and a carried one make at most 9 + 9 + 1 = 19, so the carry is 0 or 1. In 58 +
      // 67 the ones give 15 and carry 1, then the tens give 5 + 6 + 1 = 12.
      carry_ = columnSum >= 10 ? 1 : 0;
      if (carry_ == 1) {
        sayToChild(host_, tutor_spoken::kCarryTheOne);
        liftCarryToCarryRow(host_, layout_);
        carryAlongToNextColumn(host_, layout_, place);
        // No column is left to take this one, so it becomes the answer's leading digit, the 1 of
        // 125 in 58 + 67.
        if (place == placeCount) carryDownToAnswerRow(host_, layout_, place);
      }
      // Has to come before clearPanels, because the digit is copied out of the panel.
      unitsDown(place);
      pause(host_, kPauseAfterPlace);
      session_.glyphs.clearPanels();
    }
  }

  bool bothHaveDigit(int place) const {
    return static_cast<int>(problem_.firstDigits.size()) >= place &&
           static_cast<int>(problem_.secondDigits.size()) >= place;
  }

  // The one digit of the place is copied straight into the answer row.
  void bringDown(int place) {
    // The place never exceeds the longer number's length, so when the first number has no digit
    // here the second one does.
    const bool fromFirst = static_cast<int>(problem_.firstDigits.size()) >= place;
    const int rowY = fromFirst ? layout_.problemY : layout_.secondRowY();
    showGuidedDots(session_, layout_, problem_, false);
    slideCopyVertical(host_, layout_.cell(layout_.placeX(place), rowY), LevelTwoLayout::fineStep, layout_.answerRowY());
    showGuidedDots(session_, layout_, problem_, true);
  }

  // A copy of the column, carry row included, travels to the work panel; the decimal dots
  // stay behind.
  void columnToPanel(int place) {
    showGuidedDots(session_, layout_, problem_, false);
    // Built while the dots are off and run once they are back; moving either dot call across this
    // line would let the dots travel with the column.
    SlideTogether slide(host_, {layout_.placeColumn(place)});
    showGuidedDots(session_, layout_, problem_, true);
    slide.run(LevelTwoLayout::columnStep, layout_.workX);
    session_.glyphs.drawBigText("+", layout_.workSignX(), layout_.workSecondRowY());
    const PixelRect bar = layout_.workBar();
    host_.fillBox(bar.x1, bar.y1, bar.x2, bar.y2, 3);
  }

  // A copy of the panel's units digit slides back into the answer row under the place.
  void unitsDown(int place) {
    slideCopy(host_, layout_.workAnswerCell(), -LevelTwoLayout::fineStep, layout_.placeX(place));
  }

  TutorSession& session_;
  Host& host_;
  const LevelTwoLayout& layout_;
  LevelTwoProblem& problem_;
  int carry_ = 0;
};

}  // namespace

void guidedLevelTwoAddition(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem) {
  GuidedAddition(session, layout, problem).run();
}

}  // namespace cobalt
