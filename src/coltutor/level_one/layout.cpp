/*
 * Works out the rectangles of the sliding columns and the answer cells from the layout's base
 * positions.
 */
#include "coltutor/level_one/layout.h"

namespace cobalt {

// Edges are inclusive: with problemY 60 and a column height of 56, the last row is 115.
PixelRect LevelOneLayout::onesColumn() const {
  return {onesX(), problemY, onesX() + kCellSize - 1, problemY + columnHeight - 1};
}

PixelRect LevelOneLayout::tensColumnWithSign() const {
  return {signX(), problemY, tensX() + kCellSize - 1, problemY + columnHeight - 1};
}

PixelRect LevelOneLayout::workAnswerCell() const {
  return {workX, workAnswerY(), workX + kCellSize - 1, workAnswerY() + kCellSize - 1};
}

// Reaches one cell further left than the three answer cells.
PixelRect LevelOneLayout::ownAnswerArea() const {
  return {ownX - kCellSize, ownAnswerY(), ownRightEdge(), ownAnswerY() + kCellSize};
}

}  // namespace cobalt
