#include "host/sdl/speech_voice.h"

#include <clocale>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#if COBALT_WITH_SPEECH
#include <espeak-ng/speak_lib.h>
#endif

namespace cobalt {

namespace {

// A short buffer, so the first words come out soon after the text is handed over.
constexpr int kBufferMilliseconds = 60;

struct Job {
  const SpeechVoice* voice;
  std::string text;
  unsigned generation;
};

// The one synthesiser of the process and the texts waiting for it.
class Synthesiser {
 public:
  static Synthesiser& instance() {
    static Synthesiser* synthesiser = new Synthesiser;  // lives as long as its thread
    return *synthesiser;
  }

  void add(Job job) {
    {
      std::lock_guard lock(mutex_);
      if (broken_) return;
      jobs_.push_back(std::move(job));
      if (!started_) {
        started_ = true;
        std::thread([this] { run(); }).detach();
      }
    }
    changed_.notify_all();
  }

  // Drops the voice's waiting texts; with `wait`, also waits until it is not being spoken.
  void drop(const SpeechVoice* voice, bool wait) {
    std::unique_lock lock(mutex_);
    std::erase_if(jobs_, [voice](const Job& job) { return job.voice == voice; });
    if (wait) changed_.wait(lock, [&] { return speakingFor_ != voice; });
  }

  bool busyFor(const SpeechVoice* voice) const {
    std::lock_guard lock(mutex_);
    if (speakingFor_ == voice) return true;
    for (const Job& job : jobs_)
      if (job.voice == voice) return true;
    return false;
  }

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  const SpeechVoice* speakingFor_ = nullptr;
  bool started_ = false;
  bool broken_ = false;
};

#if COBALT_WITH_SPEECH
struct Speaking {
  const SpeechVoice* voice = nullptr;
  unsigned generation = 0;
  int rate = 0;
};
Speaking speaking;  // only the synthesiser's thread touches it

int onSamples(short* samples, int count, espeak_EVENT*) {
  // A stop since this text began: returning 1 ends the synthesis.
  if (speaking.voice->generation() != speaking.generation) return 1;
  if (samples && count > 0)
    speaking.voice->deliver(reinterpret_cast<const std::int16_t*>(samples), static_cast<std::size_t>(count),
                            speaking.rate, speaking.generation);
  return 0;
}
#endif

void Synthesiser::run() {
#if COBALT_WITH_SPEECH
  // espeak-ng sets the process's character type locale to UTF-8 as it starts; the rest of the
  // package (the window's title among it) keeps the one it had.
  const char* locale = std::setlocale(LC_CTYPE, nullptr);
  const std::string savedLocale = locale ? locale : "C";
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMilliseconds, nullptr, 0);
  std::setlocale(LC_CTYPE, savedLocale.c_str());
  if (rate <= 0) {
    std::cerr << "cobalt: reading aloud is off: the espeak-ng voice data was not found\n";
    std::lock_guard lock(mutex_);
    broken_ = true;
    jobs_.clear();
    changed_.notify_all();
    return;
  }
  espeak_SetSynthCallback(&onSamples);
  // A female English voice variant reads clearly for children; the plain voice if it is missing.
  if (espeak_SetVoiceByName("en+f3") != EE_OK) espeak_SetVoiceByName("en");
  espeak_SetParameter(espeakRATE, SpeechVoice::kWordsPerMinute, 0);
  espeak_SetParameter(espeakPITCH, SpeechVoice::kPitch, 0);
  speaking.rate = rate;
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      speakingFor_ = nullptr;
      changed_.notify_all();
      changed_.wait(lock, [this] { return !jobs_.empty(); });
      job = std::move(jobs_.front());
      jobs_.pop_front();
      speakingFor_ = job.voice;
    }
    speaking.voice = job.voice;
    speaking.generation = job.generation;
    if (job.voice->generation() == job.generation)
      espeak_Synth(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  }
#endif
}

}  // namespace

SpeechVoice::SpeechVoice(Samples samples) : samples_(std::move(samples)) {}

SpeechVoice::~SpeechVoice() {
  ++generation_;
  if (available()) Synthesiser::instance().drop(this, true);
}

bool SpeechVoice::available() {
#if COBALT_WITH_SPEECH
  return true;
#else
  return false;
#endif
}

void SpeechVoice::say(std::string text) {
  if (available()) Synthesiser::instance().add({this, std::move(text), generation_.load()});
}

void SpeechVoice::stop() {
  ++generation_;
  if (available()) Synthesiser::instance().drop(this, false);
}

bool SpeechVoice::busy() const { return available() && Synthesiser::instance().busyFor(this); }

}  // namespace cobalt
