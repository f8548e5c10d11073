#pragma once
// What the page needs to put the keypad beside the picture as real buttons: each button's
// name (its accessible name, as key scripts name the key), the label it shows, and its place
// in canvas pixels; and where on the canvas a tap opens the device's keyboard (the text
// fields the program offers). As JSON text for host.js.
#include <string>

#include "host/input/choices.h"
#include "host/input/keypad.h"

namespace cobalt {

std::string keypadPageText(const ScreenLayout& layout, const Choices& choices, int columns);

// A box of text cells in canvas pixels, by where the picture is drawn.
PictureRect cellBoxOnCanvas(const CellBox& cells, const PictureRect& picture, int columns);

}  // namespace cobalt
