/*
 * Drives a lesson through sets of kProblemsPerSet problems until the child wants no more.
 * guidedFirst in the settings block picks guided or own problems and is set to 0 after a guided
 * set, so the next set is the child's own. The question about more practice comes only after a set
 * that began with guidedFirst at 0.
 */
#include "coltutor/framework/problem_sets.h"

#include <string>

#include "block/settings_block.h"
#include "coltutor/framework/lesson.h"
#include "coltutor/framework/session.h"
#include "host/host.h"
#include "shared/screen/menu.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {
constexpr int kOnYourOwnDelay = 2000;
}  // namespace

void runProblemSets(TutorSession& session, Lesson& lesson, const SetPacing& pacing) {
  Host& host = session.host;
  SettingsBlock& block = session.block;
  // Has to precede the first problem: it zeroes the problem count and notes the starting counts
  // that the history entry later subtracts.
  session.trackLesson(lesson);
  for (;;) {
    for (int problemCount = 1; problemCount <= kProblemsPerSet; ++problemCount) {
      lesson.newProblem();
      // Only exactly 1 guides; any other value but 0 still ends the set as a guided one.
      if (block.guidedFirst == 1)
        lesson.guidedProblem();
      else
        lesson.ownProblem();
      session.problemDone();
      if (pacing.pauseAfterProblem > 0) pause(host, pacing.pauseAfterProblem);
    }
    if (block.guidedFirst != 0) {
      host.cls();
      printAt(host, pacing.onYourOwnAt, "NOW TRY IT ON YOUR OWN!");
      block.guidedFirst = 0;
      countedDelay(host, kOnYourOwnDelay);
      host.cls();
      continue;
    }
    // saveAndLeave does not return, so the loop goes round again only on yes.
    if (!askMorePractice(host)) session.saveAndLeave();
  }
}

bool askMorePractice(Host& host) {
  printAt(host, {1, 1}, std::string(tutor_screen::lineWidth, ' '), true);
  host.cls();
  printAt(host, tutor_text::morePractice, "MORE PRACTICE?");
  offerYesNo(host);
  for (;;) {
    // Dropped before each read, so a key typed ahead during the last problem does not answer the
    // question.
    host.discardKeys();
    const std::string key = host.nextKey();
    if (key == "Y" || key == "y") {
      host.cls();
      return true;
    }
    if (key == "N" || key == "n") {
      host.cls();
      printAt(host, tutor_text::tryLater, "WE CAN TRY IT AGAIN LATER");
      return false;
    }
  }
}

}  // namespace cobalt
