#pragma once
// What the facts practice says when reading aloud is on, beside its screens: the opening, each
// problem, the correction of a miss, the closing (the package's words, as a teacher would read
// them to a child).
#include <string>
#include <string_view>
#include <vector>

#include "drill/session_summary.h"
#include "shared/facts/drill_settings.h"
#include "shared/facts/set.h"

namespace cobalt::drill_spoken {

inline constexpr const char* kAnyKey = "Touch any key to continue.";

std::vector<std::string> opening(std::string_view childName, FactOperation operation, const SessionLength& length,
                                 int known, int facts);
std::string problem(const Fact& fact);
// "Seven times eight is fifty-six. Type it, please."
std::string correction(const Fact& fact);
std::vector<std::string> closing(std::string_view childName, const SessionChanges& changes, FactOperation operation);

}  // namespace cobalt::drill_spoken
