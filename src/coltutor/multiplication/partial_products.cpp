/*
 * Works out how the partial products are added and then plays it on the screen.
 * partialProductTexts lays the numbers out as strings of equal length, planAdding turns those into
 * one step a column, and addPartialProducts carries the steps out from the ones leftwards. The
 * strings serve only the plan: the digits that move are copied from the screen, so the partial
 * products must already stand in their rows.
 */
#include "coltutor/multiplication/partial_products.h"

#include <algorithm>

#include "coltutor/multiplication/cells.h"
#include "coltutor/multiplication/layout.h"
#include "coltutor/multiplication/place_entry.h"
#include "coltutor/framework/session.h"
#include "host/host.h"

namespace cobalt {

namespace {

int digitValue(char ch) { return ch == ' ' ? 0 : ch - '0'; }

// The sum digit of an asked column goes down; its carry climbs over the next column, and
// after the leftmost column on down to the sum row as the sum's first digit.
void writeColumnSum(TutorSession& session, const WalkLayout& layout, const ColumnStep& step, bool leftmost) {
  Host& host = session.host;
  const int x = layout.columnX(step.column);
  // Place entry leaves the tens in the cell left of the ones, and that cell is the carry. With at
  // most three partial products a column comes to 27 plus a carry of 2, so 29 at most, and the
  // carry is one digit.
  if (step.carryOut != 0) {
    CellAt carry = copyCellAcross(host, {layout.panelSignX(), layout.sumRowY}, layout.panelClimbX());
    carry = moveCellUpDown(host, carry, layout.productRowY);
    carry = moveCellAcross(host, carry, x - kCellSize);
    if (leftmost) moveCellUpDown(host, carry, layout.sumRowY);
  }
  copyCellAcross(host, {layout.workX, layout.sumRowY}, x);
}

void askColumn(TutorSession& session, const WalkLayout& layout, const ColumnStep& step, bool leftmost) {
  Host& host = session.host;
  const int x = layout.columnX(step.column);
  // The carry cell and every partial product's digit of the column travel together.
  slideCopy(host, {x, layout.productRowY, x + kCellSize - 1, layout.lastPartialY() + kCellSize - 1}, kCellSlideStep,
            layout.workX);
  session.glyphs.drawBigText("+", layout.panelSignX(), layout.lastPartialY());
  host.fillBox(layout.panelSignX(), layout.sumBarY, layout.workX + kCellSize - 1,
               layout.sumBarY + layout.sumBarHeight - 1, 3);
  multiplicationPlaceEntry(session, {layout.workX, layout.sumRowY}, step.sum);
  writeColumnSum(session, layout, step, leftmost);
}

}  // namespace

// For 123 x 45 the ones digit gives "615" and the 4 gives "492 ", padded to " 615" and "492 ". A 0
// in the second factor gives a single "0" before its blanks.
std::vector<std::string> partialProductTexts(const MultiplicationProblem& problem) {
  const std::string bottom = problem.bottomNumber();
  std::vector<std::string> partials;
  for (int r = 0; r < static_cast<int>(bottom.size()); ++r) {
    const int digit = bottom[bottom.size() - 1 - static_cast<size_t>(r)] - '0';
    partials.push_back(std::to_string(std::int32_t{problem.topValue} * digit) +
                       std::string(static_cast<size_t>(r), ' '));
  }
  size_t longest = 0;
  for (const std::string& partial : partials) longest = std::max(longest, partial.size());
  for (std::string& partial : partials) partial.insert(0, longest - partial.size(), ' ');
  return partials;
}

// For " 615" and "492 " the 5 is brought down, 1 + 2 = 3 is asked, then 6 + 9 = 15 with carry 1,
// and last 4 + 1 = 5: 5535. All strings must be as long as the first, whose length sets the number
// of columns.
std::vector<ColumnStep> planAdding(const std::vector<std::string>& partials) {
  std::vector<ColumnStep> steps;
  if (partials.empty()) return steps;
  const int columns = static_cast<int>(partials.front().size());
  int carry = 0;
  for (int column = 1; column <= columns; ++column) {
    ColumnStep step;
    step.column = column;
    step.sum = carry;
    int digits = 0;
    int onlyRow = -1;
    for (int row = 0; row < static_cast<int>(partials.size()); ++row) {
      const char ch = partials[static_cast<size_t>(row)][static_cast<size_t>(columns - column)];
      step.sum += digitValue(ch);
      if (ch != ' ') {
        ++digits;
        onlyRow = row;
      }
    }
    // A column brought down holds one digit and no carry, so its sum is at most 9 and no carry is
    // lost by not asking. The 4 in the example above is a lone digit too, but the carry into it
    // makes it a question.
    if (carry == 0 && digits <= 1) step.bringDownRow = onlyRow;
    step.carryOut = step.sum / 10;
    carry = step.carryOut;
    steps.push_back(step);
  }
  return steps;
}

void addPartialProducts(TutorSession& session, const WalkLayout& layout, const MultiplicationProblem& problem) {
  Host& host = session.host;
  session.glyphs.drawBigText("+", layout.plusX, layout.lastPartialY());
  host.fillBox(layout.sumBarX1, layout.sumBarY, layout.rightEdge(), layout.sumBarY + layout.sumBarHeight - 1, 3);

  const std::vector<ColumnStep> steps = planAdding(partialProductTexts(problem));
  for (const ColumnStep& step : steps) {
    const bool leftmost = step.column == static_cast<int>(steps.size());
    // bringDownRow counts from the ones digit's partial product, so layout.partialY has to be in
    // that same order.
    if (step.bringDownRow >= 0)
      copyCellUpDown(host, {layout.columnX(step.column), layout.partialY[step.bringDownRow]}, layout.sumRowY);
    else
      askColumn(session, layout, step, leftmost);
    session.glyphs.clearPanels();
  }
}

}  // namespace cobalt
