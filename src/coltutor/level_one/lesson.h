#pragma once
// The level-one lesson, shared by addition and subtraction: the guided walk through the ones
// and then the tens place, and the child's own try with "LET ME HELP YOU." after three wrong
// answers. What the two sections do differently is data (LevelOneSection).
#include <optional>
#include <string_view>

#include "coltutor/framework/result_counters.h"
#include "coltutor/level_one/answer_styles.h"
#include "coltutor/level_one/problems.h"

namespace cobalt {

class TutorSession;

struct LevelOneSection {
  char sign = '+';
  int backgroundEntry = 4;  // entry of colourMap
  PlaceEntryStyle placeEntry;
  WholeAnswerStyle wholeAnswer;
  TwoDigitProblem (*newProblem)(const RandomSource& random) = nullptr;
  int (*exactResult)(int first, int second) = nullptr;
  // Where the counters live, from the block's operation.
  std::optional<CounterSlot> (*counterSlot)(std::string_view operation) = nullptr;

  // Pauses, in units (0: none), and what ends each flow.
  int pauseAfterProblem = 0;
  int pauseAfterOnesAnswer = 0;
  bool praiseAtGuidedEnd = false;
  int pauseAtGuidedEnd = 0;
  int ownNumbersColour = 3;
  int pauseAfterVeryGood = 0;
  // Subtraction leaves an empty screen after an own problem, whether right or helped.
  bool clearAfterOwnProblem = false;
};

// Start-up of a level-one section, then its problem sets; never returns.
[[noreturn]] void runLevelOneSection(TutorSession& session, const LevelOneSection& section);

// The two sections (addition.cpp, subtraction.cpp).
[[noreturn]] void runLevelOneAddition(TutorSession& session);
[[noreturn]] void runLevelOneSubtraction(TutorSession& session);

}  // namespace cobalt
