#pragma once
// The window as the command line asks for it (built only where the window is).
#include <filesystem>
#include <memory>

#include "app/command_line.h"
#include "host/sdl/sdl_host.h"

namespace cobalt {

inline std::unique_ptr<Host> makeSdlWindowHost(const CommandLine& commandLine, const std::filesystem::path& disk) {
  return makeSdlHost({.fullscreen = commandLine.fullscreen, .squarePixels = commandLine.squarePixels}, disk);
}

}  // namespace cobalt
