#pragma once
// The timed wait of the entries that submit on their own: keys are polled until one comes,
// and more than the limit in whole clock seconds without one reads as Enter. The underline
// is drawn on every poll, so it stays while the child thinks.
#include <string>

#include "shared/screen/big_glyphs.h"

namespace cobalt {

class Host;

// Whether each poll draws the underline after reading the keyboard or before it.
enum class UnderlineDrawn { AfterEachRead, BeforeEachRead };

std::string waitForKeyOrLimit(Host& host, int limitSeconds, PixelRect underline, int colour, UnderlineDrawn when);

}  // namespace cobalt
