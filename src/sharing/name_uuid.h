#pragma once
// Name-based UUIDs (RFC 4122 version 5: SHA-1 of a namespace and a name), so the same result
// always gets the same statement id and a record store takes a re-sent statement once.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cobalt {

std::array<std::uint8_t, 20> sha1(std::string_view bytes);

// The lower-case text form ("8-4-4-4-12" hex digits) of the version-5 UUID of `name` in the
// namespace given in text form. The namespace must be a valid UUID text.
std::string nameUuid(std::string_view namespaceUuid, std::string_view name);

}  // namespace cobalt
