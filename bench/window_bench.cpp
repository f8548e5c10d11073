// The real window against the least an SDL2 window can be here (bench/empty_window.cpp, built
// with the benchmarks), started in turn on the same display, round after round: time to the
// first frame that shows a picture, resident memory, threads, and at a key wait wake-ups and
// CPU from the scheduler's counters of every thread.
#if COBALT_WITH_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_disk.h"
#include "block/program_names.h"
#include "child_process.h"
#include "guided_set.h"
#include "host/input/keypad.h"
#include "host/input/keys.h"

namespace cobalt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPatienceSeconds = 10;
constexpr double kSettleSeconds = 2;  // the tutor's walk to its first question takes 1.5 s
constexpr double kSampleSeconds = 5;

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// Sees the first window mapped on the display from now on show anything but black.
class PictureWatcher {
 public:
  PictureWatcher() : display_(XOpenDisplay(nullptr)) {
    if (!display_) return;
    XSetErrorHandler(&ignoreXErrors);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
  }
  ~PictureWatcher() {
    if (display_) XCloseDisplay(display_);
  }
  bool ok() const { return display_ != nullptr; }

  // Seconds from `since` until the picture shows; negative when it never does.
  double secondsToPicture(Clock::time_point since) {
    Window window = 0;
    while (std::chrono::duration<double>(Clock::now() - since).count() < kPatienceSeconds) {
      while (XPending(display_)) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MapNotify && !window) window = event.xmap.window;
      }
      if (window && showsPicture(window)) return std::chrono::duration<double>(Clock::now() - since).count();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return -1;
  }

 private:
  bool showsPicture(Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes) || attributes.map_state != IsViewable) return false;
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return false;
    bool shown = false;
    for (int y = 0; y < attributes.height && !shown; y += 2)
      for (int x = 0; x < attributes.width && !shown; x += 2) shown = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return shown;
  }

  Display* display_;
};

std::string procField(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(name + ":", 0) == 0) return line.substr(name.size() + 1);
  return "";
}

double numberIn(const std::string& text) { return text.empty() ? 0 : std::strtod(text.c_str(), nullptr); }

constexpr int kRounds = 5;
constexpr int kPrograms = 3;

// One start of one program and what it did at its key wait.
struct StartFigures {
  double firstFrameMs = -1;
  double residentMiB = 0;
  double threads = 0;
  double wakeUpsPerSecond = 0;
  double cpuPercent = 0;
  int endedThreads = 0;
};

// program 0: the facts test at its announcement; 1: the empty window; 2: the column tutor at
// its first question, the answer cell's underline redrawn at every key read.
StartFigures startOnce(int program, const std::filesystem::path& disk) {
  StartFigures figures;
  PictureWatcher watcher;
  if (!watcher.ok()) return figures;
  const auto started = Clock::now();
  std::vector<std::string> args = {bench::cobaltBinary(), "--disk", disk.string()};
  if (program == 1) {
    args = {COBALT_EMPTY_WINDOW};
  } else if (program == 2) {
    for (const std::string& field : bench::guidedSetFields()) args.insert(args.end(), {"--set", field});
    args.push_back(kColumnTutor);
  } else {
    args.push_back(kFactTest);
  }
  bench::ChildProcess child(args);
  const double firstFrame = watcher.secondsToPicture(started);
  if (firstFrame >= 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const bench::ThreadActivity idle = bench::sampleThreads(child.pid(), kSampleSeconds);
    if (idle.ok) {
      figures.firstFrameMs = 1000 * firstFrame;
      figures.residentMiB = numberIn(procField(child.pid(), "VmRSS")) / 1024;
      figures.threads = numberIn(procField(child.pid(), "Threads"));
      figures.wakeUpsPerSecond = idle.wakeUps / kSampleSeconds;
      figures.cpuPercent = 100 * idle.cpuSeconds / kSampleSeconds;
      figures.endedThreads = idle.endedThreads;
    }
  }
  ::kill(child.pid(), SIGTERM);
  child.stop();
  return figures;
}

// The three programs started in turn, round after round, so that the machine's load falls
// on each alike; empty when a start failed.
const std::vector<std::vector<StartFigures>>& startRounds() {
  static const std::vector<std::vector<StartFigures>> rounds = [] {
    std::vector<std::vector<StartFigures>> byProgram(kPrograms);
    test::TempDisk disk;
    disk.addShippedFiles();
    // The user's remembered choices stay out of it.
    ::setenv("XDG_CONFIG_HOME", disk.path().c_str(), 1);
    for (int round = 0; round < kRounds; ++round) {
      for (int program = 0; program < kPrograms; ++program) {
        const StartFigures figures = startOnce(program, disk.path());
        if (figures.firstFrameMs < 0) return std::vector<std::vector<StartFigures>>{};
        byProgram[static_cast<size_t>(program)].push_back(figures);
      }
    }
    ::unsetenv("XDG_CONFIG_HOME");
    return byProgram;
  }();
  return rounds;
}

double medianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of the rounds for each figure, and the first frame's spread (fastest, slowest).
void WindowStart(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no X display (install Xvfb, or run with a display)");
    return;
  }
  const auto& rounds = startRounds();
  if (rounds.empty()) {
    state.SkipWithError("a window never showed a picture, or did not stay up");
    return;
  }
  const auto& starts = rounds[static_cast<size_t>(state.range(0))];
  auto figure = [&starts](double StartFigures::*field) {
    std::vector<double> values;
    for (const StartFigures& start : starts) values.push_back(start.*field);
    return values;
  };
  const std::vector<double> frames = figure(&StartFigures::firstFrameMs);
  for (auto _ : state) state.SetIterationTime(medianOf(frames) / 1000);
  state.counters["first_frame_ms"] = medianOf(frames);
  state.counters["first_frame_min_ms"] = *std::min_element(frames.begin(), frames.end());
  state.counters["first_frame_max_ms"] = *std::max_element(frames.begin(), frames.end());
  state.counters["rounds"] = static_cast<double>(frames.size());
  state.counters["resident_MiB"] = medianOf(figure(&StartFigures::residentMiB));
  state.counters["process_threads"] = medianOf(figure(&StartFigures::threads));
  state.counters["wakeups_per_s"] = medianOf(figure(&StartFigures::wakeUpsPerSecond));
  state.counters["cpu_percent"] = medianOf(figure(&StartFigures::cpuPercent));
  int ended = 0;
  for (const StartFigures& start : starts) ended += start.endedThreads;
  state.counters["ended_threads"] = ended;
}
BENCHMARK(WindowStart)->ArgName("program")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The X server drawing this display ($DISPLAY ":N"): the Xvfb or Xorg process started with
// that display's name; 0 when there is none of ours to see.
pid_t xServerPid() {
  const char* display = std::getenv("DISPLAY");
  if (!display || display[0] != ':') return 0;
  const std::string name = std::string(":") + std::string(display + 1).substr(0, std::strcspn(display + 1, "."));
  pid_t found = 0;
  if (DIR* proc = opendir("/proc")) {
    while (dirent* entry = readdir(proc)) {
      if (!std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) continue;
      std::ifstream cmdline(std::string("/proc/") + entry->d_name + "/cmdline");
      std::vector<std::string> args;
      for (std::string arg; std::getline(cmdline, arg, '\0');) args.push_back(arg);
      if (args.empty()) continue;
      const std::string program = std::filesystem::path(args[0]).filename().string();
      if (program != "Xvfb" && program != "Xorg" && program != "X") continue;
      if (std::find(args.begin() + 1, args.end(), name) != args.end()) found = static_cast<pid_t>(std::atol(entry->d_name));
    }
    closedir(proc);
  }
  return found;
}

// CPU seconds of every thread of the process so far, from the scheduler's nanosecond counters.
double processCpuSeconds(pid_t pid) {
  double total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
  if (DIR* dir = opendir(tasks.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream schedstat(tasks + entry->d_name + "/schedstat");
      double ns = 0;
      if (schedstat >> ns) total += ns / 1e9;
    }
    closedir(dir);
  }
  return total;
}

size_t countIn(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t count = 0;
  for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
  return count;
}

// Waits until the file holds the text at least `times` times.
bool waitFor(const std::filesystem::path& file, const std::string& text, size_t times) {
  const auto until = Clock::now() + std::chrono::duration<double>(3 * kPatienceSeconds);
  while (countIn(file, text) < times)
    if (Clock::now() > until) return false;
    else std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return true;
}

// A guided tutor set in the real window (software, or the graphics card with gl:1), typed on
// the keyboard as a child would, each answer once the tutor asks for it: the process's CPU over
// the whole set, slides and pauses included, as a share of one core, and the X server's beside it.
void GuidedTutorSetInWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null 2>&1") != 0) {
    state.SkipWithError("needs an X display and xdotool");
    return;
  }
  test::TempDisk disk;
  disk.addShippedFiles();
  ::setenv("XDG_CONFIG_HOME", disk.path().c_str(), 1);
  const std::string digits = bench::guidedSetDigits(disk.path());
  const std::filesystem::path trace = disk.path() / "trace.jsonl";
  for (auto _ : state) {
    std::vector<std::string> args = {COBALT_BINARY, "--disk", disk.path().string(), "--trace", trace.string()};
    if (state.range(0) == 1) args.insert(args.end(), {"--renderer", "gl"});
    for (const std::string& field : bench::guidedSetFields()) args.insert(args.end(), {"--set", field});
    args.push_back(kColumnTutor);
    const pid_t xServer = xServerPid();
    const double xBefore = xServer ? processCpuSeconds(xServer) : 0;
    const auto started = Clock::now();
    bench::ChildProcess child(args);
    std::string window;
    while (window.empty() && Clock::now() - started < std::chrono::seconds(10)) {
      if (FILE* pipe = popen("xdotool search --name 'Cobalt Math' 2>/dev/null | head -1", "r")) {
        char id[64] = {};
        if (fgets(id, sizeof id, pipe)) window = std::string(id, std::strcspn(id, "\n"));
        pclose(pipe);
      }
    }
    bool typed = !window.empty();
    for (size_t i = 0; typed && i < digits.size(); ++i) {
      typed = waitFor(trace, "\"ANSWER?\"", i + 1) &&
              std::system(("xdotool windowfocus --sync " + window + " key " + digits[i]).c_str()) == 0;
    }
    if (!typed || !waitFor(trace, "NOW TRY IT ON YOUR OWN!", 1)) {
      state.SkipWithError("the tutor set did not run to its end");
      return;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();
    state.counters["cpu_percent"] = 100 * child.cpuSeconds() / wall;
    // What the X server spent drawing what the window sent it, over the same set.
    if (xServer) state.counters["x_server_cpu_percent"] = 100 * (processCpuSeconds(xServer) - xBefore) / wall;
    state.SetIterationTime(wall);
    ::kill(child.pid(), SIGTERM);
    child.stop();
  }
  ::unsetenv("XDG_CONFIG_HOME");
}
BENCHMARK(GuidedTutorSetInWindow)->ArgName("gl")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

std::vector<unsigned long> windowPixels(Display* display, Window window, int width, int height) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (!image) return pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) / 4);
  for (int y = 0; y < height; y += 2)
    for (int x = 0; x < width; x += 2) pixels.push_back(XGetPixel(image, x, y));
  XDestroyImage(image);
  return pixels;
}

std::string lastProblem(const std::filesystem::path& trace) {
  std::ifstream in(trace);
  std::string problem;
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"ev\":\"big\"") == std::string::npos || line.find("\"colour\":1,") == std::string::npos) continue;
    const size_t at = line.find("\"text\":\"") + 8;
    problem = line.substr(at, line.find('"', at) - at);
  }
  return problem;
}

// A click on the window's keypad until the window shows what it typed: the first digit of each
// answer of a facts test, clicked with xdotool (its own start included), then the window's
// pixels read until they change.
void TapToPictureInWindow(benchmark::State& state) {
  constexpr int kTaps = 20;
  if (!std::getenv("DISPLAY") || std::system("command -v xdotool >/dev/null 2>&1") != 0) {
    state.SkipWithError("needs an X display and xdotool");
    return;
  }
  test::TempDisk disk;
  disk.addShippedFiles();
  ::setenv("XDG_CONFIG_HOME", disk.path().c_str(), 1);
  const std::filesystem::path trace = disk.path() / "trace.jsonl";
  for (auto _ : state) {
    bench::ChildProcess child({COBALT_BINARY, "--disk", disk.path().string(), "--trace", trace.string(), "--keypad", "on",
                               "--set", "operation=+", "--set", "soundOn=0", kFactTest});
    std::string id;
    const auto started = Clock::now();
    while (id.empty() && Clock::now() - started < std::chrono::seconds(10)) {
      if (FILE* pipe = popen("xdotool search --name 'Cobalt Math' 2>/dev/null | head -1", "r")) {
        char text[64] = {};
        if (fgets(text, sizeof text, pipe)) id = std::string(text, std::strcspn(text, "\n"));
        pclose(pipe);
      }
    }
    Display* display = XOpenDisplay(nullptr);
    if (id.empty() || !display || !waitFor(trace, "TOUCH ANY KEY TO CONTINUE", 1)) {
      if (display) XCloseDisplay(display);
      state.SkipWithError("the facts test did not start in a window");
      return;
    }
    const Window window = std::stoul(id);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    const ScreenLayout layout = layOutScreen(attributes.width, attributes.height, keypadKeys({keys::escape}, false), true, false);
    const auto pointAt = [&](const std::string& name) {
      for (const auto& b : layout.buttons)
        if (b.key.name == name)
          return std::system(("xdotool mousemove --window " + id + " " + std::to_string(b.rect.x + b.rect.width / 2) + " " +
                              std::to_string(b.rect.y + b.rect.height / 2)).c_str()) == 0;
      return false;
    };
    const auto clickAt = [&](const std::string& name) {
      return pointAt(name) && std::system("xdotool click 1") == 0;
    };
    clickAt("Enter");  // the announcement goes on at any tap
    std::vector<double> latencies;
    for (int i = 0; i < kTaps; ++i) {
      if (!waitFor(trace, "\"colour\":1,", static_cast<size_t>(i + 1))) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the problem is shown
      const std::string problem = lastProblem(trace);
      int a = 0, b = 0;
      std::sscanf(problem.c_str(), "%d + %d", &a, &b);
      const std::string answer = std::to_string(a + b);
      if (!pointAt(answer.substr(0, 1))) break;
      const auto before = windowPixels(display, window, attributes.width, attributes.height);
      const auto clicked = Clock::now();
      if (std::system("xdotool mousedown 1") != 0) break;
      while (windowPixels(display, window, attributes.width, attributes.height) == before &&
             Clock::now() - clicked < std::chrono::seconds(2)) {
      }
      latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - clicked).count());
      std::system("xdotool mouseup 1");
      for (size_t d = 1; d < answer.size(); ++d) clickAt(answer.substr(d, 1));
      clickAt("Enter");
    }
    XCloseDisplay(display);
    // What xdotool itself takes to start and reach the display, for comparison.
    std::vector<double> itself;
    for (int i = 0; i < 5; ++i) {
      const auto begun = Clock::now();
      std::system("xdotool getmouselocation >/dev/null");
      itself.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
    }
    std::sort(itself.begin(), itself.end());
    state.counters["xdotool_ms"] = itself[itself.size() / 2];
    if (latencies.size() < static_cast<size_t>(kTaps)) {
      state.SkipWithError("the facts test did not take every tap");
      return;
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["slowest_ms"] = latencies.back();
    state.SetIterationTime(latencies[latencies.size() / 2] / 1000);
    ::kill(child.pid(), SIGTERM);
    child.stop();
  }
  ::unsetenv("XDG_CONFIG_HOME");
}
BENCHMARK(TapToPictureInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace cobalt
#endif
