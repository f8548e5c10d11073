/*
 * Draws a menu page and turns key presses into one of its choices. A caller takes its colours from
 * menuColours, draws with drawMenuPage and then blocks in waitForChoice, which works from the same
 * page, so what is shown and what is accepted agree. Yes/no questions borrow a row that the
 * choices are meant to leave free.
 */
#include "shared/menu_screen.h"

#include <algorithm>
#include <cctype>

#include "host/host.h"
#include "host/input/keys.h"
#include "block/settings_block.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// Display colours (0-15) the menus use, taken through the colour map.
constexpr int kBlue = 1;
constexpr int kYellow = 14;
constexpr int kBrightWhite = 15;
constexpr int kBrightCyan = 11;

// Gives a raw key the name that MenuChoice::key uses, so "f" becomes "F". The cast to unsigned
// char is needed because toupper is undefined for negative values. A key without a name gives "".
std::string keyName(const std::string& key) {
  if (key == keys::escape) return "ESC";
  if (key == keys::enter) return "ENTER";
  if (key == " ") return "SPACE";
  if (key == keys::backspace) return "BACKSPACE";
  if (key.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
  return "";
}

// The name has its case folded, but alsoKeys is compared with the raw character, so a letter
// listed there counts only in the case it is written in.
bool picks(const MenuChoice& choice, const std::string& name, const std::string& key) {
  if (choice.key == name) return true;
  return key.size() == 1 && choice.alsoKeys.find(key[0]) != std::string::npos;
}

}  // namespace

MenuColours menuColours(const SettingsBlock& block) {
  // A colour set-up maps every index to itself; a monochrome one maps all to 0 and keeps the
  // menus white on black.
  const bool colour = block.colourMap[kBlue] != 0;
  MenuColours colours;
  colours.background = colour ? block.colourMap[kBlue] : 0;
  colours.key = colour ? block.colourMap[kYellow] : kBrightWhite;
  colours.title = colour ? block.colourMap[kBrightCyan] : kBrightWhite;
  colours.text = kBrightWhite;
  return colours;
}

void drawMenuPage(Host& host, const MenuPage& page, const MenuColours& colours) {
  host.screenMode(0);
  host.textWidth(MenuLayout::columns);
  host.textColour(colours.text, colours.background, colours.background);
  host.showCursor(false);
  host.cls();
  host.textColour(colours.title);
  printCentred(host, MenuLayout::titleRow, page.title);
  host.textColour(colours.text);
  if (!page.greeting.empty()) printCentred(host, MenuLayout::greetingRow, page.greeting);
  printCentred(host, MenuLayout::questionRow, page.question);
  // A long page closes its rows up so every choice stays above the confirm row.
  const int room = MenuLayout::confirmRow - MenuLayout::firstChoiceRow;
  // There are 12 rows to use: six choices at spacing 2 just fit, the last on row 21, while seven
  // would need 14 and so go on rows 11 to 17.
  const int spacing =
      static_cast<int>(page.choices.size()) * MenuLayout::choiceSpacing <= room ? MenuLayout::choiceSpacing : 1;
  int row = MenuLayout::firstChoiceRow;
  for (const auto& choice : page.choices) {
    host.locate(row, MenuLayout::keyColumn);
    host.textColour(colours.key);
    host.print(choice.key);
    host.textColour(colours.text);
    host.locate(row, MenuLayout::labelColumn);
    host.print(choice.label);
    row += spacing;
  }
  if (!page.hint.empty()) printCentred(host, MenuLayout::hintRow, page.hint);
}

std::string waitForChoice(Host& host, const MenuPage& page) {
  // A key pressed before the page appeared must not pick from it.
  host.discardKeys();
  for (;;) {
    const std::string key = host.nextKey();
    const std::string name = keyName(key);
    for (const auto& choice : page.choices)
      if (picks(choice, name, key)) return choice.key;
  }
}

bool confirmQuit(Host& host, const MenuColours& colours) { return askOnConfirmRow(host, colours, "QUIT COBALT MATH? (Y/N)"); }

// Takes a single key as the answer, so anything but Y, Esc included, counts as no. The row is
// blanked after either answer, and the text colour is back to normal before the wait.
bool askOnConfirmRow(Host& host, const MenuColours& colours, std::string_view question) {
  host.textColour(colours.key);
  printCentred(host, MenuLayout::confirmRow, question);
  host.textColour(colours.text);
  host.discardKeys();
  const std::string name = keyName(host.nextKey());
  host.locate(MenuLayout::confirmRow, 1);
  host.print(std::string(MenuLayout::columns - 1, ' '));
  return name == "Y";
}

}  // namespace cobalt
