// The package as a whole from its start-up programs: TITLE1 through the practice menu into a
// facts test and back to the menu, and TITLE2 to the second disk's menu.
#include <gtest/gtest.h>

#include <deque>

#include "block/program_names.h"
#include "facttest/fact_test_brain.h"
#include "support/headless_run.h"
#include "titles/start_up_fixture.h"

namespace cobalt {
namespace {

using nlohmann::json;
using test::Events;

// Searches from the newest event back, as the last "start" names the program running now; gives an
// empty string before any program has started.
std::string runningProgram(const Events& events) {
  for (size_t i = events.size(); i-- > 0;)
    if (events[i].value("ev", "") == "start") return events[i].value("program", "");
  return "";
}

// Keeps order and repeats, so a menu entered twice is listed twice.
std::vector<std::string> programsStarted(const Events& events) {
  std::vector<std::string> programs;
  for (const auto& e : events)
    if (e.value("ev", "") == "start") programs.push_back(e.value("program", ""));
  return programs;
}

TEST(StartUpChainTest, TitleOneLeadsThroughThePracticeMenuIntoAFactsTestAndBack) {
  test::TempDisk disk;
  disk.addShippedFiles();
  disk.write("MESS", test::record(test::record("ANN", 20) + " 57  57", 41));
  disk.write("QMATH1.BAT", "color\n");
  std::string results;
  // Records 11 to 19 all get the text "7", so the final check can tell the reset ones from record
  // 15, which must survive. The first ten records, 390 bytes, stay as shipped.
  for (int k = 11; k <= 19; ++k) results += test::record("7", 39);
  disk.write("ZER100.DAT", disk.read("ZER100.DAT").substr(0, 39 * 10) + results);

  test::FactTestBrain facts;
  // First visit of the menu: the facts test of "+". Second visit: a look, then quit.
  std::deque<std::string> menuCommands = {"key F", "key +", "screen", "key Q", "key Y"};
  json menuScreen;
  // The callback answers for whichever program is running: the facts brain during the test, the
  // queued commands during the menu, and an empty string otherwise or once the queue is used up.
  // The queue carries over between the two menu visits, so the first two commands serve the first
  // visit and the rest the second.
  const auto result = test::runDriven({.program = kFirstDiskTitle, .disk = disk.path(), .followChains = true},
                                      [&](const Events& events) -> std::string {
                                        const std::string program = runningProgram(events);
                                        if (program == kFactTest) return facts(events);
                                        if (program != kPracticeMenu || menuCommands.empty()) return "";
                                        // The answer to "screen" is the newest event when the
                                        // callback is next called, so it is saved before "key Q"
                                        // goes out. back() is valid here because a "start" event
                                        // must exist for program to be the menu.
                                        if (events.back().value("ev", "") == "screen") menuScreen = events.back();
                                        std::string command = menuCommands.front();
                                        menuCommands.pop_front();
                                        return command;
                                      });
  EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
  EXPECT_EQ(programsStarted(result.events), (std::vector<std::string>{kFirstDiskTitle, kPracticeMenu, kFactTest, kPracticeMenu}));
  EXPECT_EQ(facts.presentations.size(), 100u);

  const auto chains = result.eventsOf("chain");
  // Stops the test before chains[0] and chains[1] are indexed.
  ASSERT_GE(chains.size(), 2u);
  EXPECT_EQ(chains[0]["to"], kPracticeMenu);
  EXPECT_EQ(chains[0]["block"]["childName"], "ANN");
  // Entry 4 is 4 only after the colour set-up; the other set-up leaves it 0.
  EXPECT_EQ(chains[0]["block"]["colourMap"][4], 4);
  EXPECT_EQ(chains[1]["to"], kFactTest);
  EXPECT_EQ(chains[1]["block"]["childName"], "ANN");

  // The announcement greets the child by the name from "MESS".
  std::string announcement;
  for (const auto& row : facts.announcement) announcement += row + "\n";
  EXPECT_NE(announcement.find("ANN"), std::string::npos) << announcement;
  // The menu came back after the test, in the colour set-up's text mode.
  ASSERT_TRUE(menuScreen.is_object());
  EXPECT_EQ(menuScreen["mode"], 0);
  std::string menu;
  for (const auto& row : test::rowsOf(menuScreen)) menu += row + "\n";
  EXPECT_NE(menu.find("FACTS TEST"), std::string::npos) << menu;
  const std::string goals = disk.read("ZER100.DAT");
  for (int k : {11, 12, 13, 14, 16, 17, 18, 19})
    EXPECT_EQ(goals.substr(static_cast<size_t>(39 * (k - 1)), 39), std::string(39, '0')) << k;
  // Byte 546 starts record 15, the one between the two reset groups.
  EXPECT_EQ(goals.substr(39 * 14, 39), test::record("7", 39));
}

// A first run on the disk as shipped: the title, the menu and the facts test all name the
// child; nothing reads ", YOU WILL BE GIVEN ALL" for want of a name.
TEST(StartUpChainTest, OnTheShippedDiskBothDisksGreetTheSameChild) {
  test::TempDisk disk;
  disk.addShippedFiles();
  test::RunOptions options;
  options.disk = disk.path();
  options.followChains = true;
  options.keys = "F+";
  options.program = kFirstDiskTitle;
  const auto first = test::runHeadless(options);
  const auto chains = first.eventsOf("chain");
  ASSERT_GE(chains.size(), 2u) << first.errorOutput;
  const std::string name = chains[0]["block"]["childName"];
  // Needed for the searches below: with an empty name the second would look for the bare ", YOU
  // WILL BE GIVEN ALL" and pass.
  EXPECT_FALSE(name.empty());
  EXPECT_NE(first.printedText().find(" Written for " + name + " "), std::string::npos) << first.printedText();
  EXPECT_NE(first.printedText().find(name + ", YOU WILL BE GIVEN ALL"), std::string::npos) << first.printedText();

  // The second title runs on the disk as the first run left it.
  options.program = kSecondDiskTitle;
  options.keys = "";
  options.followChains = false;
  const auto second = test::runHeadless(options);
  ASSERT_TRUE(second.chain()) << second.errorOutput;
  // The first title takes the name from "MESS" and the second from the file "name", so this holds
  // only while the two agree on the disk.
  EXPECT_EQ((*second.chain())["block"]["childName"], name);
}

TEST(StartUpChainTest, TitleTwoLeadsToTheSecondDisksMenuWithTheChildsName) {
  test::TempDisk disk;
  disk.addShippedFiles();
  disk.write("name", "ANN LEE   ");
  disk.write("sound", "1");
  bool looked = false;
  const auto result = test::runDriven({.program = kSecondDiskTitle, .disk = disk.path(), .followChains = true},
                                      [&](const Events& events) -> std::string {
                                        // Asks for the screen once, when the menu has started;
                                        // looked keeps later calls from repeating it.
                                        if (runningProgram(events) != kSecondDiskMenu || looked) return "";
                                        looked = true;
                                        return "screen";
                                      });
  EXPECT_EQ(programsStarted(result.events), (std::vector<std::string>{kSecondDiskTitle, kSecondDiskMenu}));
  const auto chain = result.chain();
  ASSERT_TRUE(chain);
  EXPECT_EQ((*chain)["to"], kSecondDiskMenu);
  EXPECT_EQ((*chain)["block"]["childName"], "ANN LEE");
  EXPECT_EQ((*chain)["block"]["soundOn"], 1);
  const auto screens = result.eventsOf("screen");
  ASSERT_FALSE(screens.empty());
  std::string menu;
  for (const auto& row : test::rowsOf(screens.back())) menu += row + "\n";
  EXPECT_NE(menu.find("ANN LEE"), std::string::npos) << menu;
}

}  // namespace
}  // namespace cobalt

namespace cobalt {
namespace {

// The title screens greet the child by name aloud, at "everything" only (it is no problem).
TEST(StartUpSpeech, TheTitlesGreetTheChildTheDiskWasWrittenFor) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"all", {"Cobalt Math. Written for Ann Marie."}},
      {"problems", {}},
  };
  for (const char* program : {kFirstDiskTitle, kSecondDiskTitle}) {
    for (const auto& [level, expected] : cases) {
      test::TempDisk disk;
      disk.addShippedFiles();
      disk.write("MESS", test::record(test::record("ANN MARIE", 20) + " 57  57", 41));
      disk.write("name", test::record("ANN MARIE", 10));  // the second disk's own record of the name
      test::RunOptions options;
      options.program = program;
      options.disk = disk.path();
      options.keys = " ";
      options.extraArgs = {"--read-aloud", level};
      const test::RunResult run = test::runHeadless(options);
      std::vector<std::string> spoken;
      for (const auto& e : run.eventsOf("speak")) spoken.push_back(e.value("text", ""));
      // The greeting comes first; a menu may follow it.
      spoken.resize(std::min(spoken.size(), expected.size()));
      EXPECT_EQ(spoken, expected) << program << " " << level;
    }
  }
}

}  // namespace
}  // namespace cobalt
