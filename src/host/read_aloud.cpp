/*
 * Converts reading levels to their words and back; the search compares against the forward
 * mapping, so both share one spelling, and an unknown word gives nullopt.
 */
#include "host/read_aloud.h"

namespace cobalt {

std::string_view readAloudName(ReadAloud level) {
  switch (level) {
    case ReadAloud::Off: return "off";
    case ReadAloud::Problems: return "problems";
    case ReadAloud::Everything: return "all";
  }
  return "off";
}

std::optional<ReadAloud> readAloudFromName(std::string_view name) {
  for (const ReadAloud level : {ReadAloud::Off, ReadAloud::Problems, ReadAloud::Everything})
    if (name == readAloudName(level)) return level;
  return std::nullopt;
}

}  // namespace cobalt
