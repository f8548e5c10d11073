// The teacher area's passcode: set twice the same, kept only as a salted slow hash outside
// the disks, asked at the door of every grown-up program, a minute's wait after three wrong
// tries, and cleared from the terminal.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/household/child_disks.h"
#include "app/household/data_folder.h"
#include "app/run.h"
#include "host/text/calendar.h"
#include "passcode/passcode_hash.h"
#include "passcode/passcode_prompt.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

// Only the door prints this prompt, so the tests count it to tell whether a program asked, without
// looking at any passcode state.
constexpr const char* kAsk = "TYPE THE PASSCODE, PLEASE";

// Counts print events, not occurrences: one event holding the text twice adds one, and a text
// split over two events adds nothing.
int timesPrinted(const test::RunResult& result, const std::string& text) {
  int n = 0;
  for (const auto& e : result.eventsOf("print"))
    if (e["text"].get<std::string>().find(text) != std::string::npos) ++n;
  return n;
}

// Gives the time of the first print holding the text, or -1 if there is none. The callers check a
// lower bound as well, so a text that never appeared fails there instead of passing as very early.
double firstPrintTime(const test::RunResult& result, const std::string& text) {
  for (const auto& e : result.eventsOf("print"))
    if (e["text"].get<std::string>().find(text) != std::string::npos) return e["t"];
  return -1;
}

// Gives each test its own home with one child in it. GoogleTest builds a new fixture object per
// test, so a passcode or a wait file set in one test is not carried into the next by home_.
class PasscodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ChildrenFolders(home_.dataFolder(), home_.configFolder()).addChild(test::readBytes(shippedDataFolder() / "ORDER"));
  }

  // Leaves options.disk unset, so the program runs on the child set up in SetUp. The last test
  // sets a disk itself and needs its own options for that.
  test::RunResult run(const std::string& program, const std::string& keys, bool followChains = false) {
    test::RunOptions options;
    options.program = program;
    options.keys = keys;
    options.followChains = followChains;
    return test::runHeadless(options);
  }

  // Types S, the passcode twice and a last key that leaves the program for TOLVEN. It needs a home
  // without a passcode: with one set, PASSCODE would ask at its door first and the S would be
  // taken as part of the answer. A failed ASSERT here ends only this helper, not the test that
  // called it.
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
  // rfind from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(stored.rfind("$argon2id$", 0), 0u) << stored;
  EXPECT_EQ(stored.find("OWL42"), std::string::npos);
  // The file ends in one character that is not part of the hash, so it is dropped before matching.
  // OWL43 differs in the last digit only, which shows that the whole passcode counts.
  EXPECT_TRUE(passcodeMatches(stored.substr(0, stored.size() - 1), "OWL42"));
  EXPECT_FALSE(passcodeMatches(stored.substr(0, stored.size() - 1), "OWL43"));
  // The mask leaves out special bits; what remains must be exactly read and write for the owner,
  // nothing for group or others.
  EXPECT_EQ(fs::status(hashFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  // A second family with the same passcode gets another salt, so another hash.
  EXPECT_NE(hashPasscode("OWL42"), hashPasscode("OWL42"));
  // The hash belongs in the configuration folder, so no file at any depth of the data folder may
  // hold even the name of the algorithm.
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
  // T leads from the practice menu to the teacher area, whose door counts as started before Esc
  // leads back. The goals line must not have been printed on the way.
  EXPECT_EQ(started, (std::vector<std::string>{"TOLVEN2", "TOLVEN", "TOLVEN2"}));
  EXPECT_EQ(timesPrinted(result, "GOALS AND REWARD"), 0);
}

TEST_F(PasscodeTest, ThreeWrongTriesWaitAMinute) {
  setPasscode("OWL42");
  // Two wrong tries stay below the limit, so the right passcode opens at once. The lower bound of
  // 0 catches the -1 of a line that was never printed.
  const auto twoWrong = run("TOLVEN", "AAAA<Enter>BBBB<Enter>OWL42<Enter>");
  EXPECT_EQ(timesPrinted(twoWrong, "THREE WRONG TRIES"), 0);
  const double quickly = firstPrintTime(twoWrong, "GOALS AND REWARD");
  EXPECT_GE(quickly, 0);
  EXPECT_LT(quickly, 5);

  const auto threeWrong = run("TOLVEN", "AAAA<Enter>BBBB<Enter>CCCC<Enter>OWL42<Enter>");
  EXPECT_EQ(timesPrinted(threeWrong, "THREE WRONG TRIES: PLEASE WAIT A MINUTE"), 1);
  // Measured from the notice, not from the start of the run, so the time spent on the three wrong
  // tries is left out. The right passcode is already queued behind them and must not cut the wait
  // short.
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
  // The file holds the moment the wait ends as whole seconds. The cast matters: a double this
  // large would be written in exponent form with rounded digits.
  std::ofstream(home_.configFolder() / "passcode-wait") << static_cast<long long>(until) << "\n";
  const auto result = run("TOLVEN", "OWL42<Enter>");
  EXPECT_EQ(timesPrinted(result, "THREE WRONG TRIES: PLEASE WAIT A MINUTE"), 1);
  const double opened = firstPrintTime(result, "GOALS AND REWARD");
  // The wait ends at 08:00:30 and the run starts at 08:00:00, so 30 seconds are left, not a new
  // full minute.
  EXPECT_GE(opened, 30);
  EXPECT_LT(opened, 35);
  // Once the wait is over its file must go, or later starts would still find it.
  EXPECT_FALSE(fs::exists(home_.configFolder() / "passcode-wait"));
  // A wait that lies far ahead (a clock set back) is never longer than the minute.
  std::ofstream(home_.configFolder() / "passcode-wait") << static_cast<long long>(until + 86400) << "\n";
  // The stored end is now a day and 30 seconds ahead, yet the door must open after 60 seconds.
  const double capped = firstPrintTime(run("TOLVEN", "OWL42<Enter>"), "GOALS AND REWARD");
  EXPECT_GE(capped, 60);
  EXPECT_LT(capped, 65);
}

// The attack a child at the window can make: two wrong tries, Esc, back in with T, two more,
// and so on. The count belongs to the household: the third wrong try waits, whatever came
// between, and so does a new start; the right passcode clears it.
TEST_F(PasscodeTest, TheCountOfWrongTriesSurvivesEscANewQuestionAndANewStart) {
  setPasscode("OWL42");
  const fs::path tries = home_.configFolder() / "passcode-tries";
  const auto attack = run("TOLVEN2", "TAAAA<Enter>BBBB<Enter><Esc><wait 1>TCCCC<Enter>OWL42<Enter>", true);
  EXPECT_EQ(timesPrinted(attack, kAsk), 2);
  EXPECT_EQ(timesPrinted(attack, "THREE WRONG TRIES: PLEASE WAIT A MINUTE"), 1) << attack.printedText();
  const double waited = firstPrintTime(attack, "GOALS AND REWARD") - firstPrintTime(attack, "THREE WRONG TRIES");
  EXPECT_GE(waited, 60);
  EXPECT_LT(waited, 65);
  // The minute counts down on the screen.
  EXPECT_EQ(timesPrinted(attack, "1:00"), 1);
  EXPECT_EQ(timesPrinted(attack, "0:30"), 1);
  EXPECT_EQ(timesPrinted(attack, "0:01"), 1);
  EXPECT_FALSE(fs::exists(tries)) << "the right passcode clears the count";

  // Two wrong tries, the window closed; the next start's first wrong try is the third.
  run("TOLVEN", "AAAA<Enter>BBBB<Enter>");
  EXPECT_EQ(test::readBytes(tries), "2\n");
  EXPECT_EQ(fs::status(tries).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const auto restarted = run("TOLVEN", "CCCC<Enter>");
  EXPECT_EQ(timesPrinted(restarted, "THREE WRONG TRIES: PLEASE WAIT A MINUTE"), 1);

  // Three more wrong tries wait twice as long, and so on up to half an hour.
  const auto sixth = run("TOLVEN", "DDDD<Enter>EEEE<Enter>FFFF<Enter>OWL42<Enter>");
  EXPECT_EQ(timesPrinted(sixth, "WRONG AGAIN: PLEASE WAIT 2 MINUTES"), 1) << sixth.printedText();
  const double longer = firstPrintTime(sixth, "GOALS AND REWARD") - firstPrintTime(sixth, "WRONG AGAIN");
  EXPECT_GE(longer, 120);
  EXPECT_LT(longer, 125);
  EXPECT_FALSE(fs::exists(tries));

  // The terminal's reset clears the count with the passcode.
  run("TOLVEN", "AAAA<Enter>");
  ASSERT_TRUE(fs::exists(tries));
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(runCobalt({"--reset-passcode"}, in, out, err), 0) << err.str();
  EXPECT_FALSE(fs::exists(tries));

  // Where the count cannot be kept (a folder in its place), the question counts on by itself:
  // a wrong try never ends the run, and three still wait.
  setPasscode("OWL42");
  fs::create_directory(tries);
  const auto unkept = run("TOLVEN", "AAAA<Enter>BBBB<Enter>CCCC<Enter>OWL42<Enter>");
  EXPECT_TRUE(unkept.eventsOf("error").empty()) << unkept.errorOutput;
  EXPECT_EQ(timesPrinted(unkept, "THREE WRONG TRIES: PLEASE WAIT A MINUTE"), 1);
  EXPECT_EQ(timesPrinted(unkept, "GOALS AND REWARD"), 1);
}

TEST(PasscodeWaits, GrowFromAMinuteToHalfAnHour) {
  const std::pair<int, double> table[] = {{0, 0},   {1, 0},    {2, 0},    {3, 60},   {4, 0},   {6, 120},
                                          {9, 240}, {12, 480}, {15, 960}, {18, 1800}, {21, 1800}, {300, 1800}};
  for (const auto& [tries, seconds] : table) EXPECT_EQ(waitSecondsAfter(tries), seconds) << tries;
}

// What may stand where the hash is kept. Only nothing there means no passcode; anything else
// that is not a hash keeps the area closed, with the file and the way out named.
TEST_F(PasscodeTest, APasscodeFileThatHoldsNoHashKeepsTheAreaClosed) {
  setPasscode("OWL42");
  const std::string hash = test::readBytes(hashFile());
  ASSERT_TRUE(hash.ends_with("\n"));
  const std::string bare = hash.substr(0, hash.size() - 1);
  enum class Then { Asks, StaysClosed };
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> layOut;
    Then then;
  };
  const auto write = [](const std::string& bytes) {
    return [bytes](const fs::path& file) { std::ofstream(file, std::ios::binary) << bytes; };
  };
  const Case cases[] = {
      {"empty", write(""), Then::StaysClosed},
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, Then::StaysClosed},
      {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, Then::StaysClosed},
      {"a link to nothing", [](const fs::path& file) { fs::create_symlink("/nonexistent/passcode", file); },
       Then::StaysClosed},
      {"a link to /dev/null", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }, Then::StaysClosed},
      {"a line end only", write("\n"), Then::StaysClosed},
      {"words", write("I forgot it\n"), Then::StaysClosed},
      {"the hash cut short", write(hash.substr(0, 20)), Then::Asks},
      {"the hash and a second line", write(hash + "more\n"), Then::StaysClosed},
      {"the hash without its line end", write(bare), Then::Asks},
      {"the hash and a line end", write(hash), Then::Asks},
      {"the hash and CRLF", write(bare + "\r\n"), Then::Asks},
  };
  for (const auto& c : cases) {
    std::error_code ec;
    fs::remove_all(hashFile(), ec);
    c.layOut(hashFile());
    const auto result = run("TOLVEN", "OWL42<Enter><wait 1> ");
    const bool opened = timesPrinted(result, "GOALS AND REWARD") == 1;
    if (c.then == Then::Asks && std::string(c.what) != "the hash cut short") {
      EXPECT_EQ(timesPrinted(result, kAsk), 1) << c.what;
      EXPECT_TRUE(opened) << c.what << "\n" << result.printedText() << result.errorOutput;
    } else if (c.then == Then::Asks) {
      // A hash cut short has the form of one but matches nothing: asked, never opened.
      EXPECT_EQ(timesPrinted(result, kAsk), 1) << c.what;
      EXPECT_FALSE(opened) << c.what;
    } else {
      EXPECT_FALSE(opened) << c.what;
      EXPECT_EQ(timesPrinted(result, kAsk), 0) << c.what;
      EXPECT_EQ(timesPrinted(result, "THE TEACHER AREA STAYS CLOSED"), 1) << c.what << "\n" << result.printedText();
      EXPECT_NE(result.screenText().find("cobalt --reset-passcode"), std::string::npos) << c.what;
      EXPECT_NE(result.errorOutput.find(hashFile().string()), std::string::npos) << c.what << result.errorOutput;
      EXPECT_NE(result.errorOutput.find("cobalt --reset-passcode"), std::string::npos) << c.what;
      // The key goes back where the grown-up came from; the run ends well.
      EXPECT_EQ(result.exitCode, 0) << c.what;
    }
  }
  // The terminal's way out works on every one of them.
  fs::remove_all(hashFile());
  fs::create_directory(hashFile());
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(runCobalt({"--reset-passcode"}, in, out, err), 0) << err.str();
  EXPECT_FALSE(fs::exists(hashFile()));
}

TEST_F(PasscodeTest, TheHashIsOwnerOnlyFromItsFirstByteAndMendedWhenLooser) {
  // Even with a permissive umask the temporary file is never readable by others.
  const mode_t old = ::umask(0);
  setPasscode("OWL42");
  ::umask(old);
  EXPECT_EQ(fs::status(hashFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(hashFile(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
  const auto result = run("TOLVEN", "OWL42<Enter>");
  EXPECT_EQ(timesPrinted(result, "GOALS AND REWARD"), 1);
  EXPECT_EQ(fs::status(hashFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PasscodeTest, TwoDifferentTypingsSetNothing) {
  const auto result = run("PASSCODE", "SOWL42<Enter>OWL24<Enter>");
  EXPECT_NE(result.screenText().find("THE TWO WERE NOT THE SAME"), std::string::npos) << result.screenText();
  EXPECT_FALSE(fs::exists(hashFile()));
  const auto tooShort = run("PASSCODE", "SOWLS<Enter>");
  // The first S is the menu choice, so this types OWLS, four letters and just enough. The next run
  // types OW, which is too short and gets the message.
  EXPECT_EQ(timesPrinted(tooShort, "AT LEAST 4 LETTERS OR DIGITS, PLEASE"), 0);
  const auto three = run("PASSCODE", "SOW<Enter>");
  EXPECT_EQ(timesPrinted(three, "AT LEAST 4 LETTERS OR DIGITS, PLEASE"), 1);
  EXPECT_FALSE(fs::exists(hashFile()));
}

TEST_F(PasscodeTest, TheTerminalClearsIt) {
  setPasscode("OWL42");
  std::istringstream in;
  std::ostringstream out, err;
  // A leftover wait must go together with the passcode, so one is planted here before the reset.
  std::ofstream(home_.configFolder() / "passcode-wait") << "1\n";
  EXPECT_EQ(runCobalt({"--reset-passcode"}, in, out, err), 0) << err.str();
  EXPECT_FALSE(fs::exists(home_.configFolder() / "passcode-wait"));
  EXPECT_NE(out.str().find("no passcode"), std::string::npos);
  EXPECT_FALSE(fs::exists(hashFile()));
  EXPECT_EQ(timesPrinted(run("TOLVEN", ""), kAsk), 0);
  // Removing it from the teacher menu needs the passcode first.
  setPasscode("OWL42");
  // The door takes the passcode first; only then does R reach the menu and remove the hash.
  run("PASSCODE", "OWL42<Enter>R ");
  EXPECT_FALSE(fs::exists(hashFile()));
}

TEST_F(PasscodeTest, ScriptsWithTheirOwnDiskAreNeverAsked) {
  setPasscode("OWL42");
  test::TempDisk disk;
  disk.addShippedFiles();
  test::RunOptions options;
  options.program = "TOLVEN";
  // This is what sets the run apart from the others: a disk named by the caller. The passcode is
  // still set in the home, yet the teacher area opens without the prompt.
  options.disk = disk.path();
  const auto result = test::runHeadless(options);
  EXPECT_EQ(timesPrinted(result, kAsk), 0);
  EXPECT_EQ(timesPrinted(result, "GOALS AND REWARD"), 1);
}

}  // namespace
}  // namespace cobalt
