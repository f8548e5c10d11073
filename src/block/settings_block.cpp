/*
 * Turns a settings block into JSON and back, and sets single fields from command-line text.
 * Everything goes through the header's field table: a generic lambda visits the members, and
 * overloads chosen by member type do the converting. The overloads that read report a bad value by
 * throwing, and the two public setters catch that and return it as text. Both setters work on a
 * copy of the block, so a refused value changes nothing the caller holds.
 */
#include "block/settings_block.h"

#include <array>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "host/text/charset.h"

namespace cobalt {

namespace {

using nlohmann::json;

// Internal to this code: blockFromJson and setBlockField catch it, and its message reaches the
// user with the field's name in it.
struct FieldError {
  std::string message;
};

// --- a member as JSON

json toJson(const std::string& text) { return toUtf8(text); }
json toJson(std::int16_t number) { return number; }
json toJson(std::uint8_t byte) { return byte; }

// The overloads for single values must stand above this template: its call to toJson finds only
// those declared before it, as the element types bring in no lookup in this namespace.
template <typename T, size_t N>
json toJson(const std::array<T, N>& values) {
  json out = json::array();
  for (const auto& value : values) out.push_back(toJson(value));
  return out;
}

// --- JSON into a member

void read(const json& value, std::string_view field, std::int16_t& out) {
  if (!value.is_number_integer()) throw FieldError{std::string(field) + " must be a whole number"};
  // Read wide and checked before narrowing, so 40000 is refused instead of wrapping to -25536.
  const auto n = value.get<long long>();
  if (n < -32768 || n > 32767) throw FieldError{std::string(field) + " must lie in -32768..32767"};
  out = static_cast<std::int16_t>(n);
}

void read(const json& value, std::string_view field, std::uint8_t& out) {
  std::int16_t n = 0;
  // Goes through the 16-bit reader first, so 300 gets the message about bytes but 40000 the one
  // about -32768..32767.
  read(value, field, n);
  if (n < 0 || n > 255) throw FieldError{std::string(field) + " holds bytes 0..255"};
  out = static_cast<std::uint8_t>(n);
}

// The texts a field may hold when it holds only a few (the programs test for exactly these, so
// anything else would run as if the field were empty): their bytes and how the message shows them.
struct FieldTexts {
  std::string_view field;
  // All six places are filled for "operation". A row with fewer texts would leave empty views
  // behind and so accept the empty text too.
  std::array<std::string_view, 6> texts;
  std::string_view shown;
};
constexpr FieldTexts kFieldTexts[] = {
    {"operation", {"+", "-", "X", "/", "\xF6", ""}, "+, -, X, / or \u00F7 (or nothing)"},
};

// Compares the converted bytes but quotes the text as it was given, so the message stays readable
// UTF-8. A field without a row in the table may hold any text; for "operation" a lower-case "x" is
// refused.
void checkFieldText(std::string_view field, const std::string& bytes, const std::string& given) {
  for (const FieldTexts& known : kFieldTexts) {
    if (known.field != field) continue;
    for (std::string_view text : known.texts)
      if (bytes == text) return;
    throw FieldError{std::string(field) + " takes " + std::string(known.shown) + ", not \"" + given + "\""};
  }
}

void read(const json& value, std::string_view field, std::string& out) {
  if (!value.is_string()) throw FieldError{std::string(field) + " must be a text"};
  auto bytes = fromUtf8(value.get<std::string>());
  if (!bytes) throw FieldError{std::string(field) + " holds a character outside the package's set"};
  checkFieldText(field, *bytes, value.get<std::string>());
  out = *bytes;
}

template <typename T, size_t N>
void read(const json& value, std::string_view field, std::array<T, N>& out) {
  constexpr const char* kWhat = std::is_same_v<T, std::string> ? " texts" : " numbers";
  if (!value.is_array() || value.size() > N)
    throw FieldError{std::string(field) + " must be an array of at most " + std::to_string(N) + kWhat};
  // A shorter array sets only its first entries: [5, 6] leaves those from index 2 on as they were.
  // Entries before a bad one are already written when the error is thrown, which is why callers
  // pass a copy.
  for (size_t i = 0; i < value.size(); ++i) read(value[i], field, out[i]);
}

// Calls use(member) for the field of that name; false when the block has no such field.
template <class Block, class Use>
bool withField(Block& block, std::string_view key, Use&& use) {
  bool found = false;
  // The table cannot be left early, so `found` makes the remaining visits do nothing. `use` runs
  // for one member at most but is compiled for each member type, so it has to be a generic lambda.
  forEachBlockField(block, [&](std::string_view name, auto& member) {
    if (found || name != key) return;
    found = true;
    use(member);
  });
  return found;
}

// What a field takes, for a value that is not even of its kind.
std::string whatItTakes(std::int16_t) { return "a whole number -32768..32767"; }
// Needed for compiling, since the lambda that asks is instantiated for text members too; at run
// time text fields skip the JSON step that leads here.
std::string whatItTakes(const std::string&) { return "a text"; }
template <typename T, size_t N>
std::string whatItTakes(const std::array<T, N>&) {
  return "a JSON array of at most " + std::to_string(N) + (std::is_same_v<T, std::string> ? " texts" : " numbers");
}

void applyField(SettingsBlock& block, const std::string& key, const json& value) {
  if (!withField(block, key, [&](auto& member) { read(value, key, member); }))
    throw FieldError{"unknown field \"" + key + "\""};
}

}  // namespace

json blockToJson(const SettingsBlock& block) {
  json out = json::object();
  forEachBlockField(block, [&](const char* name, const auto& member) { out[name] = toJson(member); });
  return out;
}

Parsed<SettingsBlock> blockFromJson(std::string_view jsonText, const SettingsBlock& base) {
  // The false turns off the parser's exceptions; broken text comes back as a discarded value
  // instead.
  const json parsed = json::parse(jsonText, nullptr, false);
  if (parsed.is_discarded()) return Parsed<SettingsBlock>::failed("the block is not valid JSON");
  if (!parsed.is_object())
    return Parsed<SettingsBlock>::failed("the block must be a JSON object with the field names as keys");
  SettingsBlock block = base;
  try {
    for (auto& [key, value] : parsed.items()) applyField(block, key, value);
  } catch (const FieldError& e) {
    return Parsed<SettingsBlock>::failed(e.message);
  }
  return {block, ""};
}

std::string setBlockField(SettingsBlock& block, std::string_view field, std::string_view value) {
  const std::string key(field);
  if (key == "colourMap" && (value == "colour" || value == "mono")) {
    // "colour" maps each entry to its own index, 0 to 15, and "mono" sets all sixteen to 0. Any
    // other value goes on to be read as a JSON array.
    for (int i = 0; i < 16; ++i) block.colourMap[static_cast<size_t>(i)] = value == "colour" ? static_cast<std::int16_t>(i) : 0;
    return "";
  }
  // Text fields take the value as it is; the others take JSON.
  bool isText = false;
  withField(block, key, [&](auto& member) { isText = std::is_same_v<std::decay_t<decltype(member)>, std::string>; });
  json parsedValue;
  if (isText) {
    // Wrapped as a JSON string without parsing, so childName=12 stores the text "12" and needs no
    // quotes.
    parsedValue = std::string(value);
  } else {
    parsedValue = json::parse(value, nullptr, false);
    if (parsedValue.is_discarded()) {
      std::string takes;
      withField(block, key, [&](const auto& member) { takes = whatItTakes(member); });
      return "--set " + key + ": \"" + std::string(value) + "\" is not a value for this field: it takes " + takes;
    }
  }
  // With glyphFillX=[1,"a"] entry 0 is written before "a" is refused; that half-done change stays
  // in the copy, and `block` is assigned only after success.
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
