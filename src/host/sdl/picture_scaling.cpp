/*
 * Works out where the picture lies in a window and how big the window opens, both from the frame
 * height that the pixel shape selects. It is integer arithmetic without state, so callers can
 * repeat it for every frame.
 */
#include "host/sdl/picture_scaling.h"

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
  // The tighter side decides: 1000x700 with 240 lines gives min(3, 2) = 2, so 640x480 at 180,110.
  const int scale = std::min(windowWidth / kFrameWidth, windowHeight / frameH);
  if (scale >= 1) {
    rect.width = kFrameWidth * scale;
    rect.height = frameH * scale;
  } else if (windowWidth * frameH <= windowHeight * kFrameWidth) {
    rect.width = windowWidth;
    rect.height = std::max(1, windowWidth * frameH / kFrameWidth);
  } else {
    rect.height = windowHeight;
    rect.width = std::max(1, windowHeight * kFrameWidth / frameH);
  }
  rect.x = (windowWidth - rect.width) / 2;
  rect.y = (windowHeight - rect.height) / 2;
  return rect;
}

WindowSize initialWindowSize(int desktopWidth, int desktopHeight, bool squarePixels) {
  const int frameH = frameHeight(squarePixels);
  // On a 1024x768 desktop 960 exceeds the 921 allowed, so the 4:3 window opens at 640x480; scale 1
  // stays however small the desktop.
  int scale = kPreferredScale;
  // Leave room for the desktop's panels and the window frame.
  while (scale > 1 && (kFrameWidth * scale > desktopWidth * 9 / 10 || frameH * scale > desktopHeight * 9 / 10)) --scale;
  return {kFrameWidth * scale, frameH * scale};
}

}  // namespace cobalt
