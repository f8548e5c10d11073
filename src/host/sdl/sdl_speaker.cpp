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

SdlSpeaker::~SdlSpeaker() { close(); }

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

void SdlSpeaker::play(double frequencyHz, double startTime, double seconds) {
  if (muted_) return;
  // The first tone looks for the device, so a run that never sounds never touches audio.
  if (!probe()) return;
  if (device_ == 0 && !open()) return;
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
  // By then every tone has ended on the host's clock, whatever the device made of it.
  if (device_ != 0 && now >= closeDue()) close();
}

void SdlSpeaker::fill(void* self, Uint8* stream, int length) {
  auto* speaker = static_cast<SdlSpeaker*>(self);
  speaker->wave_->render(reinterpret_cast<std::int16_t*>(stream), length / static_cast<int>(sizeof(std::int16_t)));
}

}  // namespace cobalt
