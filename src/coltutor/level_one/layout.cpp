#include "coltutor/level_one/layout.h"

#include "host/host.h"

namespace cobalt {

PixelRect TutorLayout::onesColumn() const {
  return {onesX(), problemY, onesX() + kCellSize - 1, problemY + columnHeight - 1};
}

PixelRect TutorLayout::tensColumnWithSign() const {
  return {signX(), problemY, tensX() + kCellSize - 1, problemY + columnHeight - 1};
}

PixelRect TutorLayout::workAnswerCell() const {
  return {workX, workAnswerY(), workX + kCellSize - 1, workAnswerY() + kCellSize - 1};
}

PixelRect TutorLayout::ownAnswerArea() const {
  return {ownX - kCellSize, ownAnswerY(), ownRightEdge(), ownAnswerY() + kCellSize};
}

void printAt(Host& host, TextPosition at, std::string_view text, bool stay) {
  host.locate(at.row, at.column);
  host.print(text, !stay);
}

}  // namespace cobalt
