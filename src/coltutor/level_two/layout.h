#pragma once
// Where the level-two lessons put things: the three-place guided problem with its carry row,
// the work panel, the four-cell problem on the child's own, the decimal dots and the text
// positions. Every position is derived here from the lesson's own values.
#include "coltutor/framework/tutor_screen.h"
#include "shared/screen/big_glyphs.h"

namespace cobalt {

struct LevelTwoLayout {
  int problemX = 60;  // hundreds cell of the guided problem
  int problemY = 60;  // its first number
  int workX = 230;    // the worked column in the work panel
  int workY = 60;
  int ownX = 110;  // first of the four cells on the child's own
  int ownY = 60;

  // Rows below (or above) the first number of a problem.
  static constexpr int carryRowOffset = -25;
  static constexpr int secondRowOffset = 25;
  static constexpr int barOffset = 50;
  static constexpr int barHeight = 6;
  static constexpr int answerRowOffset = 60;
  static constexpr int underlineOffset = 78;
  // A decimal dot is 2x2 on the bottom rows of its number's cells.
  static constexpr int dotDrop = 18;
  static constexpr int dotSize = 2;
  static constexpr int guidedCells = 3;
  static constexpr int ownCells = 4;
  static constexpr int dividerX = tutor_screen::dividerX;
  static constexpr int dividerAbove = tutor_screen::dividerAbove;
  static constexpr int dividerBelow = tutor_screen::dividerBelow;

  // Slide steps: columns travel 2 pixels a put, everything else 1.
  static constexpr int columnStep = 2;
  static constexpr int fineStep = 1;

  // --- the guided problem
  // Cell of place i (1 ones, 2 tens, 3 hundreds; 4 is where a carry out of the hundreds goes).
  int placeX(int place) const { return problemX + kCellSize * (guidedCells - place); }
  int carryRowY() const { return problemY + carryRowOffset; }
  int secondRowY() const { return problemY + secondRowOffset; }
  int barY() const { return problemY + barOffset; }
  int answerRowY() const { return problemY + answerRowOffset; }
  int signX() const { return problemX - kCellSize; }
  int rightEdge() const { return problemX + guidedCells * kCellSize; }  // one past the ones cell
  // First cell of a number of `length` digits, right-aligned in the three cells.
  int numberX(int length) const { return placeX(length); }
  PixelRect bar() const { return {problemX, barY(), rightEdge() - 1, barY() + barHeight - 1}; }
  // The decimal dot of a number with `decimals` places, on the row starting at `rowY`.
  PixelRect guidedDot(int decimals, int rowY) const {
    const int x = rightEdge() - 1 - kCellSize * decimals;
    return {x, rowY + dotDrop, x + dotSize - 1, rowY + dotDrop + dotSize - 1};
  }
  // A place's column with its carry row, first and second number (not the bar).
  PixelRect placeColumn(int place) const {
    return {placeX(place), carryRowY(), placeX(place) + kCellSize - 2, secondRowY() + kCellSize};
  }
  PixelRect cell(int x, int y) const { return {x, y, x + kCellSize - 1, y + kCellSize - 1}; }

  // --- the work panel
  int workSignX() const { return workX - kCellSize; }
  int workSecondRowY() const { return workY + secondRowOffset; }
  int workAnswerY() const { return workY + answerRowOffset; }
  int workUnderlineY() const { return workY + underlineOffset; }
  PixelRect workBar() const {
    return {workSignX(), workY + barOffset, workX + kCellSize - 1, workY + barOffset + barHeight - 1};
  }
  PixelRect workAnswerCell() const { return cell(workX, workAnswerY()); }
  // The cell left of a place answer of `typed` digits (the next digit's cell).
  int workCursorX(int typed) const { return workX - kCellSize * typed; }
  // First cell of a place answer of `typed` digits, its last digit in the units cell.
  int workAnswerX(int typed) const { return workX + kCellSize - kCellSize * typed; }

  // --- on the child's own
  int ownSecondRowY() const { return ownY + secondRowOffset; }
  int ownAnswerY() const { return ownY + answerRowOffset; }
  int ownRightEdge() const { return ownX + ownCells * kCellSize; }  // one past the ones cell
  PixelRect ownBar() const { return {ownX, ownY + barOffset, ownRightEdge(), ownY + barOffset + barHeight - 1}; }
  PixelRect ownDot(int decimals, int rowY) const {
    const int x = ownRightEdge() - 1 - kCellSize * decimals;
    return {x, rowY + dotDrop, x + dotSize - 1, rowY + dotDrop + dotSize - 1};
  }
  // First cell of a typed answer that takes `cells` cells (its point takes none).
  int ownAnswerX(int cells) const { return ownRightEdge() - kCellSize * cells; }
  int ownCursorX(int typedLength) const { return ownRightEdge() - kCellSize - kCellSize * typedLength; }
  // Everything a typed answer may cover, a point after its last digit included.
  PixelRect ownAnswerArea() const {
    return {ownX - kCellSize, ownAnswerY(), ownRightEdge() + 10, ownAnswerY() + kCellSize};
  }
};

// Text positions of the level-two lessons.
namespace level_two_text {
inline constexpr TextPosition lineUp{1, 5};           // "FIRST LINE UP THE DECIMAL"
inline constexpr int instructionRow = 1;              // "FIRST DO THE ONE'S PLACE" ...
inline constexpr TextPosition placePrompt{20, 28};    // "ANSWER?" in the work panel
inline constexpr TextPosition placeFeedback{20, 26};  // "GREAT JOB!" over it
inline constexpr int explanationRow = 20;             // the borrow's three lines
inline constexpr int explanationColumn = 23;
inline constexpr int explanationWidth = 18;
inline constexpr TextPosition stopHint{25, 7};       // "PRESS ESC TO STOP"
inline constexpr TextPosition answerPrompt{22, 17};  // "ANSWER?" on the child's own
inline constexpr TextPosition tryAgain{22, 16};
inline constexpr TextPosition letMeHelp{10, 12};
inline constexpr TextPosition onYourOwn{10, 8};
}  // namespace level_two_text

}  // namespace cobalt
