// Files a teacher or parent opened in a text editor and saved again (a line end added at the
// end, CRLF, a short record): each program reads them as it reads the files as shipped.
#include <gtest/gtest.h>

#include <string>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::TempDisk;

// One edited file and the program that reads it. There is no expected result here, because a run
// on the shipped disk supplies it.
struct Edit {
  const char* name;
  const char* program;
  const char* file;
  std::string bytes;
  std::string keys;
};
void PrintTo(const Edit& e, std::ostream* out) { *out << e.name; }

// Reads from a disk of its own, so an edit can be built on the real contents before the test has
// laid out any disk.
std::string shipped(const char* file) {
  TempDisk disk;
  disk.addShippedFiles();
  return disk.read(file);
}

// The edits break the record length in both directions: name has records of 10, so "KATIE\n" is
// short at 6 bytes, and the padded one is a full record plus a line end, 11 bytes.
std::vector<Edit> edits() {
  const std::string viewer = "<wait 2><Enter><wait 2><Esc><wait 2>";
  return {
      {"NameWithALineEnd", kSecondDiskTitle, "name", "KATIE\n", "<wait 5>"},
      {"NameWithCrLf", kSecondDiskTitle, "name", "KATIE\r\n", "<wait 5>"},
      {"NamePaddedWithALineEnd", kSecondDiskTitle, "name", "KATIE     \n", "<wait 5>"},
      {"MessWithALineEnd", kSecondDiskActivity, "MESS", shipped("MESS") + "\n", viewer},
      {"MessWithCrLf", kSecondDiskActivity, "MESS", shipped("MESS") + "\r\n", viewer},
      {"MessHeaderWithALineEndForTheFirstDisk", kFirstDiskTitle, "MESS", shipped("MESS") + "\n", "<wait 5>"},
      {"GoalFileWithALineEnd", kFactTest, "ZER100.DAT", shipped("ZER100.DAT") + "\n", "<wait 3><Esc><wait 2>Y<wait 2>"},
      {"BatchFileWithCrLf", kFirstDiskTitle, "QMATH1.BAT", "color\r\nREM edited\r\n", "<wait 5>"},
  };
}

class HandEditedFile : public testing::TestWithParam<Edit> {};

TEST_P(HandEditedFile, ReadsAsTheFileAsShipped) {
  const Edit& e = GetParam();
  TempDisk asShipped, edited;
  asShipped.addShippedFiles();
  edited.addShippedFiles();
  edited.write(e.file, e.bytes);
  // Both runs get the same settings and keys, which leaves the edited file as the difference
  // between them.
  const auto sets = std::vector<std::string>{"operation=+", "soundOn=0", "colourMap=colour"};
  const auto want = test::runHeadless({.program = e.program, .disk = asShipped.path(), .keys = e.keys, .sets = sets});
  const auto got = test::runHeadless({.program = e.program, .disk = edited.path(), .keys = e.keys, .sets = sets});
  ASSERT_EQ(got.exitCode, 0) << got.errorOutput;
  EXPECT_EQ(got.printedText(), want.printedText());
  // Both chains must exist before they are dereferenced. This also catches a shipped run that did
  // not leave as usual, since its exit code is not checked.
  ASSERT_TRUE(got.chain() && want.chain());
  // Compares what is handed to the next program, where a stray line end could travel on without
  // showing on the screen.
  EXPECT_EQ((*got.chain())["block"], (*want.chain())["block"]);
  // Compared with the edited bytes, not the shipped ones, so a program that tidied the line end
  // away would fail.
  EXPECT_EQ(edited.read(e.file), e.bytes) << "reading changed the file";
}

INSTANTIATE_TEST_SUITE_P(Hardening, HandEditedFile, testing::ValuesIn(edits()),
                         [](const auto& one) { return std::string(one.param.name); });

}  // namespace
}  // namespace cobalt
