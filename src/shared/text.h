#pragma once
// Small text helpers the programs share.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

// The words of text in rows of at most `width` characters; a word longer than a row is cut.
std::vector<std::string> wrapWords(std::string_view text, std::size_t width);

}  // namespace cobalt
