// The child's settings file: what it reads, what it writes, and what it leaves to the default.
#include "shared/records/child_settings.h"

#include <gtest/gtest.h>

#include "host/disk/files.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

TEST(ChildSettings, ReadsWhatItWroteThroughTheDisk) {
  test::TempDisk disk;
  FileTable files(disk.path());
  EXPECT_EQ(readChildSettings(files), ChildSettings{});  // no file: off and timed
  const ChildSettings chosen{ReadAloud::Everything, true};
  writeChildSettings(files, chosen);
  EXPECT_EQ(disk.read(kChildSettingsFileName), "read aloud: all\nuntimed: yes\n");
  EXPECT_EQ(readChildSettings(files), chosen);
}

TEST(ChildSettings, ALineThatCannotBeReadLeavesItsDefault) {
  const std::pair<const char*, ChildSettings> cases[] = {
      {"read aloud: problems\r\nuntimed: yes\r\n", {ReadAloud::Problems, true}},  // a text editor's line ends
      {"  untimed :  yes  \n", {ReadAloud::Off, true}},
      {"read aloud: loudly\nuntimed: perhaps\n", {}},
      {"read aloud problems\n", {}},
      {"", {}},
      {"colour: blue\nread aloud: all", {ReadAloud::Everything, false}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parseChildSettings(text), expected) << text;
}

TEST(ChildSettings, ADamagedFileIsNoReasonToStop) {
  test::TempDisk disk;
  std::filesystem::create_directory(disk.path() / kChildSettingsFileName);  // a folder of that name
  FileTable files(disk.path());
  EXPECT_EQ(readChildSettings(files), ChildSettings{});
}

}  // namespace
}  // namespace cobalt
