#pragma once
// A headless host on the graphics screen for tests of drawing: the trace as parsed events,
// and the pixels of screen rectangles for comparing pictures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "support/headless_run.h"
#include "support/trace.h"

namespace cobalt::test {

class GraphicsTestHost {
 public:
  explicit GraphicsTestHost(double clockStartSeconds = 8 * 3600)
      : host_(HeadlessOptions{.disk = disk_.path(), .clockStartSeconds = clockStartSeconds}) {
    host_.addListener(traceInto(trace_));
    host_.screenMode(1);
  }

  HeadlessHost& host() { return host_; }
  const Screen& screen() const { return host_.screen(); }
  int pixel(int x, int y) const { return host_.screen().pixel(x, y); }

  std::vector<nlohmann::json> eventsOf(const std::string& ev) const { return trace_.eventsOf(ev); }

 private:
  TempDisk disk_;
  HeadlessHost host_;
  Trace trace_;
};

// The colour numbers of a screen, 320x200, row by row.
inline std::vector<std::uint8_t> screenPixels(const Screen& screen) { return screen.pixels(); }

// Puts the rectangle (x1,y1)-(x2,y2) of `from` by exclusive-or into `into` at (x, y): the
// picture a test expects after a copy or a moved picture has arrived there.
inline void xorPixels(std::vector<std::uint8_t>& into, const std::vector<std::uint8_t>& from, int x1, int y1, int x2,
                      int y2, int x, int y) {
  for (int sy = y1; sy <= y2; ++sy)
    for (int sx = x1; sx <= x2; ++sx) {
      const int tx = x + sx - x1, ty = y + sy - y1;
      into[static_cast<size_t>(ty * kGraphicsWidth + tx)] ^= from[static_cast<size_t>(sy * kGraphicsWidth + sx)];
    }
}

inline void fillPixels(std::vector<std::uint8_t>& into, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) into[static_cast<size_t>(y * kGraphicsWidth + x)] = colour;
}

// Equal pictures; otherwise how many pixels differ and where the first one is.
inline ::testing::AssertionResult samePixels(const std::vector<std::uint8_t>& actual,
                                             const std::vector<std::uint8_t>& expected) {
  if (actual.size() != expected.size()) return ::testing::AssertionFailure() << "screens of different sizes";
  int differing = 0;
  size_t first = 0;
  for (size_t i = 0; i < actual.size(); ++i)
    if (actual[i] != expected[i] && differing++ == 0) first = i;
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << first % kGraphicsWidth << ","
                                       << first / kGraphicsWidth << "): " << int(actual[first]) << " instead of "
                                       << int(expected[first]);
}

}  // namespace cobalt::test
