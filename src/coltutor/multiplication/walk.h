#pragma once
// The guided walk through one multiplication problem, done as on paper: for each digit of
// the second factor from its ones digit, and each digit of the first factor from its ones
// digit, the two digits slide into the work panel together, the child types their product,
// a carry from the digit before is added in a second small sum, the tens climb to the carry
// row and the ones slide into the partial product. Then the partial products are added and,
// with decimals, the product's point is placed; praise ends it.
#include "coltutor/multiplication/layout.h"
#include "coltutor/multiplication/problems.h"

namespace cobalt {

class TutorSession;

void guidedMultiplicationWalk(TutorSession& session, const MultiplicationValues& values,
                              const MultiplicationProblem& problem, bool decimalMode);

// The first and second factor's decimal points: shown in colour 3 where a factor has places
// in decimal mode, otherwise drawn in colour 0 (or all in colour 0 when `visible` is false).
void drawFactorDots(TutorSession& session, int rightEdge, int topDotY, int bottomDotY,
                    const MultiplicationProblem& problem, bool decimalMode, bool visible = true);

}  // namespace cobalt
