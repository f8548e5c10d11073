#pragma once
// The adding stage of a guided multiplication: the partial products under the bar are added
// column by column from the ones, each asked column sliding into the work panel with its
// carry, the carry climbing over the next column, the sum digit sliding down to the sum row.
// A column with a digit in only one partial product and no carry is brought down unasked.
#include <string>
#include <vector>

#include "coltutor/multiplication/problems.h"

namespace cobalt {

class TutorSession;
struct WalkLayout;

// The partial products as text, one a digit of the second factor from its ones digit on:
// the first factor times that digit, then a blank for each placeholder zero, all padded on
// the left with blanks to the same length. A blank counts as 0 in a sum.
std::vector<std::string> partialProductTexts(const MultiplicationProblem& problem);

struct ColumnStep {
  int column = 1;         // 1 = ones
  int bringDownRow = -1;  // the partial product brought down unasked; -1: the column is asked
  int sum = 0;            // the column's digits and the carry into it
  int carryOut = 0;
};

// What the child is asked, column by column.
std::vector<ColumnStep> planAdding(const std::vector<std::string>& partials);

// Draws the "+" and the bar and works every column; ends with the work panel cleared.
void addPartialProducts(TutorSession& session, const WalkLayout& layout, const MultiplicationProblem& problem);

}  // namespace cobalt
