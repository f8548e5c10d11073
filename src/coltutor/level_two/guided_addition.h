#pragma once
// The guided level-two addition: the problem in big glyphs, the decimal points lined up, then
// place by place the column (with any carried one) slides to the work panel, the child types
// its sum, a carried one climbs above the next column and the units digit slides back under
// the problem. Digits with no partner and no carry are brought straight down.
namespace cobalt {

class TutorSession;
struct LevelTwoLayout;
struct LevelTwoProblem;

// Ends with the whole problem and its answer on the screen; the problem's digits and places
// are those after the line-up.
void guidedLevelTwoAddition(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem);

}  // namespace cobalt
