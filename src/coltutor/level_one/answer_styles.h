#pragma once
// How the sections' answer entries differ: texts, colours, time limits. The entries are one
// routine each; a section hands them its style.
#include <string_view>

namespace cobalt {

// Guided: one digit for the place being worked, in the work panel, tried until right.
struct PlaceEntryStyle {
  // An underline under the answer cell, redrawn while waiting for a key.
  bool underlineWhileWaiting = false;
  int underlineColour = 2;
  // The answer cell cleared after every key, digit or not.
  bool clearCellAfterEveryKey = false;
  int digitColour = 1;
  std::string_view rightText;
  std::string_view wrongOnesText;
  std::string_view wrongTensText;
  // Subtraction beeps before it says "KEEP TRYING!", addition after.
  bool beepBeforeWrongText = false;
  // The digit the place needs, from the place's top and bottom digits.
  int (*placeDigit)(int top, int bottom) = nullptr;
};

// On the child's own: the whole answer, typed from the ones place leftwards, three tries.
struct WholeAnswerStyle {
  int stopHintRow = 24;
  int answerColour = 2;
  // More than this many whole clock seconds with no key submits what is typed.
  int timeLimitSeconds = 4;
  // Typing one more digit than this judges the answer at once.
  int digitsShown = 3;
  int cursorColour = 2;  // the underline until the first digit of the problem
};

}  // namespace cobalt
