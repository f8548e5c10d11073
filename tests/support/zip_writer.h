#pragma once
// Zips as the browser's Save disk and common zip tools make them: each file stored or
// deflated, with its CRC, local headers and a central directory.
#include <string>
#include <vector>

namespace cobalt::test {

struct ZipMember {
  std::string name;
  std::string bytes;
  bool deflated = false;
};

std::string zipOf(const std::vector<ZipMember>& members);

}  // namespace cobalt::test
