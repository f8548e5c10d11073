#include "facttest/problem_screen.h"

#include <string>

#include "facttest/fact_test_layout.h"
#include "facttest/prompts.h"
#include "host/host.h"
#include "host/input/keys.h"
#include "host/text/number_text.h"
#include "shared/pacing.h"

namespace cobalt {

namespace layout = facttest_layout;

ProblemScreen::ProblemScreen(Host& host, const SettingsBlock& block)
    : host_(host), block_(block), glyphs_(host, block) {}

FactOutcome ProblemScreen::present(const Fact& fact, std::int16_t problemsLeft,
                                   std::string_view timeText) {
  drawScreen(fact, problemsLeft, timeText);
  FactOutcome outcome = FactOutcome::RightFirstTry;
  for (;;) {
    takeTry();
    if (entry_.value() == fact.expectedAnswer) return outcome;
    outcome = FactOutcome::Missed;
    showWrong();
  }
}

void ProblemScreen::drawScreen(const Fact& fact, std::int16_t problemsLeft,
                               std::string_view timeText) {
  host_.cls();
  host_.locate(layout::kStatusRow, layout::kStatusColumn);
  host_.printLine("PROBLEMS LEFT " + numberText(problemsLeft) + "     TIME " +
                  std::string(timeText));
  const PixelRect outer = layout::kFrameOuter;
  const PixelRect inner = layout::kFrameInner;
  host_.fillBox(outer.x1, outer.y1, outer.x2, outer.y2, layout::kFrameColour);
  host_.fillBox(inner.x1, inner.y1, inner.x2, inner.y2, 0);
  host_.locate(layout::kHintRow, layout::kHintColumn);
  host_.print("PRESS ESC ANYTIME TO STOP");
  host_.offerKey(keys::escape);
  glyphs_.drawColour = layout::kProblemColour;
  glyphs_.drawBigText(fact.problemText, layout::kProblemX, layout::kProblemY);
  answerRightX_ = layout::kAnswerBaseX + kCellSize * static_cast<int>(fact.problemText.size());
}

void ProblemScreen::takeTry() {
  entry_.clear();
  host_.discardKeys();
  for (;;) {
    const std::string key = host_.nextKey();
    if (key == keys::escape) offerStop(host_);
    switch (entry_.press(key)) {
      case EntryStep::Ignore: break;
      case EntryStep::Redraw: drawAnswer(); break;
      case EntryStep::Check: return;
    }
  }
}

void ProblemScreen::eraseAnswer() {
  host_.fillBox(answerRightX_ - layout::kAnswerAreaCellsBefore * kCellSize, layout::kProblemY,
                answerRightX_ + kCellSize, layout::kProblemY + kCellSize, 0);
}

void ProblemScreen::drawAnswer() {
  eraseAnswer();
  const std::string& text = entry_.text();
  if (text.empty()) return;
  glyphs_.drawColour = layout::kAnswerColour;
  glyphs_.drawBigText(text, answerRightX_ + kCellSize - kCellSize * static_cast<int>(text.size()),
                      layout::kProblemY);
}

void ProblemScreen::showWrong() {
  feedbackBeep(host_, block_);
  eraseAnswer();
  host_.locate(layout::kTryAgainRow, layout::kTryAgainColumn);
  host_.print("TRY AGAIN");
}

}  // namespace cobalt
