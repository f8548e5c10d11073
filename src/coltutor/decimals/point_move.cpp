#include "coltutor/decimals/point_move.h"

#include <array>

#include "coltutor/multiplication/layout.h"
#include "coltutor/framework/session.h"
#include "coltutor/framework/spoken.h"
#include "host/host.h"
#include "host/text/number_text.h"
#include "shared/pacing.h"

namespace cobalt {

namespace {

constexpr int kHopDelay = 2000;
constexpr int kPauseBeforeProduct = 2;
constexpr int kPointColour = 3;

struct Offset {
  int dx = 0;
  int dy = 0;
};

// The arc under one hop: x + round(10 cos t) - 10, y + round(4 sin t) for t = 0, pi/10, ... pi.
constexpr std::array<Offset, 11> kArc = {
    {{0, 0}, {0, 1}, {-2, 2}, {-4, 3}, {-7, 4}, {-10, 4}, {-13, 4}, {-16, 3}, {-18, 2}, {-20, 1}, {-20, 0}}};

void drawPoint(Host& host, int x, int y, int colour) { host.fillBox(x, y, x + 1, y + 1, colour); }

void drawArc(Host& host, int x, int y, int colour) {
  host.pset(x, y, colour);
  for (const Offset& point : kArc) host.lineTo(x + point.dx, y + point.dy, colour);
}

int digitCount(std::int32_t value) { return static_cast<int>(std::to_string(value).size()); }

void showCount(Host& host, int hops) {
  const std::string text = placesCounterText(hops);
  // The number's digit lands on the counter's first column, the "S" on its last.
  printAt(host, multiplication_text::placesNumber, numberText(hops), true);
  printAt(host, multiplication_text::placesPlural, text.substr(text.size() - 1), true);
}

// Hops of one factor's point from the right end to its place, counting up from `hops`.
int countFactorPlaces(TutorSession& session, const DecimalPointJob& job, int places, int y, int hops) {
  int lastX = job.rightEdge;
  for (int i = 0; i < places; ++i) {
    showCount(session.host, ++hops);
    lastX = job.rightEdge - kCellSize * i;
    hopPointLeft(session, lastX, y);
    countedDelay(session.host, kHopDelay);
  }
  if (places > 0) drawPoint(session.host, lastX - kCellSize, y, kPointColour);
  return hops;
}

}  // namespace

std::string placesCounterText(int hops) { return std::to_string(hops) + (hops == 1 ? " PLACE " : " PLACES"); }

void hopPointLeft(TutorSession& session, int x, int y) {
  Host& host = session.host;
  drawPoint(host, x, y, kPointColour);
  drawArc(host, x, y, kPointColour);
  drawPoint(host, x - kCellSize, y, kPointColour);
  drawPoint(host, x, y, 0);
  drawArc(host, x, y, 0);
  // The erasing arc touched both points: mend them.
  drawPoint(host, x, y, 0);
  drawPoint(host, x - kCellSize, y, kPointColour);
}

void moveDecimalPoint(TutorSession& session, const DecimalPointJob& job) {
  Host& host = session.host;
  namespace text = multiplication_text;
  printAt(host, text::moveWord, "MOVE", true);
  printAt(host, text::decimalWord, "DECIMAL", true);
  printAt(host, text::overWord, "OVER", true);
  printAt(host, text::placesLine, placesCounterText(0), true);

  int hops = countFactorPlaces(session, job, job.topPlaces, job.topDotY, 0);
  hops = countFactorPlaces(session, job, job.bottomPlaces, job.bottomDotY, hops);
  sayToChild(host, tutor_spoken::movePoint(hops));
  pause(host, kPauseBeforeProduct);

  int dotX = job.rightEdge;
  const int places = hops;
  for (int i = 1; i <= places; ++i) {
    hopPointLeft(session, dotX, job.resultDotY);
    dotX = job.rightEdge - kCellSize * i;
    showCount(host, --hops);
    countedDelay(host, kHopDelay);
  }
  drawPoint(host, dotX, job.resultDotY, kPointColour);
  // One zero is all a product of these factors can lack: it has at least one digit fewer
  // than its two factors together, and no more places than they have digits.
  if (digitCount(job.productDigits) < places) session.glyphs.drawBigText("0", dotX + 1, job.resultRowY);
  session.glyphs.clearPanels();
}

}  // namespace cobalt
