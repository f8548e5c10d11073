/*
 * Turns a cell's position into the pixel rectangle the slide routines take, and hands back the
 * position it was sent to, so that the legs of a road can be chained.
 */
#include "coltutor/multiplication/cells.h"

#include "shared/screen/big_glyphs.h"

namespace cobalt {

namespace {

// Both corners are inclusive: a 20-pixel cell at x 230 ends at 249.
PixelRect cellRect(CellAt cell) { return {cell.x, cell.y, cell.x + kCellSize - 1, cell.y + kCellSize - 1}; }

}  // namespace

CellAt copyCellAcross(Host& host, CellAt cell, int toX) {
  slideCopy(host, cellRect(cell), kCellSlideStep, toX);
  return {toX, cell.y};
}

CellAt moveCellAcross(Host& host, CellAt cell, int toX) {
  slideMove(host, cellRect(cell), kCellSlideStep, toX);
  return {toX, cell.y};
}

CellAt copyCellUpDown(Host& host, CellAt cell, int toY) {
  slideCopyVertical(host, cellRect(cell), kCellSlideStep, toY);
  return {cell.x, toY};
}

CellAt moveCellUpDown(Host& host, CellAt cell, int toY) {
  slideMoveVertical(host, cellRect(cell), kCellSlideStep, toY);
  return {cell.x, toY};
}

}  // namespace cobalt
