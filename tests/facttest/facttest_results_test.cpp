// The result screen of whole driven runs: goals met and missed, colour and monochrome set-ups.
#include <gtest/gtest.h>

#include <algorithm>

#include "block/program_names.h"
#include "facttest/fact_test_brain.h"
#include "host/disk/files.h"
#include "shared/records/results_history.h"

namespace cobalt::test {
namespace {

// These texts serve twice: as rows expected on the result screen, and as verdicts that must be
// absent when no goal is set.
const char* kSpeed = "YOU NEED TO WORK ON YOUR SPEED.";
const char* kRight = "WORK ON GETTING THEM RIGHT.";
const char* kKeep = "KEEP TRYING!  YOU CAN DO IT NEXT TIME!";
const char* kReward = "YOU EARNED A GOLD STAR!";

// Rows in closingRows count from 1, as on the screen, while the captured rows count from 0.
struct ResultCase {
  const char* name;
  int secondsSpent;  // virtual time let pass at the first problem
  int factsMissed;      // presentations answered wrong once
  std::vector<std::pair<int, std::string>> closingRows;
  bool praise;
};

void PrintTo(const ResultCase& c, std::ostream* out) { *out << c.name; }

// Pairs a colour map setting with the screen mode that the result screen's read-back must then
// report.
struct SetUp {
  const char* colourMap;
  int resultMode;
};

void PrintTo(const SetUp& s, std::ostream* out) { *out << s.colourMap; }

class FactTestResults : public ::testing::TestWithParam<std::tuple<ResultCase, SetUp>> {};

// A row of blanks only is emptied by the loop; the search then finds nothing and the result is "".
std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

// Builds all 25 expected rows and compares each one, so a message on the wrong row, or a stray one
// left on a row that should be blank, fails as well.
TEST_P(FactTestResults, ClosingMessagesStandOnTheirRows) {
  const auto& [c, setUp] = GetParam();
  TempDisk disk;
  // The goal is 1 missed in 300 seconds. One miss still meets it; 2 misses or 400 seconds do not.
  disk.write("ZER100.DAT", goalFileBytes(" 1 ", "05:00", kReward));
  FactTestBrain brain;
  if (c.secondsSpent > 0) brain.atFirstProblem = {"advance " + std::to_string(c.secondsSpent)};
  const int missed = c.factsMissed;
  // The list is held by pointer so that copies of the function share it. It ranks problems by
  // first appearance: with missed = 2, the problems at places 0 and 1 are answered wrong.
  brain.wrongTries = [missed, seen = std::make_shared<std::vector<std::string>>()](
                         const std::string& problem, int presentation) {
    // A missed problem that comes round again is answered right, so each chosen fact adds exactly
    // one to the number wrong.
    if (presentation != 0) return 0;
    if (std::find(seen->begin(), seen->end(), problem) == seen->end())
      seen->push_back(problem);
    // The place stays the same when the brain asks again after TRY AGAIN, so the result is still
    // 1; with one TRY AGAIN shown, the brain then gives the right answer.
    const auto at = std::find(seen->begin(), seen->end(), problem) - seen->begin();
    return at < missed ? 1 : 0;
  };
  RunOptions options;
  options.program = kFactTest;
  options.disk = disk.path();
  options.sets = {"childName=ANN", "operation=+", "randomSeed=5", "soundOn=1",
                  std::string("colourMap=") + setUp.colourMap};
  const RunResult run = runDriven(options, [&brain](const Events& e) { return brain(e); });

  ASSERT_EQ(brain.results.size(), 25u) << c.name;
  EXPECT_EQ(brain.resultMode, setUp.resultMode);
  EXPECT_EQ(trimmed(brain.results[1]), "HERE IS HOW YOU DID ANN.");
  EXPECT_EQ(trimmed(brain.results[11]),
            "NUMBER WRONG : " + std::to_string(c.factsMissed) + "     YOUR GOAL : 1");
  // Rows start out as "", which is what a blank screen row trims to, so only rows that carry text
  // need setting.
  std::vector<std::string> expected(25);
  expected[1] = "HERE IS HOW YOU DID ANN.";
  // The time depends on the run, so the row is copied from the screen here and its fixed parts are
  // checked by column further down.
  expected[9] = trimmed(brain.results[9]);  // the time, checked below
  expected[11] = trimmed(brain.results[11]);
  // Row 18 of a case goes to index 17.
  for (const auto& [r, text] : c.closingRows) expected[static_cast<size_t>(r - 1)] = text;
  expected[24] = "TOUCH ANY KEY TO CONTINUE";
  for (size_t r = 0; r < 25; ++r)
    EXPECT_EQ(trimmed(brain.results[r]), expected[r]) << c.name << " row " << r + 1;
  EXPECT_EQ(brain.results[9].substr(0, 12), "YOUR TIME   ");
  // 12 columns of label and 5 of mm:ss put the goal part at column 17; it is 22 characters long.
  EXPECT_EQ(brain.results[9].substr(17, 22), "     YOUR GOAL   05:00");

  const auto tunes = run.eventsOf("tune");
  // Exactly one tune may sound, whether the goal was met or not.
  ASSERT_EQ(tunes.size(), 1u) << c.name;
  const auto chain = run.chain();
  ASSERT_TRUE(chain);
  const auto& block = chain->at("block");
  // The tune may be any from its pool, so the check is for membership in the list the block hands
  // on, not for one particular tune.
  const auto& pool = block.at(c.praise ? "praiseTune" : "consoleTune");
  const std::string played = tunes[0].value("text", "");
  EXPECT_TRUE(std::find(pool.begin(), pool.end(), played) != pool.end()) << played;
}

// Four outcomes by two set-ups make eight runs. When both goals are missed the accuracy message
// takes row 20, and the encouragement moves from there down to row 24.
INSTANTIATE_TEST_SUITE_P(
    FactTestResults, FactTestResults,
    ::testing::Combine(
        ::testing::Values(
            ResultCase{"goal met", 0, 1, {{18, "YOU DID IT, ANN"}, {20, kReward}}, true},
            ResultCase{"time only", 400, 0, {{16, kSpeed}, {20, kKeep}}, false},
            ResultCase{"accuracy only", 0, 2, {{16, kRight}, {20, kKeep}}, false},
            ResultCase{"both", 400, 2, {{16, kSpeed}, {20, kRight}, {24, kKeep}}, false}),
        ::testing::Values(SetUp{"colour", 0}, SetUp{"mono", 1})));

// The goal is met, so the praise row must appear while the reward row stays blank. With the sound
// off, even a met goal plays no tune.
TEST(FactTestResultsEdges, EmptyRewardShowsNothingOnItsRow) {
  TempDisk disk;
  disk.write("ZER100.DAT", goalFileBytes(" 4 ", "05:00", std::string(39, ' ')));
  FactTestBrain brain;
  RunOptions options;
  options.program = kFactTest;
  options.disk = disk.path();
  options.sets = {"childName=ANN", "operation=+", "soundOn=0", "colourMap=colour"};
  const RunResult run = runDriven(options, [&brain](const Events& e) { return brain(e); });
  ASSERT_EQ(brain.results.size(), 25u);
  EXPECT_EQ(trimmed(brain.results[17]), "YOU DID IT, ANN");
  EXPECT_EQ(trimmed(brain.results[19]), "");
  EXPECT_EQ(countEvents(run.events, "tune"), 0);
}

// Only a goal record never written (both fields blank) is no goal: the test runs, and the result
// screen shows the child's figures with no verdict against a goal and no tune. A blank
// maximum-missed beside a time is a goal of 0 missed.
struct GoalRecordCase {
  // The name is also used as the GoogleTest case name, which allows no blanks.
  const char* name;
  std::string goalFile;  // "" : none on the disk
  bool set;
  std::string missGoalRow;  // announcement row 16
};

class FactTestGoalRecord : public testing::TestWithParam<GoalRecordCase> {};

// Every fact is missed at its first presentation, so a set goal is sure to be failed. A missing
// verdict can then only mean that no goal was taken as set.
TEST_P(FactTestGoalRecord, OnlyANeverWrittenRecordIsNoGoal) {
  const GoalRecordCase& c = GetParam();
  TempDisk disk;
  // An empty string stands for a disk with no goal file at all, which is a different case from a
  // file of blank records.
  if (!c.goalFile.empty()) disk.write("ZER100.DAT", c.goalFile);
  FactTestBrain brain;
  brain.wrongTries = [](const std::string&, int presentation) { return presentation == 0 ? 1 : 0; };
  RunOptions options;
  options.program = kFactTest;
  options.disk = disk.path();
  options.sets = {"childName=ANN", "operation=-", "colourMap=mono", "soundOn=1"};
  const RunResult run = runDriven(options, [&brain](const Events& e) { return brain(e); });
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(brain.announcement.size(), 25u);
  ASSERT_EQ(brain.results.size(), 25u);
  std::string screen;
  // The rows are joined so that a verdict can be looked for anywhere on the screen, not just on
  // its usual row.
  for (const auto& r : brain.results) screen += trimmed(r) + "\n";
  if (!c.set) {
    EXPECT_EQ(trimmed(brain.announcement[11]), "NO GOAL IS SET FOR THIS OPERATION");
    EXPECT_EQ(trimmed(brain.announcement[13]), "DO THEM AS WELL AS YOU CAN");
    EXPECT_EQ(trimmed(brain.results[1]), "HERE IS HOW YOU DID ANN.");
    EXPECT_EQ(trimmed(brain.results[9]).substr(0, 12), "YOUR TIME   ") << screen;
    // 12 characters of label and 5 of mm:ss make 17; anything longer would mean a goal was printed
    // beside the time.
    EXPECT_EQ(trimmed(brain.results[9]).size(), 17u) << "the time alone: " << screen;
    EXPECT_EQ(trimmed(brain.results[11]), "NUMBER WRONG : 100") << screen;
    EXPECT_EQ(trimmed(brain.results[17]), "NO GOAL IS SET FOR THIS OPERATION") << screen;
    EXPECT_EQ(trimmed(brain.results[24]), "TOUCH ANY KEY TO CONTINUE");
    for (const char* verdict : {"YOUR GOAL", kSpeed, kRight, kKeep, "YOU DID IT"})
      EXPECT_EQ(screen.find(verdict), std::string::npos) << verdict << " in\n" << screen;
    // The sound is on in this run, so the silence comes from the missing goal and not from the
    // setting.
    EXPECT_EQ(countEvents(run.events, "tune"), 0) << "neither praise nor comfort";
    FileTable files(disk.path());
    const HistoryRead history = readHistory(files);
    ASSERT_EQ(history.entries.size(), 1u);
    EXPECT_EQ(history.entries[0].goalTime, "") << "no goal to name";
    EXPECT_FALSE(history.entries[0].goalMet);
  } else {
    EXPECT_EQ(trimmed(brain.announcement[11]), "YOUR GOAL IS TO DO THEM ALL");
    EXPECT_EQ(trimmed(brain.announcement[15]), c.missGoalRow);
    // Unlike the branch above, this looks for the encouragement on any row, since its place
    // depends on which goals were missed.
    EXPECT_NE(screen.find(kKeep), std::string::npos) << "every fact missed once misses any goal: " << screen;
    EXPECT_NE(screen.find("YOUR GOAL : 0"), std::string::npos) << screen;
  }
}

// The second case has a reward message but blank goal fields, so a reward alone does not make a
// goal. The third differs from it only in the time, and that is enough to set one.
INSTANTIATE_TEST_SUITE_P(
    FactTestResultsEdges, FactTestGoalRecord,
    testing::Values(GoalRecordCase{"NoGoalFile", "", false, ""},
                    GoalRecordCase{"BothFieldsBlank", goalFileBytes("   ", "     ", "WELL DONE"), false, ""},
                    GoalRecordCase{"BlankCountBesideATime", goalFileBytes("   ", "05:00", "WELL DONE"), true,
                                   "WITHOUT MISSING MORE THAN 0."}),
    [](const testing::TestParamInfo<GoalRecordCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cobalt::test
