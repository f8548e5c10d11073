// The package as a child sees it: how long the process takes from its start to the first
// frame it waits on, and how much CPU the window uses while a program waits for a key.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "bench_disk.h"
#include "block/program_names.h"
#include "child_process.h"

namespace cobalt {
namespace {

// Start-up of `cobalt --headless --driver`: from exec to the first "wait" event, which the
// program writes when its first screen is drawn and it waits for a key.
void StartUpToFirstFrame(benchmark::State& state) {
  test::TempDisk disk;
  disk.addShippedFiles();
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    bench::ChildProcess child({COBALT_BINARY, "--headless", "--driver", "--disk", disk.path().string(),
                               "--set", "operation=+", kFactTest});
    std::string line;
    bool waited = false;
    while (!waited && child.readLine(line)) waited = line.find("\"ev\":\"wait\"") != std::string::npos;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    state.SetIterationTime(elapsed.count());
    if (!waited) state.SkipWithError("the program never waited for a key");
    state.PauseTiming();
    child.stop();
    state.ResumeTiming();
  }
}
BENCHMARK(StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

constexpr double kSettleSeconds = 1.0;
constexpr double kSampleSeconds = 20.0;

// The windowed facts test at its announcement, waiting for a key: CPU used over 20 s of wall
// time, as a share of one core, from the scheduler's nanosecond counters of every thread (a
// thread that ends meanwhile counted up to its end), and the wake-ups a second. Needs a display
// (bench/run starts Xvfb when there is none).
void IdleCpuAtKeyWait(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display (install Xvfb, or run with a display)");
    return;
  }
  test::TempDisk disk;
  disk.addShippedFiles();
  ::setenv("XDG_CONFIG_HOME", disk.path().c_str(), 1);
  for (auto _ : state) {
    bench::ChildProcess child({COBALT_BINARY, "--disk", disk.path().string(), kFactTest});
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const bench::ThreadActivity idle = bench::sampleThreads(child.pid(), kSampleSeconds);
    if (!idle.ok) {
      state.SkipWithError("the windowed program did not stay up (no window?)");
      return;
    }
    state.counters["cpu_percent"] = benchmark::Counter(100.0 * idle.cpuSeconds / kSampleSeconds);
    state.counters["wakeups_per_s"] = benchmark::Counter(idle.wakeUps / kSampleSeconds);
    state.counters["ended_threads"] = idle.endedThreads;
    state.SetIterationTime(kSampleSeconds);
  }
  ::unsetenv("XDG_CONFIG_HOME");
}
BENCHMARK(IdleCpuAtKeyWait)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace cobalt
