// Level-one subtraction: two-digit differences without borrowing.
#include "coltutor/framework/session.h"
#include "coltutor/level_one/lesson.h"

namespace cobalt {

namespace {

// Must stay equal to the constant of the same name in level_two/counters.h: both levels keep
// counts in slot 2 of this record.
constexpr int kSubtractionResults = 12;
constexpr int kLevelOneSlot = 2;

// Always the subtraction record; cell 3 belongs to level-two subtraction and is kept.
std::optional<CounterSlot> subtractionCounters(std::string_view /*operation*/) {
  // Roles go by cell, first to third. Level two stores its right-first-try count in cell 3 of this
  // slot, so giving that cell another role here would destroy it.
  return CounterSlot{kSubtractionResults, kLevelOneSlot,
                     {CounterRole::RightFirstTry, CounterRole::WrongFirstTry, CounterRole::Kept}};
}

// Column-by-column subtraction works because newSubtractionProblem builds each top digit as a sum
// that includes the bottom one. Pairs {3, 4} for the tens and {5, 2} for the ones give 77 - 42,
// and placeDigit yields 3 and 5, matching exactResult's 35.
const LevelOneSection kLevelOneSubtraction = {
    .sign = '-',
    .backgroundEntry = 1,
    .placeEntry = {.underlineWhileWaiting = true,
                   .underlineColour = 2,
                   .clearCellAfterEveryKey = true,
                   .digitColour = 2,
                   .rightText = "GREAT JOB!    ",
                   .wrongOnesText = "KEEP TRYING!  ",
                   .wrongTensText = "KEEP TRYING!  ",
                   .beepBeforeWrongText = true,
                   .placeDigit = [](int top, int bottom) { return top - bottom; }},
    .wholeAnswer = {.stopHintRow = 25, .answerColour = 1, .timeLimitSeconds = 9},
    .newProblem = newSubtractionProblem,
    .exactResult = [](int first, int second) { return first - second; },
    .counterSlot = subtractionCounters,
    .pauseAfterProblem = 0,  // each flow ends with its own pause and clearing
    .pauseAfterOnesAnswer = 2,
    .praiseAtGuidedEnd = false,
    .pauseAtGuidedEnd = 5,
    .ownNumbersColour = 3,
    .pauseAfterVeryGood = 4,
    .clearAfterOwnProblem = true,
};

}  // namespace

void runLevelOneSubtraction(TutorSession& session) { runLevelOneSection(session, kLevelOneSubtraction); }

}  // namespace cobalt
