// The cost of the smallest visible steps: one slide step (capture, exclusive-or puts and the
// host's step), drawing the screen's picture for a frame, and, with a display, presenting it in
// the window.
#include <benchmark/benchmark.h>

#include "host/headless/headless_host.h"
#include "host/screen/screen.h"
#include "menus/menus.h"
#include "block/settings_block.h"
#include "shared/screen/big_glyphs.h"
#include "support/headless_run.h"

#if COBALT_WITH_SDL
#include <SDL.h>

#include <chrono>
#include <thread>

#include "host/sdl/sdl_speaker.h"
#include "host/sdl/sdl_window.h"
#endif

namespace cobalt {
namespace {

constexpr int kColumnX = 60, kColumnY = 60, kPanelX = 230;
constexpr int kSlideStepPixels = 2;

// A two-digit column of big glyphs moved one step to the right and back again.
void SlideStep(benchmark::State& state) {
  test::TempDisk disk;
  HeadlessHost host(HeadlessOptions{disk.path()});
  SettingsBlock block;
  fillDefaultGlyphsAndTunes(block);
  host.screenMode(1);
  host.cls();
  BigGlyphs glyphs(host, block);
  glyphs.drawBigText("4", kColumnX, kColumnY);
  glyphs.drawBigText("+3", kColumnX - kCellSize, kColumnY + kCellSize + 5);
  PixelRect column{kColumnX, kColumnY, kColumnX + kCellSize - 1, kColumnY + 2 * kCellSize + 4};
  bool right = true;
  for (auto _ : state) {
    const int step = right ? kSlideStepPixels : -kSlideStepPixels;
    slideMove(host, column, step, column.x1 + step);
    column.x1 += step;
    column.x2 += step;
    right = !right;
  }
  benchmark::DoNotOptimize(host.screen().pixel(kColumnX, kColumnY));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SlideStep);

// The screen as the window's picture: what every presented frame costs before the window.
void RenderFrame(benchmark::State& state) {
  Screen screen;
  screen.setMode(static_cast<int>(state.range(0)));
  for (int row = 1; row <= 25; ++row) {
    screen.moveCursor(row, 1);
    screen.print("7 + 5 = 12   WITHIN A TIME OF 05:00", false);
  }
  for (auto _ : state) {
    RgbImage image = screen.render();
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(RenderFrame)->ArgName("mode")->Arg(0)->Arg(1);

#if COBALT_WITH_SDL
// Render and present a whole changed frame in a real window, in software (0) or through the
// graphics card (1); needs a display (bench/run uses Xvfb when there is none). The CPU time is
// the whole process's: the graphics library's own threads included.
void PresentFrameInWindow(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  std::string error;
  auto window = SdlWindow::open({.graphicsCard = state.range(0) == 1, .title = "bench"}, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  Screen screen;
  screen.setMode(1);
  int colour = 1;
  for (auto _ : state) {
    screen.line(0, 0, 319, 199, colour);
    colour = colour % 3 + 1;
    window->present(screen.render(), 0, true);
    SDL_PumpEvents();
  }
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(PresentFrameInWindow)->ArgName("gl")->Arg(0)->Arg(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

// One slide step as the window shows it: a two-cell column moved two pixels, only the changed
// rows drawn and sent (software path).
void PresentSlideStepInWindow(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  std::string error;
  auto window = SdlWindow::open({.title = "bench"}, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  Screen screen;
  screen.setMode(1);
  window->present(screen.render(), 0, true);
  int x = kColumnX;
  for (auto _ : state) {
    screen.box(x, kColumnY, x + kCellSize - 1, kColumnY + 2 * kCellSize + 4, 0, true);
    x = x == kColumnX ? kColumnX + kSlideStepPixels : kColumnX;
    screen.box(x, kColumnY, x + kCellSize - 1, kColumnY + 2 * kCellSize + 4, 3, true);
    window->present(screen.render(), 0, false);
    SDL_PumpEvents();
  }
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(PresentSlideStepInWindow)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMicrosecond);

// The first tone after a silence: the speaker has closed its device and opens it again (SDL's
// audio started, the device opened and unpaused) before the tone can be queued. bench/run uses
// SDL's dummy driver when no other is chosen; on a desktop pass SDL_AUDIODRIVER=pulseaudio (or
// pipewire, alsa) to measure the real device. Once, on the real clock, the silence the speaker
// waits before it closes (closed_after_s); after that the silences pass on a clock of its own.
void FirstToneAfterSilence(benchmark::State& state) {
  SdlSpeaker speaker(false);
  const auto start = std::chrono::steady_clock::now();
  const auto realNow = [&start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  speaker.play(440, realNow(), 0.01);
  if (!speaker.deviceOpen()) {
    state.SkipWithError("no sound device");
    return;
  }
  const double toneEnd = realNow() + 0.01;
  while (speaker.deviceOpen() && realNow() < toneEnd + 10) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    speaker.closeIfSilent(realNow());
  }
  if (speaker.deviceOpen()) {
    state.SkipWithError("the silent speaker did not close within ten seconds");
    return;
  }
  state.counters["closed_after_s"] = realNow() - toneEnd;
  double time = realNow();
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    speaker.play(440, time, 0.01);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    if (!speaker.deviceOpen()) {
      state.SkipWithError("no sound device");
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // played out
    time += 100;  // and long silent: the speaker closes
    speaker.closeIfSilent(time);
    if (speaker.deviceOpen()) {
      state.SkipWithError("the silent speaker did not close");
      return;
    }
  }
}
BENCHMARK(FirstToneAfterSilence)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
#endif

}  // namespace
}  // namespace cobalt
