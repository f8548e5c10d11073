// The teacher menu, the second disk's menu and its sentence viewer, end to end.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "host/disk/files.h"
#include "menus/sentence_viewer.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using nlohmann::json;
using test::runHeadless;
using test::RunOptions;
using test::TempDisk;

// Hands back the whole result, so a caller can pick the chain, the screen or the exit code. The
// disk stays the caller's: runs that share one see the files earlier runs left on it.
test::RunResult runProgram(const TempDisk& disk, const std::string& program, const std::string& keys,
                           std::vector<std::string> sets = {}) {
  RunOptions options;
  options.program = program;
  options.disk = disk.path();
  options.keys = keys;
  options.sets = std::move(sets);
  return runHeadless(options);
}

TEST(SmallMenusTest, EachChoiceChainsToItsProgramWithTheBlockUnchanged) {
  struct Case {
    const char* program;
    const char* keys;
    const char* to;
  };
  // Capital and small letters must both work, as "w", "s" and "c" show. "QNP" raises the quit
  // question, declines it with N and must still reach the practice menu with P.
  const Case cases[] = {
      {kTeacherMenu, "G", kGoalEditor},  {kTeacherMenu, "w", kWorksheetPrinter}, {kTeacherMenu, "P", kPracticeMenu},
      {kTeacherMenu, "QNP", kPracticeMenu}, {kSecondDiskMenu, "R", kRecorder}, {kSecondDiskMenu, "s", kSecondDiskActivity},
      {kTeacherMenu, "O", kOrderFormEditor}, {kTeacherMenu, "c", kAddChild},   {kTeacherMenu, "S", kPasscodeSetting},
  };
  TempDisk disk;
  for (const auto& c : cases) {
    // The level goes in as the text "2" and is expected back below as the number 2.
    const auto result = runProgram(disk, c.program, c.keys, {"operation=X", "level=2", "childName=ANN"});
    const auto chain = result.chain();
    // A missing chain has to end the test here, because the next lines dereference it.
    ASSERT_TRUE(chain) << c.program << " " << c.keys;
    EXPECT_EQ((*chain)["to"], c.to) << c.program << " " << c.keys;
    EXPECT_EQ((*chain)["block"]["operation"], "X");
    EXPECT_EQ((*chain)["block"]["level"], 2);
  }
}

TEST(SmallMenusTest, EveryMenuCanQuitThePackage) {
  TempDisk disk;
  for (const char* program : {kTeacherMenu, kSecondDiskMenu}) {
    // Q raises the question and Y confirms it; a real quit leaves no chain to another program.
    const auto result = runProgram(disk, program, "QY");
    EXPECT_FALSE(result.chain()) << program;
    EXPECT_EQ(result.exitCode, 0) << program;
  }
}

// A "MESS" as the recorder writes it: the header, then one sentence a record.
std::string messFile(const std::string& name, const std::string& count, const std::vector<std::string>& sentences) {
  // resize pads a short text and cuts a long one, so the record at index n starts at byte n * 41.
  auto record = [](std::string text) {
    text.resize(41, ' ');
    return text;
  };
  std::string name20 = name;
  name20.resize(20, ' ');
  std::string count4 = count;
  count4.resize(4, ' ');
  // The count stands twice, padded to four and then as given: "ANN" with " 4" makes 20 + 4 + 2 =
  // 26 characters, padded to 41.
  std::string bytes = record(name20 + count4 + count);
  for (const auto& sentence : sentences) bytes += record(sentence);
  return bytes;
}

// The count that fits these three is 4, because the header is a record too.
const std::vector<std::string> kSentences = {"ONE PLUS\rZERO IS\rONE", "MATH IS FUN\rON THE\rCOMPUTER",
                                             "AMBER MATH\rIS FUN"};

TEST(SentenceViewerTest, ShowsTheSentencesOneByOne) {
  TempDisk disk;
  disk.write("MESS", messFile("ANN", " 4", kSentences));
  struct Case {
    const char* keys;
    std::vector<const char*> shown;
    const char* notShown;
  };
  // Enter and Space both go forward and Backspace goes back; on the first sentence Backspace stays
  // where it is.
  const Case cases[] = {
      {"", {"ANN'S SENTENCES", "ONE PLUS", "ZERO IS", "ONE", "1 OF 3"}, "MATH IS FUN"},
      {"<Enter>", {"MATH IS FUN", "ON THE", "COMPUTER", "2 OF 3"}, "ONE PLUS"},
      {"<Space><Space>", {"AMBER MATH", "IS FUN", "3 OF 3"}, "COMPUTER"},
      {"<Enter><Backspace>", {"ONE PLUS", "1 OF 3"}, "COMPUTER"},
      {"<Backspace>", {"ONE PLUS", "1 OF 3"}, "COMPUTER"},
  };
  for (const auto& c : cases) {
    const std::string screen = runProgram(disk, kSecondDiskActivity, c.keys).screenText();
    for (const char* text : c.shown)
      EXPECT_NE(screen.find(text), std::string::npos) << c.keys << ": " << text << "\n" << screen;
    // Text of another sentence must be absent: drawing over the old one without clearing it would
    // fail here.
    EXPECT_EQ(screen.find(c.notShown), std::string::npos) << c.keys << "\n" << screen;
  }
}

TEST(SentenceViewerTest, PastTheLastSentenceOrEscBackToTheMenu) {
  TempDisk disk;
  disk.write("MESS", messFile("ANN", " 4", kSentences));
  // Three Enters go from 1 to 2 to 3 and then past the end.
  for (const char* keys : {"<Enter><Enter><Enter>", "<Esc>"}) {
    const auto chain = runProgram(disk, kSecondDiskActivity, keys).chain();
    ASSERT_TRUE(chain) << keys;
    EXPECT_EQ((*chain)["to"], kSecondDiskMenu) << keys;
  }
  EXPECT_EQ(disk.read("MESS"), messFile("ANN", " 4", kSentences)) << "the viewer only reads";
}

TEST(SentenceViewerTest, WithoutAMessFileItSaysSoAndCreatesNone) {
  TempDisk disk;
  const auto result = runProgram(disk, kSecondDiskActivity, "<Esc>");
  ASSERT_TRUE(result.chain());
  EXPECT_EQ((*result.chain())["to"], kSecondDiskMenu);
  EXPECT_FALSE(disk.exists("MESS"));
  // A second run without keys stays in the viewer, so the notice is still on its screen.
  EXPECT_NE(runProgram(disk, kSecondDiskActivity, "").screenText().find("NO SENTENCES YET"), std::string::npos);
}

TEST(SentenceViewerTest, ReadingTrustsTheFileOverADamagedCount) {
  struct Case {
    const char* what;
    std::string count;
    size_t sentences;
  };
  // The count includes the header: " 3" gives 3 - 1 = 2 sentences although the file has three, and
  // " 1" gives none. " 40" is held to the 3 present, and a count that is no number falls back to
  // what the file holds.
  const Case cases[] = {
      {"count as written", " 3", 2}, {"count past the end", " 40", 3}, {"count not a number", "ABC", 3},
      {"count of nothing", "", 3},   {"header only", " 1", 0},
  };
  for (const auto& c : cases) {
    TempDisk disk;
    disk.write("MESS", messFile("BOB", c.count, kSentences));
    FileTable files(disk.path());
    const PersonalSentences read = readPersonalSentences(files);
    EXPECT_EQ(read.childName, "BOB") << c.what;
    ASSERT_EQ(read.sentences.size(), c.sentences) << c.what;
    // The header-only case leaves the vector empty, so element 0 may not be touched there.
    if (c.sentences > 0) {
      EXPECT_EQ(read.sentences[0], (std::vector<std::string>{"ONE PLUS", "ZERO IS", "ONE"}));
    }
  }
}

}  // namespace
}  // namespace cobalt
