// The small files of both disks ("MESS", "name", "sound", QMATH1.BAT) missing or damaged, met
// by the programs that read them: each keeps running (and leaves as it always does) or stops
// with a report naming the file, and no file it did not mean to write changes.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::TempDisk;

// The standard fixes the sequence std::mt19937 gives for a seed, so a case meets the same bytes on
// every run and a failure can be repeated. The cases below use different seeds.
std::string randomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  return bytes;
}

// One damaged file met by one program. `leavesTo` picks which half of the test body applies, and
// `mayWrite` holds for both halves.
struct Case {
  const char* name;
  const char* program;
  const char* file;
  // An empty string is not the same as nullopt: it puts a file of zero bytes on the disk, as
  // Title1BatchEmpty does.
  std::optional<std::string> bytes;  // nullopt: the file is missing
  std::string keys;
  std::string leavesTo;              // "" when the program must stop with a report instead
  // This is a permission and not a demand: a listed file may also stay as it was. An empty set
  // means no file may change or appear.
  std::set<std::string> mayWrite;    // files the program means to write (or create)
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would dump the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::string kLeaveViewer = "<wait 2><Esc><wait 2>";
const std::string kTitleKeys = "<wait 5>";

// The lengths matter as much as the bytes. MESS is read in records of 41, so 82 and 123 random
// bytes are two and three whole records and the program must run on, while the 5 bytes of "ANN  "
// fill no record and must be reported. In the same way 40 bytes of name are four records of 10,
// and "ANN" is a torn one. ViewerMessCountPastEnd is exactly one record (3 + 17 + 4 + 17 = 41)
// whose 9999 points far past the end.
std::vector<Case> cases() {
  // Cases that stop at QMATH1.BAT still get this set, because the name and the results may be
  // written before that file is read. Title1MessTorn gets an empty set: it must stop before it
  // writes anything.
  const std::set<std::string> title1Writes = {"ZER100.DAT", "MESS"};
  const std::set<std::string> title2Writes = {"name", "sound"};
  return {
      // TITLE1: the name from MESS, the results reset, the display from QMATH1.BAT.
      {"Title1MessMissing", kFirstDiskTitle, "MESS", std::nullopt, kTitleKeys, kPracticeMenu, title1Writes},
      {"Title1MessTorn", kFirstDiskTitle, "MESS", "ANN  ", kTitleKeys, "", {}},
      {"Title1MessBinary", kFirstDiskTitle, "MESS", randomBytes(82, 1), kTitleKeys, kPracticeMenu, title1Writes},
      {"Title1MessNoDoubleBlank", kFirstDiskTitle, "MESS", std::string(41, 'A'), kTitleKeys, kPracticeMenu, title1Writes},
      {"Title1BatchMissing", kFirstDiskTitle, "QMATH1.BAT", std::nullopt, kTitleKeys, "", title1Writes},
      {"Title1BatchEmpty", kFirstDiskTitle, "QMATH1.BAT", "", kTitleKeys, "", title1Writes},
      {"Title1BatchBinary", kFirstDiskTitle, "QMATH1.BAT", randomBytes(300, 2), kTitleKeys, kPracticeMenu, title1Writes},
      {"Title1BatchOpenQuote", kFirstDiskTitle, "QMATH1.BAT", "\"color", kTitleKeys, kPracticeMenu, title1Writes},
      // TITLE2: the name and the sound setting.
      {"Title2NameMissing", kSecondDiskTitle, "name", std::nullopt, kTitleKeys, kSecondDiskMenu, title2Writes},
      {"Title2NameTorn", kSecondDiskTitle, "name", "ANN", kTitleKeys, "", {}},
      {"Title2NameBinary", kSecondDiskTitle, "name", randomBytes(40, 3), kTitleKeys, kSecondDiskMenu, title2Writes},
      {"Title2SoundMissing", kSecondDiskTitle, "sound", std::nullopt, kTitleKeys, kSecondDiskMenu, title2Writes},
      {"Title2SoundBinary", kSecondDiskTitle, "sound", randomBytes(7, 4), kTitleKeys, kSecondDiskMenu, title2Writes},
      {"Title2SoundLetter", kSecondDiskTitle, "sound", "x", kTitleKeys, kSecondDiskMenu, title2Writes},
      // cobalt1: the child's sentences from MESS.
      {"ViewerMessMissing", kSecondDiskActivity, "MESS", std::nullopt, kLeaveViewer, kSecondDiskMenu, {}},
      {"ViewerMessBinary", kSecondDiskActivity, "MESS", randomBytes(123, 5), kLeaveViewer, kSecondDiskMenu, {}},
      {"ViewerMessWholeBinary", kSecondDiskActivity, "MESS", randomBytes(41 * 6, 6), kLeaveViewer, kSecondDiskMenu, {}},
      {"ViewerMessCountPastEnd", kSecondDiskActivity, "MESS", "ANN                 9999" + std::string(17, ' '),
       kLeaveViewer, kSecondDiskMenu, {}},
  };
}

// Whole contents keyed by file name, so two calls can be compared byte for byte. The iterator does
// not go down into folders.
std::map<std::string, std::string> filesOf(const TempDisk& disk) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(disk.path()))
    files[entry.path().filename().string()] = disk.read(entry.path().filename().string());
  return files;
}

class DamagedSmallFile : public testing::TestWithParam<Case> {};

TEST_P(DamagedSmallFile, KeepsRunningOrStopsWithAReportAndWritesOnlyItsOwnFiles) {
  const Case& c = GetParam();
  TempDisk disk;
  disk.addShippedFiles();
  // Tests whether the optional holds a value, not whether the string has any characters.
  if (c.bytes)
    disk.write(c.file, *c.bytes);
  else
    std::filesystem::remove(disk.path() / c.file);
  // Taken after the damage is laid down. Taken earlier, the planted file itself would count as
  // changed, or the missing one as removed.
  const auto before = filesOf(disk);

  const auto result = test::runHeadless({.program = c.program, .disk = disk.path(), .keys = c.keys});

  if (!c.leavesTo.empty()) {
    EXPECT_EQ(result.exitCode, 0) << result.screenText();
    EXPECT_TRUE(result.eventsOf("error").empty());
    // ASSERT, because the next line dereferences the chain.
    ASSERT_TRUE(result.chain().has_value()) << result.screenText();
    EXPECT_EQ((*result.chain())["to"], c.leavesTo);
  } else {
    EXPECT_NE(result.exitCode, 0);
    EXPECT_FALSE(result.chain().has_value());
    const auto errors = result.eventsOf("error");
    // One failure must give exactly one report. ASSERT also guards the index below.
    ASSERT_EQ(errors.size(), 1u);
    const std::string message = errors[0]["message"];
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    EXPECT_NE(result.screenText().find(c.file), std::string::npos) << result.screenText();
  }

  // Checked whether the program ran on or stopped, so a refusal must leave the other files alone
  // too.
  const auto after = filesOf(disk);
  for (const auto& [name, bytes] : after) {
    if (c.mayWrite.count(name)) continue;
    const auto old = before.find(name);
    if (old == before.end()) {
      ADD_FAILURE() << name << " was created";
    } else {
      EXPECT_EQ(bytes, old->second) << name << " changed";
    }
  }
  // `mayWrite` gives no exemption here: a program may rewrite its own files but not delete them.
  for (const auto& [name, bytes] : before) EXPECT_TRUE(after.count(name)) << name << " was removed";
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Hardening, DamagedSmallFile, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& one) { return std::string(one.param.name); });

}  // namespace
}  // namespace cobalt
