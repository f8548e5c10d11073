/*
 * Moves the carried one across the screen by shifting pixels, with no record of where it stands.
 * Each move takes its source area from the place where the previous one ended, so they must run in
 * order: lift, along, then down after the last place, with the same `place` for the last two.
 */
#include "coltutor/level_two/carry.h"

#include "coltutor/level_two/layout.h"
#include "host/host.h"

namespace cobalt {

namespace {

// A carried one's picture: its cell and the row under it, as it was lifted from the panel.
constexpr int kCarryHeight = kCellSize + 1;

PixelRect carryInCarryRow(const LevelTwoLayout& layout, int x) {
  return {x, layout.carryRowY(), x + kCellSize - 1, layout.carryRowY() + kCarryHeight - 1};
}

}  // namespace

// This is a copy, so the tens digit stays in the panel's answer; the later two moves take the one
// with them.
void liftCarryToCarryRow(Host& host, const LevelTwoLayout& layout) {
  const int x = layout.workSignX();
  const PixelRect tensOfAnswer{x, layout.workAnswerY(), x + kCellSize - 1, layout.workAnswerY() + kCarryHeight - 1};
  slideCopyVertical(host, tensOfAnswer, -LevelTwoLayout::fineStep, layout.carryRowY());
}

void carryAlongToNextColumn(Host& host, const LevelTwoLayout& layout, int place) {
  slideMove(host, carryInCarryRow(layout, layout.workSignX()), -LevelTwoLayout::fineStep, layout.placeX(place + 1));
}

void carryDownToAnswerRow(Host& host, const LevelTwoLayout& layout, int place) {
  slideMoveVertical(host, carryInCarryRow(layout, layout.placeX(place + 1)), LevelTwoLayout::fineStep,
                    layout.answerRowY());
}

}  // namespace cobalt
