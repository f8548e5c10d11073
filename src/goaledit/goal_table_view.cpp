#include "goaledit/goal_table_view.h"

#include <algorithm>

#include "goaledit/goal_editor_layout.h"
#include "host/host.h"
#include "shared/text.h"

namespace cobalt::goaledit {

namespace {

void printAt(Host& host, int row, int column, std::string_view text) {
  host.locate(row, column);
  host.printLine(text);
}

// Up to 39 characters from row 19, column 5; what does not fit goes on under it, at the same
// column, so the message reads as one block.
void showMessage(Host& host, std::string_view message) {
  message = message.substr(0, std::min<std::size_t>(message.size(), kGoalRecordLength));
  int row = kMessageRow;
  for (std::size_t start = 0; start < message.size(); start += kMessageShownPerRow, ++row) {
    host.locate(row, kMessageColumn);
    // Not ending the line: a full row already moves the cursor on.
    host.print(message.substr(start, kMessageShownPerRow));
  }
}

bool isBlank(const std::string& field) { return field.find_first_not_of(' ') == std::string::npos; }

// A line never written shows as unset rather than as nothing; a blank maximum beside a time
// shows as the 0 it reads as.
std::string shownMissed(const GoalFields& goal) {
  if (!isGoalSet(goal)) return kUnsetField;
  return isBlank(goal.maxMissed) ? maxMissedText(0) : goal.maxMissed;
}
std::string shownTime(const GoalFields& goal) { return isGoalSet(goal) ? goal.goalTime : std::string(kUnsetField); }

}  // namespace

void showGoalTable(Host& host, const GoalTable& table, const std::string& owner) {
  host.cls();
  // With several children's disks, whose goals these are: above the table, on a row of its own.
  if (!owner.empty()) printCentred(host, kOwnerRow, "GOALS FOR " + owner);
  printAt(host, kHeadingTopRow, kMissedHeadingColumn, "MAXIMUM");
  printAt(host, kHeadingTopRow, kTimeHeadingColumn, "MAXIMUM");
  printAt(host, kHeadingBottomRow, kMissedHeadingColumn, "MISSED");
  printAt(host, kHeadingBottomRow, kTimeHeadingColumn, "TIME");
  for (int k = 1; k <= kGoalRecords; ++k) {
    const int row = kFirstGoalRow + kGoalRowStep * (k - 1);
    const GoalFields& goal = table.goals[static_cast<std::size_t>(k - 1)];
    printAt(host, row, kLineNumberColumn, std::to_string(k) + ". " + kOperationSigns[static_cast<std::size_t>(k - 1)]);
    printAt(host, row, kMaxMissedColumn, shownMissed(goal));
    printAt(host, row, kGoalTimeColumn, shownTime(goal));
  }
  printAt(host, kMessageLabelRow, kLineNumberColumn, "5. REWARD MESSAGE:");
  showMessage(host, table.rewardMessage);
}

}  // namespace cobalt::goaledit
