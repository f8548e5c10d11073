#include "goaledit/goaledit.h"

#include <optional>
#include <string>

#include "block/program_names.h"
#include "goaledit/goal_editor_layout.h"
#include "goaledit/goal_entries.h"
#include "goaledit/goal_table_view.h"
#include "host/host.h"
#include "shared/records/goal_file.h"
#include "shared/screen/menu.h"
#include "shared/screen/stop_dialog.h"

namespace cobalt {

namespace goaledit {
namespace {

// The teacher's editor: everything stays in memory until S writes it back.
class GoalEditor {
 public:
  explicit GoalEditor(Host& host) : host_(host) {}

  [[noreturn]] void run() {
    // Bound before anything else: F10 may come at any moment of the run.
    host_.setKeyTrap([this] { stopDialog(host_, StopDialogExit{{}, kPracticeMenu}); });
    host_.screenMode(1);
    host_.cls();
    table_ = GoalFile(host_.files()).readGoalTable();
    const std::string owner = ownerOfDisk();
    for (;;) {
      showGoalTable(host_, table_, owner);
      host_.locate(kPromptRow, kFirstColumn);
      static const std::string kPrompt = "ENTER C TO MAKE A CHANGE ... S TO EXIT";
      host_.print(kPrompt);
      offerWordChoices(host_, kPromptRow, kFirstColumn, kPrompt, {{"C TO MAKE A CHANGE", "C"}, {"S TO EXIT", "S"}});
      host_.discardKeys();
      const std::string key = host_.nextKey();
      if (key == "C" || key == "c") {
        changeLine();
      } else if (key == "S" || key == "s") {
        // Lines never set are written as they read (never-written records) and stay unset.
        GoalFile(host_.files()).writeGoalTable(table_);
        if (const auto unset = table_.unsetGoals(); !unset.empty()) tellUnset(unset);
        host_.chain(kTeacherMenu);
      }
      // Any other key draws the table afresh.
    }
  }

 private:
  // The child whose disk this is, when the disk is one of several children's (with one child
  // the screen stays as it always was).
  std::string ownerOfDisk() const {
    const Household* household = host_.household();
    if (!household) return "";
    const auto children = household->children();
    if (children.size() < 2) return "";
    for (const auto& child : children)
      if (child.folder == host_.files().folder()) return child.name;
    return "";
  }

  // After the save: which lines have no goal, until a key is pressed.
  void tellUnset(const std::vector<int>& lines) {
    std::string which;
    for (size_t i = 0; i < lines.size(); ++i)
      which += (i == 0 ? "" : i + 1 == lines.size() ? " AND " : ", ") + std::to_string(lines[i]);
    host_.locate(kNoticeRow, kFirstColumn);
    host_.print(lines.size() == 1 ? "SAVED. LINE " + which + " STAYS UNSET." : "SAVED. LINES " + which + " STAY UNSET.");
    host_.locate(kPromptRow, kFirstColumn);
    host_.print(std::string(kPromptWidth, ' '));
    host_.locate(kPromptRow, kFirstColumn);
    host_.print("TOUCH ANY KEY TO CONTINUE");
    host_.discardKeys();
    host_.nextKey();
  }

  void changeLine() {
    host_.locate(kPromptRow, kFirstColumn);
    host_.print(std::string(kPromptWidth, ' '));
    host_.locate(kPromptRow, kFirstColumn);
    host_.print("ENTER LINE NUMBER TO CHANGE.");
    host_.discardKeys();
    std::optional<int> choice;
    while (!choice) choice = lineChoiceFor(host_.nextKey());
    host_.cls();
    if (*choice == kMessageLine) {
      editMessage();
    } else {
      editGoalLine(table_.goals[static_cast<std::size_t>(*choice - 1)], *choice);
    }
  }

  void editGoalLine(GoalFields& goal, int line) {
    host_.locate(kOperationRow, kFirstColumn);
    host_.printLine("OPERATION IS " + kOperationSigns[static_cast<std::size_t>(line - 1)]);
    host_.locate(kMissedPromptRow, kFirstColumn);
    goal.maxMissed = maxMissedText(readMaxMissed());
    host_.printLine("");
    host_.locate(kTimePromptRow, kFirstColumn);
    host_.printLine("ENTER TIME LIMIT (IN SECONDS)");
    goal.goalTime = goalTimeText(readSeconds());
  }

  // A number the goal file would read back as another one (100 as 0, -12 as 12) is refused
  // the way the line input refuses a text that is not a number.
  std::int16_t readMaxMissed() {
    for (;;) {
      const double typed = host_.inputNumber("ENTER NEW VALUE FOR MAXIMUM MISSED  ", false);
      if (auto value = maxMissedFromEntry(typed)) return *value;
      host_.printLine("?Redo from start");
    }
  }

  int readSeconds() {
    SecondsEntry entry;
    host_.discardKeys();
    for (;;) {
      if (entry.take(host_.nextKey()) == EntryKey::Finished) break;
      host_.locate(kSecondsEchoRow, kFirstColumn);
      host_.printLine(entry.text() + std::string(kSecondsEchoPadding, ' '));
      if (entry.full()) break;
    }
    return entry.seconds();
  }

  void editMessage() {
    // The old message is gone as soon as line 5 is chosen.
    table_.rewardMessage.clear();
    host_.locate(kMessagePromptRow, kFirstColumn);
    host_.printLine("ENTER WINNING MESSAGE");
    // The message is letters: in the browser a tap on its line opens the device's keyboard.
    Choices covered = host_.choices();
    host_.offerTextField({kMessageEchoRow, 1, kMessageEchoRow, host_.screen().columns()});
    host_.discardKeys();
    MessageEntry entry;
    while (entry.take(host_.nextKey()) != EntryKey::Finished) {
      std::string shown = entry.text();
      shown.resize(kMessageEchoWidth, ' ');
      host_.locate(kMessageEchoRow, kFirstColumn);
      host_.print(shown);
    }
    table_.rewardMessage = entry.text();
    host_.setChoices(std::move(covered));
  }

  Host& host_;
  GoalTable table_;
};

}  // namespace
}  // namespace goaledit

void runGoalEditor(Host& host, SettingsBlock& /*block*/) { goaledit::GoalEditor(host).run(); }

}  // namespace cobalt
