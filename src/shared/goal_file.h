#pragma once
// The single reader and writer of the goal file ZER100.DAT: goal records 1-4, the reward
// message (record 5) and the tutor's results records (11-14, 16-19). Each call opens the
// file, reads or writes whole 39-byte records and closes it again.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cobalt {

class FileTable;

inline constexpr const char* kGoalFileName = "ZER100.DAT";
inline constexpr int kGoalRecordLength = 39;
inline constexpr int kRewardRecord = 5;
inline constexpr int kCounterMax = 999;

struct Goal {
  std::int16_t maxMissed = 0;
  std::string goalTime;  // "mm:ss" as stored (five characters)
};

// 1 for "+", 2 for "-", 3 for "X", 4 for "/" or the division sign; 0 otherwise.
int goalRecordFor(std::string_view operation);

enum class CounterAlignment { Left, Right };

class GoalFile {
 public:
  explicit GoalFile(FileTable& files);

  Goal readGoal(int record);
  std::string readRewardMessage();  // all 39 characters, trailing blanks included
  void writeGoal(int record, const Goal& goal);
  void writeRewardMessage(std::string_view message);

  // The three counters of a results slot (slot 1-3).
  std::array<int, 3> readSlot(int record, int slot);
  // Left-aligned: the slot is rebuilt from 13 blanks with all three counters.
  void writeSlotLeft(int record, int slot, const std::array<int, 3>& counters);
  // Right-aligned: only the given cell (1-3) of the slot is replaced.
  void writeCellRight(int record, int slot, int cell, int value);
  // Records 11-14 and 16-19 become 39 zeros.
  void resetResults();

 private:
  FileTable& files_;
};

}  // namespace cobalt
