/*
 * Translates between the three cells of a goal-file slot and a lesson's counters, guided by the
 * role the CounterSlot gives each cell. Loading clamps the cells and counting stops at
 * kCounterMax, so a saved count fits its cell. Both directions walk the same role list, which is
 * how a Kept cell returns to the position it was read from.
 */
#include "coltutor/framework/result_counters.h"

#include <algorithm>

#include "shared/records/goal_file.h"

namespace cobalt {

namespace {

// Clamps while the value is still an int. Narrowing first could turn an out-of-range value into a
// plausible one: 65546 would become 10 instead of 999.
std::int16_t cellValue(int value) {
  return static_cast<std::int16_t>(std::clamp(value, 0, kCounterMax));
}

void countUp(std::int16_t& counter) {
  if (counter < kCounterMax) ++counter;
}

}  // namespace

void FirstTryCounters::countRight() { countUp(rightFirstTry); }
void FirstTryCounters::countWrong() { countUp(wrongFirstTry); }

SlotCounters countersFromCells(const CounterSlot& where, const std::array<int, 3>& cells) {
  // A role that no cell of the slot has leaves its counter at 0.
  SlotCounters counters;
  for (size_t i = 0; i < cells.size(); ++i) {
    const std::int16_t value = cellValue(cells[i]);
    switch (where.cells[i]) {
      case CounterRole::RightFirstTry: counters.counts.rightFirstTry = value; break;
      case CounterRole::WrongFirstTry: counters.counts.wrongFirstTry = value; break;
      case CounterRole::Kept: counters.kept = value; break;
    }
  }
  return counters;
}

std::array<int, 3> cellsFromCounters(const CounterSlot& where, const SlotCounters& counters) {
  std::array<int, 3> cells{};
  for (size_t i = 0; i < cells.size(); ++i) {
    switch (where.cells[i]) {
      case CounterRole::RightFirstTry: cells[i] = counters.counts.rightFirstTry; break;
      case CounterRole::WrongFirstTry: cells[i] = counters.counts.wrongFirstTry; break;
      case CounterRole::Kept: cells[i] = counters.kept; break;
    }
  }
  return cells;
}

void LeftAlignedCounters::load(GoalFile& goalFile) {
  if (!where_) return;
  counters_ = countersFromCells(*where_, goalFile.readSlot(where_->record, where_->slot));
}

void LeftAlignedCounters::save(GoalFile& goalFile) const {
  if (!where_) return;
  goalFile.writeSlotLeft(where_->record, where_->slot, cellsFromCounters(*where_, counters_));
}

}  // namespace cobalt
