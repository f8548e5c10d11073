/*
 * Joins one section's data to the shared problem-set runner. The runner asks the lesson for a
 * problem and has it shown either guided or on the child's own; a failed attempt falls back to the
 * guided walk on the same problem. First-try counters are loaded when the lesson is built, updated
 * during answer entry and written back through a saver registered with the session.
 */
#include "coltutor/level_two/lesson.h"

#include <variant>

#include "coltutor/framework/lesson.h"
#include "coltutor/level_two/answer_entry.h"
#include "coltutor/level_two/counters.h"
#include "coltutor/level_two/drawing.h"
#include "coltutor/framework/problem_sets.h"
#include "coltutor/framework/session.h"
#include "host/host.h"
#include "block/settings_block.h"
#include "shared/records/goal_file.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kBackgroundEntry = 1;

using LevelTwoCounters = std::variant<LeftAlignedCounters, RightAlignedCounters>;

// Addition and subtraction keep their counters in different types, so a variant holds whichever
// one applies and std::visit reaches it. The decimal mode selects the record for both; the level
// matters only to subtraction.
LevelTwoCounters countersFor(const LevelTwoSection& section, const SettingsBlock& block) {
  const bool decimalMode = block.withDecimals();
  if (!section.subtraction) return LeftAlignedCounters(levelTwoAdditionSlot(decimalMode));
  return RightAlignedCounters(levelTwoResultsRecord(true, decimalMode), subtractionCellsFor(block.level));
}

class LevelTwoLesson final : public Lesson {
 public:
  // Loads the saved counts before the first problem, so that a later save writes them back with
  // the new results included.
  LevelTwoLesson(TutorSession& session, const LevelTwoSection& section)
      : session_(session), host_(session.host), section_(section), counters_(countersFor(section, session.block)) {
    GoalFile goalFile(host_.files());
    std::visit([&](auto& counters) { counters.load(goalFile); }, counters_);
  }

  void newProblem() override { problem_ = section_.newProblem(session_); }

  void guidedProblem() override { section_.guided(session_, layout_, problem_); }

  void ownProblem() override {
    const bool decimalMode = session_.block.withDecimals();
    drawOwnProblem(session_, layout_, problem_, section_.sign, section_.numbersColour);
    const double expected = expectedAnswer(problem_, section_.subtraction, decimalMode);
    // The explicit return type matters: without it the lambda would return a copy, and answer
    // entry would count into a temporary instead of the stored counters.
    FirstTryCounters& counts =
        std::visit([](auto& counters) -> FirstTryCounters& { return counters.counts(); }, counters_);
    if (levelTwoAnswerEntry(session_, layout_, counts, expected)) {
      printAt(host_, section_.veryGood, "VERY GOOD!!!");
      praiseTune(host_, session_.block);
      pause(host_, section_.pauseAfterVeryGood);
    } else {
      comfortTune(host_, session_.block);
      if (section_.delayBeforeHelp > 0) countedDelay(host_, section_.delayBeforeHelp);
      host_.cls();
      printAt(host_, level_two_text::letMeHelp, "LET ME HELP YOU.");
      pause(host_, section_.pauseAfterHelpText);
      // problem_ has not been replaced since the failed attempt, so the walk explains the very
      // problem the child missed.
      guidedProblem();
    }
    host_.cls();
  }

  // Returns a copy, so the caller cannot change the lesson's counters through it.
  FirstTryCounters firstTryCounts() const override {
    return std::visit([](const auto& counters) { return counters.counts(); }, counters_);
  }

  void saveCounters() override {
    GoalFile goalFile(host_.files());
    std::visit([&](const auto& counters) { counters.save(goalFile); }, counters_);
  }

 private:
  TutorSession& session_;
  Host& host_;
  // Held by reference, so the section must outlive the lesson.
  const LevelTwoSection& section_;
  const LevelTwoLayout layout_;
  LevelTwoCounters counters_;
  LevelTwoProblem problem_;
};

}  // namespace

// Outside decimal mode the whole numbers are used directly: 342 and 7 give 335 when subtracting
// and 349 when adding.
double expectedAnswer(const LevelTwoProblem& problem, bool subtraction, bool decimalMode) {
  const double first = decimalMode ? problem.firstValue() : problem.firstNumber;
  const double second = decimalMode ? problem.secondValue() : problem.secondNumber;
  return subtraction ? first - second : first + second;
}

void runLevelTwoSection(TutorSession& session, const LevelTwoSection& section) {
  session.startScreen(kBackgroundEntry);
  LevelTwoLesson lesson(session, section);
  // The saver refers to the local lesson, which stays alive as long as runProblemSets is running.
  // It is registered first, so the counters can be saved from the first problem on.
  session.setCounterSaver([&lesson] { lesson.saveCounters(); });
  runProblemSets(session, lesson, {.onYourOwnAt = level_two_text::onYourOwn});
}

}  // namespace cobalt
