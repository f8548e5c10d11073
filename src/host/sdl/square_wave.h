#pragma once
// The speaker's sound as samples: square-wave tones placed on a sample timeline. Tones that
// follow each other sample for sample play without a gap or a click (the wave's phase runs
// on from one tone into the next). No platform here; the audio device pulls samples out.
#include <cstdint>
#include <deque>

namespace cobalt {

class SquareWave {
 public:
  SquareWave(int sampleRate, std::int16_t amplitude);

  // A tone from sample `start` for `count` samples. A start before the end of the last tone
  // added moves to that end; one already in the past starts now. Frequencies the samples
  // cannot carry (below 20 Hz, from half the sample rate up) are silent.
  void add(double frequencyHz, std::int64_t start, std::int64_t count);
  void render(std::int16_t* out, int count);

  std::int64_t position() const { return position_; }
  // The end of the last tone added that is still to play; position() when none.
  std::int64_t queuedUntil() const;
  bool idle() const { return tones_.empty(); }

 private:
  struct Tone {
    std::int64_t start;
    std::int64_t end;
    double cyclesPerSample;  // 0 for silence
  };
  int sampleRate_;
  std::int16_t amplitude_;
  std::int64_t position_ = 0;
  double phase_ = 0;  // 0 to 1 within a cycle
  std::deque<Tone> tones_;
};

}  // namespace cobalt
