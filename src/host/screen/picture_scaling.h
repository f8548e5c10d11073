#pragma once
// Where the 320x200 picture sits in the window. The display of the package showed its 200
// lines on a 4:3 tube, so a pixel was taller than wide; square pixels are the other choice.
// Either way the picture grows by whole numbers while it fits, so every source pixel covers
// the same number of window pixels.
#include <cstdint>
#include <optional>
#include <vector>

namespace cobalt {

struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The picture's frame, the same for every screen mode (an 80-column text screen fills the
// same frame with narrower characters).
inline constexpr int kFrameWidth = 320;
inline constexpr int kFrameHeight = 200;
inline constexpr int kFrameHeight4x3 = 240;  // 320 x 3/4

// The largest whole-number scale of the frame that fits, centred; a window smaller than the
// frame gets the frame shrunk to fit, aspect kept.
PictureRect pictureRect(int windowWidth, int windowHeight, bool squarePixels);

// The pixel of the 320x200 frame that a point of the window shows, by the rectangle the
// picture is drawn into (the 4:3 picture's taller pixels included); nullopt off the picture.
struct FramePixel {
  int x = 0;
  int y = 0;
};
std::optional<FramePixel> framePixelAt(const PictureRect& rect, int windowX, int windowY);

// The window size at start: the frame three times over, or smaller to fit the desktop.
struct WindowSize {
  int width = 0;
  int height = 0;
};
WindowSize initialWindowSize(int desktopWidth, int desktopHeight, bool squarePixels);

}  // namespace cobalt

namespace cobalt {

// Draws a picture at any size the way a graphics card's linear filter draws it after the
// picture has been blown up by whole numbers past that size: each source pixel stays sharp and
// the same size, and only the seams between two source pixels are blended. At a whole-number
// scale nothing is blended (every window pixel is exactly its source pixel). Works row by row,
// so a frame that changed in a few rows is redrawn only there.
class PictureScaler {
 public:
  PictureScaler(int sourceWidth, int sourceHeight, int width, int height);

  int sourceWidth() const { return sourceWidth_; }
  int sourceHeight() const { return sourceHeight_; }
  int width() const { return static_cast<int>(columns_.size()); }
  int height() const { return static_cast<int>(rows_.size()); }

  // Output row y of `source` into out[0, width()) as 0xXXRRGGBB.
  void drawRow(const std::vector<std::uint32_t>& source, int y, std::uint32_t* out) const;
  // Whether output row y shows anything of source rows [first, last].
  bool rowShows(int y, int first, int last) const;

 private:
  struct Tap {
    int a, b;    // the two source pixels
    int weight;  // of b, in 256ths
  };
  static std::vector<Tap> taps(int sourceLength, int length);

  int sourceWidth_, sourceHeight_;
  std::vector<Tap> columns_, rows_;
  bool columnsExact_;
  mutable std::vector<std::uint32_t> rowA_, rowB_;
};

// The whole picture at the given size (a screenshot of what the window shows).
std::vector<std::uint32_t> scalePicture(const std::vector<std::uint32_t>& source, const PictureScaler& scaler);

}  // namespace cobalt
