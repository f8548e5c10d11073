// The children's disks in the per-user data folder: the single disk of earlier versions moves
// in as the first child's without a byte changed, a new child's disk is made whole, and the
// command line picks the disk a run starts on.
#include "app/household/child_disks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/household/data_folder.h"
#include "app/run.h"
#include "host/disk/files.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

// Maps each file's name to its bytes, for comparing whole folders at once. Subfolders are left
// out, so a data folder that holds nothing but the children's folders counts as empty.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = test::readBytes(entry.path());
  return files;
}

// The stream is a temporary that closes at the end of the statement, so the bytes can be read back
// by the next one. Binary mode keeps line ends as given.
void writeAll(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A single disk as earlier versions kept it, right in the data folder, used for a while.
void layOutSingleDisk(const fs::path& folder) {
  // The folder must not hold any of the shipped files yet, because copy_file fails when its target
  // exists.
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(shippedDataFolder()))
    fs::copy_file(entry.path(), folder / entry.path().filename());
  std::string goals = test::readBytes(folder / "ZER100.DAT");
  // Records are 39 bytes long, so offset 390 is the start of the eleventh. Filling it with sevens
  // makes the file differ from the shipped one, so a disk made afresh could not pass for the one
  // that was moved.
  goals.replace(10 * 39, 39, std::string(39, '7'));  // results of a lesson
  writeAll(folder / "ZER100.DAT", goals);
  // A file the programs' own disk does not come with, to show that the move takes everything in
  // the folder.
  writeAll(folder / "worksheet-1.pdf", "%PDF-1.4 a printed sheet");
}

// Keeps the printed texts in the order of the run, so that two runs can be compared text by text.
std::vector<std::string> printed(const test::RunResult& result) {
  std::vector<std::string> texts;
  for (const auto& e : result.eventsOf("print")) texts.push_back(e["text"]);
  return texts;
}

// Takes a picture of the folder before the program starts and compares it with the child's folder
// afterwards. The move happens as part of an ordinary start of TITLE1, not through a direct call.
TEST(ChildDisksTest, TheSingleDiskMovesInAsTheFirstChildsWithEveryByteKept) {
  test::TempHome home;
  layOutSingleDisk(home.dataFolder());
  const auto before = filesIn(home.dataFolder());

  test::RunOptions options;
  options.program = "TITLE1";
  const auto result = test::runHeadless(options);
  ASSERT_TRUE(result.chain()) << result.errorOutput;
  EXPECT_EQ((*result.chain())["to"], "TOLVEN2");  // one child: no question who is practising

  EXPECT_TRUE(filesIn(home.dataFolder()).empty()) << "nothing left beside the children's disks";
  auto after = filesIn(home.childFolder(1));
  // TITLE1 has reset the tutor's results since; every other byte is as it was.
  EXPECT_EQ(after.size(), before.size());
  // A name missing from the child's folder reads as an empty string here, which could match an
  // empty file; the comparison of sizes above catches such a loss.
  for (const auto& [name, bytes] : before) {
    if (name == "ZER100.DAT") continue;
    EXPECT_EQ(after[name], bytes) << name;
  }
  // Only the first ten records are compared, because the results that TITLE1 resets come after
  // them.
  EXPECT_EQ(after["ZER100.DAT"].substr(0, 10 * 39), before.at("ZER100.DAT").substr(0, 10 * 39));
  const auto texts = printed(result);
  EXPECT_NE(std::find(texts.begin(), texts.end(), " Written for KATIE "), texts.end());
}

// Plays the same keys on two equal disks, one found through the data folder and one named by the
// disk option. Texts, final screen and files must agree, so moving the disk changes nothing a
// child would notice.
TEST(ChildDisksTest, AnOldDiskGivenWithDiskRunsAsBefore) {
  test::TempHome home;
  layOutSingleDisk(home.dataFolder());
  test::TempDisk disk;
  layOutSingleDisk(disk.path() / "copy");
  test::RunOptions options;
  options.program = "TITLE1";
  options.followChains = true;
  options.keys = "F+<wait 5>";
  const auto asChild = test::runHeadless(options);
  // Set only now, so that the first run had to find its disk in the data folder.
  options.disk = disk.path() / "copy";
  const auto withDisk = test::runHeadless(options);
  EXPECT_EQ(printed(asChild), printed(withDisk));
  EXPECT_EQ(asChild.screen, withDisk.screen);
  EXPECT_EQ(filesIn(home.childFolder(1)), filesIn(disk.path() / "copy"));
  // --disk leaves the folder where it is: no children's folders are made in it.
  EXPECT_FALSE(fs::exists(disk.path() / "copy" / "children"));
}

// Builds by hand the state an interrupted move leaves: two files already in the .children-moving
// folder and the rest still in the data folder. The picture is taken before the files are parted,
// so the finished move has to bring both halves together again.
TEST(ChildDisksTest, AMoveCutShortIsFinishedNextTime) {
  test::TempHome home;
  layOutSingleDisk(home.dataFolder());
  const auto before = filesIn(home.dataFolder());
  // Cut short after two files had moved.
  const fs::path moving = home.dataFolder() / ".children-moving" / "1";
  fs::create_directories(moving);
  fs::rename(home.dataFolder() / "MESS", moving / "MESS");
  fs::rename(home.dataFolder() / "ORDER", moving / "ORDER");
  ChildrenFolders folders(home.dataFolder(), home.configFolder());
  folders.moveSingleDiskIn();
  EXPECT_EQ(filesIn(home.childFolder(1)), before);
  EXPECT_FALSE(fs::exists(home.dataFolder() / ".children-moving"));
  ASSERT_EQ(folders.children().size(), 1u);
  EXPECT_EQ(folders.children()[0].name, "KATIE");
  folders.moveSingleDiskIn();  // a second start changes nothing
  EXPECT_EQ(filesIn(home.childFolder(1)), before);
}

// Starts from an empty home, where moveSingleDiskIn finds no disk to move, so the first child
// added gets folder 1.
TEST(ChildDisksTest, ANewChildsDiskIsTheShippedDiskWithItsOrderFormRecorded) {
  test::TempHome home;
  ChildrenFolders folders(home.dataFolder(), home.configFolder());
  folders.moveSingleDiskIn();
  const std::string order =
      "COBALT MATH PERSONAL DISK ORDER FORM\nORDERED BY:\nFOR: ANN\nDATE:\n"
      "ANN                  17  5   1\nTOM\nLISA\n0\n0\n1\nZOE\n0\n\n0\n\n0\n";
  const ChildDisk ann = folders.addChild(order);
  EXPECT_EQ(ann.name, "ANN");
  EXPECT_EQ(ann.folder, home.childFolder(1));
  EXPECT_EQ(test::readBytes(ann.folder / "ORDER"), order);
  // The name file is a record of ten characters, so ANN is followed by seven blanks.
  EXPECT_EQ(test::readBytes(ann.folder / "name"), "ANN       ");
  EXPECT_NE(test::readBytes(ann.folder / "MESS").find("FRIEND NAMED\rZOE"), std::string::npos);
  EXPECT_EQ(test::readBytes(ann.folder / "ZER100.DAT"), test::readBytes(shippedDataFolder() / "ZER100.DAT"));
  // The same form a second time makes a second disk in the next folder; an equal name does not
  // reuse the first.
  EXPECT_EQ(folders.addChild(order).folder, home.childFolder(2));

  // A form the recorder refuses makes no disk at all.
  EXPECT_THROW(folders.addChild("too short\n"), FileError);
  EXPECT_EQ(folders.children().size(), 2u);
  // Counts the folders themselves as well as the listed children, so a half-made folder left by
  // the refused form would show up.
  EXPECT_EQ(std::distance(fs::directory_iterator(home.dataFolder() / "children"), fs::directory_iterator{}), 2);
}

// Ann is the second child, made from a form that differs from the shipped one. If the restore
// simply copied the shipped disk, her ORDER, name and MESS files would become the first child's,
// which the last checks would catch.
TEST(ChildDisksTest, RestoringAChildsDiskKeepsItThatChilds) {
  test::TempHome home;
  ChildrenFolders folders(home.dataFolder(), home.configFolder());
  folders.addChild(test::readBytes(shippedDataFolder() / "ORDER"));
  const std::string order =
      "COBALT MATH PERSONAL DISK ORDER FORM\nORDERED BY:\nFOR: ANN\nDATE:\nANN\nTOM\nLISA\n0\n0\n1\nZOE\n0\n\n0\n\n0\n";
  const ChildDisk ann = folders.addChild(order);
  writeAll(ann.folder / "ZER100.DAT", "damaged");
  // Runs the whole command in this process with streams in memory, and returns the exit code with
  // the error text.
  auto restore = [](std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int code = runCobalt(args, in, out, err);
    return std::make_pair(code, err.str());
  };
  EXPECT_EQ(restore({"--restore-disk"}).first, 2) << "two children: whose disk?";
  EXPECT_NE(restore({"--restore-disk"}).second.find("--child NAME"), std::string::npos);
  // The name is given in small letters although the disk says ANN: the match ignores case.
  ASSERT_EQ(restore({"--restore-disk", "--child", "ann"}).first, 0);
  EXPECT_EQ(test::readBytes(ann.folder / "ZER100.DAT"), test::readBytes(shippedDataFolder() / "ZER100.DAT"));
  EXPECT_EQ(test::readBytes(ann.folder / "ORDER"), order);
  EXPECT_EQ(test::readBytes(ann.folder / "name"), "ANN       ");
  EXPECT_NE(test::readBytes(ann.folder / "MESS").find("FRIEND NAMED\rZOE"), std::string::npos);
  EXPECT_EQ(folders.children()[1].name, "ANN");
}

TEST(ChildDisksTest, TheCommandLinePicksTheStartingDisk) {
  // The paths are made up, since the choice is made from the list passed in.
  const std::vector<ChildDisk> two = {{"KATIE", "/k"}, {"ANN LEE", "/a"}};
  struct Case {
    std::vector<ChildDisk> children;
    std::optional<std::string> child;
    std::string program;
    std::string disk, startsWith, afterChoice, error;
  };
  // An empty disk means that none was picked. With two children and no name given, TITLE1 gives
  // way to CHILDREN with nothing to follow, while TOLVEN gives way to CHILDREN and is kept in
  // afterChoice. A single child is picked without asking, and addchild starts as it is, without a
  // disk.
  const Case cases[] = {
      {two, "ann lee", "TITLE1", "/a", "TITLE1", "", ""},
      {two, "Katie", "FACTTEST", "/k", "FACTTEST", "", ""},
      {two, std::nullopt, "TITLE1", "", "CHILDREN", "", ""},
      {two, std::nullopt, "title1", "", "CHILDREN", "", ""},
      {{two[0]}, std::nullopt, "TOLVEN2", "/k", "TOLVEN2", "", ""},
      {{}, std::nullopt, "TITLE1", "", "CHILDREN", "", ""},
      {two, "BOB", "TITLE1", "", "TITLE1", "", "there is no child named BOB (the children are KATIE, ANN LEE)"},
      {{}, "BOB", "TITLE1", "", "TITLE1", "", "there is no child named BOB: no child has a disk yet"},
      // A launcher's teacher menu or second disk: the choice of child first, then that program.
      {two, std::nullopt, "TOLVEN", "", "CHILDREN", "TOLVEN", ""},
      {{}, std::nullopt, "TITLE2", "", "CHILDREN", "TITLE2", ""},
      {two, std::nullopt, "addchild", "", "addchild", "", ""},
  };
  for (const auto& c : cases) {
    const StartingDisk start = chooseStartingDisk(c.children, c.child, c.program);
    EXPECT_EQ(start.disk, fs::path(c.disk)) << c.program << " " << c.child.value_or("-");
    EXPECT_EQ(start.program, c.startsWith) << c.program << " " << c.child.value_or("-");
    EXPECT_EQ(start.afterChoice, c.afterChoice) << c.program << " " << c.child.value_or("-");
    EXPECT_EQ(start.error, c.error) << c.program << " " << c.child.value_or("-");
  }
}

}  // namespace
}  // namespace cobalt
