// The two small menus: the teacher's (TOLVEN) and the second disk's (MENU). Each is one page
// of choices, each choice a program to chain to or a step of the menu itself.
#include "menus/menus.h"

#include <functional>

#include "block/program_names.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "menus/class_results_screen.h"
#include "menus/child_settings_screen.h"
#include "menus/results_screen.h"
#include "menus/sharing_screen.h"
#include "shared/screen/menu.h"
#include "shared/text.h"
#include "block/settings_block.h"

namespace cobalt {

namespace {

// A step of the menu itself (a screen, a printout): returns a note for the confirm row of the
// page drawn again after it ("" for none).
using MenuStep = std::function<std::string(Host&, const MenuColours&)>;

struct Destination {
  MenuChoice choice;
  const char* program;  // nullptr: quit, unless there is a step
  MenuStep step = {};
};

enum class Whose { Child, Class, Neither };

// With several children, whose results a step is about; with one, that child's.
Whose askChildOrClass(Host& host, const MenuColours& colours) {
  // A class: several children here, or a class folder where other devices' results collect.
  const Household* household = host.household();
  if (!household || (household->children().size() < 2 && !household->classFolder())) return Whose::Child;
  host.textColour(colours.key);
  printCentred(host, MenuLayout::confirmRow, "T: THIS CHILD   C: THE CLASS");
  host.textColour(colours.text);
  host.discardKeys();
  for (;;) {
    const std::string key = host.nextKey();
    if (key == "T" || key == "t") return Whose::Child;
    if (key == "C" || key == "c") return Whose::Class;
    if (key == keys::escape) return Whose::Neither;
  }
}

std::string showResults(Host& host, const MenuColours& colours) {
  const Whose whose = askChildOrClass(host, colours);
  if (whose == Whose::Child) showResultsScreen(host, colours);
  if (whose == Whose::Class) showClassResults(host, colours, host.household()->children());
  return std::string();
}

std::string printChildOrClassReport(Host& host, const MenuColours& colours) {
  const Whose whose = askChildOrClass(host, colours);
  host.locate(MenuLayout::confirmRow, 1);
  host.print(std::string(MenuLayout::columns - 1, ' '));
  if (whose == Whose::Child) return printReport(host, colours);
  if (whose == Whose::Class) return printClassReport(host, colours, host.household()->children());
  return std::string();
}

[[noreturn]] void runChoicePage(Host& host, const SettingsBlock& block, MenuPage page,
                                const std::vector<Destination>& destinations) {
  const MenuColours colours = menuColours(block);
  for (const auto& destination : destinations) page.choices.push_back(destination.choice);
  std::string note;
  for (;;) {
    drawMenuPage(host, page, colours);
    if (!note.empty()) printCentred(host, MenuLayout::confirmRow, note);
    note.clear();
    const std::string key = waitForChoice(host, page);
    for (const auto& destination : destinations) {
      if (destination.choice.key != key) continue;
      if (destination.step) {
        note = destination.step(host, colours);
        break;
      }
      if (destination.program) host.chain(destination.program);
      if (confirmQuit(host, colours)) host.end(0);
    }
  }
}

}  // namespace

void runTeacherMenu(Host& host, SettingsBlock& block) {
  runChoicePage(host, block, {"COBALT MATH", "TEACHER MENU", "WHAT WOULD YOU LIKE TO DO?", {}, "PRESS A KEY"},
                {{{"G", "GOALS AND REWARD"}, kGoalEditor},
                 {{"W", "PRINT WORKSHEETS"}, kWorksheetPrinter},
                 {{"F", "FACTS PRACTICE"}, kFactsPracticeSettings},
                 {{"R", "RESULTS"}, nullptr, showResults},
                 {{"A", "PRINT A REPORT"}, nullptr, printChildOrClassReport},
                 {{"O", "ORDER FORM"}, kOrderFormEditor},
                 {{"C", "ADD A CHILD"}, kAddChild},
                 {{"L", "THE CLASS"}, kClassroom},
                 {{"S", "PASSCODE"}, kPasscodeSetting},
                 {{"H", "CHILD'S SETTINGS"}, nullptr, showChildSettings},
                 {{"E", "SHARING RESULTS"},
                  nullptr,
                  [](Host& h, const MenuColours& colours) {
                    showSharingScreen(h, colours);
                    return std::string();
                  }},
                 {{"P", "BACK TO PRACTICE"}, kPracticeMenu},
                 {{"Q", "QUIT"}, nullptr}});
}

void runSecondDiskMenu(Host& host, SettingsBlock& block) {
  const std::string hello = block.childName.empty() ? "DISK II" : "DISK II FOR " + block.childName;
  runChoicePage(host, block, {"COBALT MATH", hello, "WHAT WOULD YOU LIKE TO DO?", {}, "PRESS A KEY"},
                {{{"S", "READ MY SENTENCES"}, kSecondDiskActivity},
                 {{"R", "RECORD THE ORDER FORM"}, kRecorder},
                 {{"Q", "QUIT"}, nullptr}});
}

}  // namespace cobalt
