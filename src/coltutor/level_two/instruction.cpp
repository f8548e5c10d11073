#include "coltutor/level_two/instruction.h"

#include <string_view>

#include "coltutor/level_two/layout.h"
#include "host/host.h"

namespace cobalt {

namespace {

// The text starts this column less half the place name's length, rounded down to a whole
// column (the names have odd lengths), so "FIRST DO THE ONE'S PLACE" starts at column 8 as in
// level one.
constexpr int kFirstCentre = 10;
constexpr int kNextCentreAddition = 11;

}  // namespace

PlaceInstruction placeInstruction(int place, InstructionStyle style) {
  const std::string_view name = kPlaceNames[place <= 1 ? 0 : place >= 3 ? 2 : 1];
  const bool first = place <= 1;
  const int centre = first || style == InstructionStyle::Subtraction ? kFirstCentre : kNextCentreAddition;
  const int halfName = (static_cast<int>(name.size()) + 1) / 2;
  const char* plural = style == InstructionStyle::Addition ? "'S PLACE" : "S PLACE";
  return {centre - halfName, std::string(first ? "FIRST" : "NEXT") + " DO THE " + std::string(name) + plural};
}

void printPlaceInstruction(Host& host, int place, InstructionStyle style) {
  const PlaceInstruction instruction = placeInstruction(place, style);
  printAt(host, {level_two_text::instructionRow, instruction.column}, instruction.text);
}

}  // namespace cobalt
