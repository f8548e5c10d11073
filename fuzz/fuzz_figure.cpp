// Figure strings (the glyph macros of the settings block) drawn on a graphics screen: any text
// draws or stops at its first fault with a message, and the pen never leaves the screen's
// memory.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/screen/figure.h"
#include "host/screen/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static cobalt::Screen screen;
  screen.setMode(1);
  const int colour = data[0] & 3;
  const std::string_view commands(reinterpret_cast<const char*>(data) + 1, size - 1);
  const cobalt::FigureResult result = cobalt::runFigure(screen, commands, colour);
  if (!result.ok && result.error.empty()) std::abort();
  return 0;
}
