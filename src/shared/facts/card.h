#pragma once
// The card one fact is shown on, as the facts test and the facts practice show it: a white
// frame with the problem in big glyphs, and the answer typed in big glyphs beside it, its last
// glyph always in the same cell.
#include <functional>
#include <string_view>

#include "shared/facts/answer_entry.h"
#include "shared/screen/big_glyphs.h"

namespace cobalt {

class Host;
struct SettingsBlock;

namespace fact_card_layout {
inline constexpr PixelRect kFrameOuter{10, 70, 315, 150};
inline constexpr PixelRect kFrameInner{20, 90, 305, 130};
inline constexpr int kFrameColour = 3;
inline constexpr int kProblemX = 60;
inline constexpr int kProblemY = 100;  // the answer stands on the same row
inline constexpr int kProblemColour = 1;
inline constexpr int kAnswerColour = 2;
// The answer's last cell starts this far right of the problem text's length in cells.
inline constexpr int kAnswerBaseX = kProblemX + 3 * kCellSize;
// The answer area: the two cells of the answer before the last one, through the last one.
inline constexpr int kAnswerAreaCellsBefore = 2;
}  // namespace fact_card_layout

class FactCard {
 public:
  FactCard(Host& host, const SettingsBlock& block);

  // The frame: a filled white box with a black one inside.
  void drawFrame();
  // The problem ("7 + 5 =") in big glyphs in the problem colour; the answer goes beside it.
  void drawProblem(std::string_view problemText);
  // Drops keys typed ahead, then takes keys until the entry asks for a check; Esc calls
  // `onEscape` first (the stop dialog) and is then taken as any other key.
  void takeTry(const std::function<void()>& onEscape);
  // The digits of the last try, and their value.
  const std::string& typed() const { return entry_.text(); }
  int typedValue() const { return entry_.value(); }
  void eraseAnswer();
  // Digits in the answer's place, right-aligned to its last cell.
  void drawAnswer(std::string_view digits, int colour = fact_card_layout::kAnswerColour);

 private:
  Host& host_;
  BigGlyphs glyphs_;
  AnswerEntry entry_;
  int answerRightX_ = 0;  // the cell of the answer's last glyph
};

}  // namespace cobalt
