#pragma once
// The host in a browser tab (emscripten): the page's canvas, key events, Web Audio and the
// data folder kept in browser storage, for the whole run.
#include <filesystem>
#include <memory>

#include "host/input/keypad.h"

namespace cobalt {

class Host;

struct WebHostOptions {
  std::filesystem::path disk;  // the data folder, prepared already (kept in browser storage)
  bool squarePixels = false;   // square pixels instead of the 4:3 picture
  KeypadMode keypad = KeypadMode::Auto;
};

std::unique_ptr<Host> makeWebHost(const WebHostOptions& options);

// Every save the package finishes waits until the browser's storage holds it (storage.js), and
// fails, saying so, when it cannot.
void keepSavesInBrowserStorage();

}  // namespace cobalt
