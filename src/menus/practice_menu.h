#pragma once
// What the practice menu asks and how the answers land in the settings block.
#include <cstdint>
#include <string>

namespace cobalt {

class Host;
struct SettingsBlock;

struct PracticeChoices {
  std::string operation = "+";
  std::int16_t level = 1;
  std::int16_t guidedFirst = 1;
  std::int16_t decimalMode = 0;
  std::int16_t multiplierSize = 1;
  std::int16_t soundOn = 1;
};

// The choices a block already holds, so the menu offers the last ones again; a block the
// menu never filled (level 0) gives the defaults.
PracticeChoices choicesFromBlock(const SettingsBlock& block);

// Puts the choices into the block's fields, so the menu offers them again when it comes back.
void keepChoices(const PracticeChoices& choices, SettingsBlock& block);

// Fills the whole block for an activity: the choices, a fresh seed (the host's random numbers
// mixed with the time of day), the default glyphs and tunes. Name and colour map stay as they were.
void fillPracticeBlock(Host& host, const PracticeChoices& choices, SettingsBlock& block);

}  // namespace cobalt
