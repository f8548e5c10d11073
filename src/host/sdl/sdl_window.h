#pragma once
// The one window of a run: it shows the screen's RGB picture scaled by whole numbers (square
// pixels or the 4:3 picture), filling the rest with the border colour, and switches between a
// window and the full screen.
//
// By default the picture is drawn in software straight into the window's surface, so no
// graphics library is loaded (on a machine without a graphics card that library alone costs
// more memory, threads and CPU than the whole package). The graphics-card path is an opt-in.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/screen/screen.h"
#include "host/screen/picture_scaling.h"

namespace cobalt {

struct WindowLook {
  bool fullscreen = false;
  bool squarePixels = false;
  bool graphicsCard = false;  // draw through SDL's accelerated renderer (OpenGL)
  std::string title;
};

class SdlWindow {
 public:
  // nullptr and error set when no window can be opened. Needs SDL's video started.
  static std::unique_ptr<SdlWindow> open(const WindowLook& look, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // `everything` redraws the whole window (after it was uncovered or resized); otherwise only
  // the rows that changed since the last frame are drawn and sent. The picture goes into
  // `picture`, the keypad's picture (empty for none) into `keypadArea`, both in window pixels.
  void present(const RgbImage& image, std::uint32_t borderColour, bool everything, const PictureRect& picture,
               const RgbImage& keypad, const PictureRect& keypadArea);
  // The picture alone, filling the window as far as it scales.
  void present(const RgbImage& image, std::uint32_t borderColour, bool everything);
  // The window's size in pixels (what the layout is made for) and the pixels a point of the
  // mouse's coordinates covers.
  void drawableSize(int& width, int& height) const;
  double pixelsPerPoint() const;
  // The picture as the window shows it now: scaled to the window, without the border.
  RgbImage shownPicture(const RgbImage& image) const;
  void toggleFullscreen();
  bool fullscreen() const;
  void setTitle(const std::string& title);
  // The display's refresh rate in frames a second (60 when the display does not say).
  int refreshRate() const;
  Uint32 id() const { return SDL_GetWindowID(window_); }
  // When the window showed its first, black frame (as it opened).
  std::chrono::steady_clock::time_point firstFrameAt() const { return firstFrameAt_; }

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool squarePixels);
  void presentInSurface(const RgbImage& image, std::uint32_t borderColour, bool everything);
  void presentWithRenderer(const RgbImage& image, std::uint32_t borderColour);
  void drawKeypadInSurface(SDL_Surface* surface);
  SDL_Texture* sourceTexture(int width, int height);
  SDL_Texture* scaledTexture(int width, int height);

  PictureRect picture_;  // where the picture goes, as the host laid the window out
  RgbImage keypad_;
  PictureRect keypadArea_;
  bool keypadShown_ = false;  // keypad_ is in the window's surface
  SDL_Texture* keypadTexture_ = nullptr;

  SDL_Window* window_;
  SDL_Renderer* renderer_;  // only on the graphics-card path
  bool squarePixels_;
  std::chrono::steady_clock::time_point firstFrameAt_;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the size and place to come back to from full screen
  int windowedX_ = 0, windowedY_ = 0;

  // Software path: what the window shows now.
  std::optional<PictureScaler> scaler_;
  RgbImage shown_;
  std::uint32_t shownBorder_ = 0;
  SDL_Surface* shownSurface_ = nullptr;
  int shownSurfaceWidth_ = 0, shownSurfaceHeight_ = 0;
  std::vector<std::uint32_t> rowBuffer_;

  // Graphics-card path.
  SDL_Texture* source_ = nullptr;
  int sourceWidth_ = 0, sourceHeight_ = 0;
  SDL_Texture* scaled_ = nullptr;
  int scaledWidth_ = 0, scaledHeight_ = 0;
};

}  // namespace cobalt
