#pragma once
// The tutor's five lesson sections. Each sets up its own screen and counters and runs its
// problem sets; none returns (they end by chaining to the menu).
namespace cobalt {

class TutorSession;

[[noreturn]] void runLevelOneAddition(TutorSession& session);
[[noreturn]] void runLevelOneSubtraction(TutorSession& session);
[[noreturn]] void runLevelTwoAddition(TutorSession& session);
[[noreturn]] void runLevelTwoSubtraction(TutorSession& session);
[[noreturn]] void runMultiplication(TutorSession& session);

}  // namespace cobalt
