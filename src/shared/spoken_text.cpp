/*
 * Turns the screen's capitals into text fit for reading aloud. Sentences and labels first pass
 * through spokenProblem and are then lowered in place, one Latin-1 byte at a time; names skip that
 * pass and are lowered word by word. Capitals are only kept or lowered, so text that arrives in
 * small letters stays small.
 */
#include "shared/spoken_text.h"

#include "host/text/spoken_words.h"

namespace cobalt {

namespace {

char smallLetter(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return static_cast<char>(u - 'A' + 'a');
  // The capitals of Latin-1, the package's set (not the multiplication sign, 215).
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 0x20);
  return c;
}

bool isLetter(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= 0xC0 && u != 0xD7 && u != 0xF7 && u != 0xF6);
}

}  // namespace

std::string sentenceCase(std::string_view text) {
  std::string out = spokenProblem(text);
  // A capital begins the text and each sentence after a full stop, "!" or "?".
  bool first = true;
  for (char& c : out) {
    if (c == '.' || c == '!' || c == '?') first = true;
    if (!isLetter(c)) continue;
    // The first letter is left as it came: "STOP? PRESS Y" gives "Stop? Press y" from this loop.
    if (!first) c = smallLetter(c);
    first = false;
  }
  return out;
}

std::string smallLetters(std::string_view text) {
  std::string out = spokenProblem(text);
  for (char& c : out) c = smallLetter(c);
  return out;
}

std::string spokenName(std::string_view name) {
  std::string out(name);
  bool wordStart = true;
  for (char& c : out) {
    if (!isLetter(c)) {
      // Only a blank or hyphen opens a new word, so "ANNA-LISA" becomes "Anna-Lisa".
      wordStart = c == ' ' || c == '-';
      continue;
    }
    if (!wordStart) c = smallLetter(c);
    wordStart = false;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string spokenKey(std::string_view key) {
  if (key == "+") return "plus";
  if (key == "-") return "minus";
  if (key == "/") return "divide";
  if (key == "ESC") return "escape";
  if (key == "ENTER") return "enter";
  // Any other key, such as a letter or "SPACE", is returned unchanged.
  return std::string(key);
}

}  // namespace cobalt
