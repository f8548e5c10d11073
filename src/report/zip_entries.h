#pragma once
// The files of a zip (the browser's saved disks: stored or deflated), read from its central
// directory. Bounded: at most kMostFileBytes a file; a damaged zip is an error, never a crash.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cobalt {

class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The files whose name `wanted` takes, as (name, bytes), in the zip's order. Throws ZipError.
std::vector<std::pair<std::string, std::string>> zipFiles(std::string_view zip,
                                                          const std::function<bool(const std::string&)>& wanted);

}  // namespace cobalt
