#pragma once
// The one window of a run: it shows the screen's RGB picture scaled by whole numbers (square
// pixels or the 4:3 picture), filling the rest with the border colour, and switches between a
// window and the full screen.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "host/screen.h"

namespace cobalt {

class SdlWindow {
 public:
  // nullptr and error set when no window can be opened. Needs SDL's video started.
  static std::unique_ptr<SdlWindow> open(bool fullscreen, bool squarePixels, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void present(const RgbImage& image, std::uint32_t borderColour);
  void toggleFullscreen();
  Uint32 id() const { return SDL_GetWindowID(window_); }

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool squarePixels);
  SDL_Texture* sourceTexture(int width, int height);
  SDL_Texture* scaledTexture(int width, int height);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool squarePixels_;
  SDL_Texture* source_ = nullptr;
  int sourceWidth_ = 0, sourceHeight_ = 0;
  SDL_Texture* scaled_ = nullptr;
  int scaledWidth_ = 0, scaledHeight_ = 0;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the size to come back to from full screen
};

}  // namespace cobalt
