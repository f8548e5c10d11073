// Tune strings (the praise and consolation tunes of the settings block): any text parses or is
// refused with a message, and a parsed tune has only sane, finite notes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/sound/tune.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const cobalt::ParsedTune tune = cobalt::parseTune(text);
  if (!tune.ok) {
    if (tune.error.empty()) std::abort();
    return 0;
  }
  for (const cobalt::TuneNote& note : tune.notes) {
    if (!std::isfinite(note.frequencyHz) || note.frequencyHz < 0) std::abort();
    if (!std::isfinite(note.soundSeconds) || note.soundSeconds < 0) std::abort();
    if (!std::isfinite(note.totalSeconds) || note.totalSeconds < note.soundSeconds) std::abort();
  }
  return 0;
}
