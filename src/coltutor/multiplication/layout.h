#pragma once
// Where the multiplication lesson puts things. The guided walk has one set of rows for each
// length of the second factor: one product row; two partial products under an adding-stage
// carry row; or, for three digits, three partial products packed one cell apart with the
// whole problem one cell further right, so that six columns, the "+" and the sum all fit
// above the stop hint on row 25. Every position is derived here from the lesson's values.
#include "coltutor/framework/tutor_screen.h"
#include "shared/screen/big_glyphs.h"

namespace cobalt {

// The lesson's own values (the problem sits higher than in the adding lessons: it needs the
// rows below for its partial products).
struct MultiplicationValues {
  int problemX = 60;  // hundreds cell of the first factor, guided
  int problemY = 32;
  int workX = 230;  // the copied digits in the work panel
  int ownX = 110;   // first of the four cells of the problem on the child's own
  int ownY = 32;
};

// A decimal point: the 2x2 dot with its top-left pixel on the right edge of a digit cell, on
// the cell's bottom rows (as drawBigText draws ".").
inline constexpr int kDotDrop = 18;

struct WalkLayout {
  int problemX = 60;
  int problemY = 32;
  int workX = 230;
  int bottomLength = 1;

  // --- the problem on the left
  int carryRowY = 0;  // carries written above the first factor
  int topY = 0;
  int bottomY = 0;
  int barY = 0;  // under the second factor
  static constexpr int barHeight = 5;
  // The product of a one-digit second factor; with longer ones, the adding stage's carries.
  int productRowY = 0;
  int partialY[3] = {0, 0, 0};  // partial product of the ones, tens, hundreds digit
  int sumBarY = 0;
  int sumBarHeight = 5;
  int sumRowY = 0;
  int plusX = 0;  // the adding stage's "+", left of the last partial product
  int sumBarX1 = 0;
  int dividerTop = 0;
  int dividerBottom = 0;
  static constexpr int dividerX = tutor_screen::dividerX;

  // --- the work panel
  int panelProductY = 0;  // the child's product of two digits
  int panelAddendY = 0;   // the carry to add, with its "+"
  int panelAddBarY = 0;
  int panelSumY = 0;  // the child's sum of product and carry

  // Cell of digit i (1 = leftmost) of a factor of `length` digits: the ones at onesX().
  int onesX() const { return problemX + 2 * kCellSize; }
  int rightEdge() const { return onesX() + kCellSize - 1; }  // last pixel of the ones cell
  int digitX(int i, int length) const { return onesX() - kCellSize * (length - i); }
  // Column c of the partial products and the sum (1 = ones).
  int columnX(int column) const { return onesX() - kCellSize * (column - 1); }
  // The row of the partial product for the second factor's digit j.
  int productTargetY(int j) const { return bottomLength == 1 ? productRowY : partialY[bottomLength - j]; }
  // The row the product's decimal point goes under: the product, or the sum.
  int resultRowY() const { return bottomLength == 1 ? productRowY : sumRowY; }
  int lastPartialY() const { return partialY[bottomLength - 1]; }
  // The first factor's point after `places` hops from the right end, and the second's.
  int dotX(int places) const { return rightEdge() - kCellSize * places; }
  int topDotY() const { return topY + kDotDrop; }
  int bottomDotY() const { return bottomY + kDotDrop; }
  int resultDotY() const { return resultRowY() + kDotDrop; }
  // Cells of the carry row, from the first factor's hundreds cell to the divider.
  int carryRowCells() const { return (dividerX - problemX) / kCellSize; }

  int panelSignX() const { return workX - kCellSize; }
  // The cells a climbing carry passes through on its way up, clear of the panel's digits.
  int panelClimbX() const { return workX - 2 * kCellSize; }
  int panelSumClimbX() const { return workX - 3 * kCellSize; }
};

WalkLayout walkLayoutFor(const MultiplicationValues& values, int bottomLength);

// The problem on the child's own: four cells, the last at ownX+60.
struct OwnLayout {
  int ownX = 110;
  int ownY = 32;

  static constexpr int cells = 4;
  static constexpr int longestAnswer = 6;  // 999 x 999 = 998001
  // .999 x .999 typed as 0.998001: the leading zero takes a cell of its own.
  static constexpr int longestDrawnAnswer = longestAnswer + 1;
  static constexpr int dotWidth = 2;
  static constexpr int secondRowOffset = 25;
  static constexpr int barOffset = 50;
  static constexpr int barHeight = 6;
  static constexpr int answerOffset = 60;
  static constexpr int cursorOffset = 78;

  int onesX() const { return ownX + (cells - 1) * kCellSize; }
  int rightEdge() const { return onesX() + kCellSize - 1; }
  int secondRowY() const { return ownY + secondRowOffset; }
  int answerY() const { return ownY + answerOffset; }
  int topDotY() const { return ownY + kDotDrop; }
  int bottomDotY() const { return secondRowY() + kDotDrop; }
  int dotX(int places) const { return rightEdge() - kCellSize * places; }
  // Where a typed answer of `digits` digits starts, its last digit in the ones cell.
  int answerX(int digits) const { return onesX() + kCellSize - kCellSize * digits; }
  // The underline before the first key, in the cell left of what is typed.
  int cursorX(int typedLength) const { return onesX() - kCellSize * typedLength; }
  // Everything a typed answer may cover: six digits after a leading zero, and a point after the
  // last.
  PixelRect answerArea() const {
    return {answerX(longestDrawnAnswer), answerY(), rightEdge() + dotWidth, answerY() + kCellSize};
  }
};

OwnLayout ownLayoutFor(const MultiplicationValues& values);

// Text positions of the lesson's messages.
namespace multiplication_text {
inline constexpr TextPosition placeFeedback{1, 10};
inline constexpr TextPosition stopHint{25, 7};
inline constexpr TextPosition answerPrompt{22, 17};
inline constexpr TextPosition answerFeedback{22, 16};
inline constexpr TextPosition veryGood{22, 14};
inline constexpr TextPosition letMeHelp{10, 12};
inline constexpr TextPosition onYourOwn{10, 8};
// The decimal point's counter in the work panel.
inline constexpr TextPosition moveWord{5, 27};
inline constexpr TextPosition decimalWord{7, 27};
inline constexpr TextPosition overWord{9, 27};
inline constexpr TextPosition placesLine{11, 27};
inline constexpr TextPosition placesNumber{11, 26};
inline constexpr TextPosition placesPlural{11, 34};
}  // namespace multiplication_text

}  // namespace cobalt
