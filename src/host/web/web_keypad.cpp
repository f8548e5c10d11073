/*
 * Describes the keypad and the text fields to the page as one JSON text, with boxes in canvas
 * pixels. Button boxes come ready from the layout, while fields are converted from character cells
 * by cellBoxOnCanvas, using the layout's picture.
 */
#include "host/web/web_keypad.h"

#include <nlohmann/json.hpp>

#include "host/screen/screen.h"
#include "host/text/charset.h"

namespace cobalt {

namespace {

nlohmann::json rectJson(const PictureRect& r) { return {{"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height}}; }

// The page shows labels as text; Backspace as its sign.
std::string pageLabel(const PadKey& key) { return key.name == "Backspace" ? "\u232B" : toUtf8(key.label); }

}  // namespace

// Cells count from 1 and right and bottom are inclusive. Sizes are differences between rounded
// edges, so neighbouring boxes meet exactly: 100 pixels over 40 columns puts column 1 at 0, 2
// wide, and column 2 at 2, 3 wide.
PictureRect cellBoxOnCanvas(const CellBox& cells, const PictureRect& picture, int columns) {
  if (columns <= 0) return {};
  const auto x = [&](int column) { return picture.x + (column - 1) * picture.width / columns; };
  const auto y = [&](int row) { return picture.y + (row - 1) * picture.height / kTextRows; };
  return {x(cells.left), y(cells.top), x(cells.right + 1) - x(cells.left), y(cells.bottom + 1) - y(cells.top)};
}

std::string keypadPageText(const ScreenLayout& layout, const Choices& choices, int columns) {
  nlohmann::json buttons = nlohmann::json::array();
  for (const PadButton& button : layout.buttons) {
    nlohmann::json b = rectJson(button.rect);
    b["name"] = button.key.name;
    // Labels must be UTF-8 by now, because dump throws on invalid bytes.
    b["label"] = pageLabel(button.key);
    b["live"] = button.key.live;
    buttons.push_back(std::move(b));
  }
  nlohmann::json fields = nlohmann::json::array();
  for (const CellBox& field : choices.textFields()) fields.push_back(rectJson(cellBoxOnCanvas(field, layout.picture, columns)));
  return nlohmann::json{{"buttons", buttons}, {"fields", fields}, {"picture", rectJson(layout.picture)}}.dump();
}

}  // namespace cobalt
