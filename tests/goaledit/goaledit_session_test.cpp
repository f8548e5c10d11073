// Whole GOALEDIT runs through the headless host: scripted keys, the screen the teacher sees,
// and the goal file afterwards.
#include <gtest/gtest.h>

#include <string>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::RunOptions;
using test::RunResult;
using test::TempDisk;

constexpr std::size_t kRecord = 39;

// A goal file of twenty records whose filler and unused records are all told apart, so any
// byte the editor must not touch shows when it moves.
std::string goalFileBefore() {
  const char* goals[] = {" 4 05:00", " 3 04:00", "10 08:00", " 5 06:00"};
  std::string bytes;
  for (int r = 1; r <= 20; ++r) {
    std::string record;
    if (r <= 4) record = goals[r - 1];
    if (r == 5) record = "OLD MESSAGE";
    while (record.size() < kRecord) record += static_cast<char>('a' + (r + record.size()) % 26);
    bytes += record;
  }
  return bytes;
}

std::string record(const std::string& bytes, int k) { return bytes.substr((k - 1) * kRecord, kRecord); }

std::string row(const RunResult& result, int r) { return result.screen.at(static_cast<std::size_t>(r - 1)); }

std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

int printsOf(const RunResult& result, const std::string& text) {
  int n = 0;
  for (const auto& e : result.eventsOf("print"))
    if (e["text"] == text) ++n;
  return n;
}

class GoalEditorSession : public ::testing::Test {
 protected:
  RunResult run(const std::string& keys) {
    RunOptions options;
    options.program = kGoalEditor;
    options.disk = disk_.path();
    options.keys = keys;
    return test::runHeadless(options);
  }
  std::string goalFile() const { return disk_.read("ZER100.DAT"); }

  TempDisk disk_;
};

TEST_F(GoalEditorSession, EditedGoalsAndMessageAreSavedAndNothingElse) {
  disk_.write("ZER100.DAT", goalFileBefore());
  // Typed with "~" inside and more than 39 accepted characters.
  const std::string typedMessage = "Good work~, you beat the clock on every one of them";
  const std::string message = "Good work, you beat the clock on every ";  // the 39 kept
  const std::string keys =
      "x"                             // not C or S: the table again
      "C06A<Enter>1"                  // only 1 to 5 choose a line
      "100<Enter>-12<Enter>7<Enter>"  // 100 and -12 would not read back
      "<Backspace>300<Enter>"
      "C2-5<Enter>59<Enter>"
      "C312<Enter>5999"   // the fourth digit ends the entry
      "C4<Enter><Enter>"  // Enter alone at both prompts
      "C5" +
      typedMessage +
      "<Enter>"
      "S";
  const RunResult result = run(keys);

  ASSERT_TRUE(result.chain()) << result.errorOutput;
  EXPECT_EQ((*result.chain())["to"], kTeacherMenu);

  const std::string before = goalFileBefore();
  const std::string after = goalFile();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(record(after, 1), " 7 05:00" + record(before, 1).substr(8));
  EXPECT_EQ(record(after, 2), "-5 00:59" + record(before, 2).substr(8));
  EXPECT_EQ(record(after, 3), "12 99:59" + record(before, 3).substr(8));
  EXPECT_EQ(record(after, 4), " 0 00:00" + record(before, 4).substr(8));
  EXPECT_EQ(record(after, 5), message);
  EXPECT_EQ(after.substr(5 * kRecord), before.substr(5 * kRecord));

  // The last table the teacher saw, before S.
  EXPECT_EQ(row(result, 8), padded("1. +    7       05:00", 40));
  EXPECT_EQ(row(result, 10), padded("2. -   -5       00:59", 40));
  EXPECT_EQ(row(result, 12), padded("3. X   12       99:59", 40));
  EXPECT_EQ(row(result, 14), padded("4. /    0       00:00", 40));
  EXPECT_EQ(row(result, 18), padded("5. REWARD MESSAGE:", 40));
  EXPECT_EQ(row(result, 19), "    " + message.substr(0, 36));
  EXPECT_EQ(row(result, 20), padded("    " + message.substr(36), 40));
  EXPECT_EQ(row(result, 24), padded("ENTER C TO MAKE A CHANGE ... S TO EXIT", 40));

  EXPECT_EQ(printsOf(result, "?Redo from start"), 2);
  EXPECT_EQ(printsOf(result, "OPERATION IS +"), 1);
  EXPECT_EQ(printsOf(result, "ENTER LINE NUMBER TO CHANGE."), 5);
  // x and each of the five changes draw the table once more.
  EXPECT_EQ(printsOf(result, "5. REWARD MESSAGE:"), 7);
  // Backspace with nothing typed still echoes the (empty) digits and ten blanks on row 18.
  EXPECT_EQ(printsOf(result, std::string(10, ' ')), 1);
  EXPECT_EQ(printsOf(result, "5999" + std::string(10, ' ')), 1);
}

TEST_F(GoalEditorSession, StopWhileTypingTheMessageLeavesTheFileAsItWas) {
  disk_.write("ZER100.DAT", goalFileBefore());
  const RunResult result = run("C17<Enter>300<Enter>C5New mess<F10>Y");
  ASSERT_TRUE(result.chain()) << result.errorOutput;
  EXPECT_EQ((*result.chain())["to"], kPracticeMenu);
  EXPECT_EQ(goalFile(), goalFileBefore());
  EXPECT_EQ(row(result, 10), padded("         OK. JUST A MINUTE ...", 40));
}

TEST_F(GoalEditorSession, NoAtTheStopQuestionGoesOnTypingTheMessage) {
  disk_.write("ZER100.DAT", goalFileBefore());
  const RunResult result = run("C5New<F10>xN mess<Enter>S");
  ASSERT_TRUE(result.chain()) << result.errorOutput;
  EXPECT_EQ((*result.chain())["to"], kTeacherMenu);
  EXPECT_EQ(record(goalFile(), 5), padded("New mess", kRecord));
  EXPECT_EQ(goalFile().substr(0, 4 * kRecord), goalFileBefore().substr(0, 4 * kRecord));
}

// Goals never written show as unset; S saves whatever is set and writes the other lines as
// never-written records, which stay unset, and says which they are before going on.
TEST_F(GoalEditorSession, MissingGoalFileSavesWithTheUnsetLinesLeftUnset) {
  const RunResult none = run("S<wait 2> ");
  ASSERT_TRUE(none.chain()) << none.errorOutput;
  EXPECT_EQ((*none.chain())["to"], kTeacherMenu) << "saved";
  EXPECT_EQ(printsOf(none, "UNSET"), 2 * 4);
  EXPECT_EQ(printsOf(none, "SAVED. LINES 1, 2, 3 AND 4 STAY UNSET."), 1);
  EXPECT_EQ(printsOf(none, "TOUCH ANY KEY TO CONTINUE"), 1);
  EXPECT_EQ(goalFile(), std::string(5 * kRecord, ' ')) << "complete records 1 to 5, never written";

  // Lines 1 to 3 set, line 4 still not: saved, line 4 named and still unset when shown again.
  const RunResult partly = run("C12<Enter>60<Enter>C23<Enter>70<Enter>C34<Enter>80<Enter>S<wait 2> ");
  ASSERT_TRUE(partly.chain());
  EXPECT_EQ((*partly.chain())["to"], kTeacherMenu);
  EXPECT_EQ(printsOf(partly, "SAVED. LINE 4 STAYS UNSET."), 1);
  EXPECT_EQ(record(goalFile(), 1).substr(0, 8), " 2 01:00");
  EXPECT_EQ(record(goalFile(), 3).substr(0, 8), " 4 01:20");
  EXPECT_EQ(record(goalFile(), 4), std::string(kRecord, ' '));
  EXPECT_EQ(goalFile().size(), 5 * kRecord);
  const RunResult again = run("<wait 2><F10><wait 1>Y");
  EXPECT_EQ(printsOf(again, "UNSET"), 2) << "line 4's two fields";

  // All four set: saved with no notice.
  const RunResult saved = run("C45<Enter>90<Enter>S");
  ASSERT_TRUE(saved.chain());
  EXPECT_EQ((*saved.chain())["to"], kTeacherMenu);
  EXPECT_EQ(record(goalFile(), 4).substr(0, 8), " 5 01:30");
  EXPECT_EQ(record(goalFile(), 1).substr(0, 8), " 2 01:00");
  EXPECT_EQ(printsOf(saved, "SAVED. LINE 4 STAYS UNSET."), 0);
}

// A blank maximum beside a time is a goal (0 missed), shown as such; only a line with both
// fields blank is unset.
TEST_F(GoalEditorSession, ABlankMaximumBesideATimeIsAGoalOfNone) {
  std::string bytes = goalFileBefore();
  bytes.replace(0, 3, "   ");          // line 1: blank maximum, time 05:00
  bytes.replace(kRecord, 8, "        ");  // line 2: both blank
  disk_.write("ZER100.DAT", bytes);
  const RunResult result = run("S<wait 2> ");
  ASSERT_TRUE(result.chain());
  EXPECT_EQ(row(result, 8).substr(0, 21), "1. +    0       05:00") << "before the save: " << row(result, 8);
  EXPECT_EQ(printsOf(result, "SAVED. LINE 2 STAYS UNSET."), 1);
  EXPECT_EQ(goalFile(), bytes) << "saving what was read changes nothing";
}

}  // namespace
}  // namespace cobalt
