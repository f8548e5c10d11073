// A teacher with a class, end to end through the headless host: several children added at
// once without leaving the teacher area, a child renamed, removed and brought back, one child's
// goals given to all, and the choice of child over three pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/household/child_disks.h"
#include "app/run.h"
#include "block/program_names.h"
#include "shared/records/results_history.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> startedPrograms(const test::RunResult& result) {
  std::vector<std::string> programs;
  for (const auto& e : result.eventsOf("start")) programs.push_back(e["program"]);
  return programs;
}

class ClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first child, from the first run's question.
    ASSERT_EQ(run(kFirstDiskTitle, "AANN<Enter><Esc>SQY").exitCode, 0);
  }

  // The teacher menu on ANN's disk; the keys end by quitting it.
  test::RunResult teacher(const std::string& keys) { return run(kTeacherMenu, keys + "QY", {"--child", "ANN"}); }

  test::RunResult run(const std::string& program, const std::string& keys, std::vector<std::string> args = {}) {
    test::RunOptions options;
    options.program = program;
    options.keys = keys;
    options.followChains = true;
    options.extraArgs = std::move(args);
    return test::runHeadless(options);
  }

  std::vector<std::string> childNames() const {
    std::vector<std::string> names;
    for (const auto& child : ChildrenFolders(home_.dataFolder(), home_.configFolder()).children())
      names.push_back(child.name);
    return names;
  }

  test::TempHome home_;
};

TEST_F(ClassTest, SeveralChildrenAreAddedWithoutLeavingTheTeacherArea) {
  const auto result = teacher("LABOB<Enter>CAT<Enter>DAN<Enter><Esc><Esc>");
  EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
  EXPECT_EQ(childNames(), (std::vector<std::string>{"ANN", "BOB", "CAT", "DAN"}));
  // From the class page back to the teacher menu, never through a title screen.
  EXPECT_EQ(startedPrograms(result), (std::vector<std::string>{kTeacherMenu, kClassroom, kTeacherMenu}));
  // Each new disk is that child's, the order form still to be filled in.
  EXPECT_NE(test::readBytes(home_.childFolder(3) / "MESS").substr(0, 20), std::string(20, ' '));
  EXPECT_EQ(test::readBytes(home_.childFolder(3) / "MESS").substr(0, 3), "CAT");
  EXPECT_NE(result.printedText().find("ADDED: CAT AND 1 MORE"), std::string::npos) << result.printedText();

  // The list shows every child with the last practice.
  const auto page = teacher("L<Esc>");
  EXPECT_NE(page.printedText().find("THE CLASS: 4 CHILDREN"), std::string::npos);
  EXPECT_NE(page.printedText().find("DAN"), std::string::npos);
  EXPECT_NE(page.printedText().find("NOT YET"), std::string::npos);
}

TEST_F(ClassTest, ARenamedChildsDiskFollowsTheNewName) {
  teacher("LABOB<Enter><Esc><Esc>");
  const auto result = teacher("LR2<Backspace><Backspace><Backspace>ROB<Enter><Esc>");
  EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
  EXPECT_EQ(childNames(), (std::vector<std::string>{"ANN", "ROB"}));
  const fs::path rob = home_.childFolder(2);
  EXPECT_EQ(test::readBytes(rob / "MESS").substr(0, 4), "ROB ");
  EXPECT_EQ(test::readBytes(rob / "name").substr(0, 4), "ROB ");
  EXPECT_NE(test::readBytes(rob / "ORDER").find("ROB"), std::string::npos);
  // A name another child has is refused at the field.
  const auto taken = teacher("LR2<Backspace><Backspace><Backspace>ANN<Enter><Esc><Esc>");
  EXPECT_NE(taken.printedText().find("A CHILD OF THAT NAME HAS A DISK ALREADY"), std::string::npos);
  EXPECT_EQ(childNames(), (std::vector<std::string>{"ANN", "ROB"}));
}

TEST_F(ClassTest, ARemovedChildWaitsInTheArchiveAndComesBack) {
  teacher("LABOB<Enter>CAT<Enter><Esc><Esc>");
  const std::string bobsOrder = test::readBytes(home_.childFolder(2) / "ORDER");
  // No is the answer unless Y: the first try keeps BOB.
  teacher("LD2N<Esc>");
  EXPECT_EQ(childNames(), (std::vector<std::string>{"ANN", "BOB", "CAT"}));
  const auto removed = teacher("LD2Y<Esc>");
  EXPECT_EQ(removed.exitCode, 0) << removed.errorOutput;
  EXPECT_EQ(childNames(), (std::vector<std::string>{"ANN", "CAT"}));
  const fs::path archived = home_.dataFolder() / "children-removed" / "1";
  EXPECT_EQ(test::readBytes(archived / "ORDER"), bobsOrder);

  // The child in use cannot be removed from under the run.
  const auto inUse = teacher("LD1<Space><Esc>");
  EXPECT_NE(inUse.printedText().find("ANN IS PRACTISING NOW"), std::string::npos);
  EXPECT_EQ(childNames().size(), 2u);

  // Brought back from the teacher area, BOB is the last of the list, the disk as it was.
  teacher("LB1<Esc>");
  EXPECT_EQ(childNames(), (std::vector<std::string>{"ANN", "CAT", "BOB"}));
  EXPECT_EQ(test::readBytes(home_.childFolder(4) / "ORDER"), bobsOrder);
  EXPECT_FALSE(fs::exists(archived));
}

TEST_F(ClassTest, TheCommandBringsBackARemovedChildByName) {
  teacher("LABOB<Enter><Esc><Esc>");
  teacher("LD2Y<Esc>");
  ASSERT_EQ(childNames(), (std::vector<std::string>{"ANN"}));
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(runCobalt({"--bring-back-child", "ZED"}, in, out, err), 1);
  EXPECT_NE(err.str().find("no removed child is named ZED (removed: BOB)"), std::string::npos) << err.str();
  EXPECT_EQ(runCobalt({"--bring-back-child", "bob"}, in, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("BOB is back in the class"), std::string::npos);
  EXPECT_EQ(childNames(), (std::vector<std::string>{"ANN", "BOB"}));
}

TEST_F(ClassTest, OneChildsGoalsAndMessageGoToEveryChild) {
  teacher("LABOB<Enter>CAT<Enter><Esc><Esc>");
  // ANN's goal file: new goals and message; the others keep their own tutor results.
  const fs::path ann = home_.childFolder(1);
  std::string annGoals = test::readBytes(ann / "ZER100.DAT");
  annGoals.replace(0, 8, " 2 03:00");
  annGoals.replace(4 * 39, 12, "WELL DONE!! ");
  std::ofstream(ann / "ZER100.DAT", std::ios::binary) << annGoals;
  std::string catGoals = test::readBytes(home_.childFolder(3) / "ZER100.DAT");
  catGoals.replace(10 * 39, 4, "1234");  // a tutor result of CAT's
  std::ofstream(home_.childFolder(3) / "ZER100.DAT", std::ios::binary) << catGoals;

  const auto result = teacher("LG1Y<Space><Esc>");
  EXPECT_NE(result.printedText().find("GIVE ANN'S GOALS AND MESSAGE TO 2 OTHER CHILDREN?"), std::string::npos);
  EXPECT_NE(result.printedText().find("2 CHILDREN HAVE ANN'S GOALS NOW"), std::string::npos);
  for (int child : {2, 3}) {
    const std::string goals = test::readBytes(home_.childFolder(child) / "ZER100.DAT");
    EXPECT_EQ(goals.substr(0, 5 * 39), annGoals.substr(0, 5 * 39)) << child;
  }
  EXPECT_EQ(test::readBytes(home_.childFolder(3) / "ZER100.DAT").substr(10 * 39, 4), "1234");

  // The goals screen says whose goals it shows.
  const auto goals = run(kTeacherMenu, "G", {"--child", "BOB"});
  ASSERT_EQ(goals.screen.size(), 25u);
  EXPECT_NE(goals.screen[0].find("GOALS FOR BOB"), std::string::npos) << goals.screenText();
  EXPECT_NE(goals.screen[7].find(" 2"), std::string::npos) << goals.screenText();
}

// A facts test of addition in a child's history, on the given day.
void writeAdditionTest(const fs::path& disk, const std::string& child, const std::string& date, long seconds,
                       int missed, bool met) {
  HistoryEntry e;
  e.date = date;
  e.time = "09:00:00";
  e.child = child;
  e.operation = HistoryOperation::Addition;
  e.seconds = seconds;
  e.factsAsked = 100;
  e.missedCount = missed;
  e.goalMaxMissed = 3;
  e.goalTime = "04:30";
  e.goalMet = met;
  std::ofstream(disk / kHistoryFileName, std::ios::binary) << kHistoryHeader << "\n" << historyLine(e) << "\n";
}

TEST_F(ClassTest, TheClassResultsShowEveryChildAgainstTheGoalAndWhoHasNotPractised) {
  teacher("LABOB<Enter>CAT<Enter><Esc><Esc>");
  // Virtual time starts on 2026-09-07: ANN practised two days before, BOB three weeks before.
  writeAdditionTest(home_.childFolder(1), "ANN", "2026-09-05", 250, 1, true);
  writeAdditionTest(home_.childFolder(2), "BOB", "2026-08-17", 300, 5, false);
  const auto result = run(kTeacherMenu, "RC", {"--child", "ANN"});
  std::vector<std::string> rows;
  for (const auto& row : result.screen) rows.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_NE(rows[1].find("CLASS RESULTS: ADDITION"), std::string::npos);
  EXPECT_EQ(rows[5], "  ANN           04:10    1       MET");
  EXPECT_EQ(rows[7], " *BOB           05:00    5       NOT YET");
  EXPECT_EQ(rows[9], " *CAT           NO TEST YET");
  EXPECT_NE(rows[22].find("* NOT PRACTISED IN THE LAST 7 DAYS"), std::string::npos);

  // N turns to the next operation's page.
  const auto next = run(kTeacherMenu, "RCN", {"--child", "ANN"});
  EXPECT_NE(next.screen[1].find("CLASS RESULTS: SUBTRACTION"), std::string::npos);
  EXPECT_NE(next.screen[5].find("ANN           NO TEST YET"), std::string::npos);
}

TEST_F(ClassTest, TheClassReportListsEveryChildEvenWithoutTests) {
  teacher("LABOB<Enter><Esc><Esc>");
  writeAdditionTest(home_.childFolder(1), "ANN", "2026-09-05", 250, 1, true);
  const auto result = run(kTeacherMenu, "AC", {"--child", "ANN", "--printer", "pdf"});
  const auto printed = result.eventsOf("printer");
  ASSERT_EQ(printed.size(), 1u) << result.errorOutput;
  EXPECT_EQ(printed[0]["document"], "CLASS REPORT");
  const fs::path pdf = home_.childFolder(1) / "PRINT001.PDF";
  ASSERT_TRUE(fs::exists(pdf));
  if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
  const fs::path text = home_.childFolder(1) / "report.txt";
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'").c_str()), 0);
  const std::string words = test::readBytes(text);
  EXPECT_NE(words.find("CLASS SUMMARY"), std::string::npos);
  EXPECT_NE(words.find("ANN"), std::string::npos);
  EXPECT_NE(words.find("BOB"), std::string::npos);
}

TEST_F(ClassTest, TheChoiceOfChildShowsAClassOf25OnPagesOfNine) {
  std::string names;
  for (int i = 2; i <= 25; ++i) names += "CHILD" + std::to_string(i) + "<Enter>";
  ASSERT_EQ(teacher("LA" + names + "<Esc><Esc>").exitCode, 0);
  ASSERT_EQ(childNames().size(), 25u);

  // Page 3 (children 19 to 25) by N twice; P goes back a page, and from the first to the last.
  const auto third = run(kFirstDiskTitle, "NN3");
  ASSERT_GE(third.eventsOf("disk").size(), 1u) << third.errorOutput;
  EXPECT_EQ(third.eventsOf("disk")[0]["folder"], "21");
  EXPECT_NE(third.printedText().find("PAGE 3 OF 3   N: NEXT   P: BACK"), std::string::npos);
  const auto back = run(kFirstDiskTitle, "P7");
  ASSERT_GE(back.eventsOf("disk").size(), 1u);
  EXPECT_EQ(back.eventsOf("disk")[0]["folder"], "25") << "the last page has children 19 to 25";
}

}  // namespace
}  // namespace cobalt
