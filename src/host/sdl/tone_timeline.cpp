#include "host/sdl/tone_timeline.h"

#include <algorithm>
#include <cmath>

namespace cobalt {

namespace {
// Re-tie when a new burst would start this many leads ahead of the device (the clocks drifted).
constexpr int kDriftLeads = 4;
}  // namespace

std::int64_t ToneTimeline::sampleOf(double time) const {
  return static_cast<std::int64_t>(std::llround(time * sampleRate_ + offsetSamples_));
}

ToneTimeline::Placement ToneTimeline::place(double startTime, double seconds, std::int64_t playing) {
  const bool newBurst = !tied_ || startTime - lastEndTime_ >= kBurstGapSeconds;
  if (newBurst && (!tied_ || sampleOf(startTime) < playing || sampleOf(startTime) > playing + kDriftLeads * leadSamples_)) {
    offsetSamples_ = static_cast<double>(playing + leadSamples_) - startTime * sampleRate_;
    tied_ = true;
  }
  lastEndTime_ = std::max(lastEndTime_, startTime + seconds);
  const std::int64_t start = sampleOf(startTime);
  return {start, sampleOf(startTime + seconds) - start};
}

}  // namespace cobalt
