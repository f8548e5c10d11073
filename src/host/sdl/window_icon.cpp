#include "host/sdl/window_icon.h"

#include "host/screen/icon.h"

namespace cobalt {

void setWindowIcon(SDL_Window* window) {
  // 64 pixels: sharp in a task bar and a window switcher, which scale it down themselves.
  IconPicture picture = iconPicture(4);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.size, picture.size, 32,
                                                            picture.size * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;  // a window without an icon still works
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace cobalt
