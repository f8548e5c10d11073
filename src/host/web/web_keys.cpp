#include "host/web/web_keys.h"

#include <array>
#include <utility>

#include "host/text/charset.h"
#include "host/screen/font.h"
#include "host/input/keys.h"

namespace cobalt {

namespace {

struct NamedKey {
  std::string_view name;
  unsigned char scanCode;
};

constexpr std::array kCursorKeys{
    NamedKey{"ArrowUp", keys::kUpScan},     NamedKey{"ArrowDown", keys::kDownScan},
    NamedKey{"ArrowLeft", keys::kLeftScan}, NamedKey{"ArrowRight", keys::kRightScan},
    NamedKey{"Home", keys::kHomeScan},      NamedKey{"End", keys::kEndScan},
    NamedKey{"PageUp", keys::kPageUpScan},  NamedKey{"PageDown", keys::kPageDownScan},
    NamedKey{"Insert", keys::kInsertScan},  NamedKey{"Delete", keys::kDeleteScan},
};

// "F1" to "F9"; F10 is the package's own key.
int functionKeyNumber(std::string_view name) {
  if (name.size() != 2 || name[0] != 'F' || name[1] < '1' || name[1] > '9') return 0;
  return name[1] - '0';
}

// One character written in UTF-8, as the browser names a printable key ("Ł"); named keys such
// as "Shift" or "Dead" are longer.
bool isOneCharacter(std::string_view name) {
  if (name.empty()) return false;
  const auto lead = static_cast<unsigned char>(name[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  return length == name.size();
}

}  // namespace

PageKey translatePageKey(std::string_view browserKey, bool alt) {
  if (browserKey == "Enter") {
    if (alt) return {"", PageCommand::ToggleFullscreen};
    return {keys::enter};
  }
  if (browserKey == "Backspace") return {keys::backspace};
  if (browserKey == "Escape") return {keys::escape};
  if (browserKey == "Tab") return {keys::tab};
  if (browserKey == "F10") return {keys::f10};
  if (const int number = functionKeyNumber(browserKey))
    return {keys::extended(static_cast<unsigned char>(keys::kF1Scan + number - 1))};
  for (const NamedKey& named : kCursorKeys)
    if (browserKey == named.name) return {keys::extended(named.scanCode)};
  // One character: the browser names a printable key by what it types (shift and layout
  // included). With Alt held, as in the window, a character is stray. A character the
  // package cannot show is delivered as such, for a field to refuse.
  if (alt) return {};
  const auto bytes = fromUtf8(std::string(browserKey));
  if (bytes && bytes->size() == 1 && static_cast<unsigned char>((*bytes)[0]) >= 32 && canShow(*bytes))
    return {*bytes};
  if (isOneCharacter(browserKey)) return {keys::unshowable};
  return {};
}

}  // namespace cobalt
