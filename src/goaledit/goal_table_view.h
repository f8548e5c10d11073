#pragma once
// The goal table as GOALEDIT shows it: the four goal lines and the reward message.
#include <array>
#include <string>

#include "shared/records/goal_file.h"

namespace cobalt {
class Host;
}

namespace cobalt::goaledit {

// Lines 1 to 4 of the table, in goal-record order.
inline const std::array<std::string, kGoalRecords> kOperationSigns = {"+", "-", "X", "/"};

// Clears the screen and draws the table from the texts as held; `owner` (the child whose disk
// it is, empty for a disk of its own) is named above it.
void showGoalTable(Host& host, const GoalTable& table, const std::string& owner);

}  // namespace cobalt::goaledit
