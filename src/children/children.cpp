// CHILDREN: who is practising, on the 40-column graphics screen of the title, each child's key
// drawn in big digits beside the name.
#include "children/children.h"

#include <algorithm>
#include <string>

#include "block/program_names.h"
#include "block/settings_block.h"
#include "host/host.h"
#include "shared/spoken_text.h"
#include "shared/screen/big_glyphs.h"
#include "shared/screen/menu.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr const char* kPickerHint = "A: ADD A CHILD   Q: QUIT";

// Children a page, keyed 1 to 9 in big digits: a class of 25 is three pages.
constexpr std::size_t kChildrenAPage = 9;

struct PickerLayout {
  static constexpr int graphicsMode = 1;
  static constexpr int background = 1;  // blue, as the title screen
  static constexpr int palette = 1;
  static constexpr int textColour = 3;
  // Cyan on blue, as grey names are: both keep a contrast of at least 4.5:1.
  static constexpr int keyColour = 1;
  static constexpr int titleRow = 1;
  static constexpr int questionRow = 3;
  static constexpr int pageRow = 23;
  // Up to six children stand in one column; seven to nine in two, each of five rows.
  static constexpr int firstChildRow = 7;
  static constexpr int childRowStep = 3;
  static constexpr int keyX = 64;  // the big digit's cell, left edge in pixels
  static constexpr int nameColumn = 14;
  static constexpr std::size_t oneColumnMost = 6;
  static constexpr std::size_t pairColumnRows = 5;
  static constexpr int pairFirstRow = 6;
  static constexpr int pairKeyX[2] = {8, 168};
  static constexpr int pairNameColumn[2] = {5, 25};
  static constexpr std::size_t pairNameWidth = 15;
  static constexpr int welcomeRow = 9;
  static constexpr int noChildRow = 12;
  static constexpr int confirmRow = 24;
  static constexpr int hintRow = 25;
};

struct ChildPlace {
  int row = 0;
  int keyX = 0;
  int nameColumn = 0;
  std::size_t nameWidth = 0;
};

// Where the slot'th child of a page of `shown` children stands.
ChildPlace placeOf(std::size_t slot, std::size_t shown) {
  if (shown <= PickerLayout::oneColumnMost)
    return {PickerLayout::firstChildRow + static_cast<int>(slot) * PickerLayout::childRowStep, PickerLayout::keyX,
            PickerLayout::nameColumn, kTextColumns - PickerLayout::nameColumn};
  const std::size_t column = slot / PickerLayout::pairColumnRows;
  const int row = PickerLayout::pairFirstRow +
                  static_cast<int>(slot % PickerLayout::pairColumnRows) * PickerLayout::childRowStep;
  return {row, PickerLayout::pairKeyX[column], PickerLayout::pairNameColumn[column], PickerLayout::pairNameWidth};
}

// What the page reads aloud (with reading aloud on for the run: no child is chosen yet): the
// question, each child's key and name, the other keys.
void sayPage(Host& host, const std::vector<ChildDisk>& children, std::size_t first, std::size_t last, bool more) {
  host.speak(children.empty() ? "Welcome! No child has a disk yet." : "Who is practising?", Speech::Screen);
  for (std::size_t i = first; i < last; ++i)
    host.speak(std::to_string(i - first + 1) + ": " + spokenName(children[i].name) + ".", Speech::Screen);
  if (more) {
    host.speak("N: next page.", Speech::Screen);
    host.speak("P: page back.", Speech::Screen);
  }
  host.speak("A: add a child.", Speech::Screen);
  host.speak("Q: quit.", Speech::Screen);
}

// The words of a centred line that stand for keys ("A: ADD A CHILD" gives A), each a target.
void offerWords(Host& host, int row, const std::string& line, std::initializer_list<const char*> words) {
  const int start = centredColumn(line.size());
  for (const char* word : words) {
    const size_t at = line.find(word);
    if (at == std::string::npos) continue;
    const int left = start + static_cast<int>(at);
    host.offerChoice({row - 1, left, row, left + static_cast<int>(std::string_view(word).size()) - 1},
                     std::string(1, word[0]));
  }
}

// Each child's rows, the big digit and the name, answer with the child's key; the words of the
// page line and the hint with theirs.
void offerPickerChoices(Host& host, std::size_t shown, const std::string& pageLine) {
  host.takeOnlyChoices();
  for (std::size_t i = 0; i < shown; ++i) {
    const ChildPlace place = placeOf(i, shown);
    const bool leftHalf = shown <= PickerLayout::oneColumnMost || i < PickerLayout::pairColumnRows;
    const int left = shown <= PickerLayout::oneColumnMost ? 1 : leftHalf ? 1 : kTextColumns / 2 + 1;
    const int right = shown <= PickerLayout::oneColumnMost ? kTextColumns : leftHalf ? kTextColumns / 2 : kTextColumns;
    host.offerChoice({place.row - 1, left, place.row + 1, right}, std::to_string(i + 1));
  }
  if (!pageLine.empty()) offerWords(host, PickerLayout::pageRow, pageLine, {"N: NEXT", "P: BACK"});
  offerWords(host, PickerLayout::hintRow, kPickerHint, {"A: ADD A CHILD", "Q: QUIT"});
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
    const ChildPlace place = placeOf(i - first, last - first);
    glyphs.drawBigText(std::to_string(i - first + 1), place.keyX, keyY(place.row));
    host.locate(place.row, place.nameColumn);
    const std::string& name = children[i].name;
    host.print((name.empty() ? std::string("(NO NAME)") : name).substr(0, place.nameWidth));
  }
  std::string pageLine;
  if (more) {
    const std::size_t pages = (children.size() + kChildrenAPage - 1) / kChildrenAPage;
    pageLine = "PAGE " + std::to_string(first / kChildrenAPage + 1) + " OF " + std::to_string(pages) +
               "   N: NEXT   P: BACK";
    printCentred(host, PickerLayout::pageRow, pageLine);
  }
  printCentred(host, PickerLayout::hintRow, kPickerHint);
  sayPage(host, children, first, last, more);
  offerPickerChoices(host, last - first, pageLine);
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
    if (more) {
      keys.choices.push_back({"N", ""});
      keys.choices.push_back({"P", ""});
    }
    keys.choices.push_back({"A", ""});
    keys.choices.push_back({"Q", ""});
    const std::string key = waitForChoice(host, keys);
    if (key == "N") {
      first = first + kChildrenAPage < children.size() ? first + kChildrenAPage : 0;
    } else if (key == "P") {
      const std::size_t last = (children.size() - 1) / kChildrenAPage * kChildrenAPage;
      first = first == 0 ? last : first - kChildrenAPage;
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
