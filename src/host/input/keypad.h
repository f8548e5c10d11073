#pragma once
// The on-screen keypad: what a child types in this package (the digits, the point, Backspace,
// Enter) and the few other keys the program waiting now offers (Y and N at a question, + - X
// and the division sign where an operation is chosen, Esc where it means back, STOP where F10
// stops). And where the keypad goes beside the picture, never over it: to the side when the
// window is wider than tall, below when it is taller.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/screen/picture_scaling.h"

namespace cobalt {

// When the keypad shows: always, never, or (auto) while the last input was a touch or a click,
// and from the start on a device without a keyboard.
enum class KeypadMode { Auto, On, Off };
std::optional<KeypadMode> keypadModeFromText(std::string_view text);  // "auto", "on", "off"
const char* keypadModeText(KeypadMode mode);

struct PadKey {
  std::string name;   // as key scripts name the key: "7", ".", "Enter", "Backspace", "Y", "Esc", "F10"
  std::string label;  // what the button shows, in the package's characters
  std::string key;    // what it types
  int span = 1;       // grid columns the button takes
  bool startsRow = false;
  bool live = true;   // false: shown in its place but giving nothing (the screen does not take it)
};

// The keypad for the keys offered now (Choices::offeredKeys) and whether F10 stops. With
// `onlyOffered` (a screen that takes nothing but its choices) the digits, the point, Backspace
// and Enter stay in their places but are live only where offered, so the keypad keeps its shape.
std::vector<PadKey> keypadKeys(const std::vector<std::string>& offeredKeys, bool stopOffered, bool onlyOffered = false);
// The key of that name on the keypad (letters in either case), nullptr when it is not there.
const PadKey* findPadKey(const std::vector<PadKey>& pad, std::string_view name);

// The keypad's buttons: at least this large, this far apart (CSS pixels in the page, window
// pixels in the window).
struct PadMetrics {
  int buttonPx = 64;
  int gapPx = 8;
};
inline constexpr PadMetrics kPadMetrics{};

struct PadButton {
  PadKey key;
  PictureRect rect;
};

struct ScreenLayout {
  PictureRect picture;  // where the 320x200 picture is drawn
  PictureRect keypad;   // the keypad's own area (empty without one)
  std::vector<PadButton> buttons;
  bool portrait = false;
};

// The window's (or canvas's) layout: the picture in what the keypad leaves, scaled as ever. A
// window too small to leave the picture half its size shows no keypad.
ScreenLayout layOutScreen(int width, int height, const std::vector<PadKey>& pad, bool showKeypad, bool squarePixels,
                          PadMetrics metrics = kPadMetrics);

// What a pointer at a point of the window is on: a keypad button, or a pixel of the picture.
struct PointerHit {
  const PadKey* pad = nullptr;
  std::optional<FramePixel> picture;
};
PointerHit hitAt(const ScreenLayout& layout, int x, int y);

}  // namespace cobalt
