/*
 * Draws numbers at random from a shrinking pool and presents their facts until none is left,
 * counting the misses on the way.
 */
#include "facttest/fact_pool.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace cobalt {

FactPool::FactPool() {
  for (int i = 0; i < kPoolNumbers; ++i) numbers_[static_cast<size_t>(i)] = i;
}

int FactPool::indexFor(double r) const {
  // Keeps a generator that returns exactly 1 (or rounds up to the pool size) inside the pool.
  const int index = static_cast<int>(r * size_);
  return std::clamp(index, 0, size_ - 1);
}

void FactPool::remove(int index) {
  // The number taken out ends up just past the new end, where indexFor() no longer reaches.
  std::swap(numbers_.at(static_cast<size_t>(size_ - 1)), numbers_.at(static_cast<size_t>(index)));
  --size_;
}

FactLoopResult runFactLoop(FactOperation operation, const FactLoopHooks& hooks) {
  FactPool pool;
  FactLoopResult result;
  result.problemsLeft = factCountFor(operation);
  while (pool.size() >= 1) {
    const int index = pool.indexFor(hooks.random());
    const std::optional<Fact> fact = factFor(operation, pool.numberAt(index));
    const FactOutcome outcome =
        fact ? hooks.present(*fact, result.problemsLeft) : FactOutcome::PassedOver;
    if (outcome == FactOutcome::Missed) {
      // Stops at 32767 rather than overflow.
      if (result.wrongCount < std::numeric_limits<std::int16_t>::max()) ++result.wrongCount;
      continue;
    }
    pool.remove(index);
    // A passed-over number was never in this count: division starts at 90, with ten of the 100
    // numbers giving no fact.
    if (outcome == FactOutcome::RightFirstTry) --result.problemsLeft;
    if (hooks.numberDone) hooks.numberDone();
  }
  return result;
}

}  // namespace cobalt
