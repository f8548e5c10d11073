// Whole practice sessions driven through the headless host: the facts the child is shown, a
// miss corrected and coming back, what the closing screen says, and what lands in FACTS.CSV
// and RESULTS.CSV; the teacher's choices and the menus' ways in.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>

#include "block/program_names.h"
#include "facttest/fact_test_brain.h"
#include "host/disk/files.h"
#include "shared/facts/drill_settings.h"
#include "shared/facts/record.h"
#include "shared/records/results_history.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

// A child at the keyboard of a practice session: answers each problem right, except where
// `answer` says otherwise (a wrong answer, a pause first); types the right answer it is shown
// after a miss; reads every key-prompt screen back.
struct DrillBrain {
  // The command for the first try at the k-th problem; "" answers right at once.
  std::function<std::string(const std::string& problem, int k)> firstTry;
  std::vector<std::string> problems;  // every problem shown, in order
  std::vector<std::string> statusRows;
  std::vector<std::vector<std::string>> keyScreens;  // the screens that waited for any key
  std::string pendingAfterAnswer;

  std::string operator()(const Events& events) {
    if (++waits_ > 3000) return "";
    const Screenful s = currentScreen(events);
    if (stopping_) {
      stopping_ = false;
      return "key y";
    }
    if (!queued_.empty()) {
      std::string command = queued_.front();
      queued_.pop_front();
      return command;
    }
    if (!s.problem.empty()) {
      if (s.clsIndex != lastCls_) {
        lastCls_ = s.clsIndex;
        tried_ = false;
        problems.push_back(s.problem);
        for (size_t i = s.clsIndex; i < events.size(); ++i)
          if (events[i].value("ev", "") == "print" && events[i].value("row", 0) == 4)
            statusRows.push_back(events[i].value("text", ""));
      }
      const std::string right = "type " + std::to_string(solve(s.problem)) + "\\r";
      if (tried_ || !firstTry) return right;
      const std::string command = firstTry(s.problem, static_cast<int>(problems.size()) - 1);
      if (command.rfind("advance", 0) == 0 && !advanced_) {
        advanced_ = true;
        return command;
      }
      advanced_ = false;
      tried_ = true;
      if (command == "stop") {
        stopping_ = true;  // Esc, then yes in the stop dialog
        return "key Esc";
      }
      if (command == "dialog") {
        // Esc, ten seconds with the stop dialog on the screen, no, then the right answer.
        queued_ = {"advance 10", "key n", right};
        return "key Esc";
      }
      return command.empty() || command.rfind("advance", 0) == 0 ? right : command;
    }
    const auto& last = events.back();
    if (last.value("ev", "") != "screen") return "screen";
    keyScreens.push_back(rowsOf(last));
    return "key Space";
  }

 private:
  size_t lastCls_ = static_cast<size_t>(-1);
  bool tried_ = false;
  bool advanced_ = false;
  bool stopping_ = false;
  std::deque<std::string> queued_;
  int waits_ = 0;
};

std::string historyOf(const std::vector<HistoryEntry>& entries) {
  std::string text = std::string(kHistoryHeader) + "\n";
  for (const auto& e : entries) text += historyLine(e) + "\n";
  return text;
}

HistoryEntry quickTest(const std::string& date, std::vector<std::string> missed) {
  HistoryEntry e;
  e.date = date;
  e.time = "09:00:00";
  e.child = "ANN";
  e.operation = HistoryOperation::Multiplication;
  e.seconds = 240;  // 2.4 s a fact: every fact not missed is a quick answer
  e.factsAsked = 100;
  e.missedCount = static_cast<int>(missed.size());
  e.goalMaxMissed = 4;
  e.goalTime = "05:00";
  e.goalMet = true;
  e.missedFacts = std::move(missed);
  return e;
}

std::string trimmed(std::string row) {
  const size_t first = row.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

// The line of FACTS.CSV for a fact, "" when there is none.
std::string recordLine(const TempDisk& disk, const std::string& fact) {
  const std::string text = disk.read(kFactRecordFileName);
  const size_t at = text.find("ANN,multiplication," + fact + ",");
  if (at == std::string::npos) return "";
  return text.substr(at, text.find('\n', at) - at);
}

class DrillSession : public testing::Test {
 protected:
  void SetUp() override {
    disk.addShippedFiles();
    // Three days of quick tests: 7 X 8 missed every day, 9 X 6 on the first only.
    disk.write(kHistoryFileName, historyOf({quickTest("2026-09-04", {"7 X 8", "9 X 6"}),
                                            quickTest("2026-09-05", {"7 X 8"}), quickTest("2026-09-06", {"7 X 8"})}));
  }
  RunResult run(DrillBrain& brain, std::vector<std::string> sets = {}) {
    RunOptions options;
    options.program = kFactsPractice;
    options.disk = disk.path();
    options.sets = {"childName=ANN", "operation=X", "randomSeed=5", "soundOn=0"};
    options.sets.insert(options.sets.end(), sets.begin(), sets.end());
    options.extraArgs = {"--date", "2026-09-07"};
    return runDriven(options, [&brain](const Events& e) { return brain(e); });
  }
  TempDisk disk;
};

TEST_F(DrillSession, PractisesTheLearningFactsAmongKnownOnesAndRecordsWhatChanged) {
  DrillBrain brain;
  bool missed = false;
  brain.firstTry = [&missed](const std::string& problem, int) -> std::string {
    if (problem != "7 X 8 =" || missed) return "";
    missed = true;
    return "type 54\\r";
  };
  const RunResult result = run(brain);
  ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
  ASSERT_TRUE(result.chain());
  EXPECT_EQ((*result.chain())["to"], kPracticeMenu);

  // The opening: what is practised, how long, what the child knows already.
  ASSERT_EQ(brain.keyScreens.size(), 2u);
  const auto& opening = brain.keyScreens[0];
  EXPECT_EQ(trimmed(opening[7]), "ANN, LET'S PRACTISE YOUR FACTS");
  EXPECT_EQ(trimmed(opening[9]), "MULTIPLICATION FACTS");
  EXPECT_EQ(trimmed(opening[11]), "20 OF THEM TODAY");
  EXPECT_EQ(trimmed(opening[15]), "YOU KNOW 98 OF THE 100");

  // Twenty problems: a known fact, then the one missed most; missed, it is back as the third
  // problem after, and later again; the other learning fact comes in too.
  ASSERT_EQ(brain.problems.size(), 20u);
  EXPECT_NE(brain.problems[0], "7 X 8 =");
  EXPECT_EQ(brain.problems[1], "7 X 8 =");
  EXPECT_EQ(brain.problems[4], "7 X 8 =");
  const auto nineSix = std::find(brain.problems.begin(), brain.problems.end(), "9 X 6 =");
  ASSERT_NE(nineSix, brain.problems.end()) << testing::PrintToString(brain.problems);
  const int sevenEights = static_cast<int>(std::count(brain.problems.begin(), brain.problems.end(), "7 X 8 ="));
  EXPECT_GE(sevenEights, 3);
  for (size_t i = 1; i < brain.problems.size(); ++i) EXPECT_NE(brain.problems[i], brain.problems[i - 1]);
  EXPECT_EQ(brain.statusRows.front(), "PROBLEMS LEFT 20     TIME 00:00");
  EXPECT_EQ(brain.statusRows.back(), "PROBLEMS LEFT 1     TIME 00:00");

  // The miss: the right answer shown in the frame's white, with the line under it.
  EXPECT_EQ(result.count("print", "IT IS 56. TYPE IT, PLEASE."), 1);
  EXPECT_GE(result.indexOf([](const nlohmann::json& e) {
              return e.value("ev", "") == "big" && e.value("text", "") == "56" && e.value("colour", 0) == 3;
            }),
            0);

  // The closing: 9 X 6 quick on a third day is known now; 7 X 8 is to practise again.
  const auto& closing = brain.keyScreens[1];
  EXPECT_EQ(trimmed(closing[1]), "WELL DONE, ANN!");
  EXPECT_EQ(trimmed(closing[7]), "0 FACTS NEW TO YOU, 1 YOU KNOW NOW");
  EXPECT_EQ(trimmed(closing[10]), "YOU KNOW 99 OF 100 MULTIPLICATION FACTS");
  EXPECT_EQ(trimmed(closing[13]), "RIGHT 19 OF 20");
  EXPECT_EQ(trimmed(closing[17]), "WE WILL PRACTISE THESE AGAIN:");
  EXPECT_EQ(trimmed(closing[19]), "7 X 8");

  // The record after it: every answer counted, the miss of today, 9 X 6 known.
  EXPECT_EQ(recordLine(disk, "7 X 8"),
            "ANN,multiplication,7 X 8,learning," + std::to_string(3 + sevenEights) + ",4,0,,2026-09-07,2026-09-07");
  const auto nineSixes = std::count(brain.problems.begin(), brain.problems.end(), "9 X 6 =");
  EXPECT_EQ(recordLine(disk, "9 X 6"), "ANN,multiplication,9 X 6,known," + std::to_string(3 + nineSixes) +
                                           ",1,3,2026-09-07,2026-09-04,2026-09-07");
  FileTable files(disk.path());
  const FactRecord record = readFactRecord(files, "ANN");
  EXPECT_EQ(record.counts(HistoryOperation::Multiplication).known, 99);

  // And the session's line in the history, after the tests.
  const HistoryRead history = readHistory(files);
  ASSERT_EQ(history.entries.size(), 4u);
  EXPECT_EQ(history.damagedLines, 0);
  const HistoryEntry& line = history.entries.back();
  EXPECT_EQ(line.kind, HistoryKind::Drill);
  EXPECT_EQ(line.date, "2026-09-07");
  EXPECT_EQ(line.child, "ANN");
  EXPECT_EQ(line.operation, HistoryOperation::Multiplication);
  EXPECT_EQ(line.problemsDone, 20);
  EXPECT_EQ(line.missedCount, 1);
  EXPECT_EQ(line.missedFacts, std::vector<std::string>{"7 X 8"});
  EXPECT_EQ(line.rightFirstTry, 19);
  EXPECT_EQ(line.wrongFirstTry, 1);
  std::vector<std::string> distinct = brain.problems;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_EQ(line.factsAsked, static_cast<int>(distinct.size()));
}

TEST_F(DrillSession, TheSameSeedShowsTheSameFacts) {
  DrillBrain first, second, other;
  run(first);
  disk.write(kFactRecordFileName, "");  // the second run starts from the history again
  SetUp();
  run(second);
  EXPECT_EQ(second.problems, first.problems);
  disk.write(kFactRecordFileName, "");
  SetUp();
  run(other, {"randomSeed=6"});
  EXPECT_NE(other.problems, first.problems);
}

TEST_F(DrillSession, ASlowAnswerPutsAKnownFactBackAndAStopKeepsWhatWasAnswered) {
  DrillBrain brain;
  std::string slowFact;
  brain.firstTry = [&](const std::string& problem, int k) -> std::string {
    if (k == 0) {
      slowFact = problem.substr(0, problem.size() - 2);
      return "advance 4";
    }
    return "stop";
  };
  const RunResult result = run(brain);
  ASSERT_TRUE(result.chain()) << result.errorOutput;
  EXPECT_EQ((*result.chain())["to"], kPracticeMenu);
  EXPECT_NE(result.printedText().find("DO YOU WANT TO STOP?"), std::string::npos);
  ASSERT_EQ(brain.problems.size(), 2u);
  // Known from the tests, slow today: learning again, its quick days gone.
  EXPECT_EQ(recordLine(disk, slowFact), "ANN,multiplication," + slowFact + ",learning,4,0,0,,2026-09-07,2026-09-07");
  FileTable files(disk.path());
  const HistoryEntry line = readHistory(files).entries.back();
  EXPECT_EQ(line.kind, HistoryKind::Drill);
  EXPECT_EQ(line.problemsDone, 1);
  EXPECT_EQ(line.rightFirstTry, 0) << "a slow answer is not a quick one";
  EXPECT_EQ(line.wrongFirstTry, 0);
}

TEST_F(DrillSession, TimeInTheStopDialogDoesNotMakeAnAnswerSlow) {
  DrillBrain brain;
  std::string fact;
  brain.firstTry = [&](const std::string& problem, int k) -> std::string {
    if (k != 0) return "";
    fact = problem.substr(0, problem.size() - 2);
    return "dialog";
  };
  const RunResult result = run(brain);
  ASSERT_EQ(brain.problems.size(), 20u);
  EXPECT_NE(result.printedText().find("DO YOU WANT TO STOP?"), std::string::npos);
  // Known from the tests and quick today: still known, a fourth quick day.
  EXPECT_EQ(recordLine(disk, fact).rfind("ANN,multiplication," + fact + ",known,", 0), 0u) << recordLine(disk, fact);
  EXPECT_NE(recordLine(disk, fact).find(",4,2026-09-07,"), std::string::npos) << recordLine(disk, fact);
}

TEST_F(DrillSession, StoppedBeforeTheFirstAnswerKeepsNothing) {
  DrillBrain brain;
  brain.firstTry = [](const std::string&, int) { return std::string("stop"); };
  const std::string before = disk.read(kHistoryFileName);
  run(brain);
  EXPECT_FALSE(disk.exists(kFactRecordFileName));
  EXPECT_EQ(disk.read(kHistoryFileName), before);
}

TEST_F(DrillSession, TheTeachersChoiceOfOperationAndMinutes) {
  disk.write(kDrillSettingsFileName, "operations=division\nlength=3 minutes\n");
  DrillBrain brain;
  brain.firstTry = [](const std::string&, int) { return std::string("advance 25"); };
  const RunResult result = run(brain, {"operation=+"});
  ASSERT_TRUE(result.chain()) << result.errorOutput;
  ASSERT_FALSE(brain.keyScreens.empty());
  EXPECT_EQ(trimmed(brain.keyScreens[0][9]), "DIVISION FACTS");
  EXPECT_EQ(trimmed(brain.keyScreens[0][11]), "FOR 3 MINUTES");
  EXPECT_EQ(trimmed(brain.keyScreens[0][15]), "YOU KNOW 0 OF THE 90");
  EXPECT_EQ(brain.statusRows.front(), "PROBLEM 1     TIME LEFT 03:00");
  EXPECT_EQ(brain.statusRows.at(1), "PROBLEM 2     TIME LEFT 02:35");
  // About 25 s a problem: the problem that passes three minutes is the last.
  EXPECT_GE(brain.problems.size(), 7u);
  EXPECT_LE(brain.problems.size(), 8u);
  for (const auto& problem : brain.problems) EXPECT_NE(problem.find(" / "), std::string::npos) << problem;
  FileTable files(disk.path());
  EXPECT_EQ(readHistory(files).entries.back().operation, HistoryOperation::Division);
}

RunResult runKeys(const TempDisk& disk, const std::string& program, const std::string& keys) {
  RunOptions options;
  options.program = program;
  options.disk = disk.path();
  options.keys = keys;
  options.sets = {"childName=ANN"};
  return runHeadless(options);
}

TEST(DrillMenus, ThePracticeMenuOffersTheOperationsTheTeacherChose) {
  TempDisk disk;
  // Every operation: asked which, as for the facts test.
  auto chain = runKeys(disk, kPracticeMenu, "PX").chain();
  ASSERT_TRUE(chain);
  EXPECT_EQ((*chain)["to"], kFactsPractice);
  EXPECT_EQ((*chain)["block"]["operation"], "X");
  // Two: only those are offered.
  disk.write(kDrillSettingsFileName, "operations=subtraction,division\n");
  const RunResult two = runKeys(disk, kPracticeMenu, "P+-");
  ASSERT_TRUE(two.chain());
  EXPECT_EQ((*two.chain())["block"]["operation"], "-");
  EXPECT_TRUE(two.printed("WHICH FACTS?"));
  EXPECT_FALSE(two.printed("ADDITION"));
  EXPECT_TRUE(two.printed("DIVISION"));
  // One: straight in.
  disk.write(kDrillSettingsFileName, "operations=division\n");
  chain = runKeys(disk, kPracticeMenu, "P").chain();
  ASSERT_TRUE(chain);
  EXPECT_EQ((*chain)["to"], kFactsPractice);
  EXPECT_EQ((*chain)["block"]["operation"], "÷");
}

TEST(DrillMenus, TheTeacherSetsTheChoicesBehindTheTeacherMenu) {
  TempDisk disk;
  const RunResult menu = runKeys(disk, kTeacherMenu, "F");
  ASSERT_TRUE(menu.chain());
  EXPECT_EQ((*menu.chain())["to"], kFactsPracticeSettings);
  EXPECT_TRUE(menu.printed("FACTS PRACTICE"));

  // Addition and division off, then the last two cannot both go; the length steps on twice.
  const RunResult set = runKeys(disk, kFactsPracticeSettings, "14L3L2<Esc>");
  ASSERT_TRUE(set.chain()) << set.errorOutput;
  EXPECT_EQ((*set.chain())["to"], kTeacherMenu);
  EXPECT_TRUE(set.printed("ONE OPERATION AT LEAST"));
  EXPECT_EQ(disk.read(kDrillSettingsFileName), "operations=subtraction\nlength=3 minutes\n");
}

}  // namespace
}  // namespace cobalt::test

namespace cobalt::test {
namespace {

struct PracticeFileCase {
  const char* name;
  const char* file;
  std::function<void(const std::filesystem::path&)> place;
  bool runs;  // else the run stops with the report naming the file
};

void PrintTo(const PracticeFileCase& c, std::ostream* out) { *out << c.name; }

class DamagedPracticeFiles : public testing::TestWithParam<PracticeFileCase> {};

TEST_P(DamagedPracticeFiles, AreReadAroundOrReportedNamingTheFile) {
  const PracticeFileCase& c = GetParam();
  TempDisk disk;
  disk.addShippedFiles();
  c.place(disk.path() / c.file);
  DrillBrain brain;
  RunOptions options;
  options.program = kFactsPractice;
  options.disk = disk.path();
  options.sets = {"childName=ANN", "operation=+", "randomSeed=2", "soundOn=0"};
  const RunResult result = runDriven(options, [&brain](const Events& e) { return brain(e); });
  if (c.runs) {
    ASSERT_TRUE(result.chain()) << result.errorOutput << result.screenText();
    EXPECT_EQ((*result.chain())["to"], kPracticeMenu);
    EXPECT_EQ(brain.problems.size(), 20u);
    EXPECT_TRUE(parseFactRecordText(disk.read(kFactRecordFileName), "ANN").found) << "her record is written";
    return;
  }
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_FALSE(result.chain().has_value());
  const auto errors = result.eventsOf("error");
  ASSERT_EQ(errors.size(), 1u) << result.errorOutput;
  EXPECT_NE(errors[0]["message"].get<std::string>().find(c.file), std::string::npos) << errors[0]["message"];
  EXPECT_TRUE(brain.problems.empty());
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string junk() {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedPracticeFiles,
    testing::Values(
        PracticeFileCase{"RecordEmpty", kFactRecordFileName, [](const auto& p) { writeBytes(p, ""); }, true},
        PracticeFileCase{"RecordJunk", kFactRecordFileName, [](const auto& p) { writeBytes(p, junk()); }, true},
        PracticeFileCase{"RecordTornLine", kFactRecordFileName,
                         [](const auto& p) {
                           writeBytes(p, std::string(kFactRecordHeader) + "\nANN,addition,3 + 4,learn");
                         },
                         true},
        PracticeFileCase{"RecordAFolder", kFactRecordFileName,
                         [](const auto& p) { std::filesystem::create_directory(p); }, false},
        PracticeFileCase{"RecordTooBig", kFactRecordFileName,
                         [](const auto& p) { writeBytes(p, std::string(kMostFileBytes + 1, 'x')); }, false},
        PracticeFileCase{"SettingsJunk", kDrillSettingsFileName, [](const auto& p) { writeBytes(p, junk()); }, true},
        PracticeFileCase{"SettingsAFolder", kDrillSettingsFileName,
                         [](const auto& p) { std::filesystem::create_directory(p); }, false}),
    [](const testing::TestParamInfo<PracticeFileCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cobalt::test
