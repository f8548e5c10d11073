#include "host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <ctime>
#include <string>
#include <variant>
#include <vector>

#include "host/disk/kept_saves.h"
#include "host/events.h"
#include "host/host.h"
#include "host/screen/picture_scaling.h"
#include "host/screen/window_notice.h"
#include "host/web/screen_reading.h"
#include "host/web/web_keypad.h"
#include "host/web/web_keys.h"

// The page's side lives in host.js (Module.cobaltWeb); these only hand values across.
EM_JS(double, cobalt_web_now_ms, (), { return performance.now(); });
EM_JS(double, cobalt_web_seconds_since_midnight, (), {
  const d = new Date();
  return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
});
EM_ASYNC_JS(void, cobalt_web_sleep, (double ms), { await Module.cobaltWeb.sleep(ms); });
EM_ASYNC_JS(void, cobalt_web_wait_for_key, (double ms), { await Module.cobaltWeb.waitForKey(ms); });
EM_JS(int, cobalt_web_next_key, (char* buffer, int size), { return Module.cobaltWeb.nextKey(buffer, size); });
EM_JS(int, cobalt_web_take_dirty, (), { return Module.cobaltWeb.takeDirty() ? 1 : 0; });
EM_JS(int, cobalt_web_canvas_width, (), { return Module.cobaltWeb.canvasSize()[0]; });
EM_JS(int, cobalt_web_canvas_height, (), { return Module.cobaltWeb.canvasSize()[1]; });
EM_JS(void, cobalt_web_present,
      (const std::uint8_t* rgba, int width, int height, std::uint32_t border, int x, int y, int rectWidth,
       int rectHeight),
      { Module.cobaltWeb.present(rgba, width, height, border, x, y, rectWidth, rectHeight); });
EM_JS(void, cobalt_web_tone, (double frequencyHz, double start, double seconds, double now),
      { Module.cobaltWeb.tone(frequencyHz, start, seconds, now); });
EM_JS(void, cobalt_web_printout, (const char* path), { Module.cobaltWeb.printout(UTF8ToString(path)); });
EM_JS(void, cobalt_web_fatal, (const char* message), { Module.cobaltWeb.fatal(UTF8ToString(message)); });
EM_JS(void, cobalt_web_toggle_fullscreen, (), { Module.cobaltWeb.toggleFullscreen(); });
EM_JS(void, cobalt_web_disk, (const char* folder), { Module.cobaltWeb.diskFolder = UTF8ToString(folder); });
EM_JS(void, cobalt_web_teacher_area, (int open), { Module.cobaltWeb.teacherArea(open !== 0); });
EM_JS(int, cobalt_web_teacher_asked, (), { return Module.cobaltWeb.teacherAsked() ? 1 : 0; });
EM_JS(void, cobalt_web_screen_text, (const char* rows), { Module.cobaltWeb.screenText(UTF8ToString(rows)); });
// Waits until every finished save is in the browser's storage; 1 and the reason when not.
EM_ASYNC_JS(int, cobalt_web_when_kept, (char* reason, int size), {
  const why = await Module.cobaltStorage.whenKept();
  stringToUTF8(why ? why : "", reason, size);
  return why ? 1 : 0;
});
EM_JS(void, cobalt_web_speak, (const char* text), { Module.cobaltWeb.speak(UTF8ToString(text)); });
EM_JS(void, cobalt_web_stop_speech, (), { Module.cobaltWeb.stopSpeech(); });
EM_JS(void, cobalt_web_program, (const char* name), { Module.cobaltWeb.programStarted(UTF8ToString(name)); });
EM_JS(void, cobalt_web_set_keypad_mode, (int mode), { Module.cobaltWeb.setKeypadMode(mode); });
EM_JS(int, cobalt_web_keypad_wanted, (), { return Module.cobaltWeb.keypadWanted() ? 1 : 0; });
EM_JS(double, cobalt_web_pixel_ratio, (), { return window.devicePixelRatio || 1; });
EM_JS(void, cobalt_web_show_keypad, (const char* layout), { Module.cobaltWeb.showKeypad(UTF8ToString(layout)); });

namespace cobalt {

namespace {

namespace fs = std::filesystem;

// A key or a resize ends a key wait at once. Otherwise a key wait wakes for a program that
// polls the clock between reads (a time limit, a clock on the screen): soon at first, then
// less often while nothing changes, so a child thinking costs the tab nothing.
constexpr double kFirstIdleWaitSeconds = 0.015;
constexpr double kLongestIdleWaitSeconds = 0.25;
// A two-pixel column slide across the tutor screen, about 85 steps, takes half a second.
constexpr double kSlideStepSeconds = 0.5 / 85;
constexpr double kNoticeSeconds = 4;
// A wait this long is a screen to be read: the door's countdown waits a second at a time.
constexpr double kLongWaitSeconds = 0.5;
constexpr int kKeyNameBytes = 64;
// What the page's queue hands over besides a key: a keypad button (its name) or a tap on the
// canvas ("X Y" in canvas pixels).
constexpr int kPagePad = 2, kPageTap = 3;

// Every printout (a job of printed lines or a whole document such as the report) names its
// file where it went; the page offers that file to open or download.
class PrintoutOffer final : public HostListener {
 public:
  void onEvent(double /*time*/, const HostEvent& event) override {
    const auto* printed = std::get_if<event::Printed>(&event);
    if (!printed || printed->outcome.file.empty()) return;
    cobalt_web_printout(printed->outcome.file.string().c_str());
  }
};

// The page reads the disk in use (a child's) for its teacher controls.
class DiskFollower final : public HostListener {
 public:
  explicit DiskFollower(Host& host) : host_(host) {}
  void onEvent(double /*time*/, const HostEvent& event) override {
    if (std::holds_alternative<event::Disk>(event)) cobalt_web_disk(host_.files().folder().string().c_str());
  }

 private:
  Host& host_;
};

// The page names its canvas after the program running (for a screen reader).
class ProgramName final : public HostListener {
 public:
  void onEvent(double /*time*/, const HostEvent& event) override {
    if (const auto* start = std::get_if<event::Start>(&event)) cobalt_web_program(start->program.c_str());
  }
};

class WebHost final : public Host {
 public:
  explicit WebHost(const WebHostOptions& options)
      : Host(options.disk), disk_(options.disk), squarePixels_(options.squarePixels) {
    cobalt_web_set_keypad_mode(static_cast<int>(options.keypad));
    addListener(std::make_unique<PrintoutOffer>());
    auto reading = std::make_unique<ScreenReading>();
    reading_ = reading.get();
    addListener(std::move(reading));
    addListener(std::make_unique<DiskFollower>(*this));
    cobalt_web_disk(options.disk.string().c_str());
    addListener(std::make_unique<ProgramName>());
    // A child gets fresh worksheets and problems every time (--seed overrides).
    seedRandom(static_cast<int>(std::time(nullptr) ^ (std::time(nullptr) >> 16)));
    // The page's canvas is black already: its first picture is the program's.
  }

  // A tab has no terminal: the teacher page's own control puts the shipped files back.
  std::string diskRestoreAdvice() const override {
    return "To put the shipped files back on the disk: Teacher, then Reset disk, below the picture";
  }

  std::vector<std::string> realisationKeys() const override {
    return {"CTRL+F6  THE PAGE'S CONTROLS", "A TAP OR A CLICK: A CHOICE,", "     OR THE KEYPAD BESIDE"};
  }

  double now() const override { return (cobalt_web_now_ms() - startMs_) / 1000.0; }

 protected:
  double secondsSinceMidnight() const override { return cobalt_web_seconds_since_midnight(); }

  void onEmptyKeyRead() override {
    pumpEvents();
    // A picture that changed since the last look means the program is busy: wake soon again.
    if (presentIfChanged()) idleWaitSeconds_ = kFirstIdleWaitSeconds;
    tellScreenText();
    if (!keysWaiting()) {
      cobalt_web_wait_for_key(idleWaitSeconds_ * 1000.0);
      idleWaitSeconds_ = std::min(idleWaitSeconds_ * 2, kLongestIdleWaitSeconds);
    }
    pumpEvents();
    if (presentIfChanged()) idleWaitSeconds_ = kFirstIdleWaitSeconds;
  }

  void waitUntil(double time) override {
    // A long wait (a minute's wait at the door, a pause to read) is a screen to be read too.
    if (time - now() > kLongWaitSeconds) {
      presentIfChanged();
      tellScreenText();
    }
    for (;;) {
      pumpEvents();
      presentIfChanged();
      const double remaining = time - now();
      if (remaining <= 0) return;
      sleepFor(remaining);
    }
  }

  void onSlideStep() override {
    present();
    slideDue_ = std::max(slideDue_ + kSlideStepSeconds, now());
    waitUntil(slideDue_);
  }

  void onToneStart(double frequencyHz, double startTime, double seconds) override {
    cobalt_web_tone(frequencyHz, startTime, seconds, now());
  }

  // The page says it (speechSynthesis) and shows it to a screen reader; neither waits.
  void onSpeak(std::string_view text) override { cobalt_web_speak(std::string(text).c_str()); }
  void onSpeechStop() override { cobalt_web_stop_speech(); }

  void onPrintJobFinished(const PrintOutcome& outcome) override {
    notice_ = outcome.shortNotice;
    noticeUntil_ = now() + kNoticeSeconds;
    dirty_ = true;
  }

  void onTeacherAreaOpen(bool open) override { cobalt_web_teacher_area(open ? 1 : 0); }

  void onFatalError(std::string_view message) override {
    cobalt_web_fatal(std::string(message).c_str());
    present();
    // The report stays until it has been seen: a key.
    char name[kKeyNameBytes];
    while (cobalt_web_next_key(name, sizeof name) < 0) {
      sleepFor(1.0);
      if (cobalt_web_take_dirty()) present();
    }
  }

 private:
  static void sleepFor(double seconds) { cobalt_web_sleep(std::max(0.0, seconds) * 1000.0); }

  void pumpEvents() {
    char name[kKeyNameBytes];
    for (int modifiers; (modifiers = cobalt_web_next_key(name, sizeof name)) >= 0;) {
      if (modifiers == kPagePad) {
        pressPad(name);
        continue;
      }
      if (modifiers == kPageTap) {
        tapCanvas(name);
        continue;
      }
      const PageKey down = translatePageKey(name, (modifiers & 1) != 0);
      if (down.command == PageCommand::ToggleFullscreen)
        cobalt_web_toggle_fullscreen();
      else if (!down.key.empty())
        typeKey(down.key);
    }
    if (cobalt_web_take_dirty()) dirty_ = true;
    // The page's Teacher control: the program takes its leaving step and the run stops, and
    // the page's main starts the teacher menu behind its door.
    if (cobalt_web_teacher_asked()) requestQuit();
    if (noticeUntil_ > 0 && now() >= noticeUntil_) {
      noticeUntil_ = 0;
      dirty_ = true;
    }
  }

  // The screen's text, for a screen reader, whenever the program waits for a key on a screen
  // that changed: the big-glyph texts (the question) on the first line, then the 25 rows as
  // they read (a graphics screen's cells that are pictures, not letters, left blank).
  void tellScreenText() {
    if (screen().version() == toldVersion_) return;
    toldVersion_ = screen().version();
    std::string text = reading_->text(screen());
    if (text == toldText_) return;
    toldText_ = std::move(text);
    cobalt_web_screen_text(toldText_.c_str());
  }

  // A tap at "X Y" of the canvas, on what the page shows now: a keypad button or the picture.
  void tapCanvas(const char* place) {
    int x = 0, y = 0;
    if (std::sscanf(place, "%d %d", &x, &y) != 2) return;
    const PointerHit hit = hitAt(shownLayout_, x, y);
    if (hit.pad)
      pressPad(std::string(hit.pad->name));
    else if (hit.picture)
      tapPicture(hit.picture->x, hit.picture->y);
  }

  // True when a new picture went to the page.
  bool presentIfChanged() {
    if (choicesVersion() != presentedChoices_ || (cobalt_web_keypad_wanted() != 0) != keypadShown_) dirty_ = true;
    return (dirty_ || screen().version() != presentedVersion_) && present();
  }

  bool present() {
    RgbImage image = screen().render();
    if (noticeUntil_ > 0) drawNotice(image, notice_);
    const int borderIndex = screen().mode() == 1 ? screen().graphicsBackground() : screen().border();
    const std::uint32_t border = displayColour(borderIndex & 15);
    // The keypad beside the picture, its buttons as large in CSS pixels on every screen.
    keypadShown_ = cobalt_web_keypad_wanted() != 0;
    presentedChoices_ = choicesVersion();
    const double ratio = cobalt_web_pixel_ratio();
    const PadMetrics metrics{static_cast<int>(kPadMetrics.buttonPx * ratio + 0.5), static_cast<int>(kPadMetrics.gapPx * ratio + 0.5)};
    shownLayout_ = layOutScreen(cobalt_web_canvas_width(), cobalt_web_canvas_height(), keypad(), keypadShown_,
                                squarePixels_, metrics);
    const std::string keypadText = keypadPageText(shownLayout_, choices(), screen().columns());
    if (keypadText != shownKeypadText_) {
      shownKeypadText_ = keypadText;
      cobalt_web_show_keypad(keypadText.c_str());
    }
    const PictureRect rect = shownLayout_.picture;
    presentedVersion_ = screen().version();
    // A program that redraws the same pixels while it waits (an underline at every key read)
    // costs the tab nothing.
    const bool same = !dirty_ && border == presentedBorder_ && rect.x == presentedRect_.x &&
                      rect.y == presentedRect_.y && rect.width == presentedRect_.width &&
                      rect.height == presentedRect_.height && image.width == presented_.width &&
                      image.height == presented_.height && image.pixels == presented_.pixels;
    dirty_ = false;
    if (same) return false;
    // The canvas's own byte order (red, green, blue, opaque), so the page copies it whole.
    rgba_.resize(image.pixels.size() * 4);
    std::uint8_t* out = rgba_.data();
    for (const std::uint32_t rgb : image.pixels) {
      *out++ = static_cast<std::uint8_t>(rgb >> 16);
      *out++ = static_cast<std::uint8_t>(rgb >> 8);
      *out++ = static_cast<std::uint8_t>(rgb);
      *out++ = 255;
    }
    cobalt_web_present(rgba_.data(), image.width, image.height, border, rect.x, rect.y, rect.width, rect.height);
    presented_ = std::move(image);
    presentedBorder_ = border;
    presentedRect_ = rect;
    return true;
  }

  fs::path disk_;
  bool squarePixels_ = false;
  double startMs_ = cobalt_web_now_ms();
  std::uint64_t presentedVersion_ = ~std::uint64_t{0};
  RgbImage presented_;
  std::vector<std::uint8_t> rgba_;  // the picture as the page's canvas takes it
  std::uint32_t presentedBorder_ = 0;
  PictureRect presentedRect_;
  bool dirty_ = true;
  double slideDue_ = 0;
  double idleWaitSeconds_ = kFirstIdleWaitSeconds;
  std::string notice_;
  double noticeUntil_ = 0;
  ScreenReading* reading_ = nullptr;
  std::uint64_t toldVersion_ = ~std::uint64_t{0};
  std::string toldText_;
  ScreenLayout shownLayout_;
  std::string shownKeypadText_;
  std::uint64_t presentedChoices_ = ~std::uint64_t{0};
  bool keypadShown_ = false;
};

}  // namespace

std::unique_ptr<Host> makeWebHost(const WebHostOptions& options) { return std::make_unique<WebHost>(options); }

void keepSavesInBrowserStorage() {
  setSaveKeeper([] {
    char reason[512];
    return cobalt_web_when_kept(reason, sizeof reason) ? std::string(reason) : std::string();
  });
}

}  // namespace cobalt
