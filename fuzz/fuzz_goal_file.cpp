// The goal file ZER100.DAT with any bytes: the goal module reads goals, the reward message and
// results slots or refuses a damaged file with a FileError, and saving the table it read changes
// no byte of the records (a line end a text editor left at the end is dropped).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/disk/files.h"
#include "edited_records.h"
#include "scratch_folder.h"
#include "shared/records/goal_file.h"

namespace {

void check(bool good) {
  if (!good) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  cobalt::fuzz::placeFile(cobalt::kGoalFileName, bytes);
  cobalt::FileTable files(cobalt::fuzz::scratchFolder());
  cobalt::GoalFile goals(files);
  cobalt::GoalTable table;
  const auto records = cobalt::fuzz::recordsIn(bytes, cobalt::kGoalRecordLength);
  try {
    table = goals.readGoalTable();
  } catch (const cobalt::FileError&) {
    check(!records);
    check(cobalt::fuzz::fileBytes(cobalt::kGoalFileName) == bytes);
    return 0;
  }
  check(records.has_value());
  check(cobalt::fuzz::fileBytes(cobalt::kGoalFileName) == bytes);
  for (int record = 1; record <= cobalt::kGoalRecords; ++record) {
    const cobalt::Goal goal = goals.readGoal(record);
    check(goal.goalTime.size() == static_cast<size_t>(cobalt::kGoalTimeWidth));
  }
  check(goals.readRewardMessage().size() == static_cast<size_t>(cobalt::kGoalRecordLength));
  for (int record : {11, 14, 16, 19})
    for (int slot = 1; slot <= 3; ++slot) goals.readSlot(record, slot);

  goals.writeGoalTable(table);
  const std::string saved = cobalt::fuzz::fileBytes(cobalt::kGoalFileName);
  check(saved.size() >= records->size());
  check(saved.substr(0, records->size()) == *records);
  check(saved.find_first_not_of(' ', records->size()) == std::string::npos);
  return 0;
}
