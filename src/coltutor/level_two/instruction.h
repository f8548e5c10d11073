#pragma once
// The place instruction of the guided level-two walks on row 1: "FIRST DO THE ONE'S PLACE",
// "NEXT DO THE TEN'S PLACE" ... centred on the place name's length. The subtraction writes
// the plural without an apostrophe and starts "NEXT" where "FIRST" starts.
#include <string>

namespace cobalt {

class Host;

enum class InstructionStyle { Addition, Subtraction };

inline constexpr const char* kPlaceNames[] = {"ONE", "TEN", "HUNDRED"};

struct PlaceInstruction {
  int column = 1;
  std::string text;
};
PlaceInstruction placeInstruction(int place, InstructionStyle style);

// Prints it on row 1; the line ends.
void printPlaceInstruction(Host& host, int place, InstructionStyle style);

}  // namespace cobalt
