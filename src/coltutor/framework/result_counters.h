#pragma once
// The child's first-try counts on the child's own, and where a lesson keeps them in the goal
// file: one slot of a results record, written left-aligned, with one cell a counter. A cell
// the lesson does not count in is kept: read and written back with its value.
#include <array>
#include <cstdint>
#include <optional>

namespace cobalt {

class GoalFile;

// A problem answered right (or wrong) at the first try.
struct FirstTryCounters {
  std::int16_t rightFirstTry = 0;
  std::int16_t wrongFirstTry = 0;

  // A cell holds at most 999: the count stays there rather than spill into the next cell.
  void countRight();
  void countWrong();
};

enum class CounterRole { RightFirstTry, WrongFirstTry, Kept };

struct CounterSlot {
  int record = 0;
  int slot = 0;
  std::array<CounterRole, 3> cells{};  // cells 1, 2 and 3 of the slot
};

// A section's counters together with their kept cell.
struct SlotCounters {
  FirstTryCounters counts;
  std::int16_t kept = 0;
};

// The three cells as read, dealt out by role. Values outside 0-999 (a damaged file) are
// brought into that range.
SlotCounters countersFromCells(const CounterSlot& where, const std::array<int, 3>& cells);
// The three cells to write back, in cell order.
std::array<int, 3> cellsFromCounters(const CounterSlot& where, const SlotCounters& counters);

// A lesson's counters as loaded at its start and saved when the tutor leaves. Without a
// place (an operation that has no results record) they start at 0 and are never written.
class LeftAlignedCounters {
 public:
  explicit LeftAlignedCounters(std::optional<CounterSlot> where) : where_(where) {}

  void load(GoalFile& goalFile);
  void save(GoalFile& goalFile) const;

  FirstTryCounters& counts() { return counters_.counts; }
  const FirstTryCounters& counts() const { return counters_.counts; }
  const SlotCounters& counters() const { return counters_; }

 private:
  std::optional<CounterSlot> where_;
  SlotCounters counters_;
};

}  // namespace cobalt
