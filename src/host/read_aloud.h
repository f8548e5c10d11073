#pragma once
// How much the host reads aloud: nothing, the problems (what the child is asked to do, and
// whether a try was right), or everything a teacher would read (also the announcements, the
// results, the menus and the greetings).
#include <optional>
#include <string_view>

namespace cobalt {

enum class ReadAloud { Off, Problems, Everything };

// What a spoken text is: a problem is read at "problems" and "everything", a screen's other
// texts only at "everything".
enum class Speech { Problem, Screen };

// "off", "problems", "all", as the command line and the child's settings write them.
std::string_view readAloudName(ReadAloud level);
std::optional<ReadAloud> readAloudFromName(std::string_view name);

inline bool readsAloud(ReadAloud level, Speech kind) {
  return level == ReadAloud::Everything || (level == ReadAloud::Problems && kind == Speech::Problem);
}

}  // namespace cobalt
