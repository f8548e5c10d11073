#include "coltutor/level_two/borrow.h"

#include "coltutor/level_two/layout.h"
#include "coltutor/level_two/problems.h"
#include "coltutor/framework/session.h"
#include "coltutor/framework/spoken.h"
#include "host/host.h"
#include "host/text/number_text.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kMarkColour = 2;     // cross-outs, the small one and the large one
constexpr int kReducedColour = 1;  // the reduced digit above the one borrowed from
constexpr int kPauseToRead = 5;
constexpr int kDelayAfterHundreds = 6000;
// The cross-out: five parallel strokes from the cell's top right down to its left.
constexpr int kCrossOutStrokes = 5;
constexpr int kCrossOutRight = 18;
constexpr int kCrossOutLeft = 2;
constexpr int kCrossOutDrop = 15;
constexpr int kSmallOneWidth = 2;
// The large one's picture, one pixel narrower than its cell.
constexpr int kLargeOneWidth = kCellSize - 1;
constexpr int kTensPlace = 2;
constexpr int kHundredsPlace = 3;

}  // namespace

int workingDigit(const std::string& minuendDigits, const BorrowMarks& marks, int place) {
  int digit = digitAtPlace(minuendDigits, place) - (marks.at(place) ? 1 : 0);
  if (digit < 0) digit += 10;
  return digit;
}

std::array<std::string, 3> smallerExplanation(int topDigit, int bottomDigit) {
  return {numberText(topDigit) + "  " + " IS SMALLER", numberText(bottomDigit) + "      THAN" + ".",
          "WE NEED TO BORROW."};
}

Borrow::Borrow(TutorSession& session, const LevelTwoLayout& layout, const std::string& minuendDigits,
               BorrowMarks& marks)
    : session_(session), layout_(layout), minuend_(minuendDigits), marks_(marks) {}

void Borrow::forPlace(int place, int topDigit, int bottomDigit) {
  const int from = place + 1;
  marks_.borrowedFrom[static_cast<size_t>(from)] = true;
  explainSmaller(topDigit, bottomDigit);
  pause(session_.host, kPauseToRead);
  if (from == kTensPlace && digitAtPlace(minuend_, from) == 0) throughTheHundreds();
  crossOut(from);
  writeReducedDigit(from);
  writeSmallOne(place, marks_.at(place) ? layout_.carryRowY() : layout_.problemY);
  largeOneToPanel();
  printExplanation({"", "", ""}, false);
}

void Borrow::explainSmaller(int topDigit, int bottomDigit) {
  printExplanation(smallerExplanation(topDigit, bottomDigit), true);
  sayToChild(session_.host, tutor_spoken::needToBorrow(topDigit, bottomDigit));
}

// The tens has nothing to lend: the hundreds lends to it first, which makes its 0 a ten.
void Borrow::throughTheHundreds() {
  printExplanation({"", "", ""}, true);
  printExplanation({"CAN'T BORROW FROM", "0 IN 10'S  PLACE.", "TRY 100'S  PLACE."}, true);
  marks_.borrowedFrom[kHundredsPlace] = true;
  pause(session_.host, kPauseToRead);
  crossOut(kHundredsPlace);
  writeReducedDigit(kHundredsPlace);
  writeSmallOne(kTensPlace, layout_.problemY);  // the tens' 0 is still in its own row
  printExplanation({"NOW WE CAN BORROW", " FROM  THE 10 IN  ", " THE 10'S PLACE. "}, true);
  countedDelay(session_.host, kDelayAfterHundreds);
}

void Borrow::crossOut(int place) {
  const int x = layout_.placeX(place);
  for (int i = 0; i < kCrossOutStrokes; ++i) {
    const int y = layout_.problemY + i;
    session_.host.line(x + kCrossOutRight, y, x + kCrossOutLeft, y + kCrossOutDrop, kMarkColour);
  }
}

void Borrow::writeReducedDigit(int place) {
  const int reduced = workingDigit(minuend_, marks_, place);
  BigGlyphs& glyphs = session_.glyphs;
  glyphs.drawColour = kReducedColour;
  glyphs.drawBigText(std::string(1, static_cast<char>('0' + reduced)), layout_.placeX(place), layout_.carryRowY());
  glyphs.drawColour = 3;
}

// In front of the digit being worked, in the row `y` where that digit is shown.
void Borrow::writeSmallOne(int place, int y) {
  const int x = layout_.placeX(place);
  session_.host.fillBox(x, y, x + kSmallOneWidth - 1, y + kCellSize - 1, kMarkColour);
}

// From the carry-row cell right of the ones, along the carry row, then down into the panel's
// tens cell in front of the minuend's digit: the panel now reads as the digit plus ten.
void Borrow::largeOneToPanel() {
  Host& host = session_.host;
  BigGlyphs& glyphs = session_.glyphs;
  const int startX = layout_.rightEdge();
  const int carryY = layout_.carryRowY();
  glyphs.drawColour = kMarkColour;
  glyphs.drawBigText("1", startX, carryY);
  glyphs.drawColour = 3;
  slideMove(host, {startX, carryY, startX + kLargeOneWidth - 1, carryY + kCellSize - 1}, LevelTwoLayout::fineStep,
            layout_.workSignX());
  const int panelX = layout_.workSignX();
  slideMoveVertical(host, {panelX, carryY, panelX + kLargeOneWidth - 1, carryY + kCellSize - 1},
                    LevelTwoLayout::fineStep, layout_.problemY);
}

// Rows 20-22 from column 23; an empty line blanks its row's part.
void Borrow::printExplanation(const std::array<std::string, 3>& lines, bool lineEnds) {
  for (int i = 0; i < 3; ++i) {
    const std::string& text = lines[static_cast<size_t>(i)];
    const std::string shown = text.empty() ? std::string(level_two_text::explanationWidth, ' ') : text;
    printAt(session_.host, {level_two_text::explanationRow + i, level_two_text::explanationColumn}, shown, !lineEnds);
  }
}

}  // namespace cobalt
