#pragma once
// The package's icon: the four operation signs of the package's own 8x8 font on a blue tile,
// drawn on a grid of 16x16 units. The window, the desktop's icon theme (PNG and SVG, made by
// desktop/make_icons.cpp at build time) and the tests all take it from here.
#include <cstdint>
#include <vector>

namespace cobalt {

inline constexpr int kIconUnits = 16;

// The display colour (0-15) of unit (x, y), or -1 where the icon is transparent.
int iconUnitColour(int x, int y);

// The icon at scale whole pixels a unit: (16 * scale) pixels square, four bytes a pixel
// (red, green, blue, alpha), row by row, top first.
struct IconPicture {
  int size = 0;
  std::vector<std::uint8_t> rgba;
};
IconPicture iconPicture(int scale);

}  // namespace cobalt
