#pragma once
// The speaker on the SDL audio device. Tones arrive on the host's timeline (seconds since the
// run began) and are placed a little ahead of what the device is playing, so back-to-back
// tones stay gapless. Without an audio device it is silent; the host keeps the timing.
#include <SDL.h>

#include <memory>

#include "host/sdl/square_wave.h"

namespace cobalt {

class SdlSpeaker {
 public:
  SdlSpeaker();  // opens the default audio device if there is one
  ~SdlSpeaker();
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  bool hasDevice() const { return device_ != 0; }
  void play(double frequencyHz, double startTime, double seconds);

 private:
  static void fill(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = 0;
  std::int64_t leadSamples_ = 0;
  double offsetSamples_ = 0;  // sample = startTime * rate + offset
  bool haveOffset_ = false;
  std::unique_ptr<SquareWave> wave_;
};

}  // namespace cobalt
