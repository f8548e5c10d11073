/*
 * Presents one fact and keeps the child on it until the answer is right. The screen is drawn once
 * for each presentation; after that only the answer and the try-again line change, while the card
 * takes the typing. The outcome reports whether any try was wrong, which decides if the fact
 * leaves the pool.
 */
#include "facttest/problem_screen.h"

#include <string>

#include "facttest/fact_test_layout.h"
#include "facttest/prompts.h"
#include "facttest/spoken.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "host/text/number_text.h"
#include "shared/pacing.h"

namespace cobalt {

namespace layout = facttest_layout;

// The host and the block are held by reference, so both must outlive the screen.
ProblemScreen::ProblemScreen(Host& host, const SettingsBlock& block)
    : host_(host), block_(block), card_(host, block) {}

FactOutcome ProblemScreen::present(const Fact& fact, std::int16_t problemsLeft,
                                   std::string_view timeText) {
  drawScreen(fact, problemsLeft, timeText);
  // Once Missed, the outcome never goes back: for 7 times 8, typing 54 and then 56 returns Missed.
  FactOutcome outcome = FactOutcome::RightFirstTry;
  for (;;) {
    // offerStop returns only when the child chooses to stay, so the same fact goes on.
    card_.takeTry([this] { offerStop(host_); });
    if (card_.typedValue() == fact.expectedAnswer) return outcome;
    outcome = FactOutcome::Missed;
    showWrong();
  }
}

void ProblemScreen::drawScreen(const Fact& fact, std::int16_t problemsLeft,
                               std::string_view timeText) {
  host_.cls();
  host_.locate(layout::kStatusRow, layout::kStatusColumn);
  // Untimed practice shows no clock.
  host_.printLine("PROBLEMS LEFT " + numberText(problemsLeft) +
                  (timeText.empty() ? std::string() : "     TIME " + std::string(timeText)));
  card_.drawFrame();
  host_.locate(layout::kHintRow, layout::kHintColumn);
  host_.print("PRESS ESC ANYTIME TO STOP");
  host_.offerKey(keys::escape);
  card_.drawProblem(fact.problemText);
  host_.speak(facttest_spoken::problem(fact), Speech::Problem);
}

void ProblemScreen::showWrong() {
  feedbackBeep(host_, block_);
  // The wrong answer is cleared to make room for the next try; the problem stays up.
  card_.eraseAnswer();
  host_.locate(layout::kTryAgainRow, layout::kTryAgainColumn);
  host_.print("TRY AGAIN");
  host_.speak(facttest_spoken::kTryAgain, Speech::Problem);
}

}  // namespace cobalt
