// Goal files damaged in every way a disk can damage them, met by each program that reads the
// goal file: the program either keeps running (and leaves the way it always leaves) or stops
// with a report naming the file, and no byte it did not mean to write changes.
#include <gtest/gtest.h>

#include <random>
#include <optional>
#include <set>
#include <string>

#include "host/disk/file_io.h"
#include "block/program_names.h"
#include "shared/records/goal_file.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::RunOptions;
using test::TempDisk;

constexpr int kShippedRecords = 19;

std::string shippedGoalFile() {
  TempDisk disk;
  disk.addShippedFiles();
  return disk.read(kGoalFileName);
}

std::string randomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  return bytes;
}

// Every field of every record holds what no program wrote: letters where numbers go, control
// characters, the division sign, bytes above 127.
std::string garbageInEveryField() {
  const std::string record = std::string("ab%") + "Z\r:\n9" + std::string(10, '\xf6') + std::string(10, '\x00') +
                             std::string(11, '\xff');
  std::string bytes;
  for (int k = 0; k < kShippedRecords; ++k) bytes += record.substr(0, kGoalRecordLength);
  return bytes;
}

struct Damage {
  const char* name;
  std::string bytes;
  // What a text editor left: the file reads as these records (a line end at the end dropped, a
  // short last record padded with blanks).
  std::optional<std::string> handEditedRecords = std::nullopt;
  bool wholeRecords() const { return bytes.size() % kGoalRecordLength == 0; }
  bool readable() const { return wholeRecords() || handEditedRecords.has_value(); }
  std::string records() const { return handEditedRecords.value_or(bytes); }
};

std::vector<Damage> damages() {
  const std::string shipped = shippedGoalFile();
  return {
      {"Empty", ""},
      {"CutInARecord", shipped.substr(0, 100)},
      {"OneByteShort", shipped.substr(0, shipped.size() - 1)},
      {"OneByteLong", shipped + "9"},
      {"TrailingLineEnd", shipped + "\n", shipped},
      {"TrailingCrLf", shipped + "\r\n", shipped},
      {"LastRecordShortThenLineEnd", shipped.substr(0, shipped.size() - 5) + "\n", shipped.substr(0, shipped.size() - 5) + "     "},
      {"TwoTrailingLineEnds", shipped + "\n\n"},
      {"ManyRecordsLong", shipped + std::string(kGoalRecordLength * 200, '9')},
      {"Binary", randomBytes(kGoalRecordLength * kShippedRecords, 13)},
      {"BinaryTorn", randomBytes(kGoalRecordLength * kShippedRecords + 17, 14)},
      {"GarbageInEveryField", garbageInEveryField()},
  };
}

struct Program {
  const char* name;
  std::string keys;             // leaves the program the usual way
  std::string leavesTo;         // the program it chains to when it keeps running
  std::set<int> recordsItWrites;  // records it may change
  std::string leavesToWithAnUnsetGoal = leavesTo;  // when a goal record is blank
};

// True when every goal record 1-4 has both goal fields (columns 1-3 and 4-8) not blank.
bool everyGoalSet(const std::string& records) {
  for (size_t k = 0; k < 4; ++k)
    for (const auto& [from, width] : {std::pair<size_t, size_t>{0, 3}, {3, 5}}) {
      const size_t at = k * kGoalRecordLength + from;
      const std::string field = at < records.size() ? records.substr(at, width) : "";
      if (field.find_first_not_of(' ') == std::string::npos) return false;
    }
  return true;
}

const std::set<int> kTutorResults = {11, 12, 13, 14, 16, 17, 18, 19};

std::vector<Program> programs() {
  return {
      {kFactTest, "<wait 3><Esc><wait 2>Y<wait 2>", kPracticeMenu, {}},
      {kColumnTutor, "<wait 3>1<Enter><wait 3><Esc><wait 2>Y<wait 2>", kPracticeMenu, kTutorResults},
      // Leaves with S, which saves the table as read: a save must not change what it read.
      // With a goal unset S refuses to save, and F10 leaves without saving.
      {kGoalEditor, "<wait 2>S<wait 2><F10><wait 2>Y<wait 2>", kTeacherMenu, {}, kPracticeMenu},
  };
}

struct Case {
  Damage damage;
  Program program;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.program.name << " with " << c.damage.name; }

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Program& program : programs())
    for (const Damage& damage : damages()) all.push_back({damage, program});
  return all;
}

// The records of `after` that differ from `before`; records past the end of one read as blanks.
std::set<int> changedRecords(const std::string& before, const std::string& after) {
  std::set<int> changed;
  const size_t records = (std::max(before.size(), after.size()) + kGoalRecordLength - 1) / kGoalRecordLength;
  auto record = [](const std::string& bytes, size_t k) {
    std::string text = k * kGoalRecordLength < bytes.size() ? bytes.substr(k * kGoalRecordLength, kGoalRecordLength) : "";
    text.resize(kGoalRecordLength, ' ');
    return text;
  };
  for (size_t k = 0; k < records; ++k)
    if (record(before, k) != record(after, k)) changed.insert(static_cast<int>(k + 1));
  return changed;
}

class DamagedGoalFile : public testing::TestWithParam<Case> {};

TEST_P(DamagedGoalFile, KeepsRunningOrStopsWithAReportAndWritesOnlyItsOwnRecords) {
  const Case& c = GetParam();
  TempDisk disk;
  disk.addShippedFiles();
  disk.write(kGoalFileName, c.damage.bytes);
  const auto result = test::runHeadless({.program = c.program.name,
                                         .disk = disk.path(),
                                         .keys = c.program.keys,
                                         .sets = {"operation=+", "level=1", "guidedFirst=0", "soundOn=0",
                                                  "randomSeed=3", "colourMap=colour"}});
  const std::string after = disk.read(kGoalFileName);

  if (c.damage.readable()) {
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
    EXPECT_TRUE(result.eventsOf("error").empty());
    ASSERT_TRUE(result.chain().has_value()) << result.printedText();
    EXPECT_EQ((*result.chain())["to"],
              everyGoalSet(c.damage.records()) ? c.program.leavesTo : c.program.leavesToWithAnUnsetGoal);
    if (after != c.damage.bytes) {
      for (int record : changedRecords(c.damage.records(), after))
        EXPECT_TRUE(c.program.recordsItWrites.count(record)) << "record " << record << " changed";
      // What was there before stays there: a file only ever grows by records.
      EXPECT_GE(after.size(), c.damage.records().size());
      EXPECT_EQ(after.size() % kGoalRecordLength, 0u) << "a file written back is whole records";
    }
  } else {
    EXPECT_NE(result.exitCode, 0);
    EXPECT_FALSE(result.chain().has_value());
    const auto errors = result.eventsOf("error");
    ASSERT_EQ(errors.size(), 1u);
    const std::string message = errors[0]["message"];
    EXPECT_NE(message.find("ZER100.DAT"), std::string::npos) << message;
    EXPECT_NE(message.find("damaged"), std::string::npos) << message;
    EXPECT_NE(result.screenText().find("ZER100.DAT"), std::string::npos) << result.screenText();
    EXPECT_EQ(after, c.damage.bytes) << "a damaged file is left as it is";
  }
  // No stray temporary file is left behind either way.
  EXPECT_FALSE(disk.exists(std::string(kGoalFileName) + ".new"));
  for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
    EXPECT_FALSE(entry.path().filename().string().ends_with(kTemporarySuffix)) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Hardening, DamagedGoalFile, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& one) {
                           return std::string(one.param.program.name) + "_" + one.param.damage.name;
                         });

}  // namespace
}  // namespace cobalt
