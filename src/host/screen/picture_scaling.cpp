/*
 * Places the picture in the window, maps window points back to frame pixels, and resamples the
 * picture to any size. The scaler works out once, for each output column and row, which two source
 * pixels it mixes and how strongly; drawing a row then only looks these up. Weights are set to
 * zero wherever no mixing is needed, and both the drawing shortcuts and the test for changed rows
 * rely on that.
 */
#include "host/screen/picture_scaling.h"

#include <algorithm>

namespace cobalt {

namespace {

constexpr int kPreferredScale = 3;

int frameHeight(bool squarePixels) { return squarePixels ? kFrameHeight : kFrameHeight4x3; }

}  // namespace

PictureRect pictureRect(int windowWidth, int windowHeight, bool squarePixels) {
  const int frameH = frameHeight(squarePixels);
  PictureRect rect;
  if (windowWidth <= 0 || windowHeight <= 0) return rect;
  const int scale = std::min(windowWidth / kFrameWidth, windowHeight / frameH);
  // A 1000x700 window with the 4:3 frame gives min(3, 2) = 2, so 640x480 placed at (180, 110).
  if (scale >= 1) {
    rect.width = kFrameWidth * scale;
    rect.height = frameH * scale;
  } else if (windowWidth * frameH <= windowHeight * kFrameWidth) {
    rect.width = windowWidth;
    // The narrower side decides, compared by cross-multiplying to avoid rounding. A 300x240 window
    // with the 4:3 frame gets 300x225; the floor of 1 keeps a very thin window from losing the
    // picture.
    rect.height = std::max(1, windowWidth * frameH / kFrameWidth);
  } else {
    rect.height = windowHeight;
    rect.width = std::max(1, windowHeight * kFrameWidth / frameH);
  }
  rect.x = (windowWidth - rect.width) / 2;
  rect.y = (windowHeight - rect.height) / 2;
  return rect;
}

std::optional<FramePixel> framePixelAt(const PictureRect& rect, int windowX, int windowY) {
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  const long dx = windowX - rect.x, dy = windowY - rect.y;
  if (dx < 0 || dy < 0 || dx >= rect.width || dy >= rect.height) return std::nullopt;
  // Scales to 200 lines even for the 4:3 picture: in a 640x480 rectangle dy = 479 gives 95800 /
  // 480 = 199, the last line.
  return FramePixel{static_cast<int>(dx * kFrameWidth / rect.width), static_cast<int>(dy * kFrameHeight / rect.height)};
}

// On a 1024x768 desktop with the 4:3 frame, 960 exceeds the allowed 921, so the scale drops to 2
// and the window is 640x480. Scale 1 is kept even if it does not fit.
WindowSize initialWindowSize(int desktopWidth, int desktopHeight, bool squarePixels) {
  const int frameH = frameHeight(squarePixels);
  int scale = kPreferredScale;
  // Leave room for the desktop's panels and the window frame.
  while (scale > 1 && (kFrameWidth * scale > desktopWidth * 9 / 10 || frameH * scale > desktopHeight * 9 / 10)) --scale;
  return {kFrameWidth * scale, frameH * scale};
}

}  // namespace cobalt

namespace cobalt {

std::vector<PictureScaler::Tap> PictureScaler::taps(int sourceLength, int length) {
  std::vector<Tap> out(static_cast<size_t>(std::max(0, length)));
  if (sourceLength <= 0 || length <= 0) return out;
  // Blown up by the smallest whole number that reaches the length, then sampled linearly at
  // the centre of each output pixel.
  const int times = std::max(1, (length + sourceLength - 1) / sourceLength);
  // From 320 to 800 pixels, times is 3 and big is 960. Output pixel 2 has u256 = 640, so first is
  // 2 and weight 128: half of source pixel 0, half of source pixel 1.
  const long big = static_cast<long>(sourceLength) * times;
  for (int i = 0; i < length; ++i) {
    // u = (i + 0.5) * big / length - 0.5, in 256ths of a blown-up pixel, floored.
    const long u256 = ((2L * i + 1) * big * 256 / length - 256) / 2;
    long first = u256 >= 0 ? u256 / 256 : -1;
    int weight = u256 >= 0 ? static_cast<int>(u256 % 256) : 0;
    if (first < 0) first = 0;
    // At a whole-number scale the last output pixel lands on the last blown-up one; without the
    // limit b would index past the source.
    const long second = std::min(big - 1, first + 1);
    const int a = static_cast<int>(first / times), b = static_cast<int>(second / times);
    out[static_cast<size_t>(i)] = {a, b, a == b ? 0 : weight};
  }
  return out;
}

// columns_ must be declared before columnsExact_, rowA_ and rowB_, which are initialised from it.
PictureScaler::PictureScaler(int sourceWidth, int sourceHeight, int width, int height)
    : sourceWidth_(sourceWidth),
      sourceHeight_(sourceHeight),
      columns_(taps(sourceWidth, width)),
      rows_(taps(sourceHeight, height)),
      columnsExact_(std::all_of(columns_.begin(), columns_.end(), [](const Tap& t) { return t.weight == 0; })),
      rowA_(columns_.size()),
      rowB_(columns_.size()) {}

namespace {

std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
  if (weight == 0 || a == b) return a;
  const std::uint32_t keep = static_cast<std::uint32_t>(256 - weight), take = static_cast<std::uint32_t>(weight);
  // Red and blue share one multiplication: blue reaches at most 255 * 256 + 128 = 65408, so it
  // cannot carry into red. The added 0x80 per channel rounds to nearest.
  const std::uint32_t redBlue = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * take + 0x800080) >> 8) & 0xFF00FF;
  const std::uint32_t green = (((a & 0x00FF00) * keep + (b & 0x00FF00) * take + 0x008000) >> 8) & 0x00FF00;
  return redBlue | green;
}

}  // namespace

// Needs y within [0, height()). The scratch rows are shared by calls despite the const, so one
// scaler must not draw on two threads at once.
void PictureScaler::drawRow(const std::vector<std::uint32_t>& source, int y, std::uint32_t* out) const {
  const Tap& row = rows_[static_cast<size_t>(y)];
  const auto horizontal = [&](int sourceRow, std::uint32_t* into) {
    const std::uint32_t* in = source.data() + static_cast<size_t>(sourceRow) * static_cast<size_t>(sourceWidth_);
    if (columnsExact_) {
      for (size_t x = 0; x < columns_.size(); ++x) into[x] = in[columns_[x].a];
    } else {
      for (size_t x = 0; x < columns_.size(); ++x)
        into[x] = blend(in[columns_[x].a], in[columns_[x].b], columns_[x].weight);
    }
  };
  if (row.weight == 0) {
    horizontal(row.a, out);
    return;
  }
  horizontal(row.a, rowA_.data());
  horizontal(row.b, rowB_.data());
  for (size_t x = 0; x < columns_.size(); ++x) out[x] = blend(rowA_[x], rowB_[x], row.weight);
}

bool PictureScaler::rowShows(int y, int first, int last) const {
  const Tap& row = rows_[static_cast<size_t>(y)];
  // Row b counts only when it has weight, just as drawRow reads it only then.
  return (row.a >= first && row.a <= last) || (row.weight > 0 && row.b >= first && row.b <= last);
}

std::vector<std::uint32_t> scalePicture(const std::vector<std::uint32_t>& source, const PictureScaler& scaler) {
  std::vector<std::uint32_t> out(static_cast<size_t>(scaler.width()) * static_cast<size_t>(scaler.height()));
  for (int y = 0; y < scaler.height(); ++y)
    scaler.drawRow(source, y, out.data() + static_cast<size_t>(y) * static_cast<size_t>(scaler.width()));
  return out;
}

}  // namespace cobalt
