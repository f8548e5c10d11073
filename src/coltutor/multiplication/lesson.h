#pragma once
// Multiplication: long multiplication with partial products, whole numbers or decimals,
// guided digit by digit first, then typed whole on the child's own.
namespace cobalt {

class TutorSession;

// Start-up, then the problem sets; never returns.
[[noreturn]] void runMultiplication(TutorSession& session);

}  // namespace cobalt
