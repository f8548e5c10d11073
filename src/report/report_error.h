#pragma once
// The report could not be made: the plotting library or the PDF library failed.
#include <stdexcept>

namespace cobalt {

class ReportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cobalt
