/*
 * Plays the multiplication lesson as a Lesson object driven by the shared problem-set loop. One
 * current problem is kept: newProblem replaces it, and both the guided and the own version read
 * it, so a product missed on the child's own is walked through with the same numbers. The
 * first-try counters are loaded from the goal file at construction and written back through the
 * saver registered with the session.
 */
#include "coltutor/multiplication/lesson.h"

#include <string>

#include "block/settings_block.h"
#include "coltutor/framework/lesson.h"
#include "coltutor/framework/problem_sets.h"
#include "coltutor/framework/session.h"
#include "coltutor/multiplication/answer_entry.h"
#include "coltutor/multiplication/layout.h"
#include "coltutor/multiplication/problems.h"
#include "coltutor/multiplication/walk.h"
#include "coltutor/framework/spoken.h"
#include "host/host.h"
#include "shared/records/goal_file.h"
#include "shared/pacing.h"
#include "shared/text.h"

namespace cobalt {

namespace {

constexpr int kBackgroundEntry = 1;
constexpr int kPauseAfterVeryGood = 2;
constexpr int kHelpDelay = 1000;
constexpr int kOwnCells = OwnLayout::cells;
constexpr int kSecondFactorCells = 3;

class MultiplicationLesson final : public Lesson {
 public:
  explicit MultiplicationLesson(TutorSession& session)
      : session_(session),
        host_(session.host),
        decimalMode_(session.block.withDecimals()),
        own_(ownLayoutFor(values_)),
        counters_(multiplicationCounterSlot(decimalMode_, session.block.multiplierSize)) {
    GoalFile goalFile(host_.files());
    counters_.load(goalFile);
  }

  void newProblem() override {
    problem_ = newMultiplicationProblem([this] { return host_.random(); }, session_.block.multiplierSize, decimalMode_);
  }

  void guidedProblem() override { guidedMultiplicationWalk(session_, values_, problem_, decimalMode_); }

  void ownProblem() override {
    drawOwnProblem();
    // The entry gets the counts by modifiable reference, so a first try it counts is also what
    // firstTryCounts reports.
    if (productAnswerEntry(session_, own_, problem_, decimalMode_, counters_.counts())) {
      printAt(host_, multiplication_text::veryGood, "VERY GOOD!!!");
      praiseTune(host_, session_.block);
      pause(host_, kPauseAfterVeryGood);
      host_.cls();
      return;
    }
    comfortTune(host_, session_.block);
    countedDelay(host_, kHelpDelay);
    host_.cls();
    printAt(host_, multiplication_text::letMeHelp, "LET ME HELP YOU.");
    countedDelay(host_, kHelpDelay);
    guidedProblem();
    host_.cls();
  }

  FirstTryCounters firstTryCounts() const override { return counters_.counts(); }

  void saveCounters() override {
    GoalFile goalFile(host_.files());
    counters_.save(goalFile);
  }

 private:
  void drawOwnProblem() {
    BigGlyphs& glyphs = session_.glyphs;
    const std::string top = problem_.topNumber();
    const std::string bottom = problem_.bottomNumber();
    glyphs.drawBigText(rightAligned(top, kOwnCells), own_.ownX, own_.ownY);
    // The "X" takes the first of the four cells and the padded factor the other three, so 7 is
    // drawn as "X  7" with its ones digit under that of the first factor.
    glyphs.drawBigText("X" + rightAligned(bottom, kSecondFactorCells), own_.ownX,
                       own_.secondRowY());
    drawFactorDots(session_, own_.rightEdge(), own_.topDotY(), own_.bottomDotY(), problem_, decimalMode_);
    sayProblem(host_, tutor_spoken::withPoint(top, problem_.topPlaces), 'X',
               tutor_spoken::withPoint(bottom, problem_.bottomPlaces));
    const int barY = own_.ownY + OwnLayout::barOffset;
    host_.fillBox(own_.ownX, barY, own_.rightEdge(), barY + OwnLayout::barHeight - 1, 3);
  }

  TutorSession& session_;
  Host& host_;
  const bool decimalMode_;
  // Must stay declared before own_, which is worked out from it; likewise decimalMode_ before
  // counters_. Members are initialised in declaration order, whatever order the constructor lists
  // them in.
  const MultiplicationValues values_;
  const OwnLayout own_;
  LeftAlignedCounters counters_;
  MultiplicationProblem problem_;
};

}  // namespace

void runMultiplication(TutorSession& session) {
  session.startScreen(kBackgroundEntry);
  MultiplicationLesson lesson(session);
  // The saver refers to the local lesson, so it may be called only while this function is running;
  // that holds because the problem sets do not return.
  session.setCounterSaver([&lesson] { lesson.saveCounters(); });
  runProblemSets(session, lesson, {.onYourOwnAt = multiplication_text::onYourOwn});
}

}  // namespace cobalt
