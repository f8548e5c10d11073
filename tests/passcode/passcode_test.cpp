// The teacher area's passcode: set twice the same, kept only as a salted slow hash outside
// the disks, asked at the door of every grown-up program, a minute's wait after three wrong
// tries, and cleared from the terminal.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/child_disks.h"
#include "app/data_folder.h"
#include "app/run.h"
#include "host/text/calendar.h"
#include "passcode/passcode_hash.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAsk = "TYPE THE PASSCODE, PLEASE";

int timesPrinted(const test::RunResult& result, const std::string& text) {
  int n = 0;
  for (const auto& e : result.eventsOf("print"))
    if (e["text"].get<std::string>().find(text) != std::string::npos) ++n;
  return n;
}

double firstPrintTime(const test::RunResult& result, const std::string& text) {
  for (const auto& e : result.eventsOf("print"))
    if (e["text"].get<std::string>().find(text) != std::string::npos) return e["t"];
  return -1;
}

class PasscodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ChildrenFolders(home_.dataFolder(), home_.configFolder()).addChild(test::readBytes(shippedDataFolder() / "ORDER"));
  }

  test::RunResult run(const std::string& program, const std::string& keys, bool followChains = false) {
    test::RunOptions options;
    options.program = program;
    options.keys = keys;
    options.followChains = followChains;
    return test::runHeadless(options);
  }

  void setPasscode(const std::string& passcode) {
    const auto result = run("PASSCODE", "S" + passcode + "<Enter>" + passcode + "<Enter> ");
    ASSERT_TRUE(result.chain()) << result.errorOutput;
    ASSERT_EQ((*result.chain())["to"], "TOLVEN");
  }

  fs::path hashFile() const { return home_.configFolder() / "passcode"; }

  test::TempHome home_;
};

TEST_F(PasscodeTest, OnlyASaltedSlowHashIsKeptAndNeverOnADisk) {
  setPasscode("OWL42");
  const std::string stored = test::readBytes(hashFile());
  EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u) << stored;
  EXPECT_EQ(stored.find("OWL42"), std::string::npos);
  EXPECT_TRUE(passcodeMatches(stored.substr(0, stored.size() - 1), "OWL42"));
  EXPECT_FALSE(passcodeMatches(stored.substr(0, stored.size() - 1), "OWL43"));
  EXPECT_EQ(fs::status(hashFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // A second family with the same passcode gets another salt, so another hash.
  EXPECT_NE(hashPasscode("OWL42"), hashPasscode("OWL42"));
  for (const auto& entry : fs::recursive_directory_iterator(home_.dataFolder())) {
    if (entry.is_regular_file()) {
      EXPECT_EQ(test::readBytes(entry.path()).find("argon2"), std::string::npos) << entry.path();
    }
  }
}

TEST_F(PasscodeTest, NoneSetMeansTheTeacherAreaOpensAsBefore) {
  const auto result = run("TOLVEN", "");
  EXPECT_EQ(timesPrinted(result, kAsk), 0);
  EXPECT_EQ(timesPrinted(result, "GOALS AND REWARD"), 1);
}

TEST_F(PasscodeTest, EveryGrownUpProgramAsksFirst) {
  setPasscode("OWL42");
  for (const char* program : {"TOLVEN", "GOALEDIT", "SHEETS", "RECORDER", "ORDFORM", "ADDCHILD", "PASSCODE", "DRILLSET"}) {
    const auto result = run(program, "");
    EXPECT_EQ(timesPrinted(result, kAsk), 1) << program;
    EXPECT_FALSE(result.chain()) << program;
    EXPECT_NE(result.screenText().find(kAsk), std::string::npos) << program;
  }
  for (const char* program : {"TOLVEN2", "FACTTEST", "DRILL", "TITLE1"})
    EXPECT_EQ(timesPrinted(run(program, ""), kAsk), 0) << program;
  // The right passcode opens the door, and the area stays open while the grown-up is in it.
  const auto teacher = run("TOLVEN", "OWL42<Enter>G<wait 1>", true);
  EXPECT_EQ(timesPrinted(teacher, "GOALS AND REWARD"), 1);
  EXPECT_EQ(timesPrinted(teacher, kAsk), 1);
  EXPECT_EQ(teacher.eventsOf("start").back()["program"], "GOALEDIT");
}

TEST_F(PasscodeTest, EscAtTheDoorGoesBackToThePracticeMenu) {
  setPasscode("OWL42");
  const auto result = run("TOLVEN2", "T<Esc>", true);
  std::vector<std::string> started;
  for (const auto& e : result.eventsOf("start")) started.push_back(e["program"]);
  EXPECT_EQ(started, (std::vector<std::string>{"TOLVEN2", "TOLVEN", "TOLVEN2"}));
  EXPECT_EQ(timesPrinted(result, "GOALS AND REWARD"), 0);
}

TEST_F(PasscodeTest, ThreeWrongTriesWaitAMinute) {
  setPasscode("OWL42");
  const auto twoWrong = run("TOLVEN", "AAAA<Enter>BBBB<Enter>OWL42<Enter>");
  EXPECT_EQ(timesPrinted(twoWrong, "THREE WRONG TRIES"), 0);
  const double quickly = firstPrintTime(twoWrong, "GOALS AND REWARD");
  EXPECT_GE(quickly, 0);
  EXPECT_LT(quickly, 5);

  const auto threeWrong = run("TOLVEN", "AAAA<Enter>BBBB<Enter>CCCC<Enter>OWL42<Enter>");
  EXPECT_EQ(timesPrinted(threeWrong, "THREE WRONG TRIES: PLEASE WAIT A MINUTE"), 1);
  const double waited =
      firstPrintTime(threeWrong, "GOALS AND REWARD") - firstPrintTime(threeWrong, "THREE WRONG TRIES");
  EXPECT_GE(waited, 60);
  EXPECT_LT(waited, 65);
}

TEST_F(PasscodeTest, StartingAgainDoesNotSkipTheWait) {
  setPasscode("OWL42");
  // Three wrong tries half a minute before this run starts (08:00:00 on 2026-09-07): the run
  // was ended during the wait.
  const double until = daysFromCivil(2026, 9, 7) * 86400.0 + 8 * 3600 + 30;
  fs::create_directories(home_.configFolder());
  std::ofstream(home_.configFolder() / "passcode-wait") << static_cast<long long>(until) << "\n";
  const auto result = run("TOLVEN", "OWL42<Enter>");
  EXPECT_EQ(timesPrinted(result, "THREE WRONG TRIES: PLEASE WAIT A MINUTE"), 1);
  const double opened = firstPrintTime(result, "GOALS AND REWARD");
  EXPECT_GE(opened, 30);
  EXPECT_LT(opened, 35);
  EXPECT_FALSE(fs::exists(home_.configFolder() / "passcode-wait"));
  // A wait that lies far ahead (a clock set back) is never longer than the minute.
  std::ofstream(home_.configFolder() / "passcode-wait") << static_cast<long long>(until + 86400) << "\n";
  const double capped = firstPrintTime(run("TOLVEN", "OWL42<Enter>"), "GOALS AND REWARD");
  EXPECT_GE(capped, 60);
  EXPECT_LT(capped, 65);
}

TEST_F(PasscodeTest, TwoDifferentTypingsSetNothing) {
  const auto result = run("PASSCODE", "SOWL42<Enter>OWL24<Enter>");
  EXPECT_NE(result.screenText().find("THE TWO WERE NOT THE SAME"), std::string::npos) << result.screenText();
  EXPECT_FALSE(fs::exists(hashFile()));
  const auto tooShort = run("PASSCODE", "SOWLS<Enter>");
  EXPECT_EQ(timesPrinted(tooShort, "AT LEAST 4 LETTERS OR DIGITS, PLEASE"), 0);
  const auto three = run("PASSCODE", "SOW<Enter>");
  EXPECT_EQ(timesPrinted(three, "AT LEAST 4 LETTERS OR DIGITS, PLEASE"), 1);
  EXPECT_FALSE(fs::exists(hashFile()));
}

TEST_F(PasscodeTest, TheTerminalClearsIt) {
  setPasscode("OWL42");
  std::istringstream in;
  std::ostringstream out, err;
  std::ofstream(home_.configFolder() / "passcode-wait") << "1\n";
  EXPECT_EQ(runCobalt({"--reset-passcode"}, in, out, err), 0) << err.str();
  EXPECT_FALSE(fs::exists(home_.configFolder() / "passcode-wait"));
  EXPECT_NE(out.str().find("no passcode"), std::string::npos);
  EXPECT_FALSE(fs::exists(hashFile()));
  EXPECT_EQ(timesPrinted(run("TOLVEN", ""), kAsk), 0);
  // Removing it from the teacher menu needs the passcode first.
  setPasscode("OWL42");
  run("PASSCODE", "OWL42<Enter>R ");
  EXPECT_FALSE(fs::exists(hashFile()));
}

TEST_F(PasscodeTest, ScriptsWithTheirOwnDiskAreNeverAsked) {
  setPasscode("OWL42");
  test::TempDisk disk;
  disk.addShippedFiles();
  test::RunOptions options;
  options.program = "TOLVEN";
  options.disk = disk.path();
  const auto result = test::runHeadless(options);
  EXPECT_EQ(timesPrinted(result, kAsk), 0);
  EXPECT_EQ(timesPrinted(result, "GOALS AND REWARD"), 1);
}

}  // namespace
}  // namespace cobalt
