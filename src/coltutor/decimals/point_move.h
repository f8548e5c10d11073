#pragma once
// Where the product's decimal point goes: each factor's point hops from the right end of the
// factor to its place while the counter in the work panel counts the hops ("1 PLACE ",
// "2 PLACES"), then the product's point hops as many cells left from the right end of the
// product, counting down, with a zero in front when the product has too few digits.
#include <cstdint>
#include <string>

namespace cobalt {

class TutorSession;

struct DecimalPointJob {
  int rightEdge = 0;  // last pixel column of the ones cells
  int topDotY = 0;    // the dots' rows under the first factor, the second, the product
  int bottomDotY = 0;
  int resultDotY = 0;
  int resultRowY = 0;  // where the product's digits stand
  int topPlaces = 0;
  int bottomPlaces = 0;
  std::int32_t productDigits = 0;  // the product of the factors written without points
};

// The counter line: the number and " PLACE " for one, " PLACES" for any other (0 too).
std::string placesCounterText(int hops);

// One hop of the point at (x, y) one cell to the left, with the arc a teacher draws.
void hopPointLeft(TutorSession& session, int x, int y);

// Ends with the work panel cleared.
void moveDecimalPoint(TutorSession& session, const DecimalPointJob& job);

}  // namespace cobalt
