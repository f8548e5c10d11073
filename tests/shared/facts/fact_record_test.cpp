// What a child knows of each fact: the rule over answer histories, the record the results
// history gives, FACTS.CSV read and written, and the practice's line in the history.
#include "shared/facts/record.h"

#include <gtest/gtest.h>

#include "host/disk/files.h"
#include "report/report_model.h"
#include "shared/facts/drill_settings.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

// One-letter names keep each history in the rule table short enough to read as a sequence of days
// and answers.
constexpr AnswerKind Q = AnswerKind::Quick, S = AnswerKind::Slow, M = AnswerKind::Missed,
                     U = AnswerKind::RightUntimed;
constexpr FactStatus kNotSeen = FactStatus::NotSeen, kLearning = FactStatus::Learning, kKnown = FactStatus::Known;

// The day is padded to two digits, so 5 gives "2026-09-05" and the dates sort as text in calendar
// order.
std::string day(int d) { return "2026-09-" + std::string(d < 10 ? "0" : "") + std::to_string(d); }

// The answers stand in the order they were given, which need not be the order of their dates: one
// case has the 5th before the 3rd.
struct RuleCase {
  const char* name;
  std::vector<std::pair<int, AnswerKind>> answers;  // day of September, kind
  FactStatus status;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failure would print the struct's raw bytes instead of the case name.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class KnownLearningRule : public testing::TestWithParam<RuleCase> {};

TEST_P(KnownLearningRule, GivesTheStatusOfTheAnswerHistory) {
  std::vector<FactAnswer> answers;
  for (const auto& [d, kind] : GetParam().answers) answers.push_back({day(d), kind});
  EXPECT_EQ(statusAfter(answers), GetParam().status);
}

// A fact is known after quick answers on three different days with no miss or slow answer since.
// The day of a miss does not count even if a quick answer follows: missed and quick on the 1st,
// then quick on the 2nd and 3rd, gives two days and stays learning. An untimed right answer
// neither adds a day nor breaks the run. A date earlier than one already counted adds nothing, so
// the 5th, 3rd, 4th is not three days. The case names become test names, so they must be unique
// and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, KnownLearningRule,
    testing::Values(RuleCase{"NeverAnswered", {}, kNotSeen},
                    RuleCase{"OneQuickAnswer", {{1, Q}}, kLearning},
                    RuleCase{"QuickOnThreeDays", {{1, Q}, {2, Q}, {5, Q}}, kKnown},
                    RuleCase{"QuickThreeTimesOneDay", {{1, Q}, {1, Q}, {1, Q}}, kLearning},
                    RuleCase{"QuickOnTwoDaysOnly", {{1, Q}, {1, Q}, {2, Q}, {2, Q}}, kLearning},
                    RuleCase{"KnownThenMissed", {{1, Q}, {2, Q}, {3, Q}, {4, M}}, kLearning},
                    RuleCase{"KnownThenSlow", {{1, Q}, {2, Q}, {3, Q}, {4, S}}, kLearning},
                    RuleCase{"KnownMissedAndQuickThreeDaysAgain", {{1, Q}, {2, Q}, {3, Q}, {4, M}, {5, Q}, {6, Q}, {7, Q}},
                             kKnown},
                    RuleCase{"MissedThenQuickThatDayAndTwoMore", {{1, M}, {1, Q}, {2, Q}, {3, Q}}, kLearning},
                    RuleCase{"MissedThenQuickOnThreeLaterDays", {{1, M}, {2, Q}, {3, Q}, {4, Q}}, kKnown},
                    RuleCase{"QuickThenMissedTheSameDay", {{1, Q}, {2, Q}, {3, Q}, {3, M}}, kLearning},
                    RuleCase{"SlowEveryDay", {{1, S}, {2, S}, {3, S}}, kLearning},
                    RuleCase{"SlowBetweenQuickDays", {{1, Q}, {2, S}, {3, Q}, {4, Q}}, kLearning},
                    RuleCase{"UntimedRightNeverMakesKnown", {{1, U}, {2, U}, {3, U}, {4, U}}, kLearning},
                    RuleCase{"UntimedRightNeitherHelpsNorHurts", {{1, Q}, {2, U}, {2, Q}, {3, U}, {4, Q}}, kKnown},
                    RuleCase{"ClockSetBackDoesNotCountADayTwice", {{5, Q}, {3, Q}, {4, Q}}, kLearning}),
    [](const testing::TestParamInfo<RuleCase>& c) { return std::string(c.param.name); });

HistoryEntry test(const std::string& date, HistoryOperation operation, long seconds, int factsAsked,
                  std::vector<std::string> missed, const std::string& child = "ANN") {
  HistoryEntry e;
  e.kind = HistoryKind::FactTest;
  e.date = date;
  e.time = "09:00:00";
  e.child = child;
  e.operation = operation;
  e.seconds = seconds;
  e.factsAsked = factsAsked;
  // The count is taken before the list is moved into the entry below; after the move the size of
  // the parameter could no longer be relied on.
  e.missedCount = static_cast<int>(missed.size());
  e.goalTime = "05:00";
  e.missedFacts = std::move(missed);
  return e;
}

// The time is an hour later than that of test(), so on a shared date the practice session is the
// later entry wherever it stands in the list.
HistoryEntry drill(const std::string& date, HistoryOperation operation, std::vector<std::string> missed) {
  HistoryEntry e;
  e.kind = HistoryKind::Drill;
  e.date = date;
  e.time = "10:00:00";
  e.child = "ANN";
  e.operation = operation;
  e.seconds = 300;
  e.factsAsked = 12;
  e.missedCount = static_cast<int>(missed.size());
  e.missedFacts = std::move(missed);
  e.rightFirstTry = 18;
  e.wrongFirstTry = e.missedCount;
  e.problemsDone = 20;
  return e;
}

constexpr auto kAdd = HistoryOperation::Addition;
constexpr auto kTimes = HistoryOperation::Multiplication;
constexpr auto kDivide = HistoryOperation::Division;

// Three quick multiplication tests (2.5 s a fact), a slow one, a practice session, a lesson,
// a quick division test and a brother's test on the same disk.
HistoryRead knownHistory() {
  HistoryRead history;
  // Seconds divided by facts asked gives the pace: 250 / 100 is 2.5 s and 200 / 90 about 2.2 s,
  // both quick, while 400 / 100 is 4 s and slow. The practice session stands before the test of
  // the same morning, so list order and time order differ on the 4th.
  history.entries = {
      test(day(1), kTimes, 250, 100, {"7 X 8", "6 X 7"}),
      test(day(2), kTimes, 250, 100, {"7 X 8"}),
      test(day(2), kAdd, 400, 100, {"3 + 4"}),  // slower than 3 s a fact
      test(day(3), kTimes, 250, 100, {"7 X 8"}),
      test(day(3), kTimes, 250, 100, {"9 X 9"}, "BEN"),
      drill(day(4), kTimes, {"4 X 6"}),
      test(day(4), kDivide, 200, 90, {"56 / 8"}),
  };
  // The lesson carries no facts, so it must leave the status counts as they are.
  HistoryEntry lesson;
  lesson.kind = HistoryKind::TutorSection;
  lesson.date = day(4);
  lesson.child = "ANN";
  history.entries.push_back(lesson);
  return history;
}

// The tens digit is the first operand in addition and multiplication, but the quotient in
// division: fact(7, 8) is 78, which stands for 7 X 8 and also for 56 / 8.
int fact(int tens, int units) { return tens * 10 + units; }

TEST(FactRecordFromHistory, TakesTheTestsAndThePracticeMisses) {
  const FactRecord record = factRecordFromHistory(knownHistory(), "ANN");
  // Quick tests on three days: every fact not missed is known...
  EXPECT_EQ(record.status(kTimes, fact(3, 3)), kKnown);
  EXPECT_EQ(record.status(kTimes, fact(9, 9)), kKnown) << "the brother's miss is not hers";
  // ... but a fact missed on one of the days is still learning, and one missed in practice too.
  EXPECT_EQ(record.status(kTimes, fact(7, 8)), kLearning);
  // 6 X 7 was missed on the 1st and quick on the 2nd and 3rd, one day short of known.
  EXPECT_EQ(record.status(kTimes, fact(6, 7)), kLearning);
  // 4 X 6 had its three quick days from the tests, and the practice miss on the 4th took it back
  // to learning.
  EXPECT_EQ(record.status(kTimes, fact(4, 6)), kLearning);
  EXPECT_EQ(record.of(kTimes, fact(7, 8)).misses, 3);
  EXPECT_EQ(record.of(kTimes, fact(6, 7)).quickDays, 2);
  const StatusCounts times = record.counts(kTimes);
  // Of the 100 facts only 7 X 8, 6 X 7 and 4 X 6 are still learning. A miss touches just the order
  // asked, so 8 X 7 counts among the 97 known.
  EXPECT_EQ(times.known, 97);
  EXPECT_EQ(times.learning, 3);
  EXPECT_EQ(times.notSeen, 0);
  // One slow test: every addition fact met, none known.
  const StatusCounts add = record.counts(kAdd);
  EXPECT_EQ(add.known, 0);
  // A slow test still counts as an answer to each of its facts, which moves all 100 from not seen
  // to learning, the missed 3 + 4 included.
  EXPECT_EQ(add.learning, 100);
  // Division has 90 facts; one test makes them learning (one quick day), none seen twice.
  const StatusCounts divide = record.counts(kDivide);
  // The ten numbers with divisor 0 are no facts and must not turn up as not seen, or the sum would
  // be 100.
  EXPECT_EQ(divide.learning + divide.known + divide.notSeen, 90);
  EXPECT_EQ(divide.learning, 90);
  EXPECT_EQ(record.of(kDivide, fact(7, 8)).misses, 1);
  EXPECT_EQ(record.counts(HistoryOperation::Subtraction).notSeen, 100);
}

TEST(FactRecordFile, IsWrittenPerChildAndReadBack) {
  test::TempDisk disk;
  FileTable files(disk.path());
  FactRecord ann = factRecordFromHistory(knownHistory(), "ANN");
  FactRecord ben = factRecordFromHistory(knownHistory(), "BEN");
  saveFactRecord(files, ann);
  saveFactRecord(files, ben);
  // Read after both saves, so the checks below also show that saving Ben kept Ann's lines.
  const std::string text = disk.read(kFactRecordFileName);
  // With 0 as its start position rfind can match only at the beginning, so this asks whether the
  // file starts with the header line.
  EXPECT_EQ(text.rfind(std::string(kFactRecordHeader) + "\n", 0), 0u);
  // The three counts after the status are answers, misses and quick days. 7 X 8 was missed in all
  // three tests, giving 3,3,0, and the first of the three dates is blank because there was no
  // quick day.
  EXPECT_NE(text.find("ANN,multiplication,7 X 8,learning,3,3,0,,2026-09-03,2026-09-03\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("BEN,multiplication,9 X 9,learning,1,1,0,,2026-09-03,2026-09-03\n"), std::string::npos);
  EXPECT_NE(text.find("ANN,division,56 / 8,learning,"), std::string::npos);
  EXPECT_EQ(text.find("subtraction"), std::string::npos) << "facts not seen have no line";
  EXPECT_EQ(readFactRecord(files, "ANN"), ann);
  EXPECT_EQ(readFactRecord(files, "BEN"), ben);

  // Her next save changes her lines only.
  ann.answer(kTimes, fact(7, 8), {day(5), AnswerKind::Quick});
  saveFactRecord(files, ann);
  EXPECT_EQ(readFactRecord(files, "ANN"), ann);
  EXPECT_EQ(readFactRecord(files, "BEN"), ben);
}

TEST(FactRecordFile, WhenMissingIsRebuiltFromTheHistory) {
  test::TempDisk disk;
  FileTable files(disk.path());
  // The history goes to disk as text, so the rebuild also depends on historyLine() and the history
  // reader agreeing about each entry.
  std::string history = std::string(kHistoryHeader) + "\n";
  for (const auto& e : knownHistory().entries) history += historyLine(e) + "\n";
  disk.write(kHistoryFileName, history);
  EXPECT_EQ(readFactRecord(files, "ANN"), factRecordFromHistory(knownHistory(), "ANN"));
  EXPECT_FALSE(disk.exists(kFactRecordFileName)) << "reading never writes";
  // A file holding only another child's lines: hers still comes from the history.
  saveFactRecord(files, factRecordFromHistory(knownHistory(), "BEN"));
  // The record file now exists but has no line for Ann. The 97 shows that this is treated like a
  // missing file and not as a child who knows nothing.
  EXPECT_EQ(readFactRecord(files, "ANN").counts(kTimes).known, 97);
}

// The record keeps the date and time of the last history entry it has taken in. On reading, only
// later entries are added, so answers already counted are not counted again and those held only by
// the record are kept.
TEST(FactRecordFile, TakesInTheTestsWrittenSinceItWasSaved) {
  test::TempDisk disk;
  FileTable files(disk.path());
  HistoryRead history = knownHistory();
  FactRecord saved = factRecordFromHistory(history, "ANN");
  EXPECT_EQ(saved.through, "2026-09-04 10:00:00") << "the practice session, the latest of hers";
  saved.answer(kTimes, fact(7, 8), {day(4), AnswerKind::Quick});  // what only the record knows
  saveFactRecord(files, saved);
  // The mark is a line of its own with "history" in the operation's place, padded with commas to
  // the full number of fields. The answer added above did not move it.
  EXPECT_NE(disk.read(kFactRecordFileName).find("ANN,history,2026-09-04 10:00:00,,,,,,,\n"), std::string::npos);

  // Read with the same history: nothing is taken twice.
  EXPECT_EQ(readFactRecord(files, "ANN", history), saved);
  // A test since, quick, missing 3 X 3: taken in on top of the record.
  history.entries.push_back(test(day(5), kTimes, 250, 100, {"3 X 3"}));
  // The new test is from 09:00 on the 5th, after the mark of 10:00 on the 4th, so it alone is
  // taken in.
  const FactRecord now = readFactRecord(files, "ANN", history);
  EXPECT_EQ(now.through, "2026-09-05 09:00:00");
  EXPECT_EQ(now.status(kTimes, fact(3, 3)), kLearning);
  // Rebuilding from the history alone would give 1 here, since the quick answer of the 4th is in
  // no history entry.
  EXPECT_EQ(now.of(kTimes, fact(7, 8)).quickDays, 2) << "the record's quick day of the 4th, and the 5th";
  // The quick days are the 2nd, 3rd and 5th. They need not follow one another, so the gap on the
  // 4th does no harm.
  EXPECT_EQ(now.of(kTimes, fact(6, 7)).quickDays, 3);
  EXPECT_EQ(now.status(kTimes, fact(6, 7)), kKnown);
}

TEST(FactRecordFile, SkipsDamagedLinesAndKeepsTheRest) {
  const std::string text = std::string(kFactRecordHeader) +
                           "\n"
                           "ANN,multiplication,7 X 8,learning,3,3,1,2026-09-04,2026-09-03,2026-09-04\n"
                           "ANN,multiplication,7 X 8 =,learning,3,3,1,,,\n"          // not a fact's text
                           "ANN,multiplication,6 X 7,known,3,0,3,not a day,,\n"      // a day that is none
                           "ANN,division,5 / 0,learning,1,0,0,,,\n"                  // no such fact
                           "ANN,multiplication,6 X 6,learning,0,0,0,,,\n"            // never answered
                           "ANN,multiplication,2 X 2\n"                              // fields missing
                           "ANN,history,2026-09-31 10:00:00,,,,,,,\n"                 // no such day
                           "\n"
                           "ANN,addition,3 + 4,learning,1,0,0,,,2026-09-02\r\n";
  const FactRecordRead read = parseFactRecordText(text, "ANN");
  EXPECT_TRUE(read.found);
  // The six are the lines with a note beside them. The blank line is not counted as damage, and
  // the last line is read in spite of its carriage return.
  EXPECT_EQ(read.damagedLines, 6);
  EXPECT_EQ(read.record.status(kTimes, fact(7, 8)), kLearning);
  // One bad field drops the whole line: the status "known" is not kept when the day beside it
  // cannot be read.
  EXPECT_EQ(read.record.status(kTimes, fact(6, 7)), kNotSeen);
  EXPECT_EQ(read.record.status(kAdd, fact(3, 4)), kLearning);
  // Found tells whether the text holds lines for the child asked for, not whether it could be
  // read.
  EXPECT_FALSE(parseFactRecordText(text, "BEN").found);
}

TEST(PracticeHistoryLine, IsWrittenAndReadAndLeftOutOfTheLessons) {
  const HistoryEntry e = drill(day(4), kTimes, {"7 X 8", "6 X 7"});
  const std::string line = historyLine(e);
  // Missed facts share one field, parted by semicolons, so the number of commas stays the same
  // however many there are. The last three fields are 18 right and 2 wrong at the first try, and
  // 20 problems done.
  EXPECT_EQ(line, "drill,2026-09-04,10:00:00,ANN,multiplication,300,12,2,,,,7 X 8;6 X 7,,,18,2,20");
  HistoryEntry back;
  ASSERT_TRUE(parseHistoryLine(line, back));
  EXPECT_EQ(back, e);
  HistoryEntry ignored;
  EXPECT_FALSE(parseHistoryLine("drill,2026-09-04,10:00:00,ANN,multiplication,300,12,2,,,,7 + 8,,,18,2,20", ignored))
      << "a fact of another operation";
  // The report counts the session neither as a test nor as a lesson.
  HistoryRead history;
  history.entries = {e};
  const ChildResults child = childResults("ANN", history);
  EXPECT_TRUE(child.lessons.empty());
  EXPECT_TRUE(child.of(kTimes).empty());
  // The session did miss two multiplication facts, yet they stay out of this list as well.
  EXPECT_TRUE(mostMissedFacts(history, kTimes, 5).empty());
}

struct SettingsCase {
  const char* name;
  const char* text;
  // The places are addition, subtraction, multiplication and division, in that order;
  // "addition,multiplication" gives true, false, true, false.
  std::array<bool, kHistoryOperations> operations;
  SessionLength length;
};

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class DrillSettingsText : public testing::TestWithParam<SettingsCase> {};

TEST_P(DrillSettingsText, ReadsWhatItCanAndKeepsTheDefaultsForTheRest) {
  const DrillSettings settings = parseDrillSettings(GetParam().text);
  EXPECT_EQ(settings.operations, GetParam().operations);
  EXPECT_EQ(settings.length, GetParam().length);
  // The defaults filled in for bad or absent lines must survive writing too, so each case is also
  // a round trip.
  EXPECT_EQ(parseDrillSettings(drillSettingsText(settings)), settings) << "written and read back";
}

constexpr std::array<bool, kHistoryOperations> kAll = {true, true, true, true};
constexpr SessionLength kTwenty{SessionMeasure::Problems, 20};

// Each line stands or falls by itself: a bad length leaves the operations as read. Within the
// operations line one unknown name spoils the whole list, so "addition,fractions" gives all four
// and not addition alone. A length must be one of those offered, so 7 minutes falls back to 20
// problems. In the text problems are called "facts".
INSTANTIATE_TEST_SUITE_P(
    Table, DrillSettingsText,
    testing::Values(SettingsCase{"Empty", "", kAll, kTwenty},
                    SettingsCase{"Written", "operations=addition,multiplication\nlength=5 minutes\n",
                                 {true, false, true, false}, {SessionMeasure::Minutes, 5}},
                    SettingsCase{"BlanksAndLineEnds", " operations = division \r\nlength = 30 facts\r\n",
                                 {false, false, false, true}, {SessionMeasure::Problems, 30}},
                    SettingsCase{"NoOperationKeepsAll", "operations=\nlength=10 facts\n", kAll,
                                 {SessionMeasure::Problems, 10}},
                    SettingsCase{"UnknownOperationKeepsAll", "operations=addition,fractions\n", kAll, kTwenty},
                    SettingsCase{"LengthNotOfferedKeepsTwenty", "length=7 minutes\n", kAll, kTwenty},
                    SettingsCase{"LengthNotANumber", "length=many facts\noperations=subtraction", {false, true, false, false},
                                 kTwenty}),
    [](const testing::TestParamInfo<SettingsCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cobalt
