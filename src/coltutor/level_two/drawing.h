#pragma once
// The two screens of a level-two problem: the guided one (three cells with a carry row above,
// the divider, the work panel) and the one on the child's own (four cells, dots where each
// number has its point, not lined up).
#include "coltutor/level_two/layout.h"
#include "coltutor/level_two/problems.h"

namespace cobalt {

class TutorSession;

// The two guided walks draw the same screen in different orders, which the child sees while
// the points are lined up: the addition draws the bar and the divider with the numbers and
// "PRESS ESC TO STOP" last; the subtraction shows the stop hint at once and draws the bar and
// the divider once the points are lined up.
enum class GuidedDrawingOrder { Addition, Subtraction };

// Clears the screen and draws the problem with `sign`, its decimal dots (decimal mode), the
// bar and the divider; lines the points up and draws the answer's dot; the stop hint. In
// decimal mode the instruction line is cleared after a short wait.
void drawGuidedProblem(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem, char sign,
                       GuidedDrawingOrder order);

// Draws (colour 3) or lifts (colour 0) the two numbers' dots of the guided problem, so that a
// column can be taken without them; nothing outside decimal mode.
void showGuidedDots(TutorSession& session, const LevelTwoLayout& layout, const LevelTwoProblem& problem, bool visible);

// Draws the problem on the child's own screen (already clear) in `numbersColour`.
void drawOwnProblem(TutorSession& session, const LevelTwoLayout& layout, const LevelTwoProblem& problem, char sign,
                    int numbersColour);

}  // namespace cobalt
