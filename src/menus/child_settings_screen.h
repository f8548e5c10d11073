#pragma once
// The teacher menu's CHILD'S SETTINGS: how much is read aloud to the child, and whether the
// facts test runs as untimed practice; kept on the child's disk (shared/child_settings.h).
#include <string>

namespace cobalt {

class Host;
struct MenuColours;

// Shows the page until Esc; each choice changes its setting and saves it at once. Returns the
// note for the teacher menu's confirm row.
std::string showChildSettings(Host& host, const MenuColours& colours);

}  // namespace cobalt
