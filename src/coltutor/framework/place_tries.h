#pragma once
// The try loop the timed place entries share: each try starts empty with the first underline
// colour, Esc offers the stop dialog, Backspace and Enter count only with something typed,
// and tries go on until one is right. A section hands in its digit rules, drawing and judge.
#include <functional>
#include <string>

#include "coltutor/framework/timed_key_wait.h"
#include "shared/screen/big_glyphs.h"

namespace cobalt {

class TutorSession;

struct PlaceTries {
  // More than this many whole clock seconds with no key judges what is typed.
  int timeLimitSeconds = 0;
  UnderlineDrawn underlineDrawn = UnderlineDrawn::AfterEachRead;
  int firstCursorColour = 2;  // the underline until the try's first digit

  std::function<void()> clear;
  std::function<bool()> empty;
  std::function<void()> backspace;                 // takes one digit back
  std::function<bool(const std::string&)> accept;  // true when the key added a digit
  std::function<PixelRect()> underline;
  std::function<bool()> redraw;       // false ends the try unjudged: it starts again
  std::function<void()> beforeJudge;  // on Enter, before judging; may be empty
  std::function<bool()> judge;        // true when right
};

// Returns once a try was judged right.
void placeTries(TutorSession& session, const PlaceTries& tries);

}  // namespace cobalt
