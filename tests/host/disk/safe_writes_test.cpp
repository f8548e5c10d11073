// Saves that a planted symlink, a write error or a set of files cannot turn into damage: the
// temporary file is a fresh one, a symlink at the name is replaced and never followed, a failed
// save leaves the old file whole and nothing behind, and a set is replaced all at once.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>

#include "host/disk/file_io.h"
#include "host/disk/files.h"
#include "support/headless_run.h"
#include "support/killed_child.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;
using test::TempDisk;

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool failsWithFilesLimitedTo(rlim_t bytes, const std::function<void()>& work) {
  return test::runWithFilesLimitedTo(bytes, work) == test::KillOutcome::Failed;
}

TEST(SafeWrites, ASymlinkAtTheOldTemporaryNameOrAtTheFileIsNeverFollowed) {
  TempDisk disk, outside;
  outside.write("precious", "OUTSIDE");
  disk.write("ZER100.DAT", std::string(39, '1'));
  fs::create_symlink(outside.path() / "precious", disk.path() / "ZER100.DAT.new");
  fs::create_symlink(outside.path() / "precious", disk.path() / "MESS");
  FileTable files(disk.path());
  files.openRecordFile(1, "ZER100.DAT", 39);
  files.setRecordText(1, std::string(39, '2'));
  files.writeRecord(1, 1);
  files.close(1);
  writeFileAtomically(disk.path() / "MESS", "NEW MESS");
  EXPECT_EQ(outside.read("precious"), "OUTSIDE");
  EXPECT_EQ(disk.read("ZER100.DAT"), std::string(39, '2'));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(disk.path() / "ZER100.DAT")));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(disk.path() / "MESS"))) << "the link is replaced";
  EXPECT_EQ(disk.read("MESS"), "NEW MESS");
  EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"MESS", "ZER100.DAT", "ZER100.DAT.new"}));
}

TEST(SafeWrites, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  TempDisk disk;
  disk.write("ZER100.DAT", std::string(39, '1'));
  EXPECT_TRUE(
      failsWithFilesLimitedTo(100, [&] { writeFileAtomically(disk.path() / "ZER100.DAT", std::string(1000, '2')); }));
  EXPECT_EQ(disk.read("ZER100.DAT"), std::string(39, '1'));
  EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"ZER100.DAT"}));
}

TEST(SafeWrites, AFolderOrPipeAtTheNameIsRefusedAndStays) {
  TempDisk disk;
  fs::create_directory(disk.path() / "MESS");
  ASSERT_EQ(::mkfifo((disk.path() / "name").c_str(), 0600), 0);
  for (const char* name : {"MESS", "name"}) {
    try {
      writeFileAtomically(disk.path() / name, "X");
      ADD_FAILURE() << name << " was written";
    } catch (const FileError& error) {
      EXPECT_NE(std::string(error.what()).find(std::string("\"") + name + "\""), std::string::npos) << error.what();
      EXPECT_EQ(error.path(), disk.path() / name);
    }
  }
  EXPECT_TRUE(fs::is_directory(disk.path() / "MESS"));
  EXPECT_TRUE(fs::is_fifo(disk.path() / "name"));
  EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"MESS", "name"}));
}

TEST(SafeWrites, ASetIsReplacedWholeOrNotAtAllWhenAWriteFails) {
  TempDisk disk;
  disk.write("A", "old a");
  disk.write("B", "old b");
  disk.write("C", "old c");
  const std::vector<SetMember> set = {{"A", "new a"}, {"B", std::string(5000, 'b')}, {"C", std::nullopt}};
  // B cannot be written: nothing changes, nothing is left.
  EXPECT_TRUE(failsWithFilesLimitedTo(1000, [&] { replaceFilesAsSet(disk.path(), set); }));
  EXPECT_EQ(disk.read("A"), "old a");
  EXPECT_EQ(disk.read("B"), "old b");
  EXPECT_EQ(disk.read("C"), "old c");
  EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"A", "B", "C"}));
  replaceFilesAsSet(disk.path(), set);
  EXPECT_EQ(disk.read("A"), "new a");
  EXPECT_EQ(disk.read("B"), std::string(5000, 'b'));
  EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"A", "B"})) << "C removed, no journal left";
}

// A journal a killed set replacement left is finished by the next opening of the folder, and
// temporary files of killed writers are swept.
TEST(SafeWrites, TheNextOpeningFinishesAHalfDoneSetAndSweepsDeadWritersFiles) {
  TempDisk disk;
  disk.write("A", "new a");  // renamed before the kill
  disk.write(".B.x1.cobalt-tmp", "new b");
  disk.write("B", "old b");
  disk.write("C", "old c");
  disk.write(".ZER100.DAT.dead.cobalt-tmp", "a killed writer's");
  disk.write(kSetJournalName, "cobalt set journal 1\nR\t.A.x0.cobalt-tmp\tA\nR\t.B.x1.cobalt-tmp\tB\nD\tC\nend\n");
  FileTable files(disk.path());
  EXPECT_FALSE(files.exists("ANYTHING"));
  files.openRecordFile(1, "A", 5);
  EXPECT_EQ(disk.read("A"), "new a");
  EXPECT_EQ(disk.read("B"), "new b");
  EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"A", "B"}));
}

TEST(SafeWrites, AJournalThatIsNotWholeIsDroppedAndTheOldSetStands) {
  TempDisk disk;
  disk.write("B", "old b");
  disk.write(".B.x1.cobalt-tmp", "new b");
  disk.write(kSetJournalName, "cobalt set journal 1\nR\t.B.x1.cobalt-tmp\tB\n");  // no "end"
  recoverFolder(disk.path());
  EXPECT_EQ(disk.read("B"), "old b");
  EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"B"}));
  // A journal that would rename one data file over another was never the package's.
  disk.write("ORDER", "the form");
  disk.write(kSetJournalName, "cobalt set journal 1\nR\tORDER\tB\nend\n");
  recoverFolder(disk.path());
  EXPECT_EQ(disk.read("B"), "old b");
  EXPECT_EQ(disk.read("ORDER"), "the form");
  EXPECT_EQ(namesIn(disk.path()), (std::vector<std::string>{"B", "ORDER"}));
}

// Reading a file as a text editor left it changes nothing on the disk.
TEST(SafeWrites, ReadingAnEditedRecordFileLeavesItAsItIs) {
  TempDisk disk;
  disk.write("name", "KATIE\r\n");
  FileTable files(disk.path());
  files.openRecordFile(1, "name", 10);
  EXPECT_EQ(files.recordCount(1), 1);
  files.readRecord(1, 1);
  EXPECT_EQ(files.recordText(1), "KATIE     ");
  files.close(1);
  EXPECT_EQ(disk.read("name"), "KATIE\r\n");
}

}  // namespace
}  // namespace cobalt
