#pragma once
// The two screens of a level-two problem: the guided one (three cells with a carry row above,
// the divider, the work panel) and the one on the child's own (four cells, dots where each
// number has its point, not lined up).
#include "coltutor/level_two_layout.h"
#include "coltutor/level_two_problems.h"

namespace cobalt {

class TutorSession;

// When the guided screen shows "PRESS ESC TO STOP": the subtraction right after clearing, so
// that it stands during the line-up; the addition once the points are lined up.
enum class StopHintAt { Start, AfterLineUp };

// Clears the screen and draws the problem with `sign`, its decimal dots (decimal mode), the
// bar and the divider; lines the points up and draws the answer's dot; the stop hint. In
// decimal mode the instruction line is cleared after a short wait.
void drawGuidedProblem(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem, char sign,
                       StopHintAt stopHint);

// Draws (colour 3) or lifts (colour 0) the two numbers' dots of the guided problem, so that a
// column can be taken without them; nothing outside decimal mode.
void showGuidedDots(TutorSession& session, const LevelTwoLayout& layout, const LevelTwoProblem& problem, bool visible);

// Draws the problem on the child's own screen (already clear) in `numbersColour`.
void drawOwnProblem(TutorSession& session, const LevelTwoLayout& layout, const LevelTwoProblem& problem, char sign,
                    int numbersColour);

}  // namespace cobalt
