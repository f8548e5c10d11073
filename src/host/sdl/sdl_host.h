#pragma once
// The windowed host: one SDL2 window, keyboard and speaker for the whole run.
#include <filesystem>
#include <memory>

namespace cobalt {

class Host;

struct WindowOptions {
  bool fullscreen = false;
  bool squarePixels = false;  // the default is the 4:3 picture
};

// nullptr, with the reason on stderr, when no window can be opened (no display: the message
// points to --headless). `disk` is the data folder, prepared already.
std::unique_ptr<Host> makeSdlHost(const WindowOptions& options, const std::filesystem::path& disk);

}  // namespace cobalt
