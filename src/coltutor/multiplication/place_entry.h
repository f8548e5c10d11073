#pragma once
// The walk's place entry: the child types a number of up to three digits, first digit
// first, its last digit in the answer cell; tried until right, without limit. One digit left
// alone for more than five seconds is judged as it stands.
#include "coltutor/multiplication/cells.h"

namespace cobalt {

class TutorSession;

// Returns when the right number was typed; its digits stay drawn left of and in the cell.
void multiplicationPlaceEntry(TutorSession& session, CellAt answerCell, int target);

}  // namespace cobalt
