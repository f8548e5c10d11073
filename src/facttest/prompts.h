#pragma once
// The small key operations every screen of the facts test uses: the
// wait for a key (with the way out through the stop dialog) and the name as it is shown.
#include <string>
#include <string_view>

namespace cobalt {

class Host;

// The stop dialog; returns only when the child answers no.
void offerStop(Host& host);
// Drops keys typed ahead, then waits for one; Esc opens the stop dialog first.
void waitForKey(Host& host);
// The child's name cut to the length that fits every line it is shown on.
std::string shownName(std::string_view childName);

}  // namespace cobalt
