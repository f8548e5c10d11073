#include "coltutor/multiplication/layout.h"

namespace cobalt {

namespace {

// Rows below the top of the first factor.
constexpr int kRowPitch = 24;  // factors and partial products, one and two digits
constexpr int kCarryRowAbove = 24;
constexpr int kBarOffset = 48;
constexpr int kProductRowOffset = 56;
constexpr int kFirstPartialOffset = 80;
constexpr int kSumBarOffset = 128;
constexpr int kSumRowOffset = 136;
constexpr int kDividerAbove = 4;
constexpr int kDividerBelow = 156;
// Three partial products: the rows touch (a glyph keeps to rows 1-18 of its cell), the
// adding-stage carries sit just under the bar, and the sum ends above row 25.
constexpr int kPackedCarryRowOffset = 54;
constexpr int kPackedPitch = kCellSize;
constexpr int kPackedSumBarGap = 0;
constexpr int kPackedSumBarHeight = 2;
constexpr int kPackedSumGap = 1;
// The work panel under its copied digits: product, addend with its "+", bar, sum.
constexpr int kPanelAddendBelowProduct = 24;
constexpr int kPanelBarBelowProduct = 48;
constexpr int kPanelSumBelowProduct = 56;
constexpr int kLongestFirstFactor = 3;
// The panel's sum of a product and a carry stands on the sum row, which is empty while the
// partial products are made, so its digits can travel along it to any column.
constexpr int kPanelAddendAboveSum = 32;
constexpr int kPanelBarAboveSum = 8;

}  // namespace

WalkLayout walkLayoutFor(const MultiplicationValues& values, int bottomLength) {
  WalkLayout layout;
  layout.bottomLength = bottomLength;
  layout.problemX = bottomLength >= 3 ? values.problemX + kCellSize : values.problemX;
  layout.problemY = values.problemY;
  layout.workX = values.workX;
  const int y = values.problemY;
  layout.carryRowY = y - kCarryRowAbove;
  layout.topY = y;
  layout.bottomY = y + kRowPitch;
  layout.barY = y + kBarOffset;
  layout.dividerTop = y - kDividerAbove;
  layout.dividerBottom = y + kDividerBelow;

  if (bottomLength >= 3) {
    layout.productRowY = y + kPackedCarryRowOffset;
    for (int r = 0; r < 3; ++r) layout.partialY[r] = layout.productRowY + kPackedPitch * (r + 1);
    layout.sumBarY = layout.partialY[2] + kCellSize + kPackedSumBarGap;
    layout.sumBarHeight = kPackedSumBarHeight;
    layout.sumRowY = layout.sumBarY + kPackedSumBarHeight + kPackedSumGap;
    layout.panelProductY = layout.productRowY;
    layout.panelSumY = layout.sumRowY;
    layout.panelAddendY = layout.sumRowY - kPanelAddendAboveSum;
    layout.panelAddBarY = layout.sumRowY - kPanelBarAboveSum;
  } else {
    layout.productRowY = y + kProductRowOffset;
    layout.partialY[0] = y + kFirstPartialOffset;
    layout.partialY[1] = y + kFirstPartialOffset + kRowPitch;
    layout.sumBarY = y + kSumBarOffset;
    layout.sumRowY = y + kSumRowOffset;
    layout.panelProductY = layout.productRowY;
    layout.panelAddendY = layout.productRowY + kPanelAddendBelowProduct;
    layout.panelAddBarY = layout.productRowY + kPanelBarBelowProduct;
    layout.panelSumY = layout.productRowY + kPanelSumBelowProduct;
  }
  // The "+" left of the last partial product, the bar under all columns the sum can have.
  // A partial product has at most one digit more than the first factor, then its zeros.
  const int columns = kLongestFirstFactor + bottomLength;
  layout.plusX = layout.columnX(columns + 1);
  layout.sumBarX1 = layout.columnX(columns);
  return layout;
}

OwnLayout ownLayoutFor(const MultiplicationValues& values) { return {values.ownX, values.ownY}; }

}  // namespace cobalt
