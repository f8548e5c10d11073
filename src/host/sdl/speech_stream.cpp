#include "host/sdl/speech_stream.h"

#include <algorithm>

namespace cobalt {

void SpeechStream::add(const std::int16_t* samples, std::size_t count, int rate) {
  if (count == 0 || rate <= 0) return;
  // Linear interpolation between the voice's samples; the position carries over from one
  // chunk to the next so chunks join without a click.
  const double step = static_cast<double>(rate) / deviceRate_;
  double at = sourcePosition_;
  while (at < static_cast<double>(count)) {
    const auto index = static_cast<std::ptrdiff_t>(at);
    const double fraction = at - static_cast<double>(index);
    // Between the sample before this position (the last of the previous chunk at the start)
    // and the one at it.
    const double after = samples[index];
    const double from = index == 0 ? lastSample_ : samples[index - 1];
    samples_.push_back(static_cast<std::int16_t>((from + (after - from) * fraction) * gain_));
    at += step;
  }
  sourcePosition_ = at - static_cast<double>(count);
  lastSample_ = samples[count - 1];
}

void SpeechStream::mixInto(std::int16_t* out, int count) {
  const int n = std::min<int>(count, static_cast<int>(samples_.size()));
  for (int i = 0; i < n; ++i) {
    const int mixed = out[i] + samples_.front();
    samples_.pop_front();
    out[i] = static_cast<std::int16_t>(std::clamp(mixed, -32768, 32767));
  }
}

void SpeechStream::clear() {
  samples_.clear();
  sourcePosition_ = 0;
  lastSample_ = 0;
}

}  // namespace cobalt
