#include "facttest/announcement.h"

#include "facttest/fact_test_layout.h"
#include "facttest/prompts.h"
#include "host/host.h"
#include "host/number_text.h"
#include "shared/goal_file.h"

namespace cobalt {

namespace layout = facttest_layout;

namespace {

// The goal record an operation reads: operations the menu never sends read the addition goals,
// as they run the addition facts.
int goalRecordOf(std::string_view operation) {
  const int record = goalRecordFor(operation);
  return record != 0 ? record : goalRecordFor("+");
}

}  // namespace

std::string withoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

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
  centredPrint(host, shownName(childName) + ", YOU WILL BE GIVEN ALL", layout::kNameRow);
  centredPrint(host, factCount + " " + std::string(operationName(state.operation)) + " FACTS",
               layout::kFactsRow);
  if (state.goals.set) {
    centredPrint(host, "YOUR GOAL IS TO DO THEM ALL", layout::kGoalRow);
    centredPrint(host, "WITHIN A TIME OF " + state.goals.goalTime, layout::kTimeGoalRow);
    centredPrint(host, "WITHOUT MISSING MORE THAN" + numberText(state.goals.maxMissed) + ".",
                 layout::kMissGoalRow);
  } else {
    // The test still runs on the record as it stands; the teacher sets goals in GOALEDIT.
    centredPrint(host, "NO GOAL IS SET FOR THIS OPERATION", layout::kGoalRow);
    centredPrint(host, "DO THEM AS WELL AS YOU CAN", layout::kTimeGoalRow);
    centredPrint(host, "(GOALEDIT SETS THE GOALS)", layout::kMissGoalRow);
  }
  centredPrint(host, "TOUCH ANY KEY TO CONTINUE", layout::kAnnouncementKeyRow);
  waitForKey(host);
}

}  // namespace cobalt
