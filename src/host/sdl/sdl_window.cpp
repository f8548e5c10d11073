#include "host/sdl/sdl_window.h"

#include "host/sdl/picture_scaling.h"
#include "host/sdl/window_icon.h"

namespace cobalt {

namespace {

constexpr const char* kTitle = "Cobalt Math";

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

void setDrawColour(SDL_Renderer* renderer, std::uint32_t rgb) {
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                         255);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(bool fullscreen, bool squarePixels, std::string& error) {
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = desktop.h = 0;
  const WindowSize size =
      initialWindowSize(desktop.w > 0 ? desktop.w : 1024, desktop.h > 0 ? desktop.h : 768, squarePixels);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  setWindowIcon(window);
  // No vsync: a slide presents a frame every few milliseconds and must not wait for the display.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kFrameWidth, kFrameHeight);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, squarePixels));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool squarePixels)
    : window_(window), renderer_(renderer), squarePixels_(squarePixels) {
  // The first frame at once, so the window never shows what lay under it.
  setDrawColour(renderer_, 0);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

SdlWindow::~SdlWindow() {
  if (scaled_) SDL_DestroyTexture(scaled_);
  if (source_) SDL_DestroyTexture(source_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

SDL_Texture* SdlWindow::sourceTexture(int width, int height) {
  if (source_ && width == sourceWidth_ && height == sourceHeight_) return source_;
  if (source_) SDL_DestroyTexture(source_);
  source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (source_) SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
  sourceWidth_ = width;
  sourceHeight_ = height;
  return source_;
}

SDL_Texture* SdlWindow::scaledTexture(int width, int height) {
  if (scaled_ && width == scaledWidth_ && height == scaledHeight_) return scaled_;
  if (scaled_) SDL_DestroyTexture(scaled_);
  scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (scaled_) SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
  scaledWidth_ = width;
  scaledHeight_ = height;
  return scaled_;
}

void SdlWindow::present(const RgbImage& image, std::uint32_t borderColour) {
  if (image.width <= 0 || image.height <= 0) return;
  SDL_Texture* source = sourceTexture(image.width, image.height);
  if (!source) return;
  SDL_UpdateTexture(source, nullptr, image.pixels.data(), image.width * static_cast<int>(sizeof(std::uint32_t)));

  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const PictureRect rect = pictureRect(outputWidth, outputHeight, squarePixels_);
  const SDL_Rect target{rect.x, rect.y, rect.width, rect.height};

  setDrawColour(renderer_, borderColour);
  SDL_RenderClear(renderer_);
  // Whole-number steps go straight to the window. Otherwise (the 4:3 picture, an 80-column
  // screen) the picture is first blown up by whole numbers past the target and then smoothed
  // down, so every source pixel stays sharp and the same size.
  const int timesX = ceilDiv(rect.width, image.width), timesY = ceilDiv(rect.height, image.height);
  const bool exact = image.width * timesX == rect.width && image.height * timesY == rect.height;
  SDL_Texture* scaled = exact || !SDL_RenderTargetSupported(renderer_)
                            ? nullptr
                            : scaledTexture(image.width * timesX, image.height * timesY);
  if (scaled && SDL_SetRenderTarget(renderer_, scaled) == 0) {
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, scaled, nullptr, &target);
  } else {
    SDL_RenderCopy(renderer_, source, nullptr, &target);
  }
  SDL_RenderPresent(renderer_);
}

void SdlWindow::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!full) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // Without a window manager SDL keeps the desktop's size after leaving full screen while the
  // window stays as it was, so the picture would be laid out for the wrong size and cut off.
  if (full && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

}  // namespace cobalt
