/*
 * Draws a level-two problem in its guided and its own-try layout, and speaks it once it is on the
 * screen. Both layouts draw digits without their points; the points are separate small boxes,
 * placed by the number of decimals and shown only when the block asks for decimals. Between calls
 * the guided points can be hidden and shown again without redrawing the digits. The glyphs'
 * drawColour is shared state: the guided drawing uses it as it finds it, the own-try drawing sets
 * it and leaves it at 3.
 */
#include "coltutor/level_two/drawing.h"

#include <string>

#include "coltutor/decimals/line_up.h"
#include "coltutor/framework/session.h"
#include "coltutor/framework/spoken.h"
#include "host/host.h"
#include "block/settings_block.h"
#include "shared/pacing.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr int kDotColour = 3;
constexpr int kDelayBeforeWalk = 2000;  // decimal mode: time to look at the lined-up points

// The sign, then the digits right-aligned in `cells` cells.
std::string signedRow(char sign, const std::string& digits, std::size_t cells) {
  // The result is one character wider than `cells`: "47" in 3 cells with a plus gives "+ 47".
  return std::string(1, sign) + rightAligned(digits, cells);
}

void fill(Host& host, PixelRect rect, int colour) { host.fillBox(rect.x1, rect.y1, rect.x2, rect.y2, colour); }

}  // namespace

// The order decides only when the stop hint and the bar with its divider appear. Subtraction shows
// the hint first and the bar after the points are lined up; the other order draws the bar before
// the lining up and the hint after it.
void drawGuidedProblem(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem, char sign,
                       GuidedDrawingOrder order) {
  Host& host = session.host;
  BigGlyphs& glyphs = session.glyphs;
  const bool decimals = session.block.withDecimals();
  const bool subtractionOrder = order == GuidedDrawingOrder::Subtraction;
  // Colour 0 paints a box that does not show, so whole problems can go through the same fill
  // calls.
  const int dotColour = decimals ? kDotColour : 0;
  // The bar takes the drawing colour current when this runs, not when it is defined; the divider
  // is fixed at colour 3.
  const auto barAndDivider = [&] {
    fill(host, layout.bar(), glyphs.drawColour);
    host.line(LevelTwoLayout::dividerX, layout.problemY - LevelTwoLayout::dividerAbove, LevelTwoLayout::dividerX,
              layout.problemY + LevelTwoLayout::dividerBelow, 3);
  };
  const auto stopHint = [&] { printAt(host, level_two_text::stopHint, "PRESS ESC TO STOP", true); };

  host.cls();
  if (subtractionOrder) stopHint();
  glyphs.drawBigText(problem.firstDigits, layout.numberX(static_cast<int>(problem.firstDigits.size())),
                     layout.problemY);
  fill(host, layout.guidedDot(problem.firstDecimals, layout.problemY), dotColour);
  glyphs.drawBigText(signedRow(sign, problem.secondDigits, LevelTwoLayout::guidedCells), layout.signX(),
                     layout.secondRowY());
  if (decimals) fill(host, layout.guidedDot(problem.secondDecimals, layout.secondRowY()), kDotColour);
  if (!subtractionOrder) barAndDivider();

  // The problem is handed over as modifiable, so the answer's point and the spoken numbers below
  // must be taken from it after this call, not before.
  lineUpDecimals(session, layout, problem);
  fill(host, layout.guidedDot(problem.answerDecimals, layout.answerRowY()), dotColour);
  if (subtractionOrder)
    barAndDivider();
  else
    stopHint();
  if (decimals) {
    countedDelay(host, kDelayBeforeWalk);
    glyphs.clearPanels();
  }
  sayProblem(host, tutor_spoken::withPoint(problem.firstDigits, problem.firstDecimals), sign,
             tutor_spoken::withPoint(problem.secondDigits, problem.secondDecimals));
}

// Touches only the points of the two numbers; the answer row's point stays as it is.
void showGuidedDots(TutorSession& session, const LevelTwoLayout& layout, const LevelTwoProblem& problem, bool visible) {
  if (!session.block.withDecimals()) return;
  const int colour = visible ? kDotColour : 0;
  fill(session.host, layout.guidedDot(problem.firstDecimals, layout.problemY), colour);
  fill(session.host, layout.guidedDot(problem.secondDecimals, layout.secondRowY()), colour);
}

// Does not clear the screen, so the caller has to provide an empty one.
void drawOwnProblem(TutorSession& session, const LevelTwoLayout& layout, const LevelTwoProblem& problem, char sign,
                    int numbersColour) {
  Host& host = session.host;
  BigGlyphs& glyphs = session.glyphs;
  const bool decimals = session.block.withDecimals();
  glyphs.drawColour = numbersColour;
  glyphs.drawBigText(rightAligned(problem.firstDigits, LevelTwoLayout::ownCells), layout.ownX, layout.ownY);
  fill(host, layout.ownDot(problem.firstDecimals, layout.ownY), decimals ? kDotColour : 0);
  // The sign takes one of the ownCells cells, so the digits get one fewer and the ones of both
  // numbers stand in the same column.
  glyphs.drawBigText(signedRow(sign, problem.secondDigits, LevelTwoLayout::ownCells - 1), layout.ownX,
                     layout.ownSecondRowY());
  if (decimals) fill(host, layout.ownDot(problem.secondDecimals, layout.ownSecondRowY()), kDotColour);
  // Drawn in a fixed 3, since drawColour still holds the colour of the numbers here.
  fill(host, layout.ownBar(), 3);
  glyphs.drawColour = 3;
  sayProblem(host, tutor_spoken::withPoint(problem.firstDigits, problem.firstDecimals), sign,
             tutor_spoken::withPoint(problem.secondDigits, problem.secondDecimals));
}

}  // namespace cobalt
