#include "host/screen/icon.h"

#include <algorithm>
#include <array>

#include "host/screen/font.h"
#include "host/screen/screen.h"

namespace cobalt {

namespace {

constexpr int kTileColour = 1;  // blue, the menus' background

struct Sign {
  unsigned char ch;
  int colour;
  int left, top;  // the box its ink is centred in, in units
};

// Plus, minus, times and the division sign, two by two. Their ink is at most six units wide and
// five high; boxes of that size with two units between them leave one unit of tile beside the
// signs and two above and below them.
constexpr int kBoxWidth = 6, kBoxHeight = 5;
constexpr std::array<Sign, 4> kSigns = {{{'+', 14, 1, 2},     // yellow
                                         {'-', 11, 9, 2},     // bright cyan
                                         {'x', 10, 1, 9},     // bright green
                                         {246, 15, 9, 9}}};  // bright white

struct InkBox {
  int left = 8, top = 8, right = -1, bottom = -1;
};

InkBox inkOf(unsigned char ch) {
  InkBox box;
  const GlyphRows& rows = fontGlyph(ch);
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      if (!(rows[static_cast<size_t>(row)] & (0x80 >> column))) continue;
      box.left = std::min(box.left, column);
      box.right = std::max(box.right, column);
      box.top = std::min(box.top, row);
      box.bottom = std::max(box.bottom, row);
    }
  }
  return box;
}

bool signInkAt(const Sign& sign, int x, int y) {
  const InkBox ink = inkOf(sign.ch);
  if (ink.right < 0) return false;
  const int column = x - (sign.left + (kBoxWidth - (ink.right - ink.left + 1)) / 2) + ink.left;
  const int row = y - (sign.top + (kBoxHeight - (ink.bottom - ink.top + 1)) / 2) + ink.top;
  if (column < ink.left || column > ink.right || row < ink.top || row > ink.bottom) return false;
  return fontGlyph(sign.ch)[static_cast<size_t>(row)] & (0x80 >> column);
}

// The tile's corners are rounded off by three units each: two in the corner's row, one below.
bool outsideTile(int x, int y) {
  const int fromLeft = x < kIconUnits / 2 ? x : kIconUnits - 1 - x;
  const int fromTop = y < kIconUnits / 2 ? y : kIconUnits - 1 - y;
  return fromLeft + fromTop < 2;
}

}  // namespace

int iconUnitColour(int x, int y) {
  if (x < 0 || y < 0 || x >= kIconUnits || y >= kIconUnits || outsideTile(x, y)) return -1;
  for (const Sign& sign : kSigns) {
    if (signInkAt(sign, x, y)) return sign.colour;
  }
  return kTileColour;
}

IconPicture iconPicture(int scale) {
  IconPicture picture;
  if (scale < 1) return picture;
  picture.size = kIconUnits * scale;
  picture.rgba.resize(static_cast<size_t>(picture.size) * static_cast<size_t>(picture.size) * 4);
  for (int y = 0; y < picture.size; ++y) {
    for (int x = 0; x < picture.size; ++x) {
      const int colour = iconUnitColour(x / scale, y / scale);
      std::uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.size) + static_cast<size_t>(x)) * 4];
      if (colour < 0) continue;  // transparent black
      const std::uint32_t rgb = displayColour(colour);
      pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
      pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
      pixel[2] = static_cast<std::uint8_t>(rgb);
      pixel[3] = 255;
    }
  }
  return picture;
}

}  // namespace cobalt
