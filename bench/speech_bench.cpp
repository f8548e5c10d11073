// Reading aloud at the window: the time from a problem drawn (the host's speak, right after
// the glyphs) to its speech starting, that is to the voice's first samples waiting for the
// speaker's device (which plays them within its next buffers, about 12 ms each). Headless
// the speak event comes at the same virtual instant as the problem's glyphs. The first
// sentence of a run also starts the synthesiser; later ones find it ready.
#if COBALT_WITH_SDL
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "host/sdl/speech_voice.h"

namespace cobalt {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kAudible = 1000;  // of 32767

// A voice whose listener notes when the first samples of a sentence arrive.
struct FirstSamples {
  std::mutex mutex;
  std::condition_variable arrived;
  bool seen = false;
  Clock::time_point at;
  SpeechVoice voice{[this](const std::int16_t* samples, std::size_t count, int, unsigned) {
    std::lock_guard lock(mutex);
    // Speech has started at the first sample loud enough to hear (the voice may lead in with
    // silence).
    bool loud = false;
    for (std::size_t i = 0; i < count && !loud; ++i) loud = samples[i] > kAudible || samples[i] < -kAudible;
    if (!seen && loud) {
      seen = true;
      at = Clock::now();
      arrived.notify_all();
    }
  }};

  // Seconds from handing over the sentence to its first samples; negative when none came.
  double time(const char* sentence) {
    {
      std::lock_guard lock(mutex);
      seen = false;
    }
    const auto began = Clock::now();
    voice.say(sentence);
    std::unique_lock lock(mutex);
    if (!arrived.wait_for(lock, std::chrono::seconds(10), [this] { return seen; })) return -1;
    const double seconds = std::chrono::duration<double>(at - began).count();
    lock.unlock();
    voice.stop();
    while (voice.busy()) std::this_thread::yield();
    return seconds;
  }
};

void SpeechStartAfterProblemDrawn(benchmark::State& state) {
  if (!SpeechVoice::available()) {
    state.SkipWithError("built without espeak-ng");
    return;
  }
  FirstSamples listener;
  const double first = listener.time("Seven times eight.");
  if (first < 0) {
    state.SkipWithError("the voice gave no samples");
    return;
  }
  state.counters["first_sentence_of_run_ms"] = first * 1000;
  for (auto _ : state) state.SetIterationTime(listener.time("Fifty-six divided by seven."));
}
BENCHMARK(SpeechStartAfterProblemDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace cobalt
#endif
