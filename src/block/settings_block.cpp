#include "block/settings_block.h"

#include <nlohmann/json.hpp>

#include "host/charset.h"

namespace cobalt {

namespace {

using nlohmann::json;

template <size_t N>
json textArray(const std::array<std::string, N>& texts) {
  json out = json::array();
  for (const auto& t : texts) out.push_back(toUtf8(t));
  return out;
}

template <typename T, size_t N>
json numberArray(const std::array<T, N>& numbers) {
  json out = json::array();
  for (auto n : numbers) out.push_back(n);
  return out;
}

struct FieldError {
  std::string message;
};

std::int16_t toInt16(const json& value, std::string_view field) {
  if (!value.is_number_integer()) throw FieldError{std::string(field) + " must be a whole number"};
  const auto n = value.get<long long>();
  if (n < -32768 || n > 32767) throw FieldError{std::string(field) + " must lie in -32768..32767"};
  return static_cast<std::int16_t>(n);
}

std::string toText(const json& value, std::string_view field) {
  if (!value.is_string()) throw FieldError{std::string(field) + " must be a text"};
  auto bytes = fromUtf8(value.get<std::string>());
  if (!bytes) throw FieldError{std::string(field) + " holds a character outside the package's set"};
  return *bytes;
}

template <size_t N>
void toTextArray(const json& value, std::string_view field, std::array<std::string, N>& out) {
  if (!value.is_array() || value.size() > N)
    throw FieldError{std::string(field) + " must be an array of at most " + std::to_string(N) + " texts"};
  for (size_t i = 0; i < value.size(); ++i) out[i] = toText(value[i], field);
}

template <typename T, size_t N>
void toNumberArray(const json& value, std::string_view field, std::array<T, N>& out) {
  if (!value.is_array() || value.size() > N)
    throw FieldError{std::string(field) + " must be an array of at most " + std::to_string(N) + " numbers"};
  for (size_t i = 0; i < value.size(); ++i) {
    const auto n = toInt16(value[i], field);
    if constexpr (std::is_same_v<T, std::uint8_t>) {
      if (n < 0 || n > 255) throw FieldError{std::string(field) + " holds bytes 0..255"};
    }
    out[i] = static_cast<T>(n);
  }
}

void applyField(SettingsBlock& b, const std::string& key, const json& v) {
  if (key == "operation") b.operation = toText(v, key);
  else if (key == "guidedFirst") b.guidedFirst = toInt16(v, key);
  else if (key == "randomSeed") b.randomSeed = toInt16(v, key);
  else if (key == "glyphMacro") toTextArray(v, key, b.glyphMacro);
  else if (key == "glyphFillX") toNumberArray(v, key, b.glyphFillX);
  else if (key == "glyphFillY") toNumberArray(v, key, b.glyphFillY);
  else if (key == "level") b.level = toInt16(v, key);
  else if (key == "multiplierSize") b.multiplierSize = toInt16(v, key);
  else if (key == "reserved9") b.reserved9 = toInt16(v, key);
  else if (key == "childName") b.childName = toText(v, key);
  else if (key == "praiseTune") toTextArray(v, key, b.praiseTune);
  else if (key == "consoleTune") toTextArray(v, key, b.consoleTune);
  else if (key == "soundOn") b.soundOn = toInt16(v, key);
  else if (key == "reserved14") b.reserved14 = toInt16(v, key);
  else if (key == "colourMap") toNumberArray(v, key, b.colourMap);
  else if (key == "decimalMode") b.decimalMode = toInt16(v, key);
  else if (key == "reserved17") toNumberArray(v, key, b.reserved17);
  else throw FieldError{"unknown field \"" + key + "\""};
}

}  // namespace

json blockToJson(const SettingsBlock& b) {
  json out = json::object();
  out["operation"] = toUtf8(b.operation);
  out["guidedFirst"] = b.guidedFirst;
  out["randomSeed"] = b.randomSeed;
  out["glyphMacro"] = textArray(b.glyphMacro);
  out["glyphFillX"] = numberArray(b.glyphFillX);
  out["glyphFillY"] = numberArray(b.glyphFillY);
  out["level"] = b.level;
  out["multiplierSize"] = b.multiplierSize;
  out["reserved9"] = b.reserved9;
  out["childName"] = toUtf8(b.childName);
  out["praiseTune"] = textArray(b.praiseTune);
  out["consoleTune"] = textArray(b.consoleTune);
  out["soundOn"] = b.soundOn;
  out["reserved14"] = b.reserved14;
  out["colourMap"] = numberArray(b.colourMap);
  out["decimalMode"] = b.decimalMode;
  out["reserved17"] = numberArray(b.reserved17);
  return out;
}

BlockParseResult blockFromJson(std::string_view jsonText, const SettingsBlock& base) {
  BlockParseResult result;
  const json parsed = json::parse(jsonText, nullptr, false);
  if (parsed.is_discarded()) {
    result.error = "the block is not valid JSON";
    return result;
  }
  if (!parsed.is_object()) {
    result.error = "the block must be a JSON object with the field names as keys";
    return result;
  }
  SettingsBlock block = base;
  try {
    for (auto& [key, value] : parsed.items()) applyField(block, key, value);
  } catch (const FieldError& e) {
    result.error = e.message;
    return result;
  }
  result.block = block;
  return result;
}

std::string setBlockField(SettingsBlock& block, std::string_view field, std::string_view value) {
  const std::string key(field);
  if (key == "colourMap" && (value == "colour" || value == "mono")) {
    for (int i = 0; i < 16; ++i) block.colourMap[static_cast<size_t>(i)] = value == "colour" ? static_cast<std::int16_t>(i) : 0;
    return "";
  }
  json parsedValue;
  const bool isText = key == "operation" || key == "childName";
  if (isText) {
    parsedValue = std::string(value);
  } else {
    parsedValue = json::parse(value, nullptr, false);
    if (parsedValue.is_discarded()) return "--set " + key + ": \"" + std::string(value) + "\" is not a value for this field";
  }
  SettingsBlock changed = block;
  try {
    applyField(changed, key, parsedValue);
  } catch (const FieldError& e) {
    return "--set: " + e.message;
  }
  block = changed;
  return "";
}

}  // namespace cobalt
