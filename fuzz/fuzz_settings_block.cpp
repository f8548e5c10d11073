// The settings block as JSON (--block FILE): any text is refused with a message or read into a
// block, and a block that was read survives a trip through JSON unchanged.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "block/settings_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = cobalt::blockFromJson(text, cobalt::SettingsBlock{});
  if (!parsed.value) {
    if (parsed.error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::string again = cobalt::blockToJson(*parsed.value).dump();
  const auto reread = cobalt::blockFromJson(again, cobalt::SettingsBlock{});
  if (!reread.value || !(*reread.value == *parsed.value)) std::abort();
  return 0;
}
