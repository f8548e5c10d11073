#pragma once
// The numbers still to be done and the test loop that draws them without replacement: a fact
// answered right at the first try (or one that gives no fact) leaves the pool, a missed one
// stays and may come again at once.
#include <array>
#include <cstdint>
#include <functional>

#include "shared/facts/set.h"

namespace cobalt {

class FactPool {
 public:
  FactPool();  // holds 0..99, number i at index i

  int size() const { return size_; }
  // The index a random number r in [0, 1) picks among the numbers still in the pool.
  int indexFor(double r) const;
  int numberAt(int index) const { return numbers_.at(static_cast<size_t>(index)); }
  // Takes the number at index out: the last one still in the pool moves into its place.
  void remove(int index);

 private:
  std::array<int, kPoolNumbers> numbers_{};
  int size_ = kPoolNumbers;
};

enum class FactOutcome { RightFirstTry, Missed, PassedOver };

struct FactLoopHooks {
  std::function<double()> random;  // uniform in [0, 1); one per presentation
  // Shows the fact and takes answers until the right one: RightFirstTry or Missed.
  std::function<FactOutcome(const Fact& fact, std::int16_t problemsLeft)> present;
  // A number has left the pool (the clock text is brought up to date here).
  std::function<void()> numberDone;
};

struct FactLoopResult {
  std::int16_t wrongCount = 0;    // presentations that were missed
  std::int16_t problemsLeft = 0;  // 0 once the loop has run to its end
};

// Runs until the pool is empty.
FactLoopResult runFactLoop(FactOperation operation, const FactLoopHooks& hooks);

}  // namespace cobalt
