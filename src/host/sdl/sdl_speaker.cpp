#include "host/sdl/sdl_speaker.h"

#include <cmath>

namespace cobalt {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 512;
// Loud enough to hear, gentle on a child's headphones.
constexpr std::int16_t kAmplitude = 3000;
// How far ahead of the device a burst of tones starts: two device buffers.
constexpr int kLeadBuffers = 2;
// Re-anchor the timeline when a new burst would start this many leads ahead of the device.
constexpr int kDriftLeads = 4;

}  // namespace

SdlSpeaker::SdlSpeaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = &SdlSpeaker::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return;
  sampleRate_ = obtained.freq;
  leadSamples_ = static_cast<std::int64_t>(obtained.samples) * kLeadBuffers;
  wave_ = std::make_unique<SquareWave>(sampleRate_, kAmplitude);
  SDL_PauseAudioDevice(device_, 0);
}

SdlSpeaker::~SdlSpeaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSpeaker::play(double frequencyHz, double startTime, double seconds) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  const std::int64_t playing = wave_->position();
  auto sampleOf = [&](double time) {
    return static_cast<std::int64_t>(std::llround(time * sampleRate_ + offsetSamples_));
  };
  // The host's timeline is anchored a lead ahead of the device. It is anchored again only
  // between bursts (nothing queued), when a tone would start late or the clocks drifted far
  // apart, so within a burst tone follows tone sample for sample.
  if (!haveOffset_ || (wave_->idle() &&
                       (sampleOf(startTime) < playing || sampleOf(startTime) > playing + kDriftLeads * leadSamples_))) {
    offsetSamples_ = static_cast<double>(playing + leadSamples_) - startTime * sampleRate_;
    haveOffset_ = true;
  }
  const std::int64_t start = sampleOf(startTime);
  const std::int64_t end = sampleOf(startTime + seconds);
  wave_->add(frequencyHz, start, end - start);
  SDL_UnlockAudioDevice(device_);
}

void SdlSpeaker::fill(void* self, Uint8* stream, int length) {
  auto* speaker = static_cast<SdlSpeaker*>(self);
  speaker->wave_->render(reinterpret_cast<std::int16_t*>(stream), length / static_cast<int>(sizeof(std::int16_t)));
}

}  // namespace cobalt
