#pragma once
// A lesson section as the problem sets drive it: a new problem, then either the guided walk
// through it or the child's own try, five times a set.
#include "coltutor/framework/result_counters.h"
#include "coltutor/level_one/layout.h"

namespace cobalt {

class Lesson {
 public:
  virtual ~Lesson() = default;

  virtual void newProblem() = 0;
  virtual void guidedProblem() = 0;
  virtual void ownProblem() = 0;
  // Units of pause after each problem of a set (0: none).
  virtual int pauseAfterProblem() const { return 0; }
  // Where "NOW TRY IT ON YOUR OWN!" stands after the guided set.
  virtual TextPosition onYourOwnAt() const { return tutor_text::onYourOwn; }
  virtual void saveCounters() = 0;
  // The section's counts as they stand (those loaded at its start included).
  virtual FirstTryCounters firstTryCounts() const = 0;
};

}  // namespace cobalt
