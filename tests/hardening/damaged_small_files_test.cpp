// The small files of both disks ("MESS", "name", "sound", QMATH1.BAT) missing or damaged, met
// by the programs that read them: each keeps running (and leaves as it always does) or stops
// with a report naming the file, and no file it did not mean to write changes.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::TempDisk;

std::string randomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  return bytes;
}

struct Case {
  const char* name;
  const char* program;
  const char* file;
  std::optional<std::string> bytes;  // nullopt: the file is missing
  std::string keys;
  std::string leavesTo;              // "" when the program must stop with a report instead
  std::set<std::string> mayWrite;    // files the program means to write (or create)
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::string kLeaveViewer = "<wait 2><Esc><wait 2>";
const std::string kTitleKeys = "<wait 5>";

std::vector<Case> cases() {
  const std::set<std::string> title1Writes = {"ZER100.DAT", "MESS"};
  const std::set<std::string> title2Writes = {"name", "sound"};
  return {
      // TITLE1: the name from MESS, the results reset, the display from QMATH1.BAT.
      {"Title1MessMissing", "TITLE1", "MESS", std::nullopt, kTitleKeys, "TOLVEN2", title1Writes},
      {"Title1MessTorn", "TITLE1", "MESS", "ANN  ", kTitleKeys, "", {}},
      {"Title1MessBinary", "TITLE1", "MESS", randomBytes(82, 1), kTitleKeys, "TOLVEN2", title1Writes},
      {"Title1MessNoDoubleBlank", "TITLE1", "MESS", std::string(41, 'A'), kTitleKeys, "TOLVEN2", title1Writes},
      {"Title1BatchMissing", "TITLE1", "QMATH1.BAT", std::nullopt, kTitleKeys, "", title1Writes},
      {"Title1BatchEmpty", "TITLE1", "QMATH1.BAT", "", kTitleKeys, "", title1Writes},
      {"Title1BatchBinary", "TITLE1", "QMATH1.BAT", randomBytes(300, 2), kTitleKeys, "TOLVEN2", title1Writes},
      {"Title1BatchOpenQuote", "TITLE1", "QMATH1.BAT", "\"color", kTitleKeys, "TOLVEN2", title1Writes},
      // TITLE2: the name and the sound setting.
      {"Title2NameMissing", "TITLE2", "name", std::nullopt, kTitleKeys, "MENU", title2Writes},
      {"Title2NameTorn", "TITLE2", "name", "ANN", kTitleKeys, "", {}},
      {"Title2NameBinary", "TITLE2", "name", randomBytes(40, 3), kTitleKeys, "MENU", title2Writes},
      {"Title2SoundMissing", "TITLE2", "sound", std::nullopt, kTitleKeys, "MENU", title2Writes},
      {"Title2SoundBinary", "TITLE2", "sound", randomBytes(7, 4), kTitleKeys, "MENU", title2Writes},
      {"Title2SoundLetter", "TITLE2", "sound", "x", kTitleKeys, "MENU", title2Writes},
      // cobalt1: the child's sentences from MESS.
      {"ViewerMessMissing", "cobalt1", "MESS", std::nullopt, kLeaveViewer, "MENU", {}},
      {"ViewerMessBinary", "cobalt1", "MESS", randomBytes(123, 5), kLeaveViewer, "MENU", {}},
      {"ViewerMessWholeBinary", "cobalt1", "MESS", randomBytes(41 * 6, 6), kLeaveViewer, "MENU", {}},
      {"ViewerMessCountPastEnd", "cobalt1", "MESS", "ANN                 9999" + std::string(17, ' '),
       kLeaveViewer, "MENU", {}},
  };
}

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
  if (c.bytes)
    disk.write(c.file, *c.bytes);
  else
    std::filesystem::remove(disk.path() / c.file);
  const auto before = filesOf(disk);

  const auto result = test::runHeadless({.program = c.program, .disk = disk.path(), .keys = c.keys});

  if (!c.leavesTo.empty()) {
    EXPECT_EQ(result.exitCode, 0) << result.screenText();
    EXPECT_TRUE(result.eventsOf("error").empty());
    ASSERT_TRUE(result.chain().has_value()) << result.screenText();
    EXPECT_EQ((*result.chain())["to"], c.leavesTo);
  } else {
    EXPECT_NE(result.exitCode, 0);
    EXPECT_FALSE(result.chain().has_value());
    const auto errors = result.eventsOf("error");
    ASSERT_EQ(errors.size(), 1u);
    const std::string message = errors[0]["message"];
    EXPECT_NE(message.find(c.file), std::string::npos) << message;
    EXPECT_NE(result.screenText().find(c.file), std::string::npos) << result.screenText();
  }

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
  for (const auto& [name, bytes] : before) EXPECT_TRUE(after.count(name)) << name << " was removed";
}

INSTANTIATE_TEST_SUITE_P(Hardening, DamagedSmallFile, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& one) { return std::string(one.param.name); });

}  // namespace
}  // namespace cobalt
