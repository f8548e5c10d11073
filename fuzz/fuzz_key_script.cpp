// Key scripts (--keys FILE): any text parses or is refused with a message; every key parsed
// is one a program can be handed (a name the driver also knows), every tap a pixel of the
// picture, every keypad press a key name, in or out of <ahead>.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/headless/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = cobalt::parseKeyScript(text);
  if (!parsed.value) return 0;
  const auto check = [](const cobalt::ScriptItem& item) {
    using Kind = cobalt::ScriptItem::Kind;
    if (item.kind == Kind::Key && item.key.empty()) std::abort();
    if (item.kind == Kind::Wait && !(item.waitSeconds >= 0)) std::abort();
    if (item.kind == Kind::Tap && (item.x < 0 || item.y < 0 || item.x >= 320 || item.y >= 200)) std::abort();
    if (item.kind == Kind::Pad && !cobalt::keyFromName(item.key)) std::abort();
  };
  for (const cobalt::ScriptItem& item : *parsed.value) {
    check(item);
    for (const cobalt::ScriptItem& typed : item.group) {
      if (typed.kind == cobalt::ScriptItem::Kind::Wait || typed.kind == cobalt::ScriptItem::Kind::Ahead) std::abort();
      check(typed);
    }
  }
  return 0;
}
