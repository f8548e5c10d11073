#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "host/host.h"
#include "host/png.h"
#include "host/sdl/sdl_keys.h"
#include "host/sdl/sdl_speaker.h"
#include "host/sdl/sdl_window.h"
#include "host/sdl/window_notice.h"

namespace cobalt {

namespace {

namespace fs = std::filesystem;

// A key wait sleeps on the window's events this long at a time: short enough for a program
// that polls the clock, long enough that waiting costs next to nothing.
constexpr double kIdleWaitSeconds = 0.015;
// A two-pixel column slide across the tutor screen, about 85 steps, takes half a second.
constexpr double kSlideStepSeconds = 0.5 / 85;
constexpr double kNoticeSeconds = 4;
constexpr int kMaxScreenshots = 999;

// SDL falls back to drivers that draw nowhere when there is no display; a child would see
// nothing, so those count as no display unless asked for by name (SDL_VIDEODRIVER).
bool drawsNowhere(const char* driver) {
  if (!driver) return true;
  const std::string name = driver;
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  return (name == "offscreen" || name == "dummy" || name == "evdev") && !(chosen && name == chosen);
}

// SDL's video for the life of the host; declared first so it is shut down last.
struct SdlVideo {
  SdlVideo() {
    started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && drawsNowhere(SDL_GetCurrentVideoDriver())) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      started = false;
      SDL_SetError("no X11 or Wayland display is set (DISPLAY, WAYLAND_DISPLAY)");
    }
  }
  bool started = false;
  ~SdlVideo() {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
};

class SdlHost final : public Host {
 public:
  SdlHost(fs::path disk, std::unique_ptr<SdlVideo> video, std::unique_ptr<SdlWindow> window)
      : Host(disk), disk_(std::move(disk)), video_(std::move(video)), window_(std::move(window)) {
    // A child at the window gets fresh worksheets and problems every time (--seed overrides).
    seedRandom(static_cast<int>(std::time(nullptr) ^ (std::time(nullptr) >> 16)));
    SDL_StartTextInput();
    present();
  }

  double now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 protected:
  double secondsSinceMidnight() const override {
    const auto clock = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(clock);
    std::tm local{};
    localtime_r(&seconds, &local);
    const double fraction =
        std::chrono::duration<double>(clock - std::chrono::system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
  }

  void onEmptyKeyRead() override {
    pumpEvents();
    presentIfChanged();
    if (!keysWaiting() && !quitting_) waitForEvents(kIdleWaitSeconds);
    presentIfChanged();
  }

  void waitUntil(double time) override {
    for (;;) {
      pumpEvents();
      presentIfChanged();
      const double remaining = time - now();
      if (remaining <= 0 || quitting_) return;
      waitForEvents(std::min(remaining, kIdleWaitSeconds));
    }
  }

  void onSlideStep() override {
    present();
    slideDue_ = std::max(slideDue_ + kSlideStepSeconds, now());
    waitUntil(slideDue_);
  }

  void onToneStart(double frequencyHz, double startTime, double seconds) override {
    speaker_.play(frequencyHz, startTime, seconds);
  }

  void onPrintJobFinished(const PrintOutcome& outcome) override {
    // The band has room for the short notice; the terminal gets the whole one, with the path.
    showNotice(outcome.shortNotice);
    std::cerr << "cobalt: " << outcome.notice << '\n';
  }

  void onFatalError(std::string_view message) override {
    SDL_SetWindowTitle(SDL_GetWindowFromID(window_->id()), ("Cobalt Math: " + std::string(message)).c_str());
    present();
    // The report stays until it has been seen: a key or closing the window.
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
      if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN) return;
      if (event.type == SDL_WINDOWEVENT) present();
    }
  }

 private:
  void waitForEvents(double seconds) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000)))) handle(event);
    pumpEvents();
  }

  void pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    if (noticeUntil_ > 0 && now() >= noticeUntil_) {
      noticeUntil_ = 0;
      dirty_ = true;
    }
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        quitting_ = true;
        requestQuit();
        break;
      case SDL_KEYDOWN: {
        const KeyDown down = translateKeyDown(event.key.keysym.sym, event.key.keysym.mod);
        if (down.command == WindowCommand::ToggleFullscreen && !event.key.repeat) {
          window_->toggleFullscreen();
          dirty_ = true;
        } else if (down.command == WindowCommand::Screenshot && !event.key.repeat) {
          saveScreenshot();
        } else if (!down.key.empty()) {
          typeKey(down.key);
        }
        break;
      }
      case SDL_TEXTINPUT:
        // Alt+Enter is the window's; a text event for a key held with Alt would be stray.
        if (SDL_GetModState() & KMOD_ALT) break;
        for (auto& key : translateTextInput(event.text.text)) typeKey(std::move(key));
        break;
      case SDL_WINDOWEVENT:
        dirty_ = true;
        break;
      default:
        break;
    }
  }

  void presentIfChanged() {
    if (dirty_ || screen().version() != presentedVersion_) present();
  }

  void present() {
    RgbImage image = screen().render();
    if (noticeUntil_ > 0) drawNotice(image, notice_);
    const int borderIndex = screen().mode() == 1 ? screen().graphicsBackground() : screen().border();
    window_->present(image, displayColour(borderIndex & 15));
    presentedVersion_ = screen().version();
    dirty_ = false;
  }

  void showNotice(std::string text) {
    notice_ = std::move(text);
    noticeUntil_ = now() + kNoticeSeconds;
    dirty_ = true;
  }

  void saveScreenshot() {
    for (int number = 1; number <= kMaxScreenshots; ++number) {
      char name[16];
      std::snprintf(name, sizeof name, "SHOT%03d.PNG", number);
      if (files().exists(name)) continue;
      try {
        writeScreenPng(screen(), disk_ / name);
        showNotice(std::string("SAVED ") + name);
      } catch (const FileError&) {
        showNotice("CANNOT SAVE A SCREENSHOT");
      }
      return;
    }
    showNotice("TOO MANY SCREENSHOTS");
  }

  fs::path disk_;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<SdlWindow> window_;
  SdlSpeaker speaker_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::uint64_t presentedVersion_ = ~std::uint64_t{0};
  bool dirty_ = true;
  bool quitting_ = false;
  double slideDue_ = 0;
  std::string notice_;
  double noticeUntil_ = 0;
};

}  // namespace

std::unique_ptr<Host> makeSdlHost(const WindowOptions& options, const fs::path& disk) {
  auto video = std::make_unique<SdlVideo>();
  if (!video->started) {
    std::cerr << "cobalt: no display to open a window on: " << SDL_GetError()
              << "\ncobalt: to run without a window use --headless, for example: cobalt --headless --driver "
                 "TITLE1 (see cobalt --help)\n";
    return nullptr;
  }
  std::string error;
  auto window = SdlWindow::open(options.fullscreen, options.squarePixels, error);
  if (!window) {
    std::cerr << "cobalt: cannot open the window: " << error
              << "\ncobalt: to run without a window use --headless (see cobalt --help)\n";
    return nullptr;
  }
  return std::make_unique<SdlHost>(disk, std::move(video), std::move(window));
}

}  // namespace cobalt
