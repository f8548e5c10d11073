#pragma once
// The voice that reads aloud at the window: espeak-ng, synthesising on a thread of its own so
// the program never waits for it. Its samples go to whoever listens (the speaker mixes them
// into its device). A voice and a pace for children: a higher, clear English voice, slower
// than the synthesiser's default. Built without espeak-ng, the voice says nothing.
//
// The synthesiser is started once for the process and its thread stays until the process
// ends (espeak-ng cannot be started again once ended); each SpeechVoice hands it texts.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace cobalt {

class SpeechVoice {
 public:
  // Samples as they come (on the voice's thread), at sampleRate, of the texts said since the
  // stop that `generation` counts.
  using Samples =
      std::function<void(const std::int16_t* samples, std::size_t count, int sampleRate, unsigned generation)>;

  explicit SpeechVoice(Samples samples);
  // Waits until no sample of this voice is being handed on.
  ~SpeechVoice();
  SpeechVoice(const SpeechVoice&) = delete;
  SpeechVoice& operator=(const SpeechVoice&) = delete;

  // True when this build has a voice.
  static bool available();
  // Words a minute, and the pitch (0-100): slower and a little higher than the defaults (175, 50).
  static constexpr int kWordsPerMinute = 135;
  static constexpr int kPitch = 60;

  // Says the text (UTF-8) after what is being said. Never waits.
  void say(std::string text);
  // Stops what is being said and drops what waits.
  void stop();
  // True while a text waits or is being synthesised.
  bool busy() const;
  // How many stops there have been: samples of an earlier generation are stale.
  unsigned generation() const { return generation_.load(); }

  // Handed on by the synthesiser's thread.
  void deliver(const std::int16_t* samples, std::size_t count, int sampleRate, unsigned generation) const {
    samples_(samples, count, sampleRate, generation);
  }

 private:
  Samples samples_;
  std::atomic<unsigned> generation_{0};
};

}  // namespace cobalt
