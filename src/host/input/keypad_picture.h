#pragma once
// The keypad as the window draws it, in the package's look: blue buttons framed in white with
// yellow labels in the package's own font, a pressed button lit up yellow, a key the screen
// does not take dimmed.
#include <cstdint>
#include <string_view>

#include "host/input/keypad.h"
#include "host/screen/screen.h"

namespace cobalt {

// The keypad's area of the layout as a picture of its own; `pressed` names the button held
// down ("" for none); `background` fills around the buttons (the window's border colour).
RgbImage drawKeypad(const ScreenLayout& layout, std::string_view pressed, std::uint32_t background);

}  // namespace cobalt
