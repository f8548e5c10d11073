// SHEETS printing many sheets into a PDF, as its own process: the peak resident memory
// against the number of sheets. Pages go to the file as they are composed, so the peak should
// stay flat however many sheets are printed. The peak is the program's own (its VmHWM as it
// exits), not the benchmark's carried into it by the fork.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

void SheetsPdfMemory(benchmark::State& state) {
  const auto sheets = static_cast<int>(state.range(0));
  test::TempDisk work;
  const fs::path disk = work.path() / "disk";
  const fs::path keys = work.path() / "keys";
  std::ofstream(keys) << "x" << sheets << "<Enter>";
  bench::MeasuredRun usage;
  double pdfMiB = 0;
  for (auto _ : state) {
    fs::remove_all(disk);
    fs::create_directories(disk);
    usage = bench::runMeasured({COBALT_BINARY, "--headless", "--disk", disk.string(), "--keys", keys.string(), "--printer",
                         "pdf", "SHEETS"});
    if (!usage.ok || !fs::exists(disk / "PRINT001.PDF")) {
      state.SkipWithError("SHEETS did not print");
      return;
    }
    pdfMiB = static_cast<double>(fs::file_size(disk / "PRINT001.PDF")) / (1024.0 * 1024.0);
    state.SetIterationTime(usage.seconds);
  }
  state.counters["peak_MiB"] = usage.peakMiB;
  state.counters["pdf_MiB"] = pdfMiB;
  state.counters["sheets"] = sheets;
}
BENCHMARK(SheetsPdfMemory)->Arg(1)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace cobalt
