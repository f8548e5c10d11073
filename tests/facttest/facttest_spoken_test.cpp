// What a whole facts test reads aloud, from the trace's speak events, at each read-aloud
// setting; and that reading aloud leaves the test's timing as it was.
#include <gtest/gtest.h>

#include "block/program_names.h"
#include "facttest/fact_test_brain.h"

namespace cobalt::test {
namespace {

// An oracle of its own for the words of a problem: "7 X 8 =" is "seven times eight".
std::string wordsOf(int n) {
  // Indexed by the number itself, so teens need no rule of their own. The first two tens are never
  // reached, because numbers under 20 return early; the tables cover 0 to 99.
  static const char* ones[] = {"zero",    "one",     "two",       "three",    "four",     "five",    "six",
                               "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
                               "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
  if (n < 20) return ones[n];
  // 56 gives tens[5] and ones[6], "fifty-six"; 40 has no remainder and stays "forty" without a
  // hyphen.
  return std::string(tens[n / 10]) + (n % 10 ? std::string("-") + ones[n % 10] : "");
}

// Any sign other than +, - and X is worded as division: "56 / 7 =" becomes "fifty-six divided by
// seven".
std::string problemWords(const std::string& problem) {
  int a = 0, b = 0;
  char sign = 0;
  std::sscanf(problem.c_str(), "%d %c %d", &a, &sign, &b);
  const char* word = sign == '+' ? "plus" : sign == '-' ? "minus" : sign == 'X' ? "times" : "divided by";
  return wordsOf(a) + " " + word + " " + wordsOf(b);
}

// Keeps the order of the trace, so comparing whole lists also checks when each text was spoken
// relative to the others.
std::vector<std::string> spoken(const RunResult& run) {
  std::vector<std::string> texts;
  for (const auto& e : run.eventsOf("speak")) texts.push_back(e.value("text", ""));
  return texts;
}

// Both disks get the same goal file, so two runs can start from equal disks without the second
// finding what the first one wrote.
struct SpokenRun : ::testing::Test {
  SpokenRun() {
    for (const TempDisk* d : {&disk, &secondDisk}) d->write("ZER100.DAT", goalFileBytes(" 4 ", "05:00", "GREAT JOB!  A GOLD STAR!   "));
  }

  // The brain is taken by reference because the tests read its presentations and results
  // afterwards. An empty readAloud leaves the option off the command line. The fixed seed makes
  // two runs of one operation ask the same facts.
  RunResult drive(FactTestBrain& brain, const std::string& operation, const std::string& readAloud,
                  const TempDisk* on = nullptr) {
    RunOptions options;
    options.program = kFactTest;
    options.disk = (on ? on : &disk)->path();
    options.sets = {"childName=ANN", "randomSeed=7", "soundOn=1", "colourMap=colour", "operation=" + operation};
    if (!readAloud.empty()) options.extraArgs = {"--read-aloud", readAloud};
    return runDriven(options, [&brain](const Events& events) { return brain(events); });
  }

  TempDisk disk;
  TempDisk secondDisk;
};

// The expected speech is rebuilt from the problems the brain saw, in the order it saw them, so the
// test doesn't depend on how the seed shuffles the facts.
TEST_F(SpokenRun, EverythingReadsTheAnnouncementEachProblemTheVerdictAndTheResults) {
  FactTestBrain brain;
  brain.wrongTries = [](const std::string& problem, int presentation) {
    return problem == "7 X 8 =" && presentation == 0 ? 1 : 0;
  };
  const RunResult run = drive(brain, "X", "all");

  std::vector<std::string> expected = {
      "Ann, you will be given all one hundred multiplication facts.",
      "Your goal is to do them all within a time of five minutes, without missing more than four.",
      "Touch any key to continue."};
  bool missed = false;
  for (const std::string& problem : brain.presentations) {
    expected.push_back(problemWords(problem));
    // The wrong answer comes at the first showing of this problem only; the flag keeps its second
    // showing from expecting another "Try again." The problem itself is not read anew at the
    // retry.
    if (problem == "7 X 8 =" && !missed) expected.push_back("Try again.");
    missed = missed || problem == "7 X 8 =";
  }
  // The time as the result screen shows it, "YOUR TIME   mm:ss".
  const std::string timeRow = brain.results.at(9);
  // The label is 12 characters long, so the minutes start at 12 and, past the colon, the seconds
  // at 15.
  const size_t at = timeRow.find("YOUR TIME   ");
  ASSERT_NE(at, std::string::npos) << timeRow;
  const int minutes = std::stoi(timeRow.substr(at + 12, 2));
  const int seconds = std::stoi(timeRow.substr(at + 15, 2));
  // The sentence expected below words the seconds only, so a run of a minute or more must stop
  // here.
  ASSERT_EQ(minutes, 0) << "a quick child's test takes under a minute of virtual time";
  expected.push_back("Here is how you did, Ann.");
  expected.push_back("Your time: " + wordsOf(seconds) + (seconds == 1 ? " second" : " seconds") +
                     ". Your goal: five minutes.");
  expected.push_back("Number wrong: one. Your goal: four.");
  expected.push_back("You did it, Ann!");
  expected.push_back("Great job! A gold star!");
  expected.push_back("Touch any key to continue.");

  // 100 facts, and the missed one shown a second time.
  ASSERT_EQ(brain.presentations.size(), 101u);
  EXPECT_EQ(spoken(run), expected);
  // A problem is read right after it is drawn, on its own screen, while the child may type.
  const int firstProblem = run.indexOf([](const nlohmann::json& e) { return e.value("ev", "") == "speak" &&
                                                                            e.value("text", "").find(" times ") != std::string::npos; });
  // The event before this one is looked up next, so the index must be at least 1; this also stops
  // a search that found nothing.
  ASSERT_GT(firstProblem, 0);
  EXPECT_EQ(run.events[static_cast<size_t>(firstProblem) - 1].value("ev", ""), "big");
}

// Two wrong tries at one showing: the problem is read once and "Try again." twice.
TEST_F(SpokenRun, ProblemsReadsOnlyTheProblemsAndTryAgain) {
  FactTestBrain brain;
  brain.wrongTries = [](const std::string& problem, int presentation) {
    return problem == "7 X 8 =" && presentation == 0 ? 2 : 0;
  };
  const RunResult run = drive(brain, "X", "problems");
  std::vector<std::string> expected;
  bool missed = false;
  for (const std::string& problem : brain.presentations) {
    expected.push_back(problemWords(problem));
    if (problem == "7 X 8 =" && !missed) expected.insert(expected.end(), {"Try again.", "Try again."});
    missed = missed || problem == "7 X 8 =";
  }
  EXPECT_EQ(spoken(run), expected);
  // If 7 X 8 never came up, the lists could agree without a single "Try again."; this makes sure
  // the case was really met.
  EXPECT_NE(std::find(expected.begin(), expected.end(), "seven times eight"), expected.end());
}

// With no wrong answers there is one text for each of the 90 division facts and nothing else.
TEST_F(SpokenRun, DivisionIsReadAsDividedBy) {
  FactTestBrain brain;
  const RunResult run = drive(brain, "/", "problems");
  const auto texts = spoken(run);
  ASSERT_EQ(texts.size(), 90u);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "fifty-six divided by seven"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "zero divided by five"), texts.end());
}

// Runs the same facts silent and read aloud, each on its own disk, and requires the same result
// screen, the same time in the chain and the same trace once speech is taken out.
TEST_F(SpokenRun, ReadingAloudLeavesTheTimingAsItWas) {
  FactTestBrain quiet, reading;
  const RunResult off = drive(quiet, "+", "");
  const RunResult all = drive(reading, "+", "all", &secondDisk);
  EXPECT_TRUE(spoken(off).empty());
  EXPECT_FALSE(spoken(all).empty());
  EXPECT_EQ(quiet.results, reading.results);
  ASSERT_TRUE(off.chain() && all.chain());
  EXPECT_EQ(off.chain()->value("t", -1.0), all.chain()->value("t", -1.0));
  // Every other event is the same, at the same time.
  std::vector<nlohmann::json> withoutSpeech;
  for (const auto& e : all.events)
    if (e.value("ev", "") != "speak") withoutSpeech.push_back(e);
  // Equal lengths are required first, since the loop uses one index for both lists.
  ASSERT_EQ(withoutSpeech.size(), off.events.size());
  for (size_t i = 0; i < off.events.size(); ++i) ASSERT_EQ(withoutSpeech[i], off.events[i]) << "event " << i;
}

}  // namespace
}  // namespace cobalt::test
