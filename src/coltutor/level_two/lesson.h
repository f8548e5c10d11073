#pragma once
// The level-two lesson, shared by addition and subtraction: start-up, the problem of each
// step (guided, or on the child's own with "LET ME HELP YOU." after three misses) and the
// counters. What the two sections do differently is data (LevelTwoSection).
#include "coltutor/level_two/layout.h"
#include "coltutor/level_two/problems.h"

namespace cobalt {

class TutorSession;

struct LevelTwoSection {
  char sign = '+';
  bool subtraction = false;
  LevelTwoProblem (*newProblem)(TutorSession& session) = nullptr;
  void (*guided)(TutorSession& session, const LevelTwoLayout& layout, LevelTwoProblem& problem) = nullptr;
  // On the child's own.
  int numbersColour = 2;
  TextPosition veryGood{22, 13};
  int pauseAfterVeryGood = 3;
  int delayBeforeHelp = 0;  // counted steps after the comfort tune
  int pauseAfterHelpText = 1;
};

// The value the child's answer must have: in decimal mode each number over its places.
double expectedAnswer(const LevelTwoProblem& problem, bool subtraction, bool decimalMode);

// Start-up, then the problem sets; never returns.
[[noreturn]] void runLevelTwoSection(TutorSession& session, const LevelTwoSection& section);

// The two sections (addition.cpp, subtraction.cpp).
[[noreturn]] void runLevelTwoAddition(TutorSession& session);
[[noreturn]] void runLevelTwoSubtraction(TutorSession& session);

}  // namespace cobalt
