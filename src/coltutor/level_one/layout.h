#pragma once
// Where level one's screens put things: the cell positions of the guided and on-your-own
// layouts, the rectangles the slides carry, and the text rows and columns of its messages.
// Positions are derived here from the layout values, never worked out in the lessons.
#include "coltutor/framework/tutor_screen.h"
#include "shared/screen/big_glyphs.h"

namespace cobalt {

struct LevelOneLayout {
  int problemX = 60;  // tens cell of the first number, guided
  int problemY = 60;
  int workX = 230;  // the worked column in the work panel
  int workY = 60;
  int ownX = 120;  // first of the three cells of the problem shown on the child's own
  int ownY = 60;

  // Rows of a problem below its top: the second number, the bar, the answer.
  static constexpr int secondRowOffset = 25;
  static constexpr int barOffset = 50;
  static constexpr int barHeight = 6;
  static constexpr int answerRowOffset = 60;
  static constexpr int underlineOffset = 78;  // the two-pixel underline under an answer cell
  static constexpr int columnHeight = barOffset + barHeight;  // a column slides with its bar
  static constexpr int ownCells = 3;

  static constexpr int dividerX = tutor_screen::dividerX;
  static constexpr int dividerAbove = tutor_screen::dividerAbove;
  static constexpr int dividerBelow = tutor_screen::dividerBelow;

  static constexpr int columnSlideStep = 2;
  static constexpr int answerSlideStep = -1;

  // --- guided layout
  int onesX() const { return problemX + kCellSize; }
  int tensX() const { return problemX; }
  int signX() const { return problemX - kCellSize; }
  int secondRowY() const { return problemY + secondRowOffset; }
  int answerRowY() const { return problemY + answerRowOffset; }
  PixelRect onesColumn() const;
  PixelRect tensColumnWithSign() const;
  // The place answer cell in the work panel, which slides back under the problem.
  PixelRect workAnswerCell() const;
  int workSignX() const { return workX - kCellSize; }
  int workSecondRowY() const { return workY + secondRowOffset; }
  int workAnswerY() const { return workY + answerRowOffset; }

  // --- on-your-own layout
  int ownSecondRowY() const { return ownY + secondRowOffset; }
  int ownAnswerY() const { return ownY + answerRowOffset; }
  int ownRightEdge() const { return ownX + ownCells * kCellSize; }  // one past the ones cell
  // First cell of a typed answer of `length` digits, right-aligned under the problem.
  int ownAnswerX(int length) const { return ownRightEdge() - kCellSize * length; }
  // The cell where the next digit will stand once `typed` digits are there.
  int ownCursorX(int typed) const { return ownRightEdge() - kCellSize - kCellSize * typed; }
  PixelRect ownAnswerArea() const;
};

inline constexpr LevelOneLayout kLevelOneLayout{};

// Text positions of level one's messages.
namespace level_one_text {
inline constexpr TextPosition instruction{1, 8};       // "FIRST DO THE ONE'S PLACE" ...
inline constexpr TextPosition placePrompt{20, 28};     // "ANSWER?" in the work panel
inline constexpr TextPosition placeFeedback{20, 26};   // "GREAT JOB!" over the prompt
inline constexpr TextPosition guidedStopHint{25, 7};   // "PRESS ESC TO STOP"
inline constexpr TextPosition wholePrompt{22, 17};     // "ANSWER?" under the problem
inline constexpr int wholeStopHintColumn = 7;          // its row belongs to the section
inline constexpr TextPosition tryAgain{22, 16};
inline constexpr TextPosition veryGood{22, 15};
inline constexpr int feedbackRow = 22;                 // blanked after a whole answer
inline constexpr TextPosition letMeHelp{10, 12};
}  // namespace level_one_text

}  // namespace cobalt
