/*
 * Tells the child what the test will ask before it starts. The goals are read from the goal file
 * into FactTestGoals, which the caller keeps in the run's state; the announcement then picks its
 * wording from that state, by untimed practice and by whether a goal is set. The screen is drawn
 * first, the same message is spoken, and the wait for a key holds the test back until the child is
 * ready.
 */
#include "facttest/announcement.h"

#include "facttest/fact_test_layout.h"
#include "facttest/prompts.h"
#include "facttest/spoken.h"
#include "host/host.h"
#include "host/text/number_text.h"
#include "shared/records/goal_file.h"
#include "shared/text.h"

namespace cobalt {

namespace layout = facttest_layout;

namespace {

// The goal record an operation reads: operations the menu never sends read the addition goals,
// as they run the addition facts.
int goalRecordOf(std::string_view operation) {
  // Zero means the operation has no goal record of its own.
  const int record = goalRecordFor(operation);
  return record != 0 ? record : goalRecordFor("+");
}

}  // namespace

// The limits belong to the operation's record, but the reward message is read without naming an
// operation, so one message serves them all. When set comes back false, maxMissed and goalTime are
// no goals to show or judge by.
FactTestGoals readGoals(FileTable& files, std::string_view operation) {
  GoalFile goalFile(files);
  const Goal goal = goalFile.readGoal(goalRecordOf(operation));
  FactTestGoals goals;
  goals.maxMissed = goal.maxMissed;
  goals.goalTime = goal.goalTime;
  goals.set = goal.set;
  goals.rewardMessage = withoutTrailingBlanks(goalFile.readRewardMessage());
  return goals;
}

void showAnnouncement(Host& host, std::string_view childName, const FactTestState& state) {
  const std::string factCount = std::to_string(factCountFor(state.operation));
  host.cls();
  // The fixed words take 23 columns, so a name cut to 17 fills the 40 columns exactly; longer
  // wording here needs a shorter kNameShown.
  printCentred(host, layout::kNameRow, shownName(childName) + ", YOU WILL BE GIVEN ALL");
  printCentred(host, layout::kFactsRow, factCount + " " + std::string(operationName(state.operation)) + " FACTS");
  if (state.untimed) printCentred(host, layout::kUntimedRow, "UNTIMED PRACTICE");
  // Untimed practice is tested before the plain goal, so a stored goal time is not announced to a
  // child who has no clock; only the limit on misses is.
  if (state.untimed && state.goals.set) {
    printCentred(host, layout::kGoalRow, "YOUR GOAL IS TO DO THEM ALL");
    printCentred(host, layout::kTimeGoalRow, "TAKING ALL THE TIME YOU NEED,");
    printCentred(host, layout::kMissGoalRow, "WITHOUT MISSING MORE THAN" + numberText(state.goals.maxMissed) + ".");
  } else if (state.untimed) {
    printCentred(host, layout::kGoalRow, "TAKE ALL THE TIME YOU NEED");
    printCentred(host, layout::kTimeGoalRow, "AND DO THEM AS WELL AS YOU CAN");
  } else if (state.goals.set) {
    printCentred(host, layout::kGoalRow, "YOUR GOAL IS TO DO THEM ALL");
    printCentred(host, layout::kTimeGoalRow, "WITHIN A TIME OF " + state.goals.goalTime);
    printCentred(host, layout::kMissGoalRow, "WITHOUT MISSING MORE THAN" + numberText(state.goals.maxMissed) + ".");
  } else {
    // The test still runs on the record as it stands; the teacher sets goals in GOALEDIT.
    printCentred(host, layout::kGoalRow, "NO GOAL IS SET FOR THIS OPERATION");
    printCentred(host, layout::kTimeGoalRow, "DO THEM AS WELL AS YOU CAN");
    printCentred(host, layout::kMissGoalRow, "(GOALEDIT SETS THE GOALS)");
  }
  printCentred(host, layout::kAnnouncementKeyRow, "TOUCH ANY KEY TO CONTINUE");
  // Spoken once every row is up, so the child can follow the words on the screen.
  for (const std::string& sentence : facttest_spoken::announcement(childName, state)) host.speak(sentence, Speech::Screen);
  waitForKey(host);
}

}  // namespace cobalt
