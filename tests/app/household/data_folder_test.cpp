#include "app/household/data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "block/program_names.h"
#include "host/disk/files.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) { return test::readBytes(file); }

void writeAll(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("cobalt-data-folder-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(DataFolderTest, ShippedFolderIsTheProjectsDataFolder) {
  EXPECT_TRUE(fs::equivalent(shippedDataFolder(), fs::path(COBALT_SOURCE_DIR) / "data"));
}

TEST_F(DataFolderTest, FirstRunCopiesEveryShippedFileUnchanged) {
  const fs::path disk = root_ / "new" / "disk";
  EXPECT_TRUE(fs::equivalent(prepareDataFolder(disk.string()), disk));
  int copied = 0;
  for (const auto& entry : fs::directory_iterator(shippedDataFolder())) {
    const fs::path copy = disk / entry.path().filename();
    ASSERT_TRUE(fs::exists(copy)) << copy;
    EXPECT_EQ(readAll(copy), readAll(entry.path())) << copy;
    ++copied;
  }
  EXPECT_GE(copied, 5);  // goal file, batch file, order form, name, sound
  // No temporary files left behind by the atomic copies.
  for (const auto& entry : fs::directory_iterator(disk))
    EXPECT_TRUE(fs::exists(shippedDataFolder() / entry.path().filename())) << entry.path();
}

TEST_F(DataFolderTest, FilesAlreadyThereAreNeverOverwritten) {
  const fs::path disk = root_ / "disk";
  fs::create_directories(disk);
  writeAll(disk / "QMATH1.BAT", "mono\n");
  // Programs find files in any letter case, so this is the goal file already.
  writeAll(disk / "zer100.dat", std::string(39, 'A'));
  prepareDataFolder(disk.string());
  prepareDataFolder(disk.string());  // a second start changes nothing either
  EXPECT_EQ(readAll(disk / "QMATH1.BAT"), "mono\n");
  EXPECT_EQ(readAll(disk / "zer100.dat"), std::string(39, 'A'));
  EXPECT_FALSE(fs::exists(disk / "ZER100.DAT"));
  EXPECT_TRUE(fs::exists(disk / "ORDER"));  // the missing ones are still filled in
}

TEST_F(DataFolderTest, AFileInPlaceOfTheFolderIsAFileError) {
  writeAll(root_ / "notafolder", "x");
  EXPECT_THROW(prepareDataFolder((root_ / "notafolder").string()), FileError);
}

// The per-user data folder holds the children's disks (child_disks_test.cpp): each a disk
// filled like any other.
TEST_F(DataFolderTest, DefaultFolderLivesInTheXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
  const fs::path folder = perUserDataFolder();
  if (old)
    ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(folder, root_ / "cobalt-math");
  const fs::path child = prepareDataFolder(folder / "children" / "1");
  EXPECT_TRUE(fs::exists(child / "ZER100.DAT"));
}

// The shipped disk itself: what the programs will read on a first run.
class ShippedDiskTest : public ::testing::Test {
 protected:
  std::string file(const char* name) { return readAll(shippedDataFolder() / name); }
};

TEST_F(ShippedDiskTest, GoalFileHoldsUsableGoalsAndAMessage) {
  const std::string goals = file("ZER100.DAT");
  ASSERT_EQ(goals.size() % 39, 0u);
  ASSERT_GE(goals.size(), 19u * 39);
  EXPECT_EQ(goals.find_first_of("\r\n"), std::string::npos);
  for (int record = 1; record <= 4; ++record) {
    const std::string text = goals.substr((record - 1) * 39, 39);
    const int maxMissed = std::atoi(text.substr(0, 3).c_str());
    EXPECT_GT(maxMissed, 0) << record;
    EXPECT_EQ(text[0], ' ') << "number text starts with a blank: " << record;
    const std::string time = text.substr(3, 5);
    ASSERT_EQ(time[2], ':') << record;
    for (int i : {0, 1, 3, 4}) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(time[i]))) << record;
    EXPECT_LE(time.substr(3, 2), "59") << record;
    EXPECT_GT(time, "00:00") << record;
  }
  const std::string message = goals.substr(4 * 39, 39);
  EXPECT_NE(message.find_first_not_of(' '), std::string::npos);
  EXPECT_NE(message[0], ' ');
}

TEST_F(ShippedDiskTest, BatchFileChoosesColour) {
  // TITLE1 compares the first five characters of the first item, exactly.
  EXPECT_EQ(file("QMATH1.BAT").substr(0, 5), "color");
  EXPECT_TRUE(file("QMATH1.BAT").size() == 5 || std::string(",\n").find(file("QMATH1.BAT")[5]) != std::string::npos);
}

TEST_F(ShippedDiskTest, SecondDiskSettingsHaveTheirRecordLengths) {
  EXPECT_EQ(file("name").size(), 10u);
  EXPECT_EQ(file("sound").size(), 1u);
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(file("sound")[0])));
}

TEST_F(ShippedDiskTest, OrderFormPeopleSitInTheirColumns) {
  std::istringstream order(file("ORDER"));
  std::string line;
  for (int header = 0; header < 4; ++header) std::getline(order, line);
  std::getline(order, line);  // the child
  ASSERT_GE(line.size(), 30u);
  EXPECT_EQ(line.find("  "), line.find_first_of(' '));  // the name ends at two blanks
  EXPECT_LT(line.find("  "), 20u);
  const int year = std::atoi(line.substr(20, 3).c_str());
  const int month = std::atoi(line.substr(23, 3).c_str());
  const int day = std::atoi(line.substr(26, 4).c_str());
  EXPECT_GT(year, 0);
  EXPECT_TRUE(month >= 1 && month <= 12);
  EXPECT_TRUE(day >= 1 && day <= 31);
  EXPECT_EQ(order.str().find(','), std::string::npos) << "commas would split the items";
  // The second disk's name is the child on the form.
  EXPECT_EQ(file("name").substr(0, file("name").find(' ')), line.substr(0, line.find(' ')));
}

// The shipped disk is one child's disk after the order form was recorded: the personal files
// are exactly what the recorder makes of the shipped form, so the first disk greets the same
// child the second disk does, from the very first run.
TEST_F(ShippedDiskTest, PersonalFilesAreWhatTheRecorderMakesOfTheShippedOrderForm) {
  test::TempDisk disk;
  disk.write("ORDER", file("ORDER"));
  test::RunOptions options;
  options.program = kRecorder;
  options.disk = disk.path();
  const auto result = test::runHeadless(options);
  ASSERT_TRUE(result.chain()) << result.errorOutput;
  for (const char* name : {"MESS", "BIRTH.DAY", "FRNDLST"}) {
    ASSERT_TRUE(fs::exists(shippedDataFolder() / name)) << name;
    EXPECT_EQ(file(name), disk.read(name)) << name;
  }
}

}  // namespace
}  // namespace cobalt
