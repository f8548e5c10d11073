#include "children/children.h"

#include <string>

#include "block/program_names.h"
#include "block/settings_block.h"
#include "host/host.h"
#include "shared/menu_screen.h"

namespace cobalt {

namespace {

constexpr const char* kTitle = "COBALT MATH";
// Children a page, keyed 1 to 6, so the page keeps room for its other choices.
constexpr std::size_t kChildrenAPage = 6;

}  // namespace

void runChildPicker(Host& host, SettingsBlock& block) {
  const MenuColours colours = menuColours(block);
  Household* household = host.household();
  if (!household) host.chain(kFirstDiskTitle);
  const auto children = household->children();
  std::size_t first = 0;
  for (;;) {
    MenuPage page{kTitle, "", "WHO IS PRACTISING?", {}, "PRESS A KEY"};
    if (children.empty()) {
      page.greeting = "WELCOME!";
      page.question = "NO CHILD HAS A DISK YET";
    }
    const std::size_t last = std::min(children.size(), first + kChildrenAPage);
    for (std::size_t i = first; i < last; ++i) {
      const std::string& name = children[i].name;
      page.choices.push_back({std::to_string(i - first + 1), name.empty() ? "(NO NAME)" : name});
    }
    if (children.size() > kChildrenAPage) page.choices.push_back({"N", "MORE CHILDREN"});
    page.choices.push_back({"A", "ADD A CHILD"});
    page.choices.push_back({"Q", "QUIT"});
    drawMenuPage(host, page, colours);
    const std::string key = waitForChoice(host, page);
    if (key == "N") {
      first = last < children.size() ? last : 0;
    } else if (key == "A") {
      host.chain(kAddChild);
    } else if (key == "Q") {
      if (confirmQuit(host, colours)) host.end(0);
    } else {
      host.changeDisk(children[first + static_cast<std::size_t>(std::stoi(key)) - 1].folder);
      host.chain(kFirstDiskTitle);
    }
  }
}

}  // namespace cobalt
