#include "host/sdl/sdl_host.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <variant>

#include "host/host.h"
#include "host/input/keypad_picture.h"
#include "host/screen/png.h"
#include "host/sdl/sdl_keys.h"
#include "host/sdl/sdl_speaker.h"
#include "host/sdl/sdl_window.h"
#include "host/screen/window_notice.h"

namespace cobalt {

namespace {

namespace fs = std::filesystem;

// A two-pixel column slide across the tutor screen, about 85 steps, takes half a second.
constexpr double kSlideStepSeconds = 0.5 / 85;
constexpr double kNoticeSeconds = 4;
constexpr const char* kTitle = "Cobalt Math";
// A wake-up just after the clock's second has turned, so the time of day shown has changed.
constexpr double kPastTheTick = 0.001;
// How long a pressed keypad button stays lit.
constexpr double kPressedSeconds = 0.15;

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
  SdlHost(fs::path disk, const WindowOptions& options, std::unique_ptr<SdlVideo> video, std::unique_ptr<SdlWindow> window)
      : Host(disk),
        disk_(std::move(disk)),
        options_(options),
        video_(std::move(video)),
        window_(std::move(window)),
        speaker_(options.mute),
        frameSeconds_(1.0 / window_->refreshRate()) {
    // A child at the window gets fresh worksheets and problems every time (--seed overrides).
    seedRandom(static_cast<int>(std::time(nullptr) ^ (std::time(nullptr) >> 16)));
    addListener(std::make_unique<ProgramTitle>(*this));
    SDL_StartTextInput();
    // The window shows black already; the program's first screen goes out as soon as it waits,
    // a refresh after that black frame at the earliest, as every frame is paced.
    lastPresent_ = std::chrono::duration<double>(window_->firstFrameAt() - start_).count();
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

  // Programs read the time only in whole seconds, so a key wait sleeps until a key, the next
  // second of the clock, or another deadline of the window's own.
  void onEmptyKeyRead() override {
    pumpEvents();
    presentIfDue();
    if (keysWaiting() || quitting_) return;
    const double sinceMidnight = secondsSinceMidnight();
    waitForEvents(now() + (std::floor(sinceMidnight) + 1 - sinceMidnight) + kPastTheTick);
    presentIfDue();
  }

  void waitUntil(double time) override {
    for (;;) {
      pumpEvents();
      presentIfDue();
      if (now() >= time || quitting_) return;
      waitForEvents(time);
    }
  }

  void onSlideStep() override {
    changed_ = true;
    slideDue_ = std::max(slideDue_ + kSlideStepSeconds, now());
    waitUntil(slideDue_);
  }

  void onToneStart(double frequencyHz, double startTime, double seconds) override {
    speaker_.play(frequencyHz, startTime, seconds);
  }

  void onSpeak(std::string_view text) override { speaker_.say(std::string(text)); }
  void onSpeechStop() override { speaker_.stopSpeech(); }

  void onPrintJobFinished(const PrintOutcome& outcome) override {
    // The band has room for the short notice; the terminal gets the whole one, with the path.
    showNotice(outcome.shortNotice);
    std::cerr << "cobalt: " << outcome.notice << '\n';
  }

  std::vector<std::string> realisationKeys() const override {
    return {"F11  FULL SCREEN (OR ALT+ENTER)", "F12  SAVE A PICTURE", "A CLICK OR A TAP: A CHOICE,",
            "     OR THE KEYPAD BESIDE"};
  }

  bool soundDeviceFound() override { return speaker_.deviceFound(); }

  void onDocumentPrinted(const PrintOutcome& outcome) override { std::cerr << "cobalt: " << outcome.notice << '\n'; }

  void onNotice(std::string_view shortNotice) override { showNotice(std::string(shortNotice)); }

  void onFatalError(std::string_view message) override {
    window_->setTitle(std::string(kTitle) + ": " + std::string(message));
    present();
    // The report stays until it has been seen: a key or closing the window.
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
      if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && !event.key.repeat)) return;
      if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) return;
      if (event.type == SDL_WINDOWEVENT) present();
    }
  }

 private:
  // Names the running program in the window's title.
  class ProgramTitle final : public HostListener {
   public:
    explicit ProgramTitle(SdlHost& host) : host_(host) {}
    void onEvent(double, const HostEvent& event) override {
      const auto* start = std::get_if<event::Start>(&event);
      if (!start || !host_.options_.programTitle) return;
      const std::string name = host_.options_.programTitle(start->program);
      host_.window_->setTitle(name.empty() ? kTitle : std::string(kTitle) + ": " + name);
    }

   private:
    SdlHost& host_;
  };

  // Sleeps until an event comes or `until` (host seconds), whichever is first, but wakes
  // earlier for the window's own deadlines: a frame held back, a notice to take away, the
  // speaker to close.
  void waitForEvents(double until) {
    double deadline = std::min(until, speaker_.closeDue());
    if (noticeUntil_ > 0) deadline = std::min(deadline, noticeUntil_);
    if (pressedUntil_ > 0) deadline = std::min(deadline, pressedUntil_);
    if (framePending()) deadline = std::min(deadline, lastPresent_ + frameSeconds_);
    const double seconds = deadline - now();
    SDL_Event event;
    if (seconds > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000)))) handle(event);
    pumpEvents();
  }

  void pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    const double time = now();
    if (noticeUntil_ > 0 && time >= noticeUntil_) {
      noticeUntil_ = 0;
      changed_ = true;
    }
    if (pressedUntil_ > 0 && time >= pressedUntil_) {
      pressedUntil_ = 0;
      pressed_.clear();
      changed_ = true;
    }
    speaker_.closeIfSilent(time);
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        quitting_ = true;
        requestQuit();
        break;
      case SDL_KEYDOWN: {
        // Typing hides the mouse pointer (it shows again when the mouse moves), and in auto
        // the keypad goes until the next touch or click.
        SDL_ShowCursor(SDL_DISABLE);
        if (pointerLast_) {
          pointerLast_ = false;
          changed_ = true;
        }
        // No program wants a held key: its repeats, and the text they would type, are dropped.
        repeating_ = event.key.repeat != 0;
        if (repeating_) break;
        const KeyDown down = translateKeyDown(event.key.keysym.sym, event.key.keysym.mod);
        if (down.command == WindowCommand::ToggleFullscreen) {
          window_->toggleFullscreen();
          redrawAll_ = true;
          if (options_.fullscreenChanged) options_.fullscreenChanged(window_->fullscreen());
        } else if (down.command == WindowCommand::Screenshot) {
          saveScreenshot();
        } else if (!down.key.empty()) {
          typeKey(down.key);
        }
        break;
      }
      case SDL_TEXTINPUT:
        if (repeating_) break;
        // Alt+Enter is the window's; a text event for a key held with Alt would be stray.
        if (SDL_GetModState() & KMOD_ALT) break;
        for (auto& key : translateTextInput(event.text.text)) typeKey(std::move(key));
        break;
      case SDL_WINDOWEVENT:
        redrawAll_ = true;
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) SDL_ShowCursor(SDL_ENABLE);
        break;
      case SDL_MOUSEBUTTONDOWN: {
        // A finger is taken as a finger (below), not as the mouse SDL makes of it.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        SDL_ShowCursor(SDL_ENABLE);
        const double scale = window_->pixelsPerPoint();
        pointerDown(static_cast<int>(event.button.x * scale), static_cast<int>(event.button.y * scale));
        break;
      }
      case SDL_FINGERDOWN: {
        int width = 0, height = 0;
        window_->drawableSize(width, height);
        pointerDown(static_cast<int>(event.tfinger.x * static_cast<float>(width)),
                    static_cast<int>(event.tfinger.y * static_cast<float>(height)));
        break;
      }
      default:
        break;
    }
  }

  bool keypadWanted() const {
    return options_.keypad == KeypadMode::On || (options_.keypad == KeypadMode::Auto && pointerLast_);
  }

  // The window as it should be laid out now: the keypad beside the picture while it shows.
  ScreenLayout currentLayout() const {
    int width = 0, height = 0;
    window_->drawableSize(width, height);
    const double scale = window_->pixelsPerPoint();
    const PadMetrics metrics{static_cast<int>(kPadMetrics.buttonPx * scale), static_cast<int>(kPadMetrics.gapPx * scale)};
    return layOutScreen(width, height, keypad(), keypadWanted(), options_.squarePixels, metrics);
  }

  // A click or a touch at a point of the window (in pixels), on what the window shows now.
  void pointerDown(int x, int y) {
    const PointerHit hit = hitAt(shownLayout_, x, y);
    if (hit.pad) {
      pressed_ = hit.pad->name;
      pressedUntil_ = now() + kPressedSeconds;
      pressPad(std::string(pressed_));
    } else if (hit.picture) {
      tapPicture(hit.picture->x, hit.picture->y);
    }
    pointerLast_ = true;
    changed_ = true;
  }

  // Whether the window is behind what it should show. A program redrawing the same pixels on
  // every key read (the tutor's underline) changes nothing the child sees, so that is looked
  // at in the picture itself, not only in the screen's change count.
  bool framePending() {
    if (redrawAll_ || changed_ || choicesVersion() != presentedChoices_) return true;
    if (screen().version() == presentedVersion_) return false;
    RgbImage image = screen().render();
    if (image.width == presented_.width && image.height == presented_.height && image.pixels == presented_.pixels) {
      presentedVersion_ = screen().version();
      return false;
    }
    return true;
  }

  // At most one frame per display refresh: a frame held back is shown at the next deadline.
  void presentIfDue() {
    if (framePending() && now() >= lastPresent_ + frameSeconds_) present();
  }

  void present() {
    presented_ = screen().render();
    RgbImage image = presented_;
    if (noticeUntil_ > 0) drawNotice(image, notice_);
    shownLayout_ = currentLayout();
    presentedChoices_ = choicesVersion();
    const RgbImage keypadPicture =
        shownLayout_.buttons.empty() ? RgbImage{} : drawKeypad(shownLayout_, pressed_, borderColour());
    window_->present(image, borderColour(), redrawAll_, shownLayout_.picture, keypadPicture, shownLayout_.keypad);
    presentedVersion_ = screen().version();
    changed_ = false;
    redrawAll_ = false;
    lastPresent_ = now();
  }

  std::uint32_t borderColour() const {
    const int borderIndex = screen().mode() == 1 ? screen().graphicsBackground() : screen().border();
    return displayColour(borderIndex & 15);
  }

  void showNotice(std::string text) {
    notice_ = std::move(text);
    noticeUntil_ = now() + kNoticeSeconds;
    changed_ = true;
  }

  // What the child sees, at the window's scale, into the pictures folder.
  void saveScreenshot() {
    const fs::path folder = options_.picturesFolder.empty() ? disk_ : options_.picturesFolder;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::path file = folder / ("Cobalt Math " + std::string(stamp) + ".png");
    for (int again = 2; fs::exists(file, ec); ++again)
      file = folder / ("Cobalt Math " + std::string(stamp) + " (" + std::to_string(again) + ").png");
    try {
      // Whole or not at all: a picture viewer watching the folder never sees half a file.
      const fs::path partial = folder / ("." + file.filename().string() + ".part");
      writeRgbPng(window_->shownPicture(screen().render()), partial);
      fs::rename(partial, file, ec);
      if (ec) throw FileError("cannot name the picture " + file.string());
      showNotice("PICTURE SAVED IN " + folder.filename().string());
      std::cerr << "cobalt: picture saved to " << file.string() << '\n';
    } catch (const FileError&) {
      showNotice("CANNOT SAVE THE PICTURE");
      std::cerr << "cobalt: cannot save the picture to " << file.string() << '\n';
    }
  }

  fs::path disk_;
  WindowOptions options_;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<SdlWindow> window_;
  SdlSpeaker speaker_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double frameSeconds_;
  double lastPresent_ = 0;  // when the last frame went out (host seconds)
  std::uint64_t presentedVersion_ = ~std::uint64_t{0};
  RgbImage presented_;  // the screen's picture last shown, without the notice
  bool changed_ = true;     // something beside the screen changed (a notice, a slide step)
  bool redrawAll_ = true;   // the window was uncovered, resized or switched
  bool repeating_ = false;  // the key held down is repeating
  bool quitting_ = false;
  bool pointerLast_ = false;  // the last input was a click or a touch
  ScreenLayout shownLayout_;  // the picture and the keypad as the window shows them
  std::uint64_t presentedChoices_ = ~std::uint64_t{0};
  std::string pressed_;       // the keypad button lit up, until pressedUntil_
  double pressedUntil_ = 0;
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
  auto window = SdlWindow::open(
      {.fullscreen = options.fullscreen, .squarePixels = options.squarePixels, .graphicsCard = options.graphicsCard,
       .title = kTitle},
      error);
  if (!window) {
    std::cerr << "cobalt: cannot open the window: " << error
              << "\ncobalt: to run without a window use --headless (see cobalt --help)\n";
    return nullptr;
  }
  return std::make_unique<SdlHost>(disk, options, std::move(video), std::move(window));
}

}  // namespace cobalt
