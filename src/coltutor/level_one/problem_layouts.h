#pragma once
// The two screens of a two-place problem: the guided layout (problem on the left, divider,
// work panel on the right) and the on-your-own layout (the problem right-aligned in three
// cells), and the slides between problem and work panel.
#include <string_view>

#include "coltutor/level_one/place_entry.h"

namespace cobalt {

class TutorSession;

// Clears the screen and draws the problem with its bar, the divider and the stop hint.
void drawGuidedLayout(TutorSession& session, char sign, std::string_view firstDigits,
                      std::string_view secondDigits);

// Clears the screen and draws the problem right-aligned, the numbers in `numbersColour`, the
// bar in colour 3.
void drawOwnLayout(TutorSession& session, char sign, int firstNumber, int secondNumber,
                   int numbersColour);

// A copy of the place's column slides into the work panel: the ones column on its own (the
// lesson adds the sign), the tens column with the sign beside it.
void slideColumnToPanel(TutorSession& session, Place place);
// A copy of the panel's answer cell slides back into the place's cell of the answer row.
void slideAnswerBack(TutorSession& session, Place place);

}  // namespace cobalt
