#pragma once
// The look and the keys every stand-in menu shares: a 40-column text screen with a title, a
// question and a column of big, spaced choices, each picked with one key.
#include <cstddef>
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
  // Two columns: each a key and, two columns on, its label (up to 16 characters).
  static constexpr int firstPairColumn = 2;
  static constexpr int secondPairColumn = 22;
  static constexpr int pairLabelOffset = 2;
  static constexpr int confirmRow = 23;
  static constexpr int hintRow = 25;
};

// Where a choice's key and label stand. A page with more choices than one spaced column holds
// lays them in two spaced columns (down the first, then the second); only a page too long for
// that closes its rows up.
struct MenuPlace {
  int row = 0;
  int keyColumn = 0;
  int labelColumn = 0;
};
std::vector<MenuPlace> menuChoicePlaces(std::size_t choices);

// Colours from the block's colour map, so a monochrome set-up stays black and white.
struct MenuColours {
  int background = 0;
  int text = 15;
  int key = 15;
  int title = 15;
};
MenuColours menuColours(const SettingsBlock& block);

// The start every menu-like screen shares: the text mode `columns` wide in the menu's colours,
// the cursor hidden, the screen cleared and `title` centred on `titleRow` in the title colour.
void startMenuScreen(Host& host, const MenuColours& colours, int titleRow, std::string_view title,
                     int columns = MenuLayout::columns);

// Clears to the menu's text screen and draws the page.
void drawMenuPage(Host& host, const MenuPage& page, const MenuColours& colours);

// What a page reads aloud when it is drawn: the greeting, the question, then each choice with
// its key ("G: goals and reward.").
std::vector<std::string> spokenMenuPage(const MenuPage& page);

// Discards keys typed ahead, then waits for one of the page's keys and returns it as listed
// ("ESC" for Esc, "ENTER" for Enter). Letters count in either case; other keys are ignored.
std::string waitForChoice(Host& host, const MenuPage& page);

// The key a menu choice's name stands for ("ESC" is Esc, "ENTER" Enter, "SPACE" a blank).
std::string choiceKey(const std::string& name);

// Declares the page's choices to the host, each a target as wide as the screen and as tall as
// its row and the blank rows under it, so a tap on a choice gives its key. drawMenuPage does
// it; a screen that draws its own page declares its own.
void offerMenuChoices(Host& host, const MenuPage& page);

// The words of a line already printed at (row, column) that stand for keys, each a target
// of its own: for "S: SAVE   L: LEAVE", {{"S: SAVE", "S"}, {"L: LEAVE", "L"}}.
struct WordChoice {
  std::string words;
  std::string key;
};
void offerWordChoices(Host& host, int row, int column, std::string_view line, const std::vector<WordChoice>& choices);

// Y and N for a question: on the keypad, and on the picture at the "(Y/N)" of a question
// printed centred on `row` (0: the question shows none).
void offerYesNo(Host& host, int row = 0, std::string_view question = {});

// Asks on the confirm row; true for Y. Any other answer puts the row back.
bool confirmQuit(Host& host, const MenuColours& colours);
// The same for any question.
bool askOnConfirmRow(Host& host, const MenuColours& colours, std::string_view question);

}  // namespace cobalt
