/*
 * Draws a line of text over the bottom eight pixel rows of an RGB picture, changing that picture
 * in place: first the whole band is filled, then the lit glyph pixels are set in ink.
 */
#include "host/screen/window_notice.h"

#include <algorithm>

#include "host/screen/font.h"

namespace cobalt {

namespace {
constexpr int kCell = 8;
constexpr std::uint32_t kBand = 0xFFFF55;  // bright yellow
constexpr std::uint32_t kInk = 0x000000;
}  // namespace

void drawNotice(RgbImage& image, std::string_view text) {
  if (image.width < kCell || image.height < kCell) return;
  const int columns = image.width / kCell;
  text = text.substr(0, std::min<size_t>(text.size(), static_cast<size_t>(columns)));
  const int top = image.height - kCell;
  // Halving before multiplying keeps the text on whole character columns: 15 characters in 40
  // columns start at column 12, pixel 96.
  const int left = (columns - static_cast<int>(text.size())) / 2 * kCell;
  for (int y = top; y < image.height; ++y) std::fill_n(image.pixels.begin() + y * image.width, image.width, kBand);
  for (size_t i = 0; i < text.size(); ++i) {
    const GlyphRows& glyph = fontGlyph(static_cast<unsigned char>(text[i]));
    for (int dy = 0; dy < kCell; ++dy)
      for (int dx = 0; dx < kCell; ++dx)
        if ((glyph[static_cast<size_t>(dy)] >> (7 - dx)) & 1)
          image.pixels[static_cast<size_t>((top + dy) * image.width + left + static_cast<int>(i) * kCell + dx)] = kInk;
  }
}

}  // namespace cobalt
