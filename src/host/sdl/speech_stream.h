#pragma once
// Speech as samples for the speaker's device: the voice's samples, taken at the voice's rate,
// wait here at the device's rate and are mixed into what the device plays, over the tones.
// No platform here; the audio device pulls samples out.
#include <cstddef>
#include <cstdint>
#include <deque>

namespace cobalt {

class SpeechStream {
 public:
  // `gain`: the voice's loudness as a share of its own (it speaks at nearly full scale).
  SpeechStream(int deviceRate, double gain) : deviceRate_(deviceRate), gain_(gain) {}

  // Samples at `rate` (the voice's), resampled to the device's rate, scaled and queued.
  void add(const std::int16_t* samples, std::size_t count, int rate);
  // Adds what is queued into `out` (saturating), as many samples as there are, at most `count`.
  void mixInto(std::int16_t* out, int count);
  // Drops what waits (the next screen came).
  void clear();
  bool idle() const { return samples_.empty(); }
  std::size_t queued() const { return samples_.size(); }

 private:
  int deviceRate_;
  double gain_;
  std::deque<std::int16_t> samples_;
  double sourcePosition_ = 0;  // where the next device sample falls between two voice samples
  std::int16_t lastSample_ = 0;
};

}  // namespace cobalt
