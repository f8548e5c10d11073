#pragma once
// Figure command strings (turtle notation, see docs/notations.md): U D L R E F G H with a
// length, M x,y and M +dx,-dy, B (move without drawing) and N (draw and come back) prefixes,
// C n colour, S n scale.
#include <string>
#include <string_view>

namespace cobalt {

class Screen;

struct FigureResult {
  bool ok = true;
  std::string error;  // what was wrong and where, when !ok
};

// Runs the commands from the screen's last point in the given colour (C changes it for the
// rest of the string). Stops at the first malformed command: what came before stays drawn.
FigureResult runFigure(Screen& screen, std::string_view commands, int colour);

}  // namespace cobalt
