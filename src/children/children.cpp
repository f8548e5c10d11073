// CHILDREN: who is practising, on the 40-column graphics screen of the title, each child's key
// drawn in big digits beside the name.
#include "children/children.h"

#include <algorithm>
#include <string>

#include "block/program_names.h"
#include "block/settings_block.h"
#include "host/host.h"
#include "shared/big_glyphs.h"
#include "shared/menu_screen.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// Children a page, keyed 1 to 6 in big digits.
constexpr std::size_t kChildrenAPage = 6;

struct PickerLayout {
  static constexpr int graphicsMode = 1;
  static constexpr int background = 1;  // blue, as the title screen
  static constexpr int palette = 1;
  static constexpr int textColour = 3;
  static constexpr int keyColour = 2;
  static constexpr int titleRow = 1;
  static constexpr int questionRow = 3;
  static constexpr int firstChildRow = 7;
  static constexpr int childRowStep = 3;
  static constexpr int keyX = 64;  // the big digit's cell, left edge in pixels
  static constexpr int nameColumn = 14;
  static constexpr int welcomeRow = 9;
  static constexpr int noChildRow = 12;
  static constexpr int confirmRow = 24;
  static constexpr int hintRow = 25;
};

// Each child's rows, the big digit and the name, answer with the child's key; the hint's
// words with theirs.
void offerPickerChoices(Host& host, std::size_t shown, bool more) {
  host.takeOnlyChoices();
  for (std::size_t i = 0; i < shown; ++i) {
    const int row = PickerLayout::firstChildRow + static_cast<int>(i) * PickerLayout::childRowStep;
    host.offerChoice({row - 1, 1, row + 1, kTextColumns}, std::to_string(i + 1));
  }
  const std::string hint = more ? "N: MORE   A: ADD A CHILD   Q: QUIT" : "A: ADD A CHILD   Q: QUIT";
  const int start = centredColumn(hint.size());
  for (const char* word : {"N: MORE", "A: ADD A CHILD", "Q: QUIT"}) {
    const size_t at = hint.find(word);
    if (at == std::string::npos) continue;
    const int left = start + static_cast<int>(at);
    host.offerChoice({PickerLayout::hintRow - 1, left, PickerLayout::hintRow,
                      left + static_cast<int>(std::string_view(word).size()) - 1},
                     std::string(1, word[0]));
  }
}

// The big digit's cell stands centred on the name's text row.
int keyY(int row) { return 8 * (row - 1) + 4 - kCellSize / 2; }

void draw(Host& host, const SettingsBlock& block, const std::vector<ChildDisk>& children, std::size_t first,
          bool more) {
  host.screenMode(PickerLayout::graphicsMode);
  host.cls();
  host.textWidth(kTextColumns);
  host.graphicsColour(PickerLayout::background, PickerLayout::palette);
  host.graphicsTextColour(PickerLayout::textColour);
  printCentred(host, PickerLayout::titleRow, "COBALT MATH");
  if (children.empty()) {
    printCentred(host, PickerLayout::welcomeRow, "WELCOME!");
    printCentred(host, PickerLayout::noChildRow, "NO CHILD HAS A DISK YET");
  } else {
    printCentred(host, PickerLayout::questionRow, "WHO IS PRACTISING?");
  }
  BigGlyphs glyphs(host, block);
  glyphs.drawColour = PickerLayout::keyColour;
  const std::size_t last = std::min(children.size(), first + kChildrenAPage);
  for (std::size_t i = first; i < last; ++i) {
    const int row = PickerLayout::firstChildRow + static_cast<int>(i - first) * PickerLayout::childRowStep;
    glyphs.drawBigText(std::to_string(i - first + 1), PickerLayout::keyX, keyY(row));
    host.locate(row, PickerLayout::nameColumn);
    const std::string& name = children[i].name;
    host.print(name.empty() ? "(NO NAME)" : name);
  }
  printCentred(host, PickerLayout::hintRow, more ? "N: MORE   A: ADD A CHILD   Q: QUIT" : "A: ADD A CHILD   Q: QUIT");
  offerPickerChoices(host, last - first, more);
}

bool confirmQuitHere(Host& host) {
  static const std::string kQuestion = "QUIT COBALT MATH? (Y/N)";
  printCentred(host, PickerLayout::confirmRow, kQuestion);
  Choices covered = host.choices();
  host.setChoices({});
  offerYesNo(host, PickerLayout::confirmRow, kQuestion);
  host.discardKeys();
  const std::string key = host.nextKey();
  host.setChoices(std::move(covered));
  host.locate(PickerLayout::confirmRow, 1);
  host.print(std::string(kTextColumns - 1, ' '));
  return key == "Y" || key == "y";
}

}  // namespace

void runChildPicker(Host& host, SettingsBlock& block) {
  Household* household = host.household();
  if (!household) host.chain(kFirstDiskTitle);
  const auto children = household->children();
  const bool more = children.size() > kChildrenAPage;
  std::size_t first = 0;
  for (;;) {
    draw(host, block, children, first, more);
    // The keys the page answers to; the page itself is drawn above.
    MenuPage keys;
    const std::size_t shown = std::min(children.size() - first, kChildrenAPage);
    for (std::size_t i = 0; i < shown; ++i) keys.choices.push_back({std::to_string(i + 1), ""});
    if (more) keys.choices.push_back({"N", ""});
    keys.choices.push_back({"A", ""});
    keys.choices.push_back({"Q", ""});
    const std::string key = waitForChoice(host, keys);
    if (key == "N") {
      first = first + kChildrenAPage < children.size() ? first + kChildrenAPage : 0;
    } else if (key == "A") {
      host.chain(kAddChild);
    } else if (key == "Q") {
      if (confirmQuitHere(host)) host.end(0);
    } else {
      host.changeDisk(children[first + static_cast<std::size_t>(std::stoi(key)) - 1].folder);
      host.chain(kFirstDiskTitle);
    }
  }
}

}  // namespace cobalt
