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

  bool operator==(const SettingsBlock&) const = default;
};

// JSON with the field names as keys; texts are UTF-8 there (the division sign is "÷").
nlohmann::json blockToJson(const SettingsBlock& block);

struct BlockParseResult {
  std::optional<SettingsBlock> block;
  std::string error;  // when !block
};
// Fields not given keep their values in `base`. Unknown keys, wrong types, numbers outside
// 16 bits and arrays of the wrong length are errors.
BlockParseResult blockFromJson(std::string_view jsonText, const SettingsBlock& base);

// One field by name, as `--set FIELD=VALUE` gives it ("colourMap=colour|mono" sets the whole
// map; arrays otherwise take JSON). Returns an error text, or "" on success.
std::string setBlockField(SettingsBlock& block, std::string_view field, std::string_view value);

}  // namespace cobalt
