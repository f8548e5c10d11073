#include "host/sdl/sdl_speaker.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>

namespace cobalt {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
// How far ahead of the device a burst of tones starts: two device buffers.
constexpr int kLeadBuffers = 2;
// Silence this long after the last tone closes the device.
constexpr double kSilenceBeforeClose = 2.0;

extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// SDL's look for a sound device tries ALSA, which reports every missing card on stderr. The
// package says once itself that sound is off, so ALSA's own reports are silenced (the library
// is the one SDL loads, if it is there at all).
void silenceAlsaReports() {
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!alsa) return true;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&quietAlsa);
    return true;  // the library stays loaded, so the handler stays set
  }();
  (void)done;
}

}  // namespace

SdlSpeaker::SdlSpeaker(bool mute) : muted_(mute) {}

SdlSpeaker::~SdlSpeaker() {
  voice_.reset();  // its thread ends before the device goes
  close();
}

bool SdlSpeaker::open() {
  const auto began = std::chrono::steady_clock::now();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &SdlSpeaker::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const auto amplitude = static_cast<std::int16_t>(std::lround(kVolume * 32767));
  wave_ = std::make_unique<SquareWave>(obtained.freq, amplitude);
  speech_ = std::make_unique<SpeechStream>(obtained.freq, kSpeechVolume);
  timeline_ = std::make_unique<ToneTimeline>(obtained.freq, static_cast<std::int64_t>(obtained.samples) * kLeadBuffers);
  SDL_PauseAudioDevice(device_, 0);
  lastOpenSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return true;
}

void SdlSpeaker::close() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  // The audio subsystem has threads of its own (device hot-plug) that wake while it runs.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  wave_.reset();
  timeline_.reset();
  speech_.reset();
}

bool SdlSpeaker::probe() {
  if (probed_) return !noDevice_;
  probed_ = true;
  silenceAlsaReports();
  if (open()) return true;
  noDevice_ = true;
  std::cerr << "cobalt: sound is off: no sound device was found\n";
  return false;
}

bool SdlSpeaker::deviceFound() {
  // Muted, the device is never looked for: a run that must stay silent never touches audio.
  if (muted_ && !probed_) return true;
  return probe();
}

bool SdlSpeaker::ensureOpen() {
  if (muted_) return false;
  // The first sound looks for the device, so a run that never sounds never touches audio.
  if (!probe()) return false;
  return device_ != 0 || open();
}

void SdlSpeaker::say(const std::string& text) {
  if (!SpeechVoice::available() || !ensureOpen()) return;
  if (!voice_)
    voice_ = std::make_unique<SpeechVoice>(
        [this](const std::int16_t* samples, std::size_t count, int rate, unsigned generation) {
          takeSpeech(samples, count, rate, generation);
        });
  voice_->say(text);
}

void SdlSpeaker::takeSpeech(const std::int16_t* samples, std::size_t count, int rate, unsigned generation) {
  // On the voice's thread; the device is open while the voice speaks (speaking() holds it).
  SDL_LockAudioDevice(device_);
  if (speech_ && generation == speechStops_.load()) speech_->add(samples, count, rate);
  SDL_UnlockAudioDevice(device_);
}

void SdlSpeaker::stopSpeech() {
  if (!voice_) return;
  ++speechStops_;
  voice_->stop();
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  if (speech_) speech_->clear();
  SDL_UnlockAudioDevice(device_);
}

bool SdlSpeaker::speaking() const {
  if (!voice_) return false;
  if (voice_->busy()) return true;
  if (device_ == 0) return false;
  SDL_LockAudioDevice(device_);
  const bool queued = speech_ && !speech_->idle();
  SDL_UnlockAudioDevice(device_);
  return queued;
}

void SdlSpeaker::play(double frequencyHz, double startTime, double seconds) {
  if (!ensureOpen()) return;
  SDL_LockAudioDevice(device_);
  const ToneTimeline::Placement at = timeline_->place(startTime, seconds, wave_->position());
  wave_->add(frequencyHz, at.start, at.count);
  SDL_UnlockAudioDevice(device_);
  soundEnd_ = std::max(soundEnd_, startTime + seconds);
}

double SdlSpeaker::closeDue() const {
  return device_ == 0 ? std::numeric_limits<double>::infinity() : soundEnd_ + kSilenceBeforeClose;
}

void SdlSpeaker::closeIfSilent(double now) {
  // By then every tone has ended on the host's clock, whatever the device made of it; speech
  // keeps the device until it has been said.
  if (device_ == 0 || now < closeDue()) return;
  if (speaking()) {
    soundEnd_ = now;
    return;
  }
  close();
}

void SdlSpeaker::fill(void* self, Uint8* stream, int length) {
  auto* speaker = static_cast<SdlSpeaker*>(self);
  auto* samples = reinterpret_cast<std::int16_t*>(stream);
  const int count = length / static_cast<int>(sizeof(std::int16_t));
  speaker->wave_->render(samples, count);
  speaker->speech_->mixInto(samples, count);
}

}  // namespace cobalt
