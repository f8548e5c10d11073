// The printing settings file and locale names: any text is taken, each line that is skipped
// with a message that says which, and a locale name never gives anything but a paper or none.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/print_settings.h"
#include "host/paper/paper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  cobalt::PrintPreferences preferences;
  for (const std::string& skipped : cobalt::applyPrintSettings(text, preferences))
    if (!skipped.starts_with("line ")) std::abort();
  const auto paper = cobalt::paperOfLocale(text);
  if (paper && *paper != cobalt::Paper::A4 && *paper != cobalt::Paper::Letter) std::abort();
  return 0;
}
