#pragma once
// What the screen says, as text for a screen reader (the page's live region): the texts drawn
// in big figures (a facts test's question and the answer typed), which the pixels alone do not
// read as, on the first line, then the 25 rows as they read, a graphics screen's cells that are
// pictures, not letters, left blank. Plain C++, so its tests run natively.
#include <map>
#include <string>
#include <utility>

#include "host/events.h"

namespace cobalt {

class Screen;

class ScreenReading final : public HostListener {
 public:
  // A big text drawn on a line drops what stood at and after its place on that line (the
  // answer's slot after a new question); a clear or a new mode drops all.
  void onEvent(double time, const HostEvent& event) override;
  // The big texts, left to right and top to bottom, in UTF-8, one line.
  std::string bigTextLine() const;
  // The whole text: the big texts' line, then each row, each ended by a line end, in UTF-8.
  std::string text(const Screen& screen) const;

 private:
  std::map<std::pair<int, int>, std::string> texts_;  // by (y, x)
};

}  // namespace cobalt
