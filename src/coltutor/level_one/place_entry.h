#pragma once
// The guided place entry: "ANSWER?" in the work panel, one digit at a time until the right
// one is typed, which stays drawn in the panel's answer cell.
#include "coltutor/level_one/answer_styles.h"

namespace cobalt {

class TutorSession;

enum class Place { Ones, Tens };

struct PlaceQuestion {
  Place place = Place::Ones;
  int topDigit = 0;
  int bottomDigit = 0;
};

void placeEntry(TutorSession& session, const PlaceEntryStyle& style, const PlaceQuestion& question);

}  // namespace cobalt
