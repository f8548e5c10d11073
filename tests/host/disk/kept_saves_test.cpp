// Where files last beyond the file system the package sees (a browser tab's storage), every
// kind of save waits for the keeper, and a save the keeper did not keep is reported as a file
// error naming the file, never as a success.
#include "host/disk/kept_saves.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/disk/atomic_file.h"
#include "host/disk/file_io.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;
using test::TempDisk;

// The keeper of a test, removed again when the test ends.
class Keeper {
 public:
  explicit Keeper(std::string reason) : reason_(std::move(reason)) {
    setSaveKeeper([this] {
      ++asked_;
      return reason_;
    });
  }
  ~Keeper() { setSaveKeeper({}); }
  int asked() const { return asked_; }

 private:
  std::string reason_;
  int asked_ = 0;
};

struct SaveKind {
  const char* what;
  const char* file;
  std::function<void(const fs::path&)> save;
};

const std::vector<SaveKind> kSaves = {
    {"one file replaced", "ZER100.DAT", [](const fs::path& disk) { writeFileAtomically(disk / "ZER100.DAT", "new"); }},
    {"a set of files", "MESS",
     [](const fs::path& disk) {
       replaceFilesAsSet(disk, {{"MESS", "m"}, {"BIRTH.DAY", "b"}, {"FRNDLST", std::nullopt}});
     }},
    {"a printout", "PRINT001.PDF",
     [](const fs::path& disk) {
       AtomicFileWriter out(disk / "PRINT001.PDF");
       out.write("%PDF");
       out.commit();
     }},
};

TEST(KeptSaves, EveryKindOfSaveWaitsForTheKeeper) {
  for (const auto& kind : kSaves) {
    TempDisk disk;
    disk.write("ZER100.DAT", "old");
    Keeper keeper("");
    kind.save(disk.path());
    EXPECT_GE(keeper.asked(), 1) << kind.what;
  }
}

TEST(KeptSaves, ASaveTheKeeperDidNotKeepIsAFileErrorNamingTheFile) {
  for (const auto& kind : kSaves) {
    TempDisk disk;
    disk.write("ZER100.DAT", "old");
    Keeper keeper("the package is now open in another tab");
    try {
      kind.save(disk.path());
      ADD_FAILURE() << kind.what << ": reported as saved";
    } catch (const FileError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(std::string("\"") + kind.file + "\" was not kept"), std::string::npos) << message;
      EXPECT_NE(message.find("open in another tab"), std::string::npos) << message;
      EXPECT_FALSE(error.advice().empty()) << kind.what;
    }
  }
}

TEST(KeptSaves, WithoutAKeeperASaveIsDoneWhenItIsOnTheDisk) {
  TempDisk disk;
  writeFileAtomically(disk.path() / "ZER100.DAT", "new");
  EXPECT_EQ(test::readBytes(disk.path() / "ZER100.DAT"), "new");
}

// Copies of the shipped files wait once for the browser's storage, not once a file; a copy
// the keeper refused is still reported, naming the last file copied.
TEST(KeptSaves, SavesKeptTogetherWaitOnceForThemAll) {
  TempDisk disk;
  Keeper keeper("");
  {
    SavesKeptTogether together;
    for (const char* name : {"ZER100.DAT", "ZER200.DAT", "ZER300.DAT"}) writeFileAtomically(disk.path() / name, "x");
    {
      SavesKeptTogether inner;  // a scope inside waits with the outer one
      writeFileAtomically(disk.path() / "MESS", "m");
      inner.keep();
    }
    EXPECT_EQ(keeper.asked(), 0) << "a save inside waited on its own";
    together.keep();
  }
  EXPECT_EQ(keeper.asked(), 1);
  writeFileAtomically(disk.path() / "ZER100.DAT", "y");
  EXPECT_EQ(keeper.asked(), 2) << "a save after the scope waits on its own again";
}

TEST(KeptSaves, SavesKeptTogetherThatWereNotKeptAreAFileError) {
  TempDisk disk;
  Keeper keeper("the browser keeps nothing for this page");
  SavesKeptTogether together;
  writeFileAtomically(disk.path() / "ZER100.DAT", "x");
  writeFileAtomically(disk.path() / "ZER200.DAT", "x");
  try {
    together.keep();
    ADD_FAILURE() << "reported as saved";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("\"ZER200.DAT\" was not kept"), std::string::npos) << error.what();
  }
}

TEST(KeptSaves, AScopeLeftByAFailureLeavesLaterSavesWaiting) {
  TempDisk disk;
  Keeper keeper("");
  try {
    SavesKeptTogether together;
    writeFileAtomically(disk.path() / "ZER100.DAT", "x");
    throw FileError("a copy failed");
  } catch (const FileError&) {
  }
  writeFileAtomically(disk.path() / "ZER200.DAT", "x");
  EXPECT_EQ(keeper.asked(), 1);
}

}  // namespace
}  // namespace cobalt
