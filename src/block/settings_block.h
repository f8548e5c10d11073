#pragma once
// The settings block the first disk's programs hand to each other when one chains to the
// next. It starts empty (empty strings, zero numbers) and each chain carries it unchanged;
// programs read the fields they need and write back the few they change.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "host/text/parsed.h"

namespace cobalt {

inline constexpr int kGlyphCount = 15;  // 0-9 digits, 10 "+", 11 "-", 12 "/", 13 "X", 14 "="
inline constexpr int kTuneSlots = 11;   // entries 0-9 are played

struct SettingsBlock {
  std::string operation;  // "+", "-", "X", "/" or the division sign (byte 246)
  std::int16_t guidedFirst = 0;
  std::int16_t randomSeed = 0;
  std::array<std::string, kGlyphCount> glyphMacro{};
  std::array<std::int16_t, kGlyphCount> glyphFillX{};
  std::array<std::int16_t, kGlyphCount> glyphFillY{};
  std::int16_t level = 0;
  std::int16_t multiplierSize = 0;
  std::int16_t reserved9 = 0;
  std::string childName;
  std::array<std::string, kTuneSlots> praiseTune{};
  std::array<std::string, kTuneSlots> consoleTune{};
  std::int16_t soundOn = 0;
  std::int16_t reserved14 = 0;
  std::array<std::int16_t, 16> colourMap{};
  std::int16_t decimalMode = 0;
  std::array<std::uint8_t, 4> reserved17{};

  // Typed readers of the switches the programs test.
  bool withDecimals() const { return decimalMode == 1; }
  bool withSound() const { return soundOn == 1; }

  bool operator==(const SettingsBlock&) const = default;
};

// The one table of the block's fields, in the block's order: visit(name, member) for each.
// Parsing (--set, JSON) and the JSON form go through it; a field's default is its member's
// initial value above (the empty block). Block is SettingsBlock or const SettingsBlock.
template <class Block, class Visit>
void forEachBlockField(Block& block, Visit&& visit) {
  visit("operation", block.operation);
  visit("guidedFirst", block.guidedFirst);
  visit("randomSeed", block.randomSeed);
  visit("glyphMacro", block.glyphMacro);
  visit("glyphFillX", block.glyphFillX);
  visit("glyphFillY", block.glyphFillY);
  visit("level", block.level);
  visit("multiplierSize", block.multiplierSize);
  visit("reserved9", block.reserved9);
  visit("childName", block.childName);
  visit("praiseTune", block.praiseTune);
  visit("consoleTune", block.consoleTune);
  visit("soundOn", block.soundOn);
  visit("reserved14", block.reserved14);
  visit("colourMap", block.colourMap);
  visit("decimalMode", block.decimalMode);
  visit("reserved17", block.reserved17);
}

// JSON with the field names as keys; texts are UTF-8 there (the division sign is "÷").
nlohmann::json blockToJson(const SettingsBlock& block);

// Fields not given keep their values in `base`. Unknown keys, wrong types, numbers outside
// 16 bits and arrays of the wrong length are errors.
Parsed<SettingsBlock> blockFromJson(std::string_view jsonText, const SettingsBlock& base);

// One field by name, as `--set FIELD=VALUE` gives it ("colourMap=colour|mono" sets the whole
// map; arrays otherwise take JSON). Returns an error text, or "" on success.
std::string setBlockField(SettingsBlock& block, std::string_view field, std::string_view value);

}  // namespace cobalt
