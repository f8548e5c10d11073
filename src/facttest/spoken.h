#pragma once
// What the facts test reads aloud, screen by screen, as a teacher would read it to a child.
// The screens themselves are in announcement.cpp, problem_screen.cpp and result_screen.cpp.
#include <string>
#include <string_view>
#include <vector>

#include "shared/facts/set.h"
#include "facttest/fact_test_state.h"
#include "facttest/result_screen.h"

namespace cobalt::facttest_spoken {

// The announcement: who, how many facts, the goals; then the key to go on.
std::vector<std::string> announcement(std::string_view childName, const FactTestState& state);
// A problem as it is asked: "seven times eight".
std::string problem(const Fact& fact);
// A wrong answer.
inline constexpr const char* kTryAgain = "Try again.";
// The result screen: the figures beside the goals, then the verdict and the advice.
std::vector<std::string> results(std::string_view childName, const FactTestState& state,
                                 const ResultVerdict& verdict);

inline constexpr const char* kAnyKey = "Touch any key to continue.";

}  // namespace cobalt::facttest_spoken
