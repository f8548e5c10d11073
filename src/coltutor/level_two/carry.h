#pragma once
// The carried one of the guided addition, in three named moves: a copy of the tens digit of
// the panel's answer climbs to the carry row, travels left above the next column, and (after
// the last place) comes down into the answer row as the answer's leading digit.
namespace cobalt {

class Host;
struct LevelTwoLayout;

// A copy of the answer's tens digit rises from the panel's answer row to its carry row.
void liftCarryToCarryRow(Host& host, const LevelTwoLayout& layout);
// The copy itself moves left along the carry row until it stands above place `place` + 1.
void carryAlongToNextColumn(Host& host, const LevelTwoLayout& layout, int place);
// After the last place: the one above place `place` + 1 moves down into the answer row.
void carryDownToAnswerRow(Host& host, const LevelTwoLayout& layout, int place);

}  // namespace cobalt
