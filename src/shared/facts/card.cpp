/*
 * Draws a fact and runs the typing of its answer. drawFrame comes first, since its black box would
 * cover the problem; drawProblem then sets answerRightX_, from which eraseAnswer and drawAnswer
 * take their place.
 */
#include "shared/facts/card.h"

#include <string>

#include "host/host.h"
#include "host/input/keys.h"

namespace cobalt {

namespace layout = fact_card_layout;

FactCard::FactCard(Host& host, const SettingsBlock& block) : host_(host), glyphs_(host, block) {}

void FactCard::drawFrame() {
  const PixelRect outer = layout::kFrameOuter;
  const PixelRect inner = layout::kFrameInner;
  host_.fillBox(outer.x1, outer.y1, outer.x2, outer.y2, layout::kFrameColour);
  host_.fillBox(inner.x1, inner.y1, inner.x2, inner.y2, 0);
}

void FactCard::drawProblem(std::string_view problemText) {
  glyphs_.drawColour = layout::kProblemColour;
  glyphs_.drawBigText(problemText, layout::kProblemX, layout::kProblemY);
  answerRightX_ = layout::kAnswerBaseX + kCellSize * static_cast<int>(problemText.size());
}

void FactCard::takeTry(const std::function<void()>& onEscape) {
  // Cleared here and not at the end, so typed() and typedValue() hold the try until the next one
  // starts.
  entry_.clear();
  host_.discardKeys();
  for (;;) {
    const std::string key = host_.nextKey();
    if (key == keys::escape && onEscape) onEscape();
    switch (entry_.press(key)) {
      case EntryStep::Ignore: break;
      case EntryStep::Redraw:
        eraseAnswer();
        if (!entry_.text().empty()) drawAnswer(entry_.text());
        break;
      // The key that ends the try draws nothing, so a third digit is in typed() but not on the
      // screen.
      case EntryStep::Check: return;
    }
  }
}

void FactCard::eraseAnswer() {
  host_.fillBox(answerRightX_ - layout::kAnswerAreaCellsBefore * kCellSize, layout::kProblemY,
                answerRightX_ + kCellSize, layout::kProblemY + kCellSize, 0);
}

void FactCard::drawAnswer(std::string_view digits, int colour) {
  glyphs_.drawColour = colour;
  // One digit starts at answerRightX_, two start a cell further left.
  glyphs_.drawBigText(digits, answerRightX_ + kCellSize - kCellSize * static_cast<int>(digits.size()),
                      layout::kProblemY);
}

}  // namespace cobalt
