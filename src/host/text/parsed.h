#pragma once
// What reading outside input (the command line, a block, a key script) gives: the value, or
// a message saying why there is none.
#include <optional>
#include <string>

namespace cobalt {

template <class T>
struct Parsed {
  std::optional<T> value;
  std::string error;  // when !value

  static Parsed failed(std::string why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace cobalt
