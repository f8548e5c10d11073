#pragma once
// A lesson section as the problem sets drive it: a new problem, then either the guided walk
// through it or the child's own try, five times a set. A family is one Lesson; what its
// sections do differently is data (its section struct), and what the sets do differently is
// the SetPacing it hands in.
#include "coltutor/framework/result_counters.h"
#include "coltutor/framework/tutor_screen.h"

namespace cobalt {

class Lesson {
 public:
  virtual ~Lesson() = default;

  virtual void newProblem() = 0;
  virtual void guidedProblem() = 0;
  virtual void ownProblem() = 0;
  virtual void saveCounters() = 0;
  // The section's counts as they stand (those loaded at its start included).
  virtual FirstTryCounters firstTryCounts() const = 0;
};

struct SetPacing {
  // Units of pause after each problem of a set (0: none).
  int pauseAfterProblem = 0;
  // Where "NOW TRY IT ON YOUR OWN!" stands after the guided set.
  TextPosition onYourOwnAt = tutor_text::onYourOwn;
};

}  // namespace cobalt
