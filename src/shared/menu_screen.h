#pragma once
// The look and the keys every stand-in menu shares: a 40-column text screen with a title, a
// question and a column of big, spaced choices, each picked with one key.
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

class Host;
struct SettingsBlock;

struct MenuChoice {
  std::string key;            // what the child presses, upper case ("F", "+", "ESC")
  std::string label;          // what it does
  std::string alsoKeys = "";  // other characters that pick it ("=" for "+")
};

struct MenuPage {
  std::string title;
  std::string greeting;  // under the title; may be empty
  std::string question;
  std::vector<MenuChoice> choices;
  std::string hint;  // bottom row; may be empty
};

// Layout of every menu page, 1-based rows and columns.
struct MenuLayout {
  static constexpr int columns = 40;
  static constexpr int titleRow = 3;
  static constexpr int greetingRow = 5;
  static constexpr int questionRow = 8;
  static constexpr int firstChoiceRow = 11;
  static constexpr int choiceSpacing = 2;
  static constexpr int keyColumn = 7;
  static constexpr int labelColumn = 12;
  static constexpr int confirmRow = 23;
  static constexpr int hintRow = 25;
};

// Colours from the block's colour map, so a monochrome set-up stays black and white.
struct MenuColours {
  int background = 0;
  int text = 15;
  int key = 15;
  int title = 15;
};
MenuColours menuColours(const SettingsBlock& block);

// Clears to the menu's text screen and draws the page.
void drawMenuPage(Host& host, const MenuPage& page, const MenuColours& colours);

// Discards keys typed ahead, then waits for one of the page's keys and returns it as listed
// ("ESC" for Esc, "ENTER" for Enter). Letters count in either case; other keys are ignored.
std::string waitForChoice(Host& host, const MenuPage& page);

// Asks on the confirm row; true for Y. Any other answer puts the row back.
bool confirmQuit(Host& host, const MenuColours& colours);
// The same for any question.
bool askOnConfirmRow(Host& host, const MenuColours& colours, std::string_view question);

}  // namespace cobalt
