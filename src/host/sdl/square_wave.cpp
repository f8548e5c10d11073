/*
 * Tones wait in a queue in time order: add() appends behind the last one, while render() moves the
 * position on sample by sample, drops finished tones from the front and writes zeros wherever
 * nothing sounds.
 */
#include "host/sdl/square_wave.h"

#include <algorithm>

namespace cobalt {

namespace {
constexpr double kLowestAudible = 20;
}

SquareWave::SquareWave(int sampleRate, std::int16_t amplitude) : sampleRate_(sampleRate), amplitude_(amplitude) {}

std::int64_t SquareWave::queuedUntil() const {
  return tones_.empty() ? position_ : std::max(position_, tones_.back().end);
}

void SquareWave::add(double frequencyHz, std::int64_t start, std::int64_t count) {
  if (count <= 0) return;
  // Tones therefore stay sorted and never overlap, so render() need only look at the front one.
  start = std::max({start, position_, tones_.empty() ? start : tones_.back().end});
  const bool audible = frequencyHz >= kLowestAudible && frequencyHz < sampleRate_ / 2.0;
  tones_.push_back({start, start + count, audible ? frequencyHz / sampleRate_ : 0.0});
}

void SquareWave::render(std::int16_t* out, int count) {
  for (int i = 0; i < count; ++i, ++position_) {
    while (!tones_.empty() && tones_.front().end <= position_) tones_.pop_front();
    std::int16_t sample = 0;
    if (!tones_.empty() && tones_.front().start <= position_ && tones_.front().cyclesPerSample > 0) {
      sample = phase_ < 0.5 ? amplitude_ : static_cast<std::int16_t>(-amplitude_);
      phase_ += tones_.front().cyclesPerSample;
      // Keeping the fraction instead of restarting at 0 holds the pitch true. A step is below 0.5,
      // so one subtraction is enough.
      if (phase_ >= 1) phase_ -= 1;
    }
    out[i] = sample;
  }
}

}  // namespace cobalt
