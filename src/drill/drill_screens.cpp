/*
 * Draws and speaks the screens of a practice session and turns the child's typing into an
 * AnswerKind. The opening and closing screens draw their lines, speak them and then wait for a
 * key, while DrillProblemScreen is kept for the whole run of problems and reuses one card.
 * Stopping is left to the caller's offerStop, which may come back; the code then carries on where
 * it was, and the problem screen takes the time spent there off the child's answer time.
 */
#include "drill/drill_screens.h"

#include "block/settings_block.h"
#include "drill/drill_layout.h"
#include "drill/spoken.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "shared/facts/drill_settings.h"
#include "shared/pacing.h"
#include "shared/text.h"

namespace cobalt {

namespace layout = drill_layout;

namespace {

// Cuts the name for the screen only; the spoken sentences are given the whole name.
std::string shownName(std::string_view childName) { return std::string(childName.substr(0, layout::kNameShown)); }

bool isColourSetUp(const SettingsBlock& block) { return block.colourMap[1] == 1; }

// Without a colour set-up the foreground is ignored and the line is printed in whatever colour is
// current.
void printInColour(Host& host, bool colour, int row, int foreground, std::string_view text) {
  if (colour) host.textColour(foreground, layout::kBackground);
  printCentred(host, row, text);
}

}  // namespace

// Esc is also the awaited key: if offerStop returns, the wait is over and no second key is asked
// for.
void waitForKeyOrStop(Host& host, const std::function<void()>& offerStop) {
  host.discardKeys();
  if (host.nextKey() == keys::escape) offerStop();
}

void showOpening(Host& host, const SettingsBlock& block, FactOperation operation, const SessionLength& length,
                 int known, int facts, const std::function<void()>& offerStop) {
  host.cls();
  const std::string name = shownName(block.childName);
  const std::string hello = name.empty() ? "LET'S PRACTISE YOUR FACTS" : name + ", LET'S PRACTISE YOUR FACTS";
  const std::string what = std::string(operationName(operation)) + " FACTS";
  const std::string howLong = length.measure == SessionMeasure::Minutes
                                  ? "FOR " + std::to_string(length.amount) + " MINUTES"
                                  : std::to_string(length.amount) + " OF THEM TODAY";
  const std::string knownLine = "YOU KNOW " + std::to_string(known) + " OF THE " + std::to_string(facts);
  printCentred(host, layout::kNameRow, hello);
  printCentred(host, layout::kWhatRow, what);
  printCentred(host, layout::kLengthRow, howLong);
  printCentred(host, layout::kKnownRow, knownLine);
  printCentred(host, layout::kOpeningKeyRow, "TOUCH ANY KEY TO CONTINUE");
  for (const std::string& sentence : drill_spoken::opening(block.childName, operation, length, known, facts))
    host.speak(sentence, Speech::Screen);
  waitForKeyOrStop(host, offerStop);
}

DrillProblemScreen::DrillProblemScreen(Host& host, const SettingsBlock& block, std::function<void()> offerStop)
    : host_(host), block_(block), offerStop_(std::move(offerStop)), card_(host, block) {}

void DrillProblemScreen::drawScreen(const Fact& fact, const std::string& status) {
  host_.cls();
  host_.locate(layout::kStatusRow, layout::kStatusColumn);
  host_.printLine(status);
  card_.drawFrame();
  host_.locate(layout::kHintRow, layout::kHintColumn);
  host_.print("PRESS ESC ANYTIME TO STOP");
  card_.drawProblem(fact.problemText);
  host_.speak(drill_spoken::problem(fact), Speech::Problem);
}

// The child's wrong answer is erased first, because the right one is drawn in its place.
void DrillProblemScreen::showRightAnswer(const Fact& fact) {
  feedbackBeep(host_, block_);
  card_.eraseAnswer();
  const std::string answer = std::to_string(fact.expectedAnswer);
  card_.drawAnswer(answer, layout::kShownAnswerColour);
  printCentred(host_, layout::kCorrectionRow, "IT IS " + answer + ". TYPE IT, PLEASE.");
  host_.speak(drill_spoken::correction(fact), Speech::Problem);
}

// Gives Quick, Slow or Missed from the first try alone; typing the right answer after a miss does
// not change the result. If the problem is shown at second 100, the dialog is open from 103 to 110
// and the answer is in at 112, the time is 12 - 7 = 5 seconds.
AnswerKind DrillProblemScreen::present(const Fact& fact, const std::string& status) {
  drawScreen(fact, status);
  // The time the child took to answer, without the time the stop dialog stood on the screen.
  double inDialog = 0;
  // Wraps the member of nearly the same name to time the dialog, adding up in case it is opened
  // more than once in a try. The correction tries below are not timed and take offerStop_
  // directly.
  const auto offerStop = [&] {
    const double openedAt = host_.now();
    offerStop_();
    inDialog += host_.now() - openedAt;
  };
  // Taken after drawScreen returns, so the time spent in that call is not charged to the child.
  const double shownAt = host_.now();
  card_.takeTry(offerStop);
  const double seconds = host_.now() - shownAt - inDialog;
  if (card_.typedValue() == fact.expectedAnswer)
    return seconds <= kQuickAnswerSeconds ? AnswerKind::Quick : AnswerKind::Slow;
  // The right answer stays in view until the child has typed it: the miss is corrected at once.
  do {
    // Runs at least once after a miss and again for each wrong retyping, so the beep, the answer
    // and the spoken correction are repeated.
    showRightAnswer(fact);
    card_.takeTry(offerStop_);
  } while (card_.typedValue() != fact.expectedAnswer);
  return AnswerKind::Missed;
}

void showClosing(Host& host, const SettingsBlock& block, const SessionChanges& changes, FactOperation operation,
                 const std::function<void()>& offerStop) {
  const bool colour = isColourSetUp(block);
  if (colour) {
    host.screenMode(0);
    host.textWidth(layout::kScreenColumns);
    host.textColour(layout::kForeground, layout::kBackground, layout::kBorder);
    host.cls();
    host.showCursor(false);
  } else {
    host.cls();
  }
  const std::string name = shownName(block.childName);
  const std::string wellDone = name.empty() ? "WELL DONE!" : "WELL DONE, " + name + "!";
  const std::string changed = changesLine(changes);
  const std::string know = "YOU KNOW " + std::to_string(changes.known) + " OF " + std::to_string(changes.facts) + " " + std::string(operationName(operation)) + " FACTS";
  const std::string right = "RIGHT " + std::to_string(changes.right) + " OF " + std::to_string(changes.problems);
  printInColour(host, colour, layout::kWellDoneRow, layout::kForeground, wellDone);
  printInColour(host, colour, layout::kChangesRow, layout::kChangesColour, changed);
  printInColour(host, colour, layout::kKnowRow, layout::kKnowColour, know);
  printInColour(host, colour, layout::kRightRow, layout::kForeground, right);
  // Joins missed facts with commas while the line fits 40 columns. With 35 characters in place, a
  // fact of 5 needs 7 more with its comma and space, which makes 42, so the loop stops there. It
  // does not look for a shorter fact further on, so the line keeps the order of the list.
  std::string keep;
  if (!changes.toKeepPractising.empty()) {
    for (const auto& fact : changes.toKeepPractising) {
      const std::string more = (keep.empty() ? "" : ", ") + fact;
      if (keep.size() + more.size() > static_cast<size_t>(layout::kScreenColumns)) break;
      keep += more;
    }
    printInColour(host, colour, layout::kKeepRow, layout::kKeepColour, "WE WILL PRACTISE THESE AGAIN:");
    printInColour(host, colour, layout::kKeepFactsRow, layout::kKeepColour, keep);
  }
  printInColour(host, colour, layout::kClosingKeyRow, layout::kChangesColour, "TOUCH ANY KEY TO CONTINUE");
  for (const std::string& sentence : drill_spoken::closing(block.childName, changes, operation))
    host.speak(sentence, Speech::Screen);
  if (changes.knownNow > 0) praiseTune(host, block);
  // The tune comes before this wait, which drops waiting keys first, so one pressed during the
  // tune does not close the screen.
  waitForKeyOrStop(host, offerStop);
  host.cls();
}

}  // namespace cobalt
