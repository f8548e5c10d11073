// The cost of the smallest visible steps: one slide step (capture, exclusive-or puts and the
// host's step), drawing the screen's picture for a frame, and, with a display, presenting it in
// the window.
#include <benchmark/benchmark.h>

#include "host/headless/headless_host.h"
#include "host/screen.h"
#include "menus/menus.h"
#include "block/settings_block.h"
#include "shared/big_glyphs.h"
#include "support/headless_run.h"

#if COBALT_WITH_SDL
#include <SDL.h>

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
// Render and present in a real window; needs a display (bench/run uses Xvfb when there is none).
void PresentFrameInWindow(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display to open a window on");
    return;
  }
  std::string error;
  auto window = SdlWindow::open(false, false, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  Screen screen;
  screen.setMode(1);
  screen.line(0, 0, 319, 199, 3);
  for (auto _ : state) {
    window->present(screen.render(), 0);
    SDL_PumpEvents();
  }
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(PresentFrameInWindow)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace cobalt
