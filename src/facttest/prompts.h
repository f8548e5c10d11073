#pragma once
// The small screen and key operations every screen of the facts test uses: centred lines, the
// wait for a key (with the way out through the stop dialog) and the name as it is shown.
#include <string>
#include <string_view>

namespace cobalt {

class Host;

// Column of a centred text: (42 - length) / 2, never left of column 1.
int centredColumn(size_t length);
// Prints the text centred on the row without ending the line. A text longer than the screen
// is cut to its width, so it never wraps onto the next row or scrolls the screen.
void centredPrint(Host& host, std::string_view text, int row);
// The stop dialog; returns only when the child answers no.
void offerStop(Host& host);
// Drops keys typed ahead, then waits for one; Esc opens the stop dialog first.
void waitForKey(Host& host);
// The child's name cut to the length that fits every line it is shown on.
std::string shownName(std::string_view childName);

}  // namespace cobalt
