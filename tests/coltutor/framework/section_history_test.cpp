// Whole tutor sections and the line each leaves in the child's results history when it is left:
// normally, through the stop dialog, or with the window closed.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "coltutor/tutor_fixture.h"
#include "host/disk/files.h"
#include "shared/records/results_history.h"

namespace cobalt::test {
namespace {

constexpr int kRecordLength = 39;

class TutorSectionHistory : public TutorTest {
 protected:
  void SetUp() override {
    TutorTest::SetUp();
    disk.write("ZER100.DAT", std::string(kRecordLength * 19, '0'));
  }

  // Answers for the next problems on the child's own: right, or wrong at the first try
  // (then right at the second).
  std::string answers(const std::vector<bool>& rightFirst, bool subtraction) {
    std::string keys;
    const auto problems = predictProblems(static_cast<int>(rightFirst.size()), subtraction);
    for (size_t i = 0; i < rightFirst.size(); ++i) {
      const TwoDigitProblem& p = problems[i];
      const int right = subtraction ? p.firstNumber() - p.secondNumber() : p.firstNumber() + p.secondNumber();
      if (!rightFirst[i]) keys += typedOnesFirst(right + 1) + "<Enter>";
      keys += typedOnesFirst(right) + "<Enter>";
    }
    return keys;
  }

  HistoryRead history() {
    FileTable files(disk.path());
    return readHistory(files);
  }
};

TEST_F(TutorSectionHistory, LeftNormallyItsOwnCountsProblemsAndTimeAreWritten) {
  block.operation = "-";
  block.childName = "ZOE";
  // The goal file already holds counts from earlier sections: the line holds this one's only.
  std::string file(kRecordLength * 19, '0');
  file.replace(11 * kRecordLength, kRecordLength, std::string(13, ' ') + " 40  9       " + std::string(13, ' '));
  disk.write("ZER100.DAT", file);
  clockStartSeconds = 10 * 3600;
  const TutorOutcome out = run(answers({true, false, true, false, true}, true) + "<wait 30>n");
  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  const HistoryRead read = history();
  ASSERT_EQ(read.entries.size(), 1u) << disk.read(kHistoryFileName);
  const HistoryEntry& e = read.entries[0];
  EXPECT_EQ(e.kind, HistoryKind::TutorSection);
  EXPECT_EQ(e.date, "2026-09-07");
  EXPECT_GE(e.time, "10:00:30");
  EXPECT_EQ(e.child, "ZOE");
  EXPECT_EQ(e.operation, HistoryOperation::Subtraction);
  EXPECT_EQ(e.level, 1);
  EXPECT_FALSE(e.decimal);
  EXPECT_EQ(e.rightFirstTry, 3);
  EXPECT_EQ(e.wrongFirstTry, 2);
  EXPECT_EQ(e.problemsDone, 5);
  EXPECT_GE(e.seconds, 30);
  EXPECT_LT(e.seconds, 600);
  // The goal file goes on counting as before: 40 + 3 right, 9 + 2 wrong.
  EXPECT_EQ(disk.read("ZER100.DAT").substr(11 * kRecordLength + 13, 13), " 43  11   0  ");
}

TEST_F(TutorSectionHistory, StoppedTheProblemsDoneSoFarAreWrittenOnce) {
  block.operation = "+";
  const TutorOutcome out = run(answers({true, false}, false) + "<Esc>y");
  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  const HistoryRead read = history();
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(read.entries[0].operation, HistoryOperation::Addition);
  EXPECT_EQ(read.entries[0].rightFirstTry, 1);
  EXPECT_EQ(read.entries[0].wrongFirstTry, 1);
  EXPECT_EQ(read.entries[0].problemsDone, 2);
}

TEST_F(TutorSectionHistory, ADivisionSectionIsWrittenEvenWhereTheGoalFileKeepsNothing) {
  block.operation = "/";
  const TutorOutcome out = run(answers({true}, false) + "<Esc>y");
  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  const HistoryRead read = history();
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(read.entries[0].operation, HistoryOperation::Division);
  EXPECT_EQ(read.entries[0].rightFirstTry, 1);
}

TEST_F(TutorSectionHistory, GuidedProblemsCountAsDoneButNotAsFirstTries) {
  block.operation = "+";
  block.level = 2;
  block.decimalMode = 1;
  block.guidedFirst = 1;
  const TutorOutcome out = run("<Esc>y");
  ASSERT_EQ(out.chainedTo, kPracticeMenu);
  const HistoryRead read = history();
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(read.entries[0].level, 2);
  EXPECT_TRUE(read.entries[0].decimal);
  EXPECT_EQ(read.entries[0].rightFirstTry + read.entries[0].wrongFirstTry, 0);
  EXPECT_EQ(read.entries[0].problemsDone, 0);
}

TEST_F(TutorSectionHistory, ARunEndedFromOutsideMidSectionWritesNothing) {
  // The driver's end of input (or a key script run out) leaves the files as they were.
  block.operation = "+";
  const TutorOutcome out = run(answers({true, true}, false));
  ASSERT_TRUE(out.stopped.has_value());
  EXPECT_FALSE(disk.exists(kHistoryFileName));
}

}  // namespace
}  // namespace cobalt::test
