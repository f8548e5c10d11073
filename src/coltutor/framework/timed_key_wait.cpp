/*
 * Polls the keyboard and redraws the underline in each round until a key arrives or the time since
 * the call passes the limit, which is returned as Enter.
 */
#include "coltutor/framework/timed_key_wait.h"

#include "host/host.h"
#include "host/input/keys.h"
#include "shared/pacing.h"

namespace cobalt {

std::string waitForKeyOrLimit(Host& host, int limitSeconds, PixelRect underline, int colour, UnderlineDrawn when) {
  const double start = clockSeconds(host);
  const auto drawUnderline = [&] { host.fillBox(underline.x1, underline.y1, underline.x2, underline.y2, colour); };
  for (;;) {
    if (when == UnderlineDrawn::BeforeEachRead) drawUnderline();
    std::string key = host.inkey();
    // The limit itself is still allowed: with 4, Enter comes at 5 whole seconds. A key read in the
    // same poll wins over the limit.
    if (key.empty() && secondsSince(start, clockSeconds(host)) > limitSeconds) key = keys::enter;
    if (when == UnderlineDrawn::AfterEachRead) drawUnderline();
    if (!key.empty()) return key;
  }
}

}  // namespace cobalt
