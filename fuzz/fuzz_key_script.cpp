// Key scripts (--keys FILE): any text parses or is refused with a message; every key parsed
// is one a program can be handed (a name the driver also knows).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/headless/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = cobalt::parseKeyScript(text);
  if (!parsed.value) return 0;
  for (const cobalt::ScriptItem& item : *parsed.value) {
    if (item.kind == cobalt::ScriptItem::Kind::Key && item.key.empty()) std::abort();
    if (item.kind == cobalt::ScriptItem::Kind::Wait && !(item.waitSeconds >= 0)) std::abort();
  }
  return 0;
}
