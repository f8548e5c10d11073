#pragma once
// How the whole-answer entries take one key, apart from the screen.
#include <string_view>

#include "host/input/keys.h"

namespace cobalt {

// What one key did to a typed answer.
enum class KeyEffect {
  Ignored,  // nothing changed
  Changed,  // a character was added or taken back: draw the answer again
  Judge,    // Enter on something typed, or one character more than is shown: judge it
};

// Backspace takes back the newest character, Enter judges what is typed, and a character the
// answer accepts past `mostShown` is judged without being drawn. `Typed` offers empty(),
// length(), dropNewest() and accept(key).
template <class Typed>
KeyEffect pressAnswerKey(Typed& typed, std::string_view key, int mostShown) {
  if (key == keys::backspace) {
    if (typed.empty()) return KeyEffect::Ignored;
    typed.dropNewest();
    return KeyEffect::Changed;
  }
  if (key == keys::enter) return typed.empty() ? KeyEffect::Ignored : KeyEffect::Judge;
  if (!typed.accept(key)) return KeyEffect::Ignored;
  return typed.length() > mostShown ? KeyEffect::Judge : KeyEffect::Changed;
}

}  // namespace cobalt
