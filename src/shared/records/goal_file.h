#pragma once
// The single reader and writer of the goal file ZER100.DAT: goal records 1-4, the reward
// message (record 5) and the tutor's results records (11-14, 16-19). Each call opens the
// file, reads or writes whole 39-byte records and closes it again.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

class FileTable;

inline constexpr const char* kGoalFileName = "ZER100.DAT";
inline constexpr int kGoalRecordLength = 39;
inline constexpr int kRewardRecord = 5;
inline constexpr int kCounterMax = 999;

struct Goal {
  std::int16_t maxMissed = 0;
  std::string goalTime;  // "mm:ss" as stored (five characters)
  bool set = true;       // false when both fields are blank (the record was never written)
};

// 1 for "+", 2 for "-", 3 for "X", 4 for "/" or the division sign; 0 otherwise.
int goalRecordFor(std::string_view operation);

// Width of the maximum-missed field and of the goal time ("mm:ss").
inline constexpr int kMaxMissedWidth = 3;
inline constexpr int kGoalTimeWidth = 5;
inline constexpr int kGoalRecords = 4;

// The stored text of a maximum-missed value: the last two characters of its number text
// (" 7" for 7, "12" for 12, "-5" for -5). The field's third character stays a blank.
std::string maxMissedText(std::int16_t value);
// True when maxMissedText(value) reads back as value: -9 to 99. 100 would read back as 0
// and -12 as 12, so such a value must not be stored.
bool maxMissedStoresExactly(int value);
// A time limit in seconds as the five-character "mm:ss" form, both parts zero-padded.
// Anything from 100 minutes on is stored as "99:59", the longest time the form holds, so the
// limit never becomes shorter than asked. Negative seconds count as 0.
std::string goalTimeText(int seconds);

// Goal records as stored: the editor shows and keeps the texts, not their values.
struct GoalFields {
  std::string maxMissed;  // 3 characters as read (2 plus a blank when written)
  std::string goalTime;   // 5 characters
};
// A goal is set unless both of its fields are blank: that is a record never written (or past the
// end of the file). A blank maximum-missed field beside a time reads as 0 missed.
bool isGoalSet(const GoalFields& fields);

struct GoalTable {
  std::array<GoalFields, kGoalRecords> goals;  // records 1-4
  std::string rewardMessage;                   // record 5, all 39 characters
  // The records 1-4 whose goal is not set, in order.
  std::vector<int> unsetGoals() const;
};

// Lowest and highest value a results cell holds; writes clamp to them (4 characters).
inline constexpr int kCounterMin = -999;

enum class CounterAlignment { Left, Right };

class GoalFile {
 public:
  explicit GoalFile(FileTable& files);

  Goal readGoal(int record);
  std::string readRewardMessage();  // all 39 characters, trailing blanks included
  // maxMissed is stored as maxMissedText; the filler bytes 9-39 keep what they held.
  void writeGoal(int record, const Goal& goal);
  // Cut to 39 characters, padded with blanks.
  void writeRewardMessage(std::string_view message);

  // Records 1-5 in one opening of the file.
  GoalTable readGoalTable();
  // Records 1-4 (texts left-justified and cut to their fields, filler kept) and record 5, in
  // one opening: the whole save lands at once.
  void writeGoalTable(const GoalTable& table);

  // The three counters of a results slot (slot 1-3).
  std::array<int, 3> readSlot(int record, int slot);
  // Left-aligned: the slot is rebuilt from 13 blanks with all three counters. A counter past
  // kCounterMax is stored as kCounterMax (below kCounterMin as kCounterMin).
  void writeSlotLeft(int record, int slot, const std::array<int, 3>& counters);
  // Right-aligned: only the given cell (1-3) of the slot is replaced; clamped as above.
  void writeCellRight(int record, int slot, int cell, int value);
  // Records 11-14 and 16-19 become 39 zeros.
  void resetResults();

 private:
  void open(const std::vector<int>& widths);
  void writeGoalFields(int record, const GoalFields& fields);

  FileTable& files_;
};

}  // namespace cobalt
