// Whole programs in virtual time, as the headless host runs them for tests: the cost a test or
// a black-box check pays for one complete run.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_disk.h"
#include "guided_set.h"
#include "block/program_names.h"
#include "coltutor/level_one/problems.h"
#include "facttest/fact_test_brain.h"
#include "host/headless/headless_host.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

// A child answering all hundred addition facts right, driven through the automation protocol.
void WholeFactsTest(benchmark::State& state) {
  test::TempDisk disk;
  for (auto _ : state) {
    state.PauseTiming();
    bench::refillShippedDisk(disk);
    test::FactTestBrain brain;
    state.ResumeTiming();
    const auto result = test::runDriven(
        {.program = kFactTest,
         .disk = disk.path(),
         .sets = {"operation=+", "randomSeed=7", "soundOn=1", "colourMap=colour", "childName=ANN"}},
        [&brain](const test::Events& events) { return brain(events); });
    if (brain.presentations.size() < 100 || !result.chain()) state.SkipWithError("the facts test did not run to its end");
    benchmark::DoNotOptimize(result.events.size());
  }
}
BENCHMARK(WholeFactsTest)->Unit(benchmark::kMillisecond);

// Each place's digit in turn, then Esc and yes to leave.
std::string guidedSetKeys(const std::filesystem::path& disk) { return bench::guidedSetDigits(disk) + "<Esc>y"; }

void WholeGuidedTutorSet(benchmark::State& state) {
  test::TempDisk disk;
  const std::string keys = guidedSetKeys(disk.path());
  for (auto _ : state) {
    state.PauseTiming();
    bench::refillShippedDisk(disk);
    state.ResumeTiming();
    const auto result = test::runHeadless({.program = kColumnTutor,
                                           .disk = disk.path(),
                                           .keys = keys,
                                           .sets = bench::guidedSetFields()});
    if (!result.chain() || result.printedText().find("NOW TRY IT ON YOUR OWN!") == std::string::npos)
      state.SkipWithError("the tutor set did not run to its end");
    benchmark::DoNotOptimize(result.events.size());
  }
}
BENCHMARK(WholeGuidedTutorSet)->Unit(benchmark::kMillisecond);

// The recorder reading the shipped order form and writing the personal files.
void WholeRecorderRun(benchmark::State& state) {
  test::TempDisk disk;
  for (auto _ : state) {
    state.PauseTiming();
    bench::refillShippedDisk(disk);
    state.ResumeTiming();
    const auto result = test::runHeadless({.program = kRecorder, .disk = disk.path()});
    if (result.exitCode != 0) state.SkipWithError("the recorder run failed");
    benchmark::DoNotOptimize(result.events.size());
  }
}
BENCHMARK(WholeRecorderRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cobalt
