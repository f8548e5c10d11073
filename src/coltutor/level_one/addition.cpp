// Level-one addition: two-digit sums without carrying.
#include "coltutor/framework/session.h"
#include "coltutor/level_one/lesson.h"
#include "shared/records/goal_file.h"

namespace cobalt {

namespace {

constexpr int kResultsRecordBase = 10;  // results record = 10 + the operation's goal record
constexpr int kLevelOneSlot = 2;

// "+" 11, "-" 12, "X" 13, "/" or the division sign 14; other operations keep no counters.
std::optional<CounterSlot> additionCounters(std::string_view operation) {
  // This section also runs for operations other than "+", because chooseSection falls back to it.
  // The record therefore follows the block's operation and not the section's sign.
  const int goalRecord = goalRecordFor(operation);
  if (goalRecord == 0) return std::nullopt;
  // For "+" the goal record is 1, which gives record 11, slot 2. The middle cell is Kept, so it is
  // written back with the value it was loaded with.
  return CounterSlot{kResultsRecordBase + goalRecord, kLevelOneSlot,
                     {CounterRole::RightFirstTry, CounterRole::Kept, CounterRole::WrongFirstTry}};
}

// The settings that make the shared level-one lesson an addition lesson. placeDigit adds one place
// with no carry, so it relies on problems whose digits sum to at most 9 in each place: 23 + 45
// needs 8, then 6. The lesson keeps a reference to this object, so it has to outlive the run.
const LevelOneSection kLevelOneAddition = {
    .sign = '+',
    .backgroundEntry = 4,
    .placeEntry = {.underlineWhileWaiting = false,
                   .digitColour = 1,
                   .rightText = "GREAT JOB!     ",
                   .wrongOnesText = "KEEP TRYING!   ",
                   .wrongTensText = "KEEP TRYING!  ",
                   .beepBeforeWrongText = false,
                   .placeDigit = [](int top, int bottom) { return top + bottom; }},
    .wholeAnswer = {.stopHintRow = 24, .answerColour = 2, .timeLimitSeconds = 4},
    .newProblem = newAdditionProblem,
    .exactResult = [](int first, int second) { return first + second; },
    .counterSlot = additionCounters,
    .pauseAfterProblem = 4,
    .pauseAfterOnesAnswer = 3,
    .praiseAtGuidedEnd = true,
    .pauseAtGuidedEnd = 3,
    .ownNumbersColour = 1,
    .pauseAfterVeryGood = 0,  // the pause after every problem follows
    .clearAfterOwnProblem = false,
};

}  // namespace

void runLevelOneAddition(TutorSession& session) { runLevelOneSection(session, kLevelOneAddition); }

}  // namespace cobalt
