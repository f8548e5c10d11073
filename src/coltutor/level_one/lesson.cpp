/*
 * Runs a level-one lesson, taking the sign, texts, pauses and digit rules from a LevelOneSection.
 * runLevelOneSection prepares the screen, builds the lesson, which loads its counters, and hands
 * it to runProblemSets. From there each new problem is either worked place by place in the panel
 * or answered whole. A problem the child does not get right alone is worked again as a guided one.
 */
#include "coltutor/level_one/lesson.h"

#include <string>

#include "block/settings_block.h"
#include "coltutor/framework/lesson.h"
#include "coltutor/framework/problem_sets.h"
#include "coltutor/framework/session.h"
#include "coltutor/level_one/layout.h"
#include "coltutor/level_one/problem_layouts.h"
#include "coltutor/level_one/whole_answer_entry.h"
#include "coltutor/framework/spoken.h"
#include "host/host.h"
#include "shared/records/goal_file.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kBeforeOnesDelay = 1000;
constexpr int kBeforeTensDelay = 2000;
constexpr int kAfterHelpPause = 2;

// The tens digit comes first in the text: for "47", Ones reads index 1 and gives 7, Tens reads
// index 0 and gives 4. The text must hold two digit characters.
int digitAt(const std::string& digits, Place place) { return digits[place == Place::Ones ? 1 : 0] - '0'; }

class LevelOneLesson final : public Lesson {
 public:
  LevelOneLesson(TutorSession& session, const LevelOneSection& section)
      : session_(session), host_(session.host), section_(section),
        counters_(section.counterSlot(session.block.operation)) {
    // Loaded on construction, before runProblemSets calls trackLesson. Loaded any later, the old
    // totals would count as this section's own results.
    GoalFile goalFile(host_.files());
    counters_.load(goalFile);
  }

  void newProblem() override {
    // Draws from the host's generator, which startScreen has already seeded from the block.
    problem_ = section_.newProblem([this] { return host_.random(); });
  }

  void guidedProblem() override {
    drawGuidedLayout(session_, section_.sign, problem_.firstDigits, problem_.secondDigits);
    sayProblem(host_, problem_.firstDigits, section_.sign, problem_.secondDigits);

    printAt(host_, level_one_text::instruction, "FIRST DO THE ONE'S PLACE");
    countedDelay(host_, kBeforeOnesDelay);
    slideColumnToPanel(session_, Place::Ones);
    session_.glyphs.drawBigText(std::string(1, section_.sign), kLevelOneLayout.workSignX(),
                                kLevelOneLayout.workSecondRowY());
    workPlace(Place::Ones);
    pauseIfAny(section_.pauseAfterOnesAnswer);
    // Empties the panel of the ones work before the tens column slides into it.
    session_.glyphs.clearPanels();

    printAt(host_, level_one_text::instruction, "NEXT DO THE TEN'S PLACE", true);
    countedDelay(host_, kBeforeTensDelay);
    slideColumnToPanel(session_, Place::Tens);
    workPlace(Place::Tens);
    if (section_.praiseAtGuidedEnd) praiseTune(host_, session_.block);
    pauseIfAny(section_.pauseAtGuidedEnd);
    session_.glyphs.clearPanels();
  }

  void ownProblem() override {
    const int first = problem_.firstNumber();
    const int second = problem_.secondNumber();
    drawOwnLayout(session_, section_.sign, first, second, section_.ownNumbersColour);
    sayProblem(host_, std::to_string(first), section_.sign, std::to_string(second));
    // The only place where the lesson hands out its counters, so guided work leaves them
    // unchanged. exactResult supplies the answer to judge against, 68 for 23 and 45 in addition.
    const bool right =
        wholeAnswerEntry(session_, section_.wholeAnswer, counters_.counts(), section_.exactResult(first, second));
    // The verdict is shorter than the row, so without this the remains of the prompt or of an
    // earlier message could stand beside it.
    printAt(host_, {level_one_text::feedbackRow, 1}, std::string(tutor_screen::lineWidth, ' '), true);
    if (right) {
      praiseTune(host_, session_.block);
      printAt(host_, level_one_text::veryGood, "VERY GOOD!");
      pauseIfAny(section_.pauseAfterVeryGood);
    } else {
      comfortTune(host_, session_.block);
      host_.cls();
      printAt(host_, level_one_text::letMeHelp, "LET ME HELP YOU.");
      pause(host_, kAfterHelpPause);
      // newProblem is not called in between, so the child is guided through the same numbers.
      // runProblemSets still counts the two passes as one problem.
      guidedProblem();
    }
    if (section_.clearAfterOwnProblem) host_.cls();
  }

  FirstTryCounters firstTryCounts() const override { return counters_.counts(); }

  void saveCounters() override {
    GoalFile goalFile(host_.files());
    counters_.save(goalFile);
  }

 private:
  // The child types the place's digit in the panel; it then slides back under the problem.
  void workPlace(Place place) {
    // Returns once the digit is right, so the cell that slides back under the problem holds the
    // correct digit.
    placeEntry(session_, section_.placeEntry,
               {place, digitAt(problem_.firstDigits, place), digitAt(problem_.secondDigits, place)});
    slideAnswerBack(session_, place);
  }

  void pauseIfAny(int units) {
    if (units > 0) pause(host_, units);
  }

  TutorSession& session_;
  Host& host_;
  const LevelOneSection& section_;
  LeftAlignedCounters counters_;
  TwoDigitProblem problem_;
};

}  // namespace

void runLevelOneSection(TutorSession& session, const LevelOneSection& section) {
  session.startScreen(section.backgroundEntry);
  LevelOneLesson lesson(session, section);
  // The saver refers to the local lesson, which lives for as long as the problem sets run. It is
  // set before they start, so leaving during the first problem already finds it in place.
  session.setCounterSaver([&lesson] { lesson.saveCounters(); });
  runProblemSets(session, lesson, {.pauseAfterProblem = section.pauseAfterProblem});
}

}  // namespace cobalt
