#include "shared/screen/menu.h"

#include <algorithm>
#include <cctype>

#include "host/host.h"
#include "host/input/keys.h"
#include "block/settings_block.h"
#include "shared/spoken_text.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// Display colours (0-15) the menus use, taken through the colour map.
constexpr int kBlue = 1;
constexpr int kYellow = 14;
constexpr int kBrightWhite = 15;
constexpr int kBrightCyan = 11;

std::string keyName(const std::string& key) {
  if (key == keys::escape) return "ESC";
  if (key == keys::enter) return "ENTER";
  if (key == " ") return "SPACE";
  if (key == keys::backspace) return "BACKSPACE";
  if (key.size() == 1) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
  return "";
}

bool picks(const MenuChoice& choice, const std::string& name, const std::string& key) {
  if (choice.key == name) return true;
  return key.size() == 1 && choice.alsoKeys.find(key[0]) != std::string::npos;
}

}  // namespace

std::vector<MenuPlace> menuChoicePlaces(std::size_t choices) {
  // Every choice stays above the confirm row. Two spaced columns start where one would, or,
  // for a page longer still, right under the question.
  const int count = static_cast<int>(choices);
  const int down = (count + 1) / 2;
  const auto fits = [](int rows, int firstRow) {
    return firstRow + (rows - 1) * MenuLayout::choiceSpacing < MenuLayout::confirmRow;
  };
  std::vector<MenuPlace> places;
  if (fits(count, MenuLayout::firstChoiceRow)) {
    for (int i = 0; i < count; ++i)
      places.push_back({MenuLayout::firstChoiceRow + i * MenuLayout::choiceSpacing, MenuLayout::keyColumn,
                        MenuLayout::labelColumn});
    return places;
  }
  const int pairFirstRow = fits(down, MenuLayout::firstChoiceRow) ? MenuLayout::firstChoiceRow
                                                                  : MenuLayout::questionRow + MenuLayout::choiceSpacing;
  if (fits(down, pairFirstRow)) {
    for (int i = 0; i < count; ++i) {
      const int column = i < down ? MenuLayout::firstPairColumn : MenuLayout::secondPairColumn;
      places.push_back(
          {pairFirstRow + (i % down) * MenuLayout::choiceSpacing, column, column + MenuLayout::pairLabelOffset});
    }
    return places;
  }
  for (int i = 0; i < count; ++i)
    places.push_back({MenuLayout::firstChoiceRow + i, MenuLayout::keyColumn, MenuLayout::labelColumn});
  return places;
}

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

std::string choiceKey(const std::string& name) {
  if (name == "ESC") return keys::escape;
  if (name == "ENTER") return keys::enter;
  if (name == "SPACE") return " ";
  if (name == "BACKSPACE") return keys::backspace;
  return name.size() == 1 ? name : "";
}

namespace {

// The rows apart two choices stand: a long page closes its rows up so every choice stays
// above the confirm row.
}  // namespace

void offerMenuChoices(Host& host, const MenuPage& page) {
  if (page.choices.empty()) return;
  host.takeOnlyChoices();
  // Each choice's row and the blank one under it, across its column (the whole width, or its
  // half of a page in two columns).
  const std::vector<MenuPlace> places = menuChoicePlaces(page.choices.size());
  const bool spaced = places.size() < 2 || places[1].row != places[0].row + 1;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const MenuPlace& place = places[i];
    const int left = place.keyColumn == MenuLayout::secondPairColumn ? MenuLayout::columns / 2 + 1 : 1;
    const int right = place.keyColumn == MenuLayout::firstPairColumn ? MenuLayout::columns / 2 : MenuLayout::columns;
    host.offerChoice({place.row, left, place.row + (spaced ? 1 : 0), right}, choiceKey(page.choices[i].key));
  }
}

void offerWordChoices(Host& host, int row, int column, std::string_view line, const std::vector<WordChoice>& choices) {
  for (const WordChoice& choice : choices) {
    const size_t at = line.find(choice.words);
    if (at == std::string_view::npos) continue;
    const int left = column + static_cast<int>(at);
    host.offerChoice({row, left, row, left + static_cast<int>(choice.words.size()) - 1}, choice.key);
  }
}

void offerYesNo(Host& host, int row, std::string_view question) {
  const size_t at = question.find("(Y/N)");
  if (row > 0 && at != std::string_view::npos) {
    const int y = centredColumn(question.size(), host.screen().columns()) + static_cast<int>(at) + 1;
    // One cell either side of each letter, so a finger need not hit the letter itself.
    host.offerChoice({row, y - 1, row, y}, "Y");
    host.offerChoice({row, y + 2, row, y + 3}, "N");
  }
  host.offerKey("Y");
  host.offerKey("N");
  host.takeOnlyChoices();
}

void startMenuScreen(Host& host, const MenuColours& colours, int titleRow, std::string_view title, int columns) {
  host.screenMode(0);
  host.textWidth(columns);
  host.textColour(colours.text, colours.background, colours.background);
  host.showCursor(false);
  host.cls();
  host.textColour(colours.title);
  printCentred(host, titleRow, title, columns);
}

void drawMenuPage(Host& host, const MenuPage& page, const MenuColours& colours) {
  startMenuScreen(host, colours, MenuLayout::titleRow, page.title);
  host.textColour(colours.text);
  if (!page.greeting.empty()) printCentred(host, MenuLayout::greetingRow, page.greeting);
  printCentred(host, MenuLayout::questionRow, page.question);
  const std::vector<MenuPlace> places = menuChoicePlaces(page.choices.size());
  for (std::size_t i = 0; i < page.choices.size(); ++i) {
    const MenuChoice& choice = page.choices[i];
    host.locate(places[i].row, places[i].keyColumn);
    host.textColour(colours.key);
    host.print(choice.key);
    host.textColour(colours.text);
    host.locate(places[i].row, places[i].labelColumn);
    host.print(choice.label);
  }
  if (!page.hint.empty()) printCentred(host, MenuLayout::hintRow, page.hint);
  for (const std::string& sentence : spokenMenuPage(page)) host.speak(sentence, Speech::Screen);
  offerMenuChoices(host, page);
}

std::vector<std::string> spokenMenuPage(const MenuPage& page) {
  std::vector<std::string> sentences;
  // A greeting holds a name: each word keeps its capital.
  if (!page.greeting.empty()) sentences.push_back(spokenName(page.greeting));
  sentences.push_back(sentenceCase(page.question));
  for (const MenuChoice& choice : page.choices)
    sentences.push_back(spokenKey(choice.key) + ": " + smallLetters(choice.label) + ".");
  return sentences;
}

std::string waitForChoice(Host& host, const MenuPage& page) {
  host.discardKeys();
  for (;;) {
    const std::string key = host.nextKey();
    const std::string name = keyName(key);
    for (const auto& choice : page.choices)
      if (picks(choice, name, key)) return choice.key;
    // H shows the keys that work, where no choice takes it.
    if (name == "H") host.showKeysHelp();
  }
}

bool confirmQuit(Host& host, const MenuColours& colours) { return askOnConfirmRow(host, colours, "QUIT COBALT MATH? (Y/N)"); }

bool askOnConfirmRow(Host& host, const MenuColours& colours, std::string_view question) {
  host.textColour(colours.key);
  printCentred(host, MenuLayout::confirmRow, question);
  host.textColour(colours.text);
  // While the question stands, only its answers are taps.
  Choices covered = host.choices();
  host.setChoices({});
  offerYesNo(host, MenuLayout::confirmRow, question);
  host.discardKeys();
  const std::string name = keyName(host.nextKey());
  host.setChoices(std::move(covered));
  host.locate(MenuLayout::confirmRow, 1);
  host.print(std::string(MenuLayout::columns - 1, ' '));
  return name == "Y";
}

}  // namespace cobalt
