#include "shared/pacing.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "host/host.h"
#include "host/sound/tune.h"
#include "block/settings_block.h"

namespace cobalt {
namespace {

constexpr int kTicksPerPauseUnit = 19;
constexpr int kClosingSilenceTicks = 1;
constexpr int kTunesToChooseFrom = 10;  // entries 0-9; entry 10 is never played

// One random number picks the tune, so a silent run leaves the random sequence untouched.
void playOneOf(Host& host, const std::array<std::string, kTuneSlots>& tunes) {
  const int drawn = static_cast<int>(host.random() * kTunesToChooseFrom);
  const int index = std::clamp(drawn, 0, kTunesToChooseFrom - 1);
  host.playTune(tunes[static_cast<size_t>(index)]);
}

// The number value of two clock digits; anything but digits counts as 0.
int twoDigitValue(std::string_view digits) {
  int value = 0;
  for (char ch : digits) {
    if (!std::isdigit(static_cast<unsigned char>(ch))) return 0;
    value = value * 10 + (ch - '0');
  }
  return value;
}

}  // namespace

void pause(Host& host, int pauseUnits) {
  // A negative length would be a tone of no length; the pause is then just the closing tick.
  const double ticks = static_cast<double>(kTicksPerPauseUnit) * std::max(0, pauseUnits);
  host.tone(kSilentFrequency, ticks);
  // The second tone waits for the first to end: that is what holds the program still.
  host.tone(kSilentFrequency, kClosingSilenceTicks);
}

void countedDelay(Host& host, int count) { host.delay(count); }

double clockSeconds(Host& host) {
  const std::string time = host.timeOfDay();  // "hh:mm:ss"
  if (time.size() < 8) return 0;
  const std::string_view view(time);
  return twoDigitValue(view.substr(0, 2)) * 3600.0 + twoDigitValue(view.substr(3, 2)) * 60.0 +
         twoDigitValue(view.substr(6, 2));
}

double secondsSince(double start, double now) {
  const double elapsed = now - start;
  return elapsed < 0 ? elapsed + kSecondsPerDay : elapsed;
}

void praiseTune(Host& host, const SettingsBlock& block) {
  if (block.withSound()) playOneOf(host, block.praiseTune);
}

void comfortTune(Host& host, const SettingsBlock& block) {
  if (block.withSound()) playOneOf(host, block.consoleTune);
}

void feedbackBeep(Host& host, const SettingsBlock& block) {
  if (block.withSound()) host.beep();
}

}  // namespace cobalt
