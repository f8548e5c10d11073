/*
 * Builds the on-screen keypad, places it with the picture in a window, and finds what a pointer
 * hits. keypadKeys() turns the offered keys into an ordered list of buttons, layOutScreen() gives
 * each a rectangle below or beside the picture, and hitAt() looks a point up in that layout.
 * Nothing is kept between calls, so a change in the offered keys or the window size needs a new
 * list or layout.
 */
#include "host/input/keypad.h"

#include <algorithm>
#include <cctype>

#include "host/input/keys.h"
#include "host/text/charset.h"

namespace cobalt {

namespace {

const std::string kTimesSign = "\xD7";

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower needs the cast: a negative char would be undefined behaviour.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The offered keys the keypad carries, in the keypad's own order, by the key offered.
struct Extra {
  std::string offered;  // the key as a program offers it (upper case for letters)
  PadKey key;
};
// The order of this table is the order of the buttons, whatever order the program offered the keys
// in.
const std::vector<Extra>& extras() {
  static const std::vector<Extra> table = {
      {"Y", {"Y", "Y", "Y"}},
      {"N", {"N", "N", "N"}},
      {"+", {"+", "+", "+"}},
      {"-", {"-", "-", "-"}},
      {"X", {"X", kTimesSign, "X"}},
      {"/", {"/", std::string(1, static_cast<char>(kDivisionSign)), "/"}},
      {keys::escape, {"Esc", "ESC", keys::escape}},
  };
  return table;
}

std::string upper(std::string key) {
  // Longer keys, such as extended ones, pass unchanged, since their bytes are not letters to be
  // raised.
  if (key.size() == 1) key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return key;
}

}  // namespace

std::optional<KeypadMode> keypadModeFromText(std::string_view text) {
  if (text == "auto") return KeypadMode::Auto;
  if (text == "on") return KeypadMode::On;
  if (text == "off") return KeypadMode::Off;
  return std::nullopt;
}

const char* keypadModeText(KeypadMode mode) {
  switch (mode) {
    case KeypadMode::On: return "on";
    case KeypadMode::Off: return "off";
    case KeypadMode::Auto: break;
  }
  return "auto";
}

std::vector<PadKey> keypadKeys(const std::vector<std::string>& offeredKeys, bool stopOffered, bool onlyOffered) {
  std::vector<PadKey> pad;
  for (const Extra& extra : extras()) {
    const bool offered = std::any_of(offeredKeys.begin(), offeredKeys.end(), [&](const std::string& key) {
      const std::string k = upper(key);
      // An offered division sign also brings up the "/" button, which types "/".
      return k == extra.offered || (extra.offered == "/" && k == std::string(1, static_cast<char>(kDivisionSign)));
    });
    if (offered) pad.push_back(extra.key);
  }
  if (stopOffered) pad.push_back({"F10", "STOP", keys::f10});
  bool first = true;
  for (const char digit : std::string("1234567890")) {
    // Only the 1 asks for a new row, so the digits stay together below the extra keys; with no
    // extras it is already at column 0 and no row is skipped.
    pad.push_back({std::string(1, digit), std::string(1, digit), std::string(1, digit), 1, first});
    first = false;
  }
  pad.push_back({".", ".", "."});
  pad.push_back({"Backspace", "DEL", keys::backspace});
  pad.push_back({"Enter", "ENTER", keys::enter, 2});
  if (onlyOffered)
    for (PadKey& key : pad)
      key.live = std::find(offeredKeys.begin(), offeredKeys.end(), key.key) != offeredKeys.end() ||
                 std::any_of(extras().begin(), extras().end(), [&](const Extra& e) { return e.key.name == key.name; }) ||
                 key.name == "F10";
  return pad;
}

const PadKey* findPadKey(const std::vector<PadKey>& pad, std::string_view name) {
  for (const PadKey& key : pad)
    if (sameName(key.name, name)) return &key;
  return nullptr;
}

namespace {

struct GridPlace {
  int row = 0, column = 0, span = 1;
};

// Reading order in `columns` columns; a button that does not fit on its row starts the next.
std::vector<GridPlace> gridPlaces(const std::vector<PadKey>& pad, int columns, int& rows) {
  std::vector<GridPlace> places;
  int row = 0, column = 0;
  for (const PadKey& key : pad) {
    // Enter takes the whole row of the narrow keypad, two columns of a wider one.
    const int span = key.span > 1 ? (columns == 3 ? 3 : std::min(columns, key.span)) : 1;
    // At three columns with no extras, the digits fill three rows and a fourth starts with 0,
    // point and DEL, leaving Enter a fifth to itself.
    if ((key.startsRow && column > 0) || column + span > columns) {
      ++row;
      column = 0;
    }
    places.push_back({row, column, span});
    column += span;
  }
  rows = pad.empty() ? 0 : row + 1;
  return places;
}

}  // namespace

ScreenLayout layOutScreen(int width, int height, const std::vector<PadKey>& pad, bool showKeypad, bool squarePixels,
                          PadMetrics metrics) {
  ScreenLayout layout;
  layout.portrait = height > width;
  if (!showKeypad || pad.empty() || width <= 0 || height <= 0) {
    layout.picture = pictureRect(width, height, squarePixels);
    return layout;
  }
  // Each button brings the gap after it; the one gap before the first is added separately. With
  // 40-pixel buttons and 8-pixel gaps a cell is 48, and a 360-pixel width holds (360 - 8) / 48 = 7
  // columns.
  const int cell = metrics.buttonPx + metrics.gapPx;
  const int most = static_cast<int>(pad.size());
  int columns = 3, rows = 0;
  std::vector<GridPlace> places;
  if (layout.portrait) {
    // Below the picture: as many columns as the width holds, at most one row of ten digits.
    columns = std::clamp((width - metrics.gapPx) / cell, 3, 10);
    places = gridPlaces(pad, columns, rows);
  } else {
    // Beside it: the narrowest keypad that is not taller than the window.
    for (;; ++columns) {
      places = gridPlaces(pad, columns, rows);
      // With those sizes and no extras, three columns need 8 + 5 * 48 = 248 pixels; a 240-pixel
      // window therefore goes on to four columns, whose four rows need 200. The second test ends
      // the search in a window too low for even one row.
      if (metrics.gapPx + rows * cell <= height || columns >= most) break;
    }
  }
  const int padWidth = metrics.gapPx + columns * cell, padHeight = metrics.gapPx + rows * cell;
  PictureRect area{0, 0, width, height};
  if (layout.portrait) {
    area.height = std::max(0, height - padHeight);
    layout.keypad = {std::max(0, (width - padWidth) / 2), area.height, padWidth, padHeight};
  } else {
    area.width = std::max(0, width - padWidth);
    layout.keypad = {area.width, std::max(0, (height - padHeight) / 2), padWidth, padHeight};
  }
  // A window too small for both keeps the picture whole; clicks on it still choose.
  if (area.width < kFrameWidth / 2 || area.height < kFrameHeight / 2) return layOutScreen(width, height, pad, false, squarePixels);
  layout.picture = pictureRect(area.width, area.height, squarePixels);
  layout.picture.x += area.x;
  layout.picture.y += area.y;
  for (size_t i = 0; i < pad.size(); ++i) {
    // gridPlaces() returns one place for each key in the same order, so one index serves both.
    const GridPlace& place = places[i];
    layout.buttons.push_back({pad[i],
                              {layout.keypad.x + metrics.gapPx + place.column * cell,
                               layout.keypad.y + metrics.gapPx + place.row * cell, place.span * cell - metrics.gapPx,
                               metrics.buttonPx}});
  }
  return layout;
}

// Buttons are tried before the picture, and right and bottom edges lie outside. hit.pad points
// into the given layout, so it must not outlive it.
PointerHit hitAt(const ScreenLayout& layout, int x, int y) {
  PointerHit hit;
  for (const PadButton& button : layout.buttons) {
    const PictureRect& r = button.rect;
    if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height) {
      hit.pad = &button.key;
      return hit;
    }
  }
  hit.picture = framePixelAt(layout.picture, x, y);
  return hit;
}

}  // namespace cobalt
