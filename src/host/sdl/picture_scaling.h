#pragma once
// Where the 320x200 picture sits in the window. The display of the package showed its 200
// lines on a 4:3 tube, so a pixel was taller than wide; square pixels are the other choice.
// Either way the picture grows by whole numbers while it fits, so every source pixel covers
// the same number of window pixels.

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

// The window size at start: the frame three times over, or smaller to fit the desktop.
struct WindowSize {
  int width = 0;
  int height = 0;
};
WindowSize initialWindowSize(int desktopWidth, int desktopHeight, bool squarePixels);

}  // namespace cobalt
