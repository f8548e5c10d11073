#pragma once
// Pauses, the counted delay, the clock in seconds and the feedback sounds. soundOn silences
// the tunes and the beep, never the pauses.
#include <string>

namespace cobalt {

class Host;
struct SettingsBlock;

// A pause of n units: a silent tone of 19n ticks, then a silent tone of 1 tick.
void pause(Host& host, int pauseUnits);
// The counted empty loop of n steps (Host::kDelayStepsPerSecond a second).
void countedDelay(Host& host, int count);
inline constexpr int kSecondsPerDay = 86400;
// Seconds since midnight of the time of day.
double clockSeconds(Host& host);
// Clock seconds from `start` to `now` (two clockSeconds readings); a wait that runs past
// midnight reads a smaller `now` and keeps counting.
double secondsSince(double start, double now);
// When soundOn is 1: praiseTune / consoleTune entry int(random * 10); otherwise nothing
// (and no random number is drawn).
void praiseTune(Host& host, const SettingsBlock& block);
void comfortTune(Host& host, const SettingsBlock& block);
// When soundOn is 1: the short fixed tone.
void feedbackBeep(Host& host, const SettingsBlock& block);

}  // namespace cobalt
