#pragma once
// The guided level-two subtraction: the problem in big glyphs (points lined up in decimal
// mode), then each of the minuend's three places: its two digits slide to the work panel,
// a borrow is explained and shown when the bottom digit is larger, and the child types the
// difference (one key); places the subtrahend does not reach are brought straight down.
namespace cobalt {

class TutorSession;
struct LevelTwoLayout;
struct LevelTwoProblem;

void guidedLevelTwoSubtraction(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem);

}  // namespace cobalt
