// SHEETS printing many sheets into a PDF, as its own process: the peak resident memory
// against the number of sheets. Pages go to the file as they are composed, so the peak should
// stay flat however many sheets are printed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

struct ChildUsage {
  bool ok = false;
  double peakMiB = 0;
  double seconds = 0;
};

// Runs the command with its output to /dev/null and reads its peak resident set when it ends.
ChildUsage runMeasured(const std::vector<std::string>& arguments) {
  const auto started = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int quiet = ::open("/dev/null", O_RDWR);
    ::dup2(quiet, 0);
    ::dup2(quiet, 1);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ChildUsage usage;
  if (pid < 0) return usage;
  int status = 0;
  rusage resources{};
  if (::wait4(pid, &status, 0, &resources) != pid) return usage;
  usage.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  usage.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  usage.peakMiB = static_cast<double>(resources.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return usage;
}

void SheetsPdfMemory(benchmark::State& state) {
  const auto sheets = static_cast<int>(state.range(0));
  test::TempDisk work;
  const fs::path disk = work.path() / "disk";
  const fs::path keys = work.path() / "keys";
  std::ofstream(keys) << "x" << sheets << "<Enter>";
  ChildUsage usage;
  double pdfMiB = 0;
  for (auto _ : state) {
    fs::remove_all(disk);
    fs::create_directories(disk);
    usage = runMeasured({COBALT_BINARY, "--headless", "--disk", disk.string(), "--keys", keys.string(), "--printer",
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
