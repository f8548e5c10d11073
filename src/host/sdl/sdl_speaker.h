#pragma once
// The speaker on the SDL audio device. Tones arrive on the host's timeline (seconds since the
// run began) and are placed a little ahead of what the device is playing (ToneTimeline). A
// silent speaker costs nothing: after a short silence the device is closed (an open device
// wakes its thread about ninety times a second even when paused) and the next tone opens it
// again. Without an audio device, or muted, it is silent; the host keeps the timing.
#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>

#include "host/sdl/speech_stream.h"
#include "host/sdl/speech_voice.h"
#include "host/sdl/square_wave.h"
#include "host/sdl/tone_timeline.h"

namespace cobalt {

class SdlSpeaker {
 public:
  // Muted, it never touches audio. Otherwise the first tone looks for a device and, when there
  // is none, says so in one line on stderr.
  explicit SdlSpeaker(bool mute);
  ~SdlSpeaker();
  SdlSpeaker(const SdlSpeaker&) = delete;
  SdlSpeaker& operator=(const SdlSpeaker&) = delete;

  void play(double frequencyHz, double startTime, double seconds);
  // Looks for the device once, as the first tone would; false when there is none.
  bool deviceFound();
  // Reads a text (UTF-8) aloud after what is being said, mixed over the tones on the same
  // device; never waits. Muted, or without a voice, nothing is said.
  void say(const std::string& text);
  // Stops what is being said and drops what waits.
  void stopSpeech();
  // True while speech waits, is being made or is playing.
  bool speaking() const;

  // When the device, silent by then, may be closed (host seconds); infinity while closed.
  double closeDue() const;
  // Closes the device once closeDue() has come.
  void closeIfSilent(double now);
  bool deviceOpen() const { return device_ != 0; }
  // Seconds the last opening of the device took (what the first tone after a silence waits).
  double lastOpenSeconds() const { return lastOpenSeconds_; }

  // Loudness of a tone, as a share of the device's full scale (see docs/benchmarks.md).
  static constexpr double kVolume = 0.045;
  // Speech as a share of the voice's own loudness: its peaks near half the device's scale, as
  // loud to the ear as the tones, gentle on a child's headphones.
  static constexpr double kSpeechVolume = 0.5;

 private:
  bool ensureOpen();
  bool open();
  void takeSpeech(const std::int16_t* samples, std::size_t count, int rate, unsigned generation);
  void close();
  bool probe();
  static void fill(void* self, Uint8* stream, int length);

  bool muted_;
  bool probed_ = false;
  bool noDevice_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SquareWave> wave_;
  std::unique_ptr<ToneTimeline> timeline_;
  std::unique_ptr<SpeechStream> speech_;
  // Stops of the voice so far: its samples of texts begun before the last stop are dropped.
  std::atomic<unsigned> speechStops_{0};
  // Last: its thread hands samples to the members above until it has stopped.
  std::unique_ptr<SpeechVoice> voice_;
  double soundEnd_ = 0;  // host time the last tone ends
  double lastOpenSeconds_ = 0;
};

}  // namespace cobalt
