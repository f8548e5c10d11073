#pragma once
// The try loop the whole-answer entries share: a timed wait for each key with the underline
// under the next cell, Esc offering the stop dialog, three judged tries with the first one
// counted. A section hands in what differs: its typing rules, places, colours and texts.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "coltutor/framework/answer_keys.h"
#include "coltutor/framework/tutor_screen.h"
#include "shared/screen/big_glyphs.h"

namespace cobalt {

class TutorSession;
struct FirstTryCounters;

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

struct TextLine {
  TextPosition at;
  std::string_view text;
};

struct AnswerTries {
  TextLine prompt;
  TextLine stopHint;  // drawn to stay
  // More than this many whole clock seconds with no key submits what is typed.
  int timeLimitSeconds = 0;
  int cursorColour = 2;  // the underline until the first character of the problem
  int answerColour = 2;
  PixelRect answerArea;  // erased before every redraw and after a wrong try

  std::function<void()> clear;
  std::function<KeyEffect(const std::string& key)> press;
  std::function<const std::string&()> text;
  std::function<ScreenPoint()> underlineAt;  // left end of the underline for what is typed
  std::function<ScreenPoint()> answerAt;     // where the typed text is drawn
  std::function<bool()> isRight;

  std::optional<TextLine> rightLine;     // shown when right
  std::optional<TextLine> wrongLine;     // shown before the beep of a wrong try with tries left
  std::optional<TextLine> tryAgainLine;  // shown after the erase of a wrong try with tries left
};

// True when the answer was right within three tries.
bool answerTries(TutorSession& session, const AnswerTries& tries, FirstTryCounters& counters);

}  // namespace cobalt
