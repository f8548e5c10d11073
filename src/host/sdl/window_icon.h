#pragma once
// The package's icon (host/icon.h) as the window's icon, for the task bar and the window list.
#include <SDL.h>

namespace cobalt {

void setWindowIcon(SDL_Window* window);

}  // namespace cobalt
