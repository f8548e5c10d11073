/*
 * Works one multiplication with the child: each digit of the second factor, from its ones on,
 * multiplies the digits of the first, also from the ones. A step slides both digits into the work
 * panel, asks for their product, asks for the sum too if a carry came in, and sends the result's
 * digits to their places. The steps of a row share the list of carries, so they must run from
 * right to left. Partial products are added only when there are several, and the decimal point is
 * moved last, when the whole result stands.
 */
#include "coltutor/multiplication/walk.h"

#include <array>
#include <string>

#include "coltutor/decimals/point_move.h"
#include "coltutor/multiplication/cells.h"
#include "coltutor/multiplication/place_entry.h"
#include "coltutor/multiplication/partial_products.h"
#include "coltutor/framework/session.h"
#include "coltutor/framework/spoken.h"
#include "host/host.h"
#include "block/settings_block.h"
#include "shared/pacing.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr int kPauseAtEnd = 5;
constexpr int kLongestFactor = 3;

class Walk {
 public:
  Walk(TutorSession& session, const MultiplicationValues& values, const MultiplicationProblem& problem,
       bool decimalMode)
      : session_(session),
        host_(session.host),
        problem_(problem),
        decimalMode_(decimalMode),
        layout_(walkLayoutFor(values, problem.bottomLength())),
        top_(problem.topNumber()),
        bottom_(problem.bottomNumber()) {}

  void run() {
    drawProblem();
    const int topLength = static_cast<int>(top_.size());
    const int bottomLength = static_cast<int>(bottom_.size());
    for (int j = bottomLength; j >= 1; --j) {
      for (int i = topLength; i >= 1; --i) {
        digitStep(i, j);
        session_.glyphs.clearPanels();
      }
      // Blanks the carry row before the next digit of the second factor starts, since the carries
      // are only copied down when used and would otherwise stand among the new row's carries.
      session_.glyphs.drawBigText(std::string(static_cast<size_t>(layout_.carryRowCells()), ' '), layout_.problemX,
                                  layout_.carryRowY);
    }
    // With a one-digit second factor the single product row is already the result, and there is
    // nothing to add.
    if (bottomLength > 1) addPartialProducts(session_, layout_, problem_);
    if (decimalMode_) {
      moveDecimalPoint(session_,
                       {layout_.rightEdge(), layout_.topDotY(), layout_.bottomDotY(), layout_.resultDotY(),
                        layout_.resultRowY(), problem_.topPlaces, problem_.bottomPlaces, problem_.productDigits()});
    }
    praiseTune(host_, session_.block);
    pause(host_, kPauseAtEnd);
    session_.glyphs.clearPanels();
  }

 private:
  void drawProblem() {
    BigGlyphs& glyphs = session_.glyphs;
    host_.cls();
    printAt(host_, multiplication_text::stopHint, "PRESS ESC TO STOP", true);
    // A shorter factor starts further right, so that its ones digit keeps the ones cell: with
    // problemX 60 and 20-pixel cells, 27 starts at 80 and 325 at 60.
    glyphs.drawBigText(top_, layout_.digitX(1, static_cast<int>(top_.size())), layout_.topY);
    glyphs.drawBigText("X" + rightAligned(bottom_, kLongestFactor), layout_.problemX - kCellSize,
                       layout_.bottomY);
    dots(true);
    host_.fillBox(layout_.problemX, layout_.barY, layout_.rightEdge(), layout_.barY + WalkLayout::barHeight - 1,
                  glyphs.drawColour);
    host_.line(WalkLayout::dividerX, layout_.dividerTop, WalkLayout::dividerX, layout_.dividerBottom, 3);
    sayProblem(host_, tutor_spoken::withPoint(top_, problem_.topPlaces), 'X',
               tutor_spoken::withPoint(bottom_, problem_.bottomPlaces));
  }

  void dots(bool visible) {
    drawFactorDots(session_, layout_.rightEdge(), layout_.topDotY(), layout_.bottomDotY(), problem_, decimalMode_,
                   visible);
  }

  // The placeholder zeros of the partial product of the second factor's digit j.
  void drawPlaceholders(int j) {
    // The second factor's digits are numbered from the left, so with three digits the hundreds
    // digit, j = 1, gives 3 - 1 = 2 zeros, in columns 1 and 2.
    const int zeros = static_cast<int>(bottom_.size()) - j;
    for (int column = 1; column <= zeros; ++column)
      session_.glyphs.drawBigText("0", layout_.columnX(column), layout_.productTargetY(j));
  }

  void digitStep(int i, int j) {
    const int topLength = static_cast<int>(top_.size());
    const int bottomLength = static_cast<int>(bottom_.size());
    const int topDigit = top_[static_cast<size_t>(i - 1)] - '0';
    const int bottomDigit = bottom_[static_cast<size_t>(j - 1)] - '0';
    const int xA = layout_.digitX(i, topLength);
    const int xB = layout_.digitX(j, bottomLength);
    // Each place left of the ones in either factor moves the result one column left. For 325 x 14,
    // the 2 (i = 2) times the 1 (j = 1) gives (3 - 2) + (2 - 1) + 1 = 3, the hundreds column.
    const int column = (topLength - i) + (bottomLength - j) + 1;
    const int xP = layout_.columnX(column);
    const int yP = layout_.productTargetY(j);
    if (i == topLength) drawPlaceholders(j);

    // The dots stay behind: the copies carry the digits only.
    if (decimalMode_) dots(false);
    SlideTogether digits(host_, {{xA, layout_.topY, xA + kCellSize - 1, layout_.topY + kCellSize - 1},
                                 {xB, layout_.bottomY, xB + kCellSize - 1, layout_.bottomY + kCellSize - 1}});
    if (decimalMode_) dots(true);
    digits.run(kCellSlideStep, layout_.workX);

    session_.glyphs.drawBigText("X", layout_.panelSignX(), layout_.bottomY);
    host_.fillBox(layout_.workX, layout_.barY, layout_.workX + kCellSize - 1, layout_.barY + WalkLayout::barHeight - 1,
                  3);
    const int product = topDigit * bottomDigit;
    multiplicationPlaceEntry(session_, {layout_.workX, layout_.panelProductY}, product);
    // Digit i + 1 was worked just before in this row, so its carry is fresh and the list needs no
    // clearing between rows. At the ones digit this reads the entry past it, which is never
    // written and stays 0.
    const int carryIn = carryOut_[static_cast<size_t>(i + 1)];
    carryOut_[static_cast<size_t>(i)] = (product + carryIn) / 10;
    const Target target{i == 1, xA, xP, yP};
    // The child gives the bare product first and the sum only if there is a carry. In 78 x 6, 48
    // writes 8 and carries 4; then 42 is asked, and after it 46. The largest sum is 9 x 9 + 8 =
    // 89, so one cell for the tens is enough.
    if (carryIn == 0)
      writeResult(product, layout_.panelProductY, target);
    else
      addCarry(product + carryIn, target);
  }

  struct Target {
    bool leftmost = false;  // the first factor's leftmost digit: its tens stay in the row
    int xA = 0;             // the first factor's digit
    int xP = 0;             // the partial product's cell of this step
    int yP = 0;
  };

  // The two-digit result standing in the panel at row y: tens to the carry row over the next
  // digit (or, at the leftmost digit, into the row), ones into the row.
  void writeResult(int result, int y, const Target& target) {
    if (result > 9) {
      if (target.leftmost) {
        intoRow({layout_.panelSignX(), y}, target.xP - kCellSize, target.yP);
      } else {
        // The row tells whether a product or a sum is being written, and each has its own column
        // for the climb: with workX 230 and 20-pixel cells, 190 for a product and 170 for a sum.
        const int climbX = y == layout_.panelProductY ? layout_.panelClimbX() : layout_.panelSumClimbX();
        CellAt carry = copyCellAcross(host_, {layout_.panelSignX(), y}, climbX);
        carry = moveCellUpDown(host_, carry, layout_.carryRowY);
        // The next digit to be multiplied stands one cell left of this one. Only the first leg is
        // a copy, so the tens digit stays in the panel while a single carry travels.
        moveCellAcross(host_, carry, target.xA - kCellSize);
      }
    }
    intoRow({layout_.workX, y}, target.xP, target.yP);
  }

  void intoRow(CellAt from, int x, int y) {
    const CellAt cell = copyCellAcross(host_, from, x);
    // With a one-digit second factor the panel's product is level with the product row, so a
    // product without a carry is in place after the leg across.
    if (cell.y != y) moveCellUpDown(host_, cell, y);
  }

  // The carry over this digit comes down into the panel and is added to the product.
  void addCarry(int sum, const Target& target) {
    // Copied rather than moved, so the carry also stays above its digit until the row is finished.
    // It ends in the panel's ones column, under the product's last digit.
    CellAt carry = copyCellAcross(host_, {target.xA, layout_.carryRowY}, layout_.panelClimbX());
    carry = moveCellUpDown(host_, carry, layout_.panelAddendY);
    moveCellAcross(host_, carry, layout_.workX);
    session_.glyphs.drawBigText("+", layout_.panelSignX(), layout_.panelAddendY);
    host_.fillBox(layout_.panelSignX(), layout_.panelAddBarY, layout_.workX + kCellSize - 1,
                  layout_.panelAddBarY + WalkLayout::barHeight - 1, 3);
    multiplicationPlaceEntry(session_, {layout_.workX, layout_.panelSumY}, sum);
    writeResult(sum, layout_.panelSumY, target);
  }

  TutorSession& session_;
  Host& host_;
  // Kept by reference, so the caller's problem must outlive the walk, which lasts only for the one
  // run() call.
  const MultiplicationProblem& problem_;
  const bool decimalMode_;
  const WalkLayout layout_;
  const std::string top_;
  const std::string bottom_;
  // carryOut_[i]: the carry digit i of the first factor made in the current row; the one
  // past the ones digit stays 0.
  std::array<int, kLongestFactor + 2> carryOut_{};
};

}  // namespace

void drawFactorDots(TutorSession& session, int rightEdge, int topDotY, int bottomDotY,
                    const MultiplicationProblem& problem, bool decimalMode, bool visible) {
  // The box is painted even when no dot is wanted, in colour 0, which is how a dot is lifted. With
  // a right edge of 119 and 20-pixel cells, 3.25 has 2 places and its dot starts at 119 - 40 = 79,
  // the last pixel of the 3's cell.
  auto dot = [&](int places, int y) {
    const int x = rightEdge - kCellSize * places;
    const int colour = visible && decimalMode && places > 0 ? 3 : 0;
    session.host.fillBox(x, y, x + 1, y + 1, colour);
  };
  dot(problem.topPlaces, topDotY);
  dot(problem.bottomPlaces, bottomDotY);
}

void guidedMultiplicationWalk(TutorSession& session, const MultiplicationValues& values,
                              const MultiplicationProblem& problem, bool decimalMode) {
  Walk(session, values, problem, decimalMode).run();
}

}  // namespace cobalt
