#pragma once
// The windowed host: one SDL2 window, keyboard and speaker for the whole run.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/input/keypad.h"

namespace cobalt {

class Host;

struct WindowOptions {
  bool fullscreen = false;
  bool squarePixels = false;  // the default is the 4:3 picture
  bool mute = false;          // the speaker stays silent and never opens a sound device
  KeypadMode keypad = KeypadMode::Auto;  // the on-screen keypad beside the picture
  // Draw through the graphics card (OpenGL) instead of in software: only for machines where
  // that helps, since without a card it costs far more than it saves.
  bool graphicsCard = false;
  // The running program as the window's title names it ("facts test"); empty gives none.
  std::function<std::string(const std::string& program)> programTitle;
  // Told when the child switches between full screen and a window (F11, Alt+Enter).
  std::function<void(bool fullscreen)> fullscreenChanged;
  // Where F12 puts its pictures; the folder is made when the first one is saved.
  std::filesystem::path picturesFolder;
};

// nullptr, with the reason on stderr, when no window can be opened (no display: the message
// points to --headless). `disk` is the data folder, prepared already.
std::unique_ptr<Host> makeSdlHost(const WindowOptions& options, const std::filesystem::path& disk);

}  // namespace cobalt
