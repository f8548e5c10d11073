/*
 * Paints the keypad into a picture of its own, pixel by pixel. drawKeypad sizes the picture from
 * the layout's keypad area, floods it with the background, moves each button from window to
 * picture coordinates and lays frame, face and label over one another. Frames, faces and glyph
 * dots all go through fill, which clips to the picture, so the steps before it need no bounds
 * checks.
 */
#include "host/input/keypad_picture.h"

#include <algorithm>

#include "host/screen/font.h"

namespace cobalt {

namespace {

constexpr int kGlyph = 8;
constexpr int kFrame = 2;     // the white frame's width
constexpr int kLargest = 4;   // times the font is blown up at most
constexpr int kDisplayBlue = 1, kDisplayGrey = 7, kDisplayDarkGrey = 8, kDisplayYellow = 14, kDisplayWhite = 15;

void fill(RgbImage& image, const PictureRect& r, std::uint32_t colour) {
  for (int y = std::max(0, r.y); y < std::min(image.height, r.y + r.height); ++y)
    for (int x = std::max(0, r.x); x < std::min(image.width, r.x + r.width); ++x)
      image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)] = colour;
}

void label(RgbImage& image, const PictureRect& r, std::string_view text, std::uint32_t ink) {
  if (text.empty()) return;
  const int length = static_cast<int>(text.size());
  // The largest whole scale that fits both ways, with two frame widths left free on each side. A
  // 64x64 button leaves 56 pixels: one character gets 56 / 8 = 7, cut to 4, and five get 56 / 40 =
  // 1. A label too long even for scale 1 is still drawn and runs past its button.
  const int times = std::clamp(std::min((r.width - 4 * kFrame) / (kGlyph * length), (r.height - 4 * kFrame) / kGlyph), 1, kLargest);
  const int left = r.x + (r.width - length * kGlyph * times) / 2, top = r.y + (r.height - kGlyph * times) / 2;
  for (int i = 0; i < length; ++i) {
    const GlyphRows& glyph = fontGlyph(static_cast<unsigned char>(text[static_cast<size_t>(i)]));
    // Bit 7 of a glyph row is its leftmost dot; each set bit becomes a square of `times` by
    // `times` pixels.
    for (int dy = 0; dy < kGlyph; ++dy)
      for (int dx = 0; dx < kGlyph; ++dx)
        if ((glyph[static_cast<size_t>(dy)] >> (7 - dx)) & 1)
          fill(image, {left + (i * kGlyph + dx) * times, top + dy * times, times, times}, ink);
  }
}

}  // namespace

RgbImage drawKeypad(const ScreenLayout& layout, std::string_view pressed, std::uint32_t background) {
  RgbImage image;
  image.width = std::max(0, layout.keypad.width);
  image.height = std::max(0, layout.keypad.height);
  image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), background);
  const std::uint32_t blue = displayColour(kDisplayBlue), yellow = displayColour(kDisplayYellow),
                      white = displayColour(kDisplayWhite);
  for (const PadButton& button : layout.buttons) {
    const PictureRect r{button.rect.x - layout.keypad.x, button.rect.y - layout.keypad.y, button.rect.width,
                        button.rect.height};
    const bool down = !pressed.empty() && button.key.name == pressed && button.key.live;
    // A key the screen does not take stands dimmed in its place.
    const std::uint32_t frame = button.key.live ? white : displayColour(kDisplayDarkGrey);
    const std::uint32_t face = down ? yellow : button.key.live ? blue : background;
    const std::uint32_t ink = down ? blue : button.key.live ? yellow : displayColour(kDisplayGrey);
    // The frame is painted as a full rectangle and the face then covers its inside, so the order
    // matters.
    fill(image, r, frame);
    fill(image, {r.x + kFrame, r.y + kFrame, r.width - 2 * kFrame, r.height - 2 * kFrame}, face);
    label(image, r, button.key.label, ink);
  }
  return image;
}

}  // namespace cobalt
