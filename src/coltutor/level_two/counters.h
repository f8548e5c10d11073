#pragma once
// Where the level-two lessons keep their first-try counts in the goal file: addition in slot
// 3 of record 11 (16 with decimals), left-aligned with a kept cell; subtraction in record 12
// (17 with decimals), right-aligned into cells of its own, one pair for level 2 and one for
// level 3 and above, so that saving one never touches the other's cells.
#include <cstdint>
#include <optional>

#include "coltutor/framework/result_counters.h"

namespace cobalt {

class GoalFile;

inline constexpr int kAdditionResults = 11;
inline constexpr int kSubtractionResults = 12;
inline constexpr int kDecimalResultsOffset = 5;  // 16 and 17 for the decimal lessons

int levelTwoResultsRecord(bool subtraction, bool decimalMode);
CounterSlot levelTwoAdditionSlot(bool decimalMode);

// A cell of a results record.
struct CounterCell {
  int slot = 0;
  int cell = 0;
};

// The subtraction lesson's two cells at a level.
struct SubtractionCells {
  CounterCell right;
  CounterCell wrong;
};
SubtractionCells subtractionCellsFor(int level);

// The subtraction counters, each read from and written back into its own cell.
class RightAlignedCounters {
 public:
  RightAlignedCounters(int record, SubtractionCells cells) : record_(record), cells_(cells) {}

  void load(GoalFile& goalFile);
  void save(GoalFile& goalFile) const;
  FirstTryCounters& counts() { return counts_; }
  const FirstTryCounters& counts() const { return counts_; }

 private:
  int record_;
  SubtractionCells cells_;
  FirstTryCounters counts_;
};

}  // namespace cobalt
