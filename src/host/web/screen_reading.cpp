/*
 * Collects big texts from screen events and joins them with the screen's rows into one UTF-8 text.
 * The map is keyed by row and then column, so walking it gives reading order without sorting.
 * Events change the map; the two reading methods leave it as it is.
 */
#include "host/web/screen_reading.h"

#include <cctype>
#include <variant>

#include "host/screen/screen.h"
#include "host/text/charset.h"

namespace cobalt {

void ScreenReading::onEvent(double /*time*/, const HostEvent& event) {
  if (std::holds_alternative<event::Cls>(event) || std::holds_alternative<event::Mode>(event)) {
    texts_.clear();
    return;
  }
  const auto* big = std::get_if<event::BigText>(&event);
  if (!big) return;
  // Texts further left on the same row survive, so a question stays when its answer is redrawn.
  std::erase_if(texts_, [&](const auto& entry) { return entry.first.first == big->y && entry.first.second >= big->x; });
  texts_[{big->y, big->x}] = big->text;
}

std::string ScreenReading::bigTextLine() const {
  std::string line;
  for (const auto& [place, big] : texts_) line += (line.empty() ? "" : " ") + big;
  return toUtf8(line);
}

std::string ScreenReading::text(const Screen& screen) const {
  std::string text = bigTextLine() + "\n";
  const bool graphics = screen.mode() == 1;
  for (std::string row : screen.textRows()) {
    // A graphics cell that matches no letter reads as '?': a picture, not a question mark,
    // unless it follows a word.
    if (graphics) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        const bool afterWord = i > 0 && std::isalnum(static_cast<unsigned char>(row[i - 1]));
        if (row[i] == '?' && !afterWord) row[i] = ' ';
      }
    }
    text += toUtf8(row) + "\n";
  }
  return text;
}

}  // namespace cobalt
