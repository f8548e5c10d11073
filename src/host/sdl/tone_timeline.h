#pragma once
// Where a tone given on the host's clock (seconds since the run began) lands on the speaker's
// sample timeline. The two clocks are tied together a lead ahead of what the device plays, and
// tied again only between bursts of sound: a tone that begins where the last one ended
// follows it sample for sample, so a legato tune never breaks, even when the device has read
// a little further ahead than the tie foresaw (that tone then starts late, not after a gap).
#include <cstdint>

namespace cobalt {

class ToneTimeline {
 public:
  ToneTimeline(int sampleRate, std::int64_t leadSamples) : sampleRate_(sampleRate), leadSamples_(leadSamples) {}

  struct Placement {
    std::int64_t start = 0;
    std::int64_t count = 0;
  };
  // `playing` is the device's next sample to render.
  Placement place(double startTime, double seconds, std::int64_t playing);

  // Silence this long (host seconds) ends a burst; rests inside a tune are shorter.
  static constexpr double kBurstGapSeconds = 0.5;

 private:
  std::int64_t sampleOf(double time) const;

  int sampleRate_;
  std::int64_t leadSamples_;
  double offsetSamples_ = 0;  // sample = time * rate + offset
  bool tied_ = false;
  double lastEndTime_ = 0;
};

}  // namespace cobalt
