// DRILLSET: the teacher chooses, for the child whose disk is in use, which operations the facts
// practice gives and how long a session is. Each key changes one choice and saves it at once.
#include "block/program_names.h"
#include "block/settings_block.h"
#include "drill/drill.h"
#include "host/host.h"
#include "shared/facts/drill_settings.h"
#include "shared/screen/menu.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// Labels are padded to this width so that YES, NO and the session length start in the same column.
constexpr size_t kNameWidth = 16;
constexpr size_t kNameShown = 17;  // the question fits 40 columns

std::string operationLabel(const DrillSettings& settings, HistoryOperation operation) {
  std::string name(historyOperationName(operation));
  // Shifts a to z to capitals by their fixed distance; the name must hold nothing else, as a space
  // or a capital would become another character.
  for (char& c : name) c = static_cast<char>(c - 'a' + 'A');
  name.resize(kNameWidth, ' ');
  return name + (settings.practises(operation) ? "YES" : "NO");
}

int chosenCount(const DrillSettings& settings) {
  int count = 0;
  for (const bool on : settings.operations) count += on ? 1 : 0;
  return count;
}

}  // namespace

// Works on one copy of the settings, read once and written back after each accepted change. The
// loop has no exit of its own: ESC leaves through chain, and the lines after it count on that call
// not returning, since "ESC" matches no operation.
void runDrillSettings(Host& host, SettingsBlock& block) {
  const MenuColours colours = menuColours(block);
  const std::string who = block.childName.empty() ? "THIS CHILD" : block.childName.substr(0, kNameShown);
  DrillSettings settings = readDrillSettings(host.files());
  std::string note;
  for (;;) {
    MenuPage page{"COBALT MATH", "FACTS PRACTICE", "WHAT DOES " + who + " PRACTISE?", {}, "PRESS A KEY"};
    for (int k = 0; k < kHistoryOperations; ++k)
      page.choices.push_back({std::to_string(k + 1), operationLabel(settings, static_cast<HistoryOperation>(k))});
    page.choices.push_back({"L", std::string("LENGTH").append(kNameWidth - 6, ' ') + sessionLengthText(settings.length)});
    page.choices.push_back({"ESC", "BACK TO THE TEACHER MENU"});
    drawMenuPage(host, page, colours);
    if (!note.empty()) printCentred(host, MenuLayout::confirmRow, note);
    // Cleared once drawn, so a note stays for one showing of the page.
    note.clear();
    const std::string key = waitForChoice(host, page);
    if (key == "ESC") host.chain(kTeacherMenu);
    if (key == "L") {
      settings.length = nextSessionLength(settings.length);
    } else {
      // The operations are offered from "1" up, so key "1" gives index 0.
      auto& on = settings.operations[static_cast<size_t>(key[0] - '1')];
      // Switching off the last operation is refused, and the continue skips the save, as nothing
      // changed.
      if (on && chosenCount(settings) == 1) {
        note = "ONE OPERATION AT LEAST";
        continue;
      }
      on = !on;
    }
    saveDrillSettings(host.files(), settings);
  }
}

}  // namespace cobalt
