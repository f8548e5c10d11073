#pragma once
// Before a guided decimal problem is worked, the number with fewer decimal places slides left
// one cell per missing place and gains zeros behind it, so that both points stand one above
// the other and both numbers have the same places.
namespace cobalt {

class TutorSession;
struct LevelTwoLayout;
struct LevelTwoProblem;

// Sets answerDecimals to the common count in every case; with equal places nothing is
// shown or moved. The instruction stays on row 1 until the lesson clears it.
void lineUpDecimals(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem);

}  // namespace cobalt
