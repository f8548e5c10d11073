/*
 * Passes the arguments, without the program's own name, and the standard streams to runCobalt,
 * adding a window maker in SDL builds.
 */
#include <iostream>
#include <string>
#include <vector>

#include "host/host.h"
#include "app/run.h"
#ifdef COBALT_WITH_SDL
#include "app/sdl_window_host.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
#ifdef COBALT_WITH_SDL
  return cobalt::runCobalt(args, std::cin, std::cout, std::cerr, cobalt::makeSdlWindowHost);
#else
  return cobalt::runCobalt(args, std::cin, std::cout, std::cerr);
#endif
}
