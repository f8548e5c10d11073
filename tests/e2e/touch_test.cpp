// Whole runs by finger alone, through the headless host: taps on the picture (<tap X Y>, the
// driver's tap) and presses of the keypad (<pad NAME>), each traced with the key it gave.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "facttest/fact_test_brain.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

namespace fs = std::filesystem;

// The middle of a text cell as a pixel of the 320x200 picture (40 columns).
std::string tapAt(int row, int column) {
  return "<tap " + std::to_string(column * 8 - 4) + " " + std::to_string(row * 8 - 4) + ">";
}

// Where a text was printed, as the child sees it: the first print of exactly that text.
std::optional<nlohmann::json> printOf(const RunResult& run, const std::string& text) {
  for (const auto& e : run.eventsOf("print"))
    if (e["text"] == text) return e;
  return std::nullopt;
}

bool onlyTaps(const std::vector<std::string>& commands) {
  for (const auto& c : commands)
    if (c.rfind("tap ", 0) != 0 && c.rfind("pad ", 0) != 0) return false;
  return true;
}

TEST(TouchFactsTest, AWholeTestByFingerEndsOnTheSameResultScreenAsByKeys) {
  TempDisk disk;
  disk.write("ZER100.DAT", goalFileBytes(" 4 ", "05:00", "GREAT JOB!  A GOLD STAR!   "));
  const auto drive = [&](FactTestBrain& brain, std::vector<std::string>* commands) {
    RunOptions options;
    options.program = kFactTest;
    options.disk = disk.path();
    options.sets = {"childName=ANN", "randomSeed=7", "soundOn=0", "colourMap=colour", "operation=+"};
    return runDriven(options, [&](const Events& events) {
      std::string command = brain(events);
      if (commands && command != "screen" && !command.empty()) commands->push_back(command);
      return command;
    });
  };
  FactTestBrain keys;
  const RunResult byKeys = drive(keys, nullptr);
  FactTestBrain finger;
  finger.byTouch = true;
  // Two wrong tries on the first problem: Backspace is on the keypad too.
  finger.atFirstProblem = {"pad 9", "pad 9", "pad Backspace", "pad Backspace"};
  std::vector<std::string> commands;
  const RunResult byTouch = drive(finger, &commands);

  ASSERT_EQ(finger.results.size(), 25u);
  ASSERT_EQ(keys.results.size(), 25u);
  // The same screen, but the time: a finger takes a moment a button.
  EXPECT_EQ(finger.results[9].substr(0, 16), "YOUR TIME   00:0");
  finger.results[9] = keys.results[9];
  EXPECT_EQ(finger.results, keys.results);
  EXPECT_EQ(finger.announcement, keys.announcement);
  EXPECT_EQ(finger.presentations.size(), 100u);
  EXPECT_TRUE(onlyTaps(commands));
  // Every tap and press gave the key the program waited for.
  const auto taps = byTouch.eventsOf("tap");
  ASSERT_EQ(taps.size(), commands.size());
  for (const auto& tap : taps) EXPECT_NE(tap["key"], "") << tap.dump();
  EXPECT_EQ(taps.front()["key"], "Enter");  // "TOUCH ANY KEY TO CONTINUE", tapped
  ASSERT_TRUE(byTouch.chain());
  EXPECT_EQ(byTouch.chain()->value("to", ""), byKeys.chain()->value("to", ""));
  EXPECT_EQ(byTouch.chain()->at("block"), byKeys.chain()->at("block"));
}

// Taps typed ahead, while the announcement gives way to the first problem, are dropped with
// the keys typed ahead: the problem takes only what is pressed once it is shown.
TEST(TouchFactsTest, ATapTypedAheadIsDroppedWhereTheProgramDropsKeys) {
  TempDisk disk;
  RunOptions options;
  options.program = kFactTest;
  options.disk = disk.path();
  options.sets = {"operation=+", "soundOn=0"};
  options.keys = "<tap 160 100><ahead><pad 7><pad Enter></ahead><pad 1>";
  const RunResult run = runHeadless(options);
  const auto taps = run.eventsOf("tap");
  ASSERT_EQ(taps.size(), 4u);
  EXPECT_EQ(taps[1]["key"], "7");  // given, then dropped by the problem's discard
  std::vector<std::string> answers;
  for (const auto& e : run.eventsOf("big"))
    if (e["colour"] == 2) answers.push_back(e["text"]);
  EXPECT_EQ(answers, (std::vector<std::string>{"1"}));
}

TEST(TouchFactsTest, TheStopQuestionTakesOnlyItsAnswersAndNoPutsTheTestBack) {
  TempDisk disk;
  RunOptions options;
  options.program = kFactTest;
  options.disk = disk.path();
  options.sets = {"operation=+", "soundOn=0"};
  // The announcement tapped away, Esc on the keypad; the question covers the test's own taps:
  // a tap on the picture gives nothing, a digit is typed but not taken, N goes back.
  options.keys = "<tap 160 100><pad Esc><tap 160 100><pad N><pad Esc><pad Y>";
  const RunResult run = runHeadless(options);
  const auto taps = run.eventsOf("tap");
  ASSERT_EQ(taps.size(), 6u);
  EXPECT_EQ(taps[1]["key"], "Esc");
  EXPECT_EQ(taps[2]["key"], "");
  EXPECT_EQ(taps[3]["key"], "N");
  EXPECT_EQ(taps[5]["key"], "Y");
  ASSERT_TRUE(run.chain());
  EXPECT_EQ(run.chain()->value("to", ""), kPracticeMenu);
}

// The tutor asks its answer with Esc on the keypad, which offers to stop; Y leaves, as keys do.
TEST(TouchTutor, EscOnTheKeypadStopsTheTutorAsTheKeyDoes) {
  TempDisk disk;
  RunOptions options;
  options.program = kColumnTutor;
  options.disk = disk.path();
  options.sets = {"operation=+", "level=1", "soundOn=0"};
  options.keys = "<pad Esc><tap 160 100><pad N><pad Esc><pad Y>";
  const RunResult run = runHeadless(options);
  const auto taps = run.eventsOf("tap");
  ASSERT_EQ(taps.size(), 5u);
  for (size_t i : {0u, 2u, 3u, 4u}) EXPECT_NE(taps[i]["key"], "") << taps[i].dump();
  EXPECT_EQ(taps[1]["key"], "");  // the question stands: the picture takes no tap
  ASSERT_TRUE(run.chain());
  EXPECT_EQ((*run.chain())["to"], kPracticeMenu);
}

// The teacher menu's choices, each tapped where it is drawn, chain as their keys do.
TEST(TouchMenus, EachTeacherMenuChoiceTappedOnItsRowChainsAsItsKey) {
  struct Case {
    const char* key;
    const char* to;
  };
  const Case cases[] = {{"G", kGoalEditor}, {"W", kWorksheetPrinter}, {"P", kPracticeMenu},
                        {"O", kOrderFormEditor}, {"C", kAddChild},      {"S", kPasscodeSetting}};
  TempDisk disk;
  RunOptions look;
  look.program = kTeacherMenu;
  look.disk = disk.path();
  const RunResult menu = runHeadless(look);
  for (const auto& c : cases) {
    const auto drawn = printOf(menu, c.key);
    ASSERT_TRUE(drawn) << c.key;
    // Anywhere on the choice's row within its column: here past the label's start.
    RunOptions options = look;
    options.keys = tapAt((*drawn)["row"], (*drawn)["col"].get<int>() + 12);
    const RunResult run = runHeadless(options);
    ASSERT_TRUE(run.chain()) << c.key;
    EXPECT_EQ((*run.chain())["to"], c.to) << c.key;
    ASSERT_EQ(run.eventsOf("tap").size(), 1u);
    EXPECT_EQ(run.eventsOf("tap")[0]["key"], c.key);
  }
}

TEST(TouchMenus, ATapBesideEveryChoiceGivesNothingAndQuitIsAnsweredOnTheKeypad) {
  TempDisk disk;
  RunOptions options;
  options.program = kTeacherMenu;
  options.disk = disk.path();
  // The title row is no choice; then Q's row, then Y on the keypad.
  RunOptions look = options;
  const auto quit = printOf(runHeadless(look), "Q");
  ASSERT_TRUE(quit);
  options.keys = tapAt(3, 20) + tapAt((*quit)["row"], (*quit)["col"].get<int>() + 4) + "<pad Y>";
  const RunResult run = runHeadless(options);
  const auto taps = run.eventsOf("tap");
  ASSERT_EQ(taps.size(), 3u);
  EXPECT_EQ(taps[0]["key"], "");
  EXPECT_EQ(taps[1]["key"], "Q");
  EXPECT_EQ(taps[2]["key"], "Y");
  EXPECT_FALSE(run.chain());
  EXPECT_EQ(run.exitCode, 0);
}

TEST(TouchMenus, TheOperationIsChosenOnTheKeypadAsOnThePicture) {
  TempDisk disk;
  struct Case {
    std::string keys;
    const char* operation;
  };
  // F: the facts test; then the operation by its keypad key or its row.
  const Case cases[] = {{"<pad +>", "+"}, {"<pad X>", "X"}, {"<pad />", "÷"}, {tapAt(13, 20), "-"}};
  for (const auto& c : cases) {
    RunOptions look;
    look.program = kPracticeMenu;
    look.disk = disk.path();
    const auto facts = printOf(runHeadless(look), "F");
    ASSERT_TRUE(facts);
    RunOptions options = look;
    options.keys = tapAt((*facts)["row"], 20) + c.keys;
    const RunResult run = runHeadless(options);
    ASSERT_TRUE(run.chain()) << c.keys;
    EXPECT_EQ((*run.chain())["to"], kFactTest) << c.keys;
    EXPECT_EQ((*run.chain())["block"]["operation"], c.operation) << c.keys;
  }
}

// Who is practising: a child's row, and the hint's words, by finger.
TEST(TouchPicker, AChildIsChosenByTappingTheirRowAndTheHintsWordsAreChoices) {
  TempHome home;
  const auto setUp = [](const std::string& program, const std::string& keys, std::vector<std::string> args) {
    RunOptions options;
    options.program = program;
    options.keys = keys;
    options.followChains = true;
    options.extraArgs = std::move(args);
    return runHeadless(options);
  };
  setUp("TITLE1", "AKATIE<Enter><Esc>S", {});
  setUp("TOLVEN", "CANN<Enter><Esc>S", {"--child", "KATIE"});
  ASSERT_TRUE(fs::exists(home.childFolder(2)));

  RunOptions options;
  options.program = "TITLE1";
  const RunResult look = runHeadless(options);
  const auto ann = printOf(look, "ANN");
  ASSERT_TRUE(ann);
  // The big digit beside the name, a row above the name's own row.
  options.keys = "<tap 72 " + std::to_string(((*ann)["row"].get<int>() - 1) * 8 - 6) + ">";
  const RunResult chosen = runHeadless(options);
  ASSERT_GE(chosen.eventsOf("disk").size(), 1u) << chosen.errorOutput;
  EXPECT_EQ(chosen.eventsOf("disk")[0]["folder"], "2");
  EXPECT_EQ(chosen.eventsOf("tap")[0]["key"], "2");
  // On the keypad only the children's keys give anything: 2 chooses ANN, 3 is nobody.
  options.keys = "<pad 3><pad 2>";
  const RunResult pressed = runHeadless(options);
  ASSERT_EQ(pressed.eventsOf("tap").size(), 2u);
  EXPECT_EQ(pressed.eventsOf("tap")[0]["key"], "");
  EXPECT_EQ(pressed.eventsOf("tap")[1]["key"], "2");
  ASSERT_GE(pressed.eventsOf("disk").size(), 1u);
  EXPECT_EQ(pressed.eventsOf("disk")[0]["folder"], "2");

  // "A: ADD A CHILD" on the hint row, then "Q: QUIT" and Y.
  options.keys = tapAt(25, 20);
  const RunResult adding = runHeadless(options);
  ASSERT_TRUE(adding.chain());
  EXPECT_EQ((*adding.chain())["to"], kAddChild);
  options.keys = tapAt(25, 31) + "<pad Y>";
  const RunResult quitting = runHeadless(options);
  EXPECT_FALSE(quitting.chain());
  EXPECT_EQ(quitting.exitCode, 0);
  EXPECT_EQ(quitting.eventsOf("tap")[0]["key"], "Q");
}

// The grown-ups' screens take taps on the words that name their keys; a tap elsewhere on the
// order form's question goes back to the form, as any other key.
TEST(TouchMenus, TheGrownUpsScreensTakeTapsOnTheWordsOfTheirKeys) {
  struct Case {
    const char* program;
    std::string keys;
    std::vector<std::string> given;  // the key each tap gave
    const char* printed;             // shown after the taps ("" for none)
    const char* chainedTo;           // "" for none
  };
  const Case cases[] = {
      // "ENTER C TO MAKE A CHANGE ... S TO EXIT" on row 24, then line 5 on the keypad.
      {kGoalEditor, "<tap 80 188><pad 5>", {"C", "5"}, "ENTER WINNING MESSAGE", ""},
      {kGoalEditor, "<tap 250 188>", {"S"}, "", kTeacherMenu},
      {kGoalEditor, "<tap 80 100>", {""}, "", ""},
      // The order form's save question, a menu page: L LEAVE UNSAVED is its second choice (row 13).
      {kOrderFormEditor, "<Esc>" + tapAt(13, 20), {"L"}, "", kTeacherMenu},
      {kOrderFormEditor, "<Esc><tap 160 20>", {"Enter"}, "", ""},
  };
  for (const auto& c : cases) {
    TempDisk disk;
    disk.addShippedFiles();
    RunOptions options;
    options.program = c.program;
    options.disk = disk.path();
    options.keys = c.keys;
    const RunResult run = runHeadless(options);
    std::vector<std::string> given;
    for (const auto& tap : run.eventsOf("tap")) given.push_back(tap["key"]);
    EXPECT_EQ(given, c.given) << c.program << " " << c.keys;
    if (*c.printed) {
      EXPECT_TRUE(printOf(run, c.printed)) << c.program << " " << c.keys;
    }
    if (*c.chainedTo) {
      ASSERT_TRUE(run.chain()) << c.program << " " << c.keys;
      EXPECT_EQ((*run.chain())["to"], c.chainedTo) << c.keys;
    } else {
      EXPECT_FALSE(run.chain()) << c.program << " " << c.keys;
    }
  }
}

// A sentence of the second disk's activity goes on at a tap; Esc on the keypad goes back.
TEST(TouchMenus, TheSentencesGoOnAtATapAndBackOnTheKeypad) {
  TempDisk disk;
  disk.addShippedFiles();
  RunOptions options;
  options.program = kSecondDiskActivity;
  options.disk = disk.path();
  options.keys = "<tap 160 100><pad Esc>";
  const RunResult run = runHeadless(options);
  const auto taps = run.eventsOf("tap");
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0]["key"], "Enter");
  EXPECT_EQ(taps[1]["key"], "Esc");
  ASSERT_TRUE(run.chain());
  EXPECT_EQ((*run.chain())["to"], kSecondDiskMenu);
}

TEST(TouchScripts, TapsOutsideThePictureAndUnknownButtonsAreRefusedWithTheLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"<tap 320 10>", "key script line 1: <tap X Y> needs a pixel of the 320x200 picture, found \"320 10\""},
      {"\n<tap 5>", "key script line 2: <tap X Y> needs a pixel of the 320x200 picture, found \"5\""},
      {"<tap -1 0>", "key script line 1: <tap X Y> needs a pixel of the 320x200 picture, found \"-1 0\""},
      {"<pad Seven>", "key script line 1: unknown key name <pad Seven>"},
      {"<ahead><pad Seven></ahead>", "key script line 1: unknown key name <pad Seven>"},
  };
  for (const auto& c : cases) {
    const auto parsed = parseKeyScript(c.script);
    EXPECT_FALSE(parsed.value) << c.script;
    EXPECT_EQ(parsed.error, c.error) << c.script;
  }
  const auto fine = parseKeyScript("<tap 319 199><pad Enter><pad .><pad ÷>");
  ASSERT_TRUE(fine.value) << fine.error;
  ASSERT_EQ(fine.value->size(), 4u);
  EXPECT_EQ((*fine.value)[0].kind, ScriptItem::Kind::Tap);
  EXPECT_EQ((*fine.value)[0].x, 319);
  EXPECT_EQ((*fine.value)[3].key, "÷");
}

TEST(TouchDriver, TheDriverTapsAndPressesAndRefusesWhatIsNoPixel) {
  TempDisk disk;
  RunOptions options;
  options.program = kTeacherMenu;
  options.disk = disk.path();
  std::deque<std::string> commands = {"tap 400 3", "pad Nothing", "pad 5", "tap 160 164"};
  const RunResult run = runDriven(options, [&](const Events&) {
    if (commands.empty()) return std::string();
    std::string next = commands.front();
    commands.pop_front();
    return next;
  });
  const auto refused = run.eventsOf("driver-error");
  ASSERT_EQ(refused.size(), 2u);
  EXPECT_EQ(refused[0]["command"], "tap 400 3");
  EXPECT_EQ(refused[1]["command"], "pad Nothing");
  const auto taps = run.eventsOf("tap");
  ASSERT_EQ(taps.size(), 2u);
  // The menu takes no digit: the keypad's 5 stands dimmed and gives nothing.
  EXPECT_EQ(taps[0]["pad"], "5");
  EXPECT_EQ(taps[0]["key"], "");
  EXPECT_EQ(taps[1]["x"], 160);
  EXPECT_EQ(taps[1]["y"], 164);
}

}  // namespace
}  // namespace cobalt::test
