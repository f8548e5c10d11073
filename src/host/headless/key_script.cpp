/*
 * Turns the text of a key script into a list of items to be played in order, and key names and
 * pixel texts into the values that typing and tapping take. The parser first converts the whole
 * text to the package's one-byte characters, then walks it byte by byte, sending each item either
 * to the main list or to the open <ahead> group. It stops at the first mistake and reports its
 * line. The two small readers are shared with the driver, so both accept the same names and
 * pixels.
 */
#include "host/headless/key_script.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "host/text/charset.h"
#include "host/screen/font.h"
#include "host/input/keys.h"
#include "host/screen/picture_scaling.h"

namespace cobalt {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The parameter is unsigned char because tolower is undefined for negative values, which bytes
  // above 127 could be.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::optional<std::string> keyFromName(std::string_view name) {
  // Length is measured after conversion, so "÷", two bytes in UTF-8, counts as one character. A
  // single character keeps its case, while the names below ignore it.
  if (auto bytes = fromUtf8(name); bytes && bytes->size() == 1) {
    if (!canShow(*bytes)) return std::nullopt;
    return *bytes;
  }
  const std::string n = lower(name);
  if (n == "esc" || n == "escape") return keys::escape;
  if (n == "enter" || n == "return") return keys::enter;
  if (n == "backspace") return keys::backspace;
  if (n == "f10") return keys::f10;
  // Function keys follow one another by scan code: "f3" is kF1Scan + 2. F10 has three characters
  // and its own key, so it is matched above.
  if (n.size() == 2 && n[0] == 'f' && n[1] >= '1' && n[1] <= '9')
    return keys::extended(static_cast<unsigned char>(keys::kF1Scan + (n[1] - '1')));
  if (n == "tab") return keys::tab;
  if (n == "up") return keys::up;
  if (n == "down") return keys::down;
  if (n == "left") return keys::left;
  if (n == "right") return keys::right;
  if (n == "space") return std::string(" ");
  // In a script '<' opens a name, so this is the way to type that character.
  if (n == "lt") return std::string("<");
  return std::nullopt;
}

std::optional<std::pair<int, int>> picturePixelFromText(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const long x = std::strtol(s.c_str(), &end, 10);
  // Each number must use at least one digit and stop exactly where expected, X at a blank and Y at
  // the end: "12 34x" fails because reading stops at the x.
  if (end == s.c_str() || *end != ' ') return std::nullopt;
  const char* yText = end + 1;
  const long y = std::strtol(yText, &end, 10);
  if (end == yText || *end != '\0') return std::nullopt;
  // Checked while still long, before the narrowing to int; 319 199 is the last pixel accepted.
  if (x < 0 || y < 0 || x >= kFrameWidth || y >= kFrameHeight) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(x), static_cast<int>(y)};
}

namespace {

// Where a script that does not convert goes wrong: the first character, by line, that is not
// UTF-8 or lies outside the package's set.
std::string conversionError(std::string_view text) {
  size_t line = 1;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length: 0xC3 starts two bytes, 0xE2 three. ASCII and stray
    // continuation bytes count as one, so the walk always moves on.
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view character = text.substr(i, length);
    if (!fromUtf8(character)) {
      const std::string where = "key script line " + std::to_string(line) + ": ";
      // A lone byte of 0x80 or more cannot be a whole UTF-8 character, so it is not quoted in the
      // message.
      if (length == 1 && lead >= 0x80) return where + "not UTF-8 text";
      return where + "the character " + std::string(character) + " cannot be shown on the screen";
    }
    if (lead == '\n') ++line;
    i += length;
  }
  return "key script: not UTF-8 text";
}

}  // namespace

Parsed<KeyScript> parseKeyScript(std::string_view text) {
  const auto bytes = fromUtf8(text);
  if (!bytes) return Parsed<KeyScript>::failed(conversionError(text));
  const std::string& s = *bytes;
  KeyScript items;
  // Points into the last item of the list. It stays valid because the list does not grow while a
  // group is open: keys, taps and presses go into the group, and <wait> and a second <ahead> are
  // refused.
  std::vector<ScriptItem>* ahead = nullptr;
  size_t line = 1;
  // Takes the line by reference, so a message names the line reached when it is made.
  auto fail = [&](const std::string& what) {
    return Parsed<KeyScript>::failed("key script line " + std::to_string(line) + ": " + what);
  };
  for (size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\n' || c == '\r') {
      // Counts line feeds only, so a CR LF pair is one line.
      if (c == '\n') ++line;
      ++i;
      continue;
    }
    if (c != '<') {
      std::string key(1, c);
      if (!canShow(key)) return fail("the character " + toUtf8(key) + " cannot be shown on the screen");
      (ahead ? *ahead : items).push_back({ScriptItem::Kind::Key, key, 0, {}});
      ++i;
      continue;
    }
    const size_t close = s.find('>', i);
    if (close == std::string::npos) return fail("'<' without '>' (type <Lt> for the key <)");
    const std::string name = s.substr(i + 1, close - i - 1);
    // Moves past the '>' before the name is looked at, so the branches below can simply continue.
    i = close + 1;
    const std::string n = lower(name);
    if (n == "ahead") {
      if (ahead) return fail("<ahead> inside <ahead>");
      items.push_back({ScriptItem::Kind::Ahead, "", 0, {}});
      ahead = &items.back().group;
      continue;
    }
    if (n == "/ahead") {
      if (!ahead) return fail("</ahead> without <ahead>");
      ahead = nullptr;
      continue;
    }
    // A bare <wait> does not match here and ends below as an unknown key name. In "wait 2.5" the
    // number starts at index 5.
    if (n.rfind("wait", 0) == 0 && n.size() > 4 && n[4] == ' ') {
      if (ahead) return fail("<wait> inside <ahead>");
      const std::string number = name.substr(5);
      char* end = nullptr;
      const double seconds = std::strtod(number.c_str(), &end);
      // The negated comparison also refuses NaN; the longest wait is one day.
      if (number.empty() || *end != '\0' || !(seconds >= 0) || seconds > 86400)
        return fail("<wait S> needs a number of seconds, found \"" + number + "\"");
      items.push_back({ScriptItem::Kind::Wait, "", seconds, {}});
      continue;
    }
    if (n.rfind("tap ", 0) == 0 || n.rfind("pad ", 0) == 0) {
      ScriptItem item;
      if (n[0] == 't') {
        const auto pixel = picturePixelFromText(name.substr(4));
        if (!pixel) return fail("<tap X Y> needs a pixel of the 320x200 picture, found \"" + toUtf8(name.substr(4)) + "\"");
        item.kind = ScriptItem::Kind::Tap;
        item.x = pixel->first;
        item.y = pixel->second;
      } else {
        if (!keyFromName(toUtf8(name.substr(4)))) return fail("unknown key name <" + toUtf8(name) + ">");
        item.kind = ScriptItem::Kind::Pad;
        // Keeps the name rather than the key, because the button is looked up on the keypad as it
        // stands when the item is played.
        item.key = toUtf8(name.substr(4));
      }
      (ahead ? *ahead : items).push_back(std::move(item));
      continue;
    }
    const auto key = keyFromName(name);
    // Single characters in brackets, such as <a>, are refused although keyFromName knows them: in
    // a script they are written bare.
    if (!key || name.size() <= 1) return fail("unknown key name <" + toUtf8(name) + ">");
    (ahead ? *ahead : items).push_back({ScriptItem::Kind::Key, *key, 0, {}});
  }
  if (ahead) return fail("<ahead> without </ahead>");
  return {std::move(items), ""};
}

}  // namespace cobalt
