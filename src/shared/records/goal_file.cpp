/*
 * Turns goals, the reward message and the tutor's counters into fixed-width text records and back,
 * through a FileTable that does the disk work. The same 39 characters are cut in three ways: 3 + 5
 * + 31 for a goal, three slots of 13 for results, or one field for the whole record. A GoalFile
 * method opens the file with one of these cuts and handles fields by position. Writers that change
 * only part of a record read it first, so the rest goes back unchanged.
 */
#include "shared/records/goal_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/text/charset.h"
#include "host/disk/files.h"
#include "host/text/number_text.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// The goal file is the only file open while one of these calls runs.
constexpr int kFileNumber = 1;

constexpr int kFillerWidth = kGoalRecordLength - kMaxMissedWidth - kGoalTimeWidth;
const std::vector<int> kGoalFields = {kMaxMissedWidth, kGoalTimeWidth, kFillerWidth};
const std::vector<int> kWholeRecord = {kGoalRecordLength};

constexpr int kSlotWidth = 13;
constexpr int kSlots = 3;
constexpr int kCellWidth = 4;
// Character 9 of a slot belongs to no cell.
constexpr std::array<int, 3> kCellOffset = {0, 4, 9};

constexpr std::array<int, 8> kResultsRecords = {11, 12, 13, 14, 16, 17, 18, 19};

constexpr int kSecondsPerMinute = 60;
constexpr int kMostMinutes = 99;
constexpr int kMostSeconds = 59;

// A value read off the disk: whatever the bytes say, it fits a 16-bit integer.
std::int16_t toInt16(double value) {
  // Clamping comes before the cast, because converting a double outside the target's range is
  // undefined: 40000 becomes 32767.
  const double clamped = std::clamp(value, -32768.0, 32767.0);
  return static_cast<std::int16_t>(std::trunc(clamped));
}

// Right for 0 to 99 only: 100 / 10 would give the character ten places after '0', which is no
// digit.
std::string twoDigits(int value) {
  return std::string(1, static_cast<char>('0' + value / 10)) + static_cast<char>('0' + value % 10);
}

void checkSlot(int slot) {
  if (slot < 1 || slot > kSlots) throw std::out_of_range("results slot must be 1 to 3");
}

void checkCell(int cell) {
  if (cell < 1 || cell > static_cast<int>(kCellOffset.size())) throw std::out_of_range("results cell must be 1 to 3");
}

// The limits keep the text, its sign place included, to four characters; 1000 would need five and
// run out of its cell.
std::string counterText(int value) { return numberText(std::clamp(value, kCounterMin, kCounterMax)); }

}  // namespace

int goalRecordFor(std::string_view operation) {
  if (operation == "+") return 1;
  if (operation == "-") return 2;
  if (operation == "X") return 3;
  if (operation == "/" || operation == kDivisionSignText) return 4;
  return 0;
}

std::string maxMissedText(std::int16_t value) {
  // numberText leaves a place for the sign ahead of the digits, so even one digit gives the two
  // characters taken here; 100 leaves "00".
  const std::string text = numberText(value);
  return text.substr(text.size() - 2);
}

bool maxMissedStoresExactly(int value) { return value >= -9 && value <= 99; }

std::string goalTimeText(int seconds) {
  seconds = std::max(seconds, 0);
  int minutes = seconds / kSecondsPerMinute;
  int rest = seconds % kSecondsPerMinute;
  // Both parts are replaced: 6000 seconds would be 100:00 and become 99:59, while 5999 gets there
  // by plain division.
  if (minutes > kMostMinutes) {
    minutes = kMostMinutes;
    rest = kMostSeconds;
  }
  return twoDigits(minutes) + ":" + twoDigits(rest);
}

// Only blanks count as unset, and an empty text counts as blank; a stored 0 is a goal.
bool isGoalSet(const GoalFields& fields) {
  const auto blank = [](std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; };
  return !blank(fields.maxMissed) || !blank(fields.goalTime);
}

std::vector<int> GoalTable::unsetGoals() const {
  std::vector<int> lines;
  for (int k = 1; k <= kGoalRecords; ++k)
    if (!isGoalSet(goals[static_cast<std::size_t>(k - 1)])) lines.push_back(k);
  return lines;
}

GoalFile::GoalFile(FileTable& files) : files_(files) {}

void GoalFile::open(const std::vector<int>& widths) {
  files_.openRecordFile(kFileNumber, kGoalFileName, kGoalRecordLength);
  files_.defineFields(kFileNumber, widths);
}

Goal GoalFile::readGoal(int record) {
  open(kGoalFields);
  files_.readRecord(kFileNumber, record);
  Goal goal;
  // The goal is a whole number: a fraction in the field goes to the nearest one.
  goal.maxMissed = toInt16(std::round(numericValue(files_.field(kFileNumber, 0))));
  goal.goalTime = files_.field(kFileNumber, 1);
  // Judged by the text, since a blank field and a stored 0 both give the number 0.
  goal.set = isGoalSet({files_.field(kFileNumber, 0), goal.goalTime});
  files_.close(kFileNumber);
  return goal;
}

std::string GoalFile::readRewardMessage() {
  open(kGoalFields);
  files_.readRecord(kFileNumber, kRewardRecord);
  std::string message;
  // The message is read through the goal layout: its 3, 5 and 31 characters joined in order are
  // the whole record.
  for (int i = 0; i < static_cast<int>(kGoalFields.size()); ++i) message += files_.field(kFileNumber, i);
  files_.close(kFileNumber);
  return message;
}

// Expects the file open with the goal layout, and leaves it open so that several records can share
// one opening.
void GoalFile::writeGoalFields(int record, const GoalFields& fields) {
  // Read first so the filler keeps its bytes; only the two goal fields are the writer's.
  files_.readRecord(kFileNumber, record);
  files_.setField(kFileNumber, 0, fields.maxMissed);
  files_.setField(kFileNumber, 1, fields.goalTime);
  files_.writeRecord(kFileNumber, record);
}

void GoalFile::writeGoal(int record, const Goal& goal) {
  open(kGoalFields);
  writeGoalFields(record, {maxMissedText(goal.maxMissed), goal.goalTime});
  files_.close(kFileNumber);
}

void GoalFile::writeRewardMessage(std::string_view message) {
  // One field spans the record, so nothing of the old message survives and no read is needed.
  open(kWholeRecord);
  files_.setField(kFileNumber, 0, message.substr(0, kGoalRecordLength));
  files_.writeRecord(kFileNumber, kRewardRecord);
  files_.close(kFileNumber);
}

GoalTable GoalFile::readGoalTable() {
  open(kGoalFields);
  GoalTable table;
  for (int k = 1; k <= kGoalRecords; ++k) {
    files_.readRecord(kFileNumber, k);
    table.goals[k - 1] = {files_.field(kFileNumber, 0), files_.field(kFileNumber, 1)};
  }
  files_.readRecord(kFileNumber, kRewardRecord);
  for (int i = 0; i < static_cast<int>(kGoalFields.size()); ++i) table.rewardMessage += files_.field(kFileNumber, i);
  files_.close(kFileNumber);
  return table;
}

void GoalFile::writeGoalTable(const GoalTable& table) {
  // One opening, so the goals and the message reach the disk together or not at all.
  open(kGoalFields);
  for (int k = 1; k <= kGoalRecords; ++k) writeGoalFields(k, table.goals[k - 1]);
  // Only after the goals: writeGoalFields counts on fields 0 and 1 being the two goal fields.
  files_.defineFields(kFileNumber, kWholeRecord);
  files_.setField(kFileNumber, 0, std::string_view(table.rewardMessage).substr(0, kGoalRecordLength));
  files_.writeRecord(kFileNumber, kRewardRecord);
  files_.close(kFileNumber);
}

std::array<int, 3> GoalFile::readSlot(int record, int slot) {
  // Checked before the file is opened, so a wrong number throws with nothing left open.
  checkSlot(slot);
  open({kSlotWidth, kSlotWidth, kSlotWidth});
  files_.readRecord(kFileNumber, record);
  const std::string text = files_.field(kFileNumber, slot - 1);
  files_.close(kFileNumber);
  std::array<int, 3> counters{};
  for (size_t c = 0; c < kCellOffset.size(); ++c)
    counters[c] = toInt16(numericValue(std::string_view(text).substr(kCellOffset[c], kCellWidth)));
  return counters;
}

void GoalFile::writeSlotLeft(int record, int slot, const std::array<int, 3>& counters) {
  checkSlot(slot);
  open({kSlotWidth, kSlotWidth, kSlotWidth});
  files_.readRecord(kFileNumber, record);
  std::string text(kSlotWidth, ' ');
  for (size_t c = 0; c < kCellOffset.size(); ++c) {
    const std::string number = counterText(counters[c]);
    text.replace(kCellOffset[c], number.size(), number);
  }
  files_.setField(kFileNumber, slot - 1, text);
  files_.writeRecord(kFileNumber, record);
  files_.close(kFileNumber);
}

void GoalFile::writeCellRight(int record, int slot, int cell, int value) {
  checkSlot(slot);
  checkCell(cell);
  open({kSlotWidth, kSlotWidth, kSlotWidth});
  files_.readRecord(kFileNumber, record);
  std::string text = files_.field(kFileNumber, slot - 1);
  const std::string number = counterText(value);
  const std::string padded = rightAligned(number, kCellWidth);
  // All four characters are replaced, so no old digit stays: 7 over " 123" gives "   7".
  text.replace(kCellOffset[cell - 1], kCellWidth, padded);
  files_.setField(kFileNumber, slot - 1, text);
  files_.writeRecord(kFileNumber, record);
  files_.close(kFileNumber);
}

void GoalFile::resetResults() {
  open(kWholeRecord);
  // The field is set once and the same contents go to each of the eight records; record 15 is not
  // among them.
  files_.setField(kFileNumber, 0, std::string(kGoalRecordLength, '0'));
  for (int record : kResultsRecords) files_.writeRecord(kFileNumber, record);
  files_.close(kFileNumber);
}

}  // namespace cobalt
