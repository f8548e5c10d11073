/*
 * Turns a two-place problem into pixels: digits go through the session's big glyphs, bars and
 * divider go straight to the host, and positions come from the shared level-one layout. A draw
 * function clears the screen, so it has to run before the slides, which copy whatever already
 * stands in their source area. One slide takes a place's column to the work panel, and the other
 * brings the answer back under the same place.
 */
#include "coltutor/level_one/problem_layouts.h"

#include <string>

#include "coltutor/framework/session.h"
#include "coltutor/level_one/layout.h"
#include "host/host.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// The lead, then the number's digits right-aligned to fill `cells` cells in all.
std::string leadAndNumber(std::string_view lead, int number, std::size_t cells) {
  // The sizes are unsigned, so a lead that fills or exceeds `cells` must give width 0 instead of
  // wrapping round. With 3 cells, "-" and 25 leave width 2 and give "-25", while an empty lead and
  // 77 give " 77".
  return std::string(lead) + rightAligned(std::to_string(number), cells > lead.size() ? cells - lead.size() : 0);
}

}  // namespace

void drawGuidedLayout(TutorSession& session, char sign, std::string_view firstDigits,
                      std::string_view secondDigits) {
  Host& host = session.host;
  BigGlyphs& glyphs = session.glyphs;
  const LevelOneLayout& layout = kLevelOneLayout;
  host.cls();
  printAt(host, level_one_text::guidedStopHint, "PRESS ESC TO STOP", true);
  glyphs.drawBigText(firstDigits, layout.tensX(), layout.problemY);
  glyphs.drawBigText(std::string(1, sign) + std::string(secondDigits), layout.signX(),
                     layout.secondRowY());
  const int barY = layout.problemY + LevelOneLayout::barOffset;
  // The bar takes the colour the caller left in drawColour, unlike the fixed 3 of the on-your-own
  // layout.
  host.fillBox(layout.tensX(), barY, layout.onesX() + kCellSize - 1, barY + LevelOneLayout::barHeight - 1,
               glyphs.drawColour);
  host.line(LevelOneLayout::dividerX, layout.problemY - LevelOneLayout::dividerAbove, LevelOneLayout::dividerX,
            layout.problemY + LevelOneLayout::dividerBelow, 3);
}

void drawOwnLayout(TutorSession& session, char sign, int firstNumber, int secondNumber,
                   int numbersColour) {
  Host& host = session.host;
  BigGlyphs& glyphs = session.glyphs;
  const LevelOneLayout& layout = kLevelOneLayout;
  host.cls();
  glyphs.drawColour = numbersColour;
  glyphs.drawBigText(leadAndNumber("", firstNumber, LevelOneLayout::ownCells), layout.ownX, layout.ownY);
  glyphs.drawBigText(leadAndNumber(std::string(1, sign), secondNumber, LevelOneLayout::ownCells), layout.ownX,
                     layout.ownSecondRowY());
  // The glyphs outlive this call, so numbersColour must not stay set for whatever the session
  // draws next.
  glyphs.drawColour = 3;
  const int barY = layout.ownY + LevelOneLayout::barOffset;
  host.fillBox(layout.ownX, barY, layout.ownRightEdge(), barY + LevelOneLayout::barHeight - 1, 3);
}

void slideColumnToPanel(TutorSession& session, Place place) {
  const LevelOneLayout& layout = kLevelOneLayout;
  // The tens copy starts at its sign, so it ends at the panel's sign position instead of workX.
  if (place == Place::Ones)
    slideCopy(session.host, layout.onesColumn(), LevelOneLayout::columnSlideStep, layout.workX);
  else
    slideCopy(session.host, layout.tensColumnWithSign(), LevelOneLayout::columnSlideStep, layout.workSignX());
}

void slideAnswerBack(TutorSession& session, Place place) {
  const LevelOneLayout& layout = kLevelOneLayout;
  const int endX = place == Place::Ones ? layout.onesX() : layout.tensX();
  slideCopy(session.host, layout.workAnswerCell(), LevelOneLayout::answerSlideStep, endX);
}

}  // namespace cobalt
