/*
 * Loads the child's settings once, then loops: the page is drawn from the copy in memory, a key
 * changes that copy, and the copy is written to the host's files before the next round. Because
 * the page is rebuilt each time, its labels show the change just made. A new read-aloud level
 * needs a case in both helper switches.
 */
#include "menus/child_settings_screen.h"

#include "host/host.h"
#include "shared/records/child_settings.h"
#include "shared/screen/menu.h"

namespace cobalt {

namespace {

std::string readAloudLabel(ReadAloud level) {
  switch (level) {
    case ReadAloud::Off: return "READ ALOUD: OFF";
    case ReadAloud::Problems: return "READ ALOUD: THE PROBLEMS";
    case ReadAloud::Everything: return "READ ALOUD: EVERYTHING";
  }
  // A value outside the three levels is labelled as off; nextLevel likewise turns it into Off.
  return "READ ALOUD: OFF";
}

ReadAloud nextLevel(ReadAloud level) {
  switch (level) {
    case ReadAloud::Off: return ReadAloud::Problems;
    case ReadAloud::Problems: return ReadAloud::Everything;
    case ReadAloud::Everything: return ReadAloud::Off;
  }
  return ReadAloud::Off;
}

}  // namespace

std::string showChildSettings(Host& host, const MenuColours& colours) {
  ChildSettings settings = readChildSettings(host.files());
  for (;;) {
    MenuPage page{"COBALT MATH", "CHILD'S SETTINGS", "PRESS A KEY TO CHANGE ONE", {}, "ESC: DONE"};
    page.choices = {{"R", readAloudLabel(settings.readAloud)},
                    {"U", settings.untimed ? "FACTS TEST: UNTIMED PRACTICE" : "FACTS TEST: TIMED"},
                    {"ESC", "DONE"}};
    drawMenuPage(host, page, colours);
    const std::string key = waitForChoice(host, page);
    if (key == "ESC") return "";
    if (key == "R") settings.readAloud = nextLevel(settings.readAloud);
    if (key == "U") settings.untimed = !settings.untimed;
    // Esc has returned by now, so leaving the page writes nothing more.
    writeChildSettings(host.files(), settings);
    // Heard at once on this page; every program from now on starts with it.
    if (key == "R") host.setReadAloud(settings.readAloud);
  }
}

}  // namespace cobalt
