#include "coltutor/level_two/counters.h"

#include <algorithm>

#include "shared/records/goal_file.h"

namespace cobalt {

namespace {

constexpr int kLevelTwoSlot = 3;

std::int16_t counterFromCell(int value) { return static_cast<std::int16_t>(std::clamp(value, 0, kCounterMax)); }

}  // namespace

int levelTwoResultsRecord(bool subtraction, bool decimalMode) {
  const int record = subtraction ? kSubtractionResults : kAdditionResults;
  return decimalMode ? record + kDecimalResultsOffset : record;
}

CounterSlot levelTwoAdditionSlot(bool decimalMode) {
  return {levelTwoResultsRecord(false, decimalMode),
          kLevelTwoSlot,
          {CounterRole::RightFirstTry, CounterRole::Kept, CounterRole::WrongFirstTry}};
}

// Level 2 shares slot 2 with level-one subtraction; every higher level keeps the level-3
// cells, so a level-4 run adds to them instead of overwriting them with counts from 0.
SubtractionCells subtractionCellsFor(int level) {
  if (level == 2) return {{2, 3}, {3, 1}};
  return {{3, 2}, {3, 3}};
}

void RightAlignedCounters::load(GoalFile& goalFile) {
  const auto read = [&](CounterCell at) {
    return counterFromCell(goalFile.readSlot(record_, at.slot)[static_cast<size_t>(at.cell - 1)]);
  };
  counts_.rightFirstTry = read(cells_.right);
  counts_.wrongFirstTry = read(cells_.wrong);
}

void RightAlignedCounters::save(GoalFile& goalFile) const {
  goalFile.writeCellRight(record_, cells_.right.slot, cells_.right.cell, counts_.rightFirstTry);
  goalFile.writeCellRight(record_, cells_.wrong.slot, cells_.wrong.cell, counts_.wrongFirstTry);
}

}  // namespace cobalt
