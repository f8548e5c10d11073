#pragma once
// A short notice across the foot of the window's picture ("SENT TO PRINTER", "SAVED TO PRINT001.PDF"), drawn
// over a copy of the screen so the programs' own screen and the screenshots stay untouched.
#include <string_view>

#include "host/screen/screen.h"

namespace cobalt {

// Black text on a yellow band over the bottom character row, centred; cut to the width.
void drawNotice(RgbImage& image, std::string_view text);

}  // namespace cobalt
