#pragma once
// What the title screens read aloud: the package's name and whom the disk was written for.
#include <string>
#include <string_view>

#include "shared/spoken_text.h"

namespace cobalt::title_spoken {

inline std::string greeting(std::string_view childName) {
  const std::string name = spokenName(childName);
  return name.empty() ? "Cobalt Math." : "Cobalt Math. Written for " + name + ".";
}

}  // namespace cobalt::title_spoken
