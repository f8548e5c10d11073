#pragma once
// How wide the standard Helvetica fonts set a text: the report centres and right-aligns its
// figures itself, with nothing embedded in the PDF.
#include <string_view>

namespace cobalt {

// Width in points of WinAnsi bytes set in Helvetica (or Helvetica-Bold) at `size` points.
float helveticaWidth(std::string_view winAnsi, bool bold, float size);

}  // namespace cobalt
