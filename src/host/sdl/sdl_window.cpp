/*
 * Shows pictures in one SDL window, either by writing pixels into the window's own surface or,
 * when the graphics card is asked for, through a renderer and textures. The route is picked once
 * in open, and from then on a non-null renderer_ selects it. Presenting first stores the picture
 * and keypad rectangles, then hands over to one route. The surface route compares the image with
 * the last one shown and redraws only the band of rows that changed; the renderer route draws the
 * whole frame. Switching to full screen remembers the window's size and place for the way back.
 */
#include "host/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>

#include "host/sdl/window_icon.h"

namespace cobalt {

namespace {

constexpr int kDefaultRefreshRate = 60;

// Rounds up for positive numbers: 960 over 320 gives 3, 961 over 320 gives 4.
int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// The colour is packed as 0xRRGGBB; each cast keeps the low eight bits, so 0x123456 splits into
// 0x12, 0x34 and 0x56.
void setDrawColour(SDL_Renderer* renderer, std::uint32_t rgb) {
  SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
                         255);
}

// Both images must have the same size, since the offset comes from a's width alone.
// presentInSurface redraws everything when sizes differ and so never gets here with a mismatch.
bool sameRow(const RgbImage& a, const RgbImage& b, int y) {
  const size_t at = static_cast<size_t>(y) * static_cast<size_t>(a.width);
  return std::memcmp(a.pixels.data() + at, b.pixels.data() + at, static_cast<size_t>(a.width) * sizeof(std::uint32_t)) == 0;
}

}  // namespace

// Returns nullptr with the reason in error. Until the SdlWindow object exists nothing owns the SDL
// window, so each failure after its creation has to destroy it by hand.
std::unique_ptr<SdlWindow> SdlWindow::open(const WindowLook& look, std::string& error) {
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = desktop.h = 0;
  const WindowSize size =
      initialWindowSize(desktop.w > 0 ? desktop.w : 1024, desktop.h > 0 ? desktop.h : 768, look.squarePixels);
  // Without this SDL backs even the window's own surface with an OpenGL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, look.graphicsCard ? "1" : "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // Full screen from the start is also made as big as the display where it is, so the window
  // covers it even on a display without a window manager.
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
  if (look.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // When the display's bounds cannot be read, the window gets the ordinary centred place, but
    // the flag still asks for full screen.
    if (SDL_GetDisplayBounds(0, &place) != 0) place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
  }
  SDL_Window* window = SDL_CreateWindow(look.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  setWindowIcon(window);
  SDL_Renderer* renderer = nullptr;
  // Only one of the two is ever created: SDL does not let a window surface and a renderer share a
  // window.
  if (look.graphicsCard) {
    // No vsync: a slide paces its own frames.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
      error = std::string("no graphics-card renderer: ") + SDL_GetError();
      SDL_DestroyWindow(window);
      return nullptr;
    }
  } else if (!SDL_GetWindowSurface(window)) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kFrameWidth, kFrameHeight);
  auto opened = std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, look.squarePixels));
  // toggleFullscreen saves these only on its way into full screen, so a window that starts there
  // needs them set here to have a size to come back to.
  opened->windowedWidth_ = size.width;
  opened->windowedHeight_ = size.height;
  opened->windowedX_ = opened->windowedY_ = SDL_WINDOWPOS_CENTERED;
  return opened;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool squarePixels)
    : window_(window), renderer_(renderer), squarePixels_(squarePixels) {
  // The first frame at once, so the window never shows what lay under it.
  if (renderer_) {
    setDrawColour(renderer_, 0);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
  } else if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
  }
  firstFrameAt_ = std::chrono::steady_clock::now();
}

// Textures belong to the renderer and the renderer draws into the window, so they go in that
// order. The window's surface is SDL's own and goes with the window.
SdlWindow::~SdlWindow() {
  if (keypadTexture_) SDL_DestroyTexture(keypadTexture_);
  if (scaled_) SDL_DestroyTexture(scaled_);
  if (source_) SDL_DestroyTexture(source_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

// Stores the layout for both routes before drawing. An empty image returns first, leaving the
// stored layout as it was.
void SdlWindow::present(const RgbImage& image, std::uint32_t borderColour, bool everything, const PictureRect& picture,
                        const RgbImage& keypad, const PictureRect& keypadArea) {
  if (image.width <= 0 || image.height <= 0) return;
  // A picture or keypad that moved leaves its old pixels behind, so the border has to be painted
  // again over the whole window.
  const bool moved = picture.x != picture_.x || picture.y != picture_.y || picture.width != picture_.width ||
                     picture.height != picture_.height || keypadArea.x != keypadArea_.x ||
                     keypadArea.y != keypadArea_.y || keypadArea.width != keypadArea_.width ||
                     keypadArea.height != keypadArea_.height;
  everything = everything || moved;
  if (moved || keypad.pixels != keypad_.pixels) keypadShown_ = false;
  picture_ = picture;
  keypad_ = keypad;
  keypadArea_ = keypadArea;
  if (renderer_)
    presentWithRenderer(image, borderColour);
  else
    presentInSurface(image, borderColour, everything);
}

// Without a keypad the picture is laid out in the whole drawable area, and the empty keypad image
// keeps both routes from drawing one.
void SdlWindow::present(const RgbImage& image, std::uint32_t borderColour, bool everything) {
  int width = 0, height = 0;
  drawableSize(width, height);
  present(image, borderColour, everything, pictureRect(width, height, squarePixels_), RgbImage{}, PictureRect{});
}

// Gives pixels, not window points; on a high-density display the two differ, and the layout is
// done in pixels.
void SdlWindow::drawableSize(int& width, int& height) const {
  width = height = 0;
  if (renderer_)
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  else
    SDL_GetWindowSizeInPixels(window_, &width, &height);
}

// Taken from the width alone: 2560 pixels across 1280 points give 2.0. If either is zero the
// answer is 1.0, which also avoids dividing by zero.
double SdlWindow::pixelsPerPoint() const {
  int points = 0, unused = 0, pixels = 0;
  SDL_GetWindowSize(window_, &points, &unused);
  drawableSize(pixels, unused);
  return points > 0 && pixels > 0 ? static_cast<double>(pixels) / points : 1.0;
}

// The keypad beside the picture, drawn whole when it changed or the window was redrawn.
void SdlWindow::drawKeypadInSurface(SDL_Surface* surface) {
  if (keypadShown_ || keypad_.width <= 0 || keypad_.height <= 0) return;
  // Clipped to the surface so the copy stays within its right and bottom edges. The source pitch
  // below remains the keypad's full width, as rows are still that long when fewer columns are
  // copied.
  const int width = std::min(keypad_.width, surface->w - keypadArea_.x);
  const int height = std::min(keypad_.height, surface->h - keypadArea_.y);
  if (width <= 0 || height <= 0 || keypadArea_.x < 0 || keypadArea_.y < 0) return;
  auto* first = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(keypadArea_.y) * static_cast<size_t>(surface->pitch) +
                static_cast<size_t>(keypadArea_.x) * static_cast<size_t>(surface->format->BytesPerPixel);
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, keypad_.pixels.data(), keypad_.width * 4, surface->format->format,
                    first, surface->pitch);
  keypadShown_ = true;
}

void SdlWindow::presentInSurface(const RgbImage& image, std::uint32_t borderColour, bool everything) {
  // Asked for on each frame, because resizing the window invalidates the surface SDL gave before.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  const PictureRect rect = picture_;
  // A layout made for a larger window would write past the surface's right or bottom edge, so such
  // a frame is skipped and the record of what is shown stays unchanged.
  if (rect.width <= 0 || rect.height <= 0 || rect.x + rect.width > surface->w || rect.y + rect.height > surface->h) return;
  // A different surface or size means the earlier drawing cannot be counted on, and a new border
  // colour has to reach areas outside the picture.
  everything = everything || surface != shownSurface_ || surface->w != shownSurfaceWidth_ ||
               surface->h != shownSurfaceHeight_ || borderColour != shownBorder_ || image.width != shown_.width ||
               image.height != shown_.height;
  if (!scaler_ || scaler_->sourceWidth() != image.width || scaler_->sourceHeight() != image.height ||
      scaler_->width() != rect.width || scaler_->height() != rect.height) {
    scaler_.emplace(image.width, image.height, rect.width, rect.height);
    everything = true;
  }
  // The source rows that changed; a slide step changes a few.
  int first = 0, last = image.height - 1;
  // Noted before drawing, because drawKeypadInSurface sets keypadShown_ and the choice of update
  // at the end still needs the answer.
  const bool keypadChanged = !keypadShown_ && keypad_.width > 0;
  // The fill below wipes the keypad too, so it must be drawn again.
  if (everything) keypadShown_ = false;
  // Narrows from both ends to one band: if only rows 40 and 44 differ, first is 40 and last 44,
  // and the rows between are redrawn as well. With no difference first passes last, and nothing is
  // drawn unless the keypad changed.
  if (!everything) {
    while (first <= last && sameRow(image, shown_, first)) ++first;
    while (last >= first && sameRow(image, shown_, last)) --last;
    if (first > last && !keypadChanged) return;
  }
  if (everything)
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGB(surface->format, static_cast<Uint8>(borderColour >> 16), static_cast<Uint8>(borderColour >> 8),
                            static_cast<Uint8>(borderColour)));
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  drawKeypadInSurface(surface);
  const Uint32 format = surface->format->format;
  // Both formats hold red, green and blue in the same bits of a 32-bit pixel, so rows can be
  // scaled straight into the surface. Others go through rowBuffer_ and are converted.
  const bool direct = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
  rowBuffer_.resize(static_cast<size_t>(rect.width));
  const int bytesPerPixel = surface->format->BytesPerPixel;
  int top = rect.height, bottom = -1;
  for (int y = 0; y < rect.height; ++y) {
    if (!everything && !scaler_->rowShows(y, first, last)) continue;
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(rect.y + y) * static_cast<size_t>(surface->pitch) +
                static_cast<size_t>(rect.x) * static_cast<size_t>(bytesPerPixel);
    if (direct) {
      scaler_->drawRow(image.pixels, y, reinterpret_cast<std::uint32_t*>(row));
    } else {
      scaler_->drawRow(image.pixels, y, rowBuffer_.data());
      SDL_ConvertPixels(rect.width, 1, SDL_PIXELFORMAT_RGB888, rowBuffer_.data(), rect.width * 4, format, row,
                        surface->pitch);
    }
    top = std::min(top, y);
    bottom = y;
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // Recorded only once the pixels are written; the next frame is compared with this copy.
  shown_ = image;
  shownBorder_ = borderColour;
  shownSurface_ = surface;
  shownSurfaceWidth_ = surface->w;
  shownSurfaceHeight_ = surface->h;
  // The keypad and border lie outside the picture's rectangle, so they need the whole window
  // updated. Otherwise the drawn rows are enough: with rect.y 20, top 100 and bottom 119, that is
  // 20 rows from y 120.
  if (everything || bottom < 0 || keypadChanged) {
    SDL_UpdateWindowSurface(window_);
  } else {
    const SDL_Rect changed{rect.x, rect.y + top, rect.width, bottom - top + 1};
    SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
  }
}

// Scales the image to the size of the last presented layout, without border or keypad. The result
// is empty when the image or that layout has no size, as before the first present.
RgbImage SdlWindow::shownPicture(const RgbImage& image) const {
  const PictureRect rect = picture_;
  RgbImage out;
  if (image.width <= 0 || image.height <= 0 || rect.width <= 0 || rect.height <= 0) return out;
  const PictureScaler scaler(image.width, image.height, rect.width, rect.height);
  out.width = rect.width;
  out.height = rect.height;
  out.pixels = scalePicture(image.pixels, scaler);
  return out;
}

// Kept until the image size changes. Nearest scaling keeps pixel edges hard when it is enlarged.
// After a failed creation source_ is null, so the next frame tries again.
SDL_Texture* SdlWindow::sourceTexture(int width, int height) {
  if (source_ && width == sourceWidth_ && height == sourceHeight_) return source_;
  if (source_) SDL_DestroyTexture(source_);
  source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (source_) SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
  sourceWidth_ = width;
  sourceHeight_ = height;
  return source_;
}

// Holds the enlarged picture between the two steps. It must be a render target to be drawn into,
// and linear scaling does the smoothing on the way down.
SDL_Texture* SdlWindow::scaledTexture(int width, int height) {
  if (scaled_ && width == scaledWidth_ && height == scaledHeight_) return scaled_;
  if (scaled_) SDL_DestroyTexture(scaled_);
  scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (scaled_) SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
  scaledWidth_ = width;
  scaledHeight_ = height;
  return scaled_;
}

// Draws everything each time, since SDL does not promise that the back buffer keeps its contents
// after a present.
void SdlWindow::presentWithRenderer(const RgbImage& image, std::uint32_t borderColour) {
  SDL_Texture* source = sourceTexture(image.width, image.height);
  if (!source) return;
  SDL_UpdateTexture(source, nullptr, image.pixels.data(), image.width * static_cast<int>(sizeof(std::uint32_t)));

  const PictureRect rect = picture_;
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
  // Drawing must return to the window before the second copy. Where no render target can be had,
  // the source is stretched directly, with nearest scaling.
  if (scaled && SDL_SetRenderTarget(renderer_, scaled) == 0) {
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, scaled, nullptr, &target);
  } else {
    SDL_RenderCopy(renderer_, source, nullptr, &target);
  }
  if (keypad_.width > 0 && keypad_.height > 0) {
    if (keypadTexture_) SDL_DestroyTexture(keypadTexture_);
    keypadTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, keypad_.width, keypad_.height);
    if (keypadTexture_) {
      SDL_UpdateTexture(keypadTexture_, nullptr, keypad_.pixels.data(), keypad_.width * 4);
      // Uses the keypad image's own size, so it is never stretched.
      const SDL_Rect place{keypadArea_.x, keypadArea_.y, keypad_.width, keypad_.height};
      SDL_RenderCopy(renderer_, keypadTexture_, nullptr, &place);
    }
  }
  SDL_RenderPresent(renderer_);
}

void SdlWindow::toggleFullscreen() {
  const bool full = fullscreen();
  // Without a window manager nobody moves the window: in full screen it would hang off the
  // display's corner, and coming back it would keep the display's size, the picture laid out
  // for the wrong size and cut off. So the window is put where it belongs either way (SDL
  // takes no position while in full screen, hence before going there).
  if (!full) {
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    SDL_Rect display{};
    // The display index is negative when SDL cannot tell; the first display is used then.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0)
      SDL_SetWindowPosition(window_, display.x, display.y);
  }
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (full && windowedWidth_ > 0) {
    SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    SDL_SetWindowPosition(window_, windowedX_, windowedY_);
  }
}

bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

// Asks for the window's mode, then the desktop's. SDL reports a rate of 0 when it is unknown, so
// only positive rates count before the default is used.
int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return kDefaultRefreshRate;
}

}  // namespace cobalt
