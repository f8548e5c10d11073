#pragma once
// The one Host every program talks to: screen, keys, sound, printer, clock, random numbers,
// files and chaining. The operations themselves live here, on top of the pure models
// (Screen, FileTable, the notations); a realisation (headless or a window) supplies only time,
// input, presentation and the speaker.
//
// All waiting is polling. Every call that can wait (a key read that finds nothing, a tone that
// waits for the previous one, a delay) is where a realisation pumps its events, presents the
// screen and sleeps, or, headless, lets virtual time pass.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "host/events.h"
#include "host/disk/files.h"
#include "host/disk/household.h"
#include "host/input/choices.h"
#include "host/input/keypad.h"
#include "host/paper/printer.h"
#include "host/read_aloud.h"
#include "host/screen/screen.h"

namespace cobalt {

// Thrown by chain(): unwinds the running program; the runtime starts the named one.
struct ChainRequest {
  std::string program;
};
// Thrown by end(): the package ends with this exit code.
struct EndRequest {
  int code = 0;
};
// Thrown when the run must stop from outside the program (driver quit, key script ran out,
// window closed). The files stay as the program left them.
struct HostStopped {
  int code = 0;
  std::string reason;
};

class Host {
 public:
  explicit Host(std::filesystem::path diskFolder);
  virtual ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // --- screen
  void screenMode(int mode);  // 0 text, 1 graphics
  void textWidth(int columns);
  void textColour(int foreground, int background = -1, int border = -1);  // -1 keeps
  void graphicsColour(int background, int palette = -1);                  // -1 keeps
  void cls();
  void locate(int row, int column);
  void showCursor(bool visible);
  int cursorRow() const { return screen_.cursorRow(); }
  int cursorColumn() const { return screen_.cursorColumn(); }
  void print(std::string_view text, bool endLine = false);
  void printLine(std::string_view text) { print(text, true); }
  void printNumber(double value, bool endLine = false);  // numberText and one blank
  void graphicsTextColour(int colour);
  void pset(int x, int y, int colour = 3);
  void line(int x1, int y1, int x2, int y2, int colour = 3);
  void lineTo(int x, int y, int colour = 3);  // from the last point
  void box(int x1, int y1, int x2, int y2, int colour = 3);
  void fillBox(int x1, int y1, int x2, int y2, int colour = 3);
  void paint(int x, int y, int colour, int borderColour = -1);  // border defaults to colour
  void figure(std::string_view commands, int colour);
  PixelBlock capture(int x1, int y1, int x2, int y2) const;
  void put(int x, int y, const PixelBlock& block, PutMode mode = PutMode::Xor);
  // A slide has moved one step: the window presents a frame at the slide pace.
  void slideStep();
  const Screen& screen() const { return screen_; }

  // --- keys
  // Never waits: "" when no key is waiting.
  std::string inkey();
  // Reads and drops every key already waiting.
  void discardKeys();
  // Reads keys until one arrives (does not discard first).
  std::string nextKey();
  // Prompt, "? " unless questionMark is false, echoed typing with Backspace, ends at Enter.
  std::string lineInput(std::string_view prompt, bool questionMark = true);
  // As lineInput, asking again ("?Redo from start") until the text is a number. Enter alone
  // gives 0.
  double inputNumber(std::string_view prompt, bool questionMark = true);
  // The keys that work wherever the child is, on a card over the screen until a key is
  // pressed; the screen then comes back as it was. F1 shows it from any key read (the key is
  // not the program's), the menus also on H.
  void showKeysHelp();
  // Binds the F10 handler (empty unbinds). It runs between two steps of the program after
  // F10 is pressed; F10 pressed while it runs is dropped.
  void setKeyTrap(std::function<void()> handler);

  // --- choices: what a tap or click gives (the program still reads keys). A program declares
  // the choices it draws; clearing the screen withdraws them.
  // A box of text cells that a tap answers with `key`, as the keyboard would type it.
  void offerChoice(const CellBox& cells, std::string key);
  // A key the keypad shows while the program waits here (Y, N, Esc, + ...), not on the picture.
  void offerKey(std::string key);
  // Where the program takes typed letters; in the browser a tap there opens the device's keyboard.
  void offerTextField(const CellBox& cells);
  // The screen takes nothing but its choices (a menu, a question): keypad keys it did not offer
  // give nothing.
  void takeOnlyChoices();
  // Any tap on the picture that hits no choice gives `key` ("TOUCH ANY KEY TO CONTINUE").
  void offerAnyTap(const std::string& key);
  // What is offered now; a dialog over a screen puts back what it covered.
  const Choices& choices() const { return choices_; }
  void setChoices(Choices choices);
  // The keypad as it stands (the digits and the keys offered now); its version changes with it.
  std::vector<PadKey> keypad() const;
  std::uint64_t choicesVersion() const { return choicesVersion_; }

  // --- sound
  void beep();
  // frequencyHz 32767 is silence. Waits for the previous tone to end, then starts this one.
  void tone(double frequencyHz, double durationTicks);
  void playTune(std::string_view tune);
  // False when the computer has no sound device to play on (the window looks for one once);
  // the programs still keep their timing.
  virtual bool soundDeviceFound() { return true; }
  // How long before it is due a tune's note is handed to the speaker.
  static constexpr double kToneHandAheadSeconds = 0.05;
  // The counted delay: a busy loop of the given number of steps, about a thousand a second.
  void delay(int steps);
  static constexpr double kDelayStepsPerSecond = 1000.0;

  // --- speech: read to the child as a teacher would. Speaking never waits: the program goes on
  // (a key read, a time limit) while the text is said, and the next clear screen stops it.
  // What the read-aloud setting leaves out is not spoken; what is spoken is told to the
  // listeners (the trace). F2 says the last sentence again.
  void speak(std::string_view text, Speech kind);
  void setReadAloud(ReadAloud level) { readAloud_ = level; }
  ReadAloud readAloud() const { return readAloud_; }
  static const std::string& repeatSpeechKey();

  // --- printer
  void printerPrint(std::string_view text, bool endLine = true);
  // A page composed for paper; the trace shows its lines as printed lines.
  void printerPage(const PrintPage& page);
  // The paper and the teacher's choices for printouts.
  const PrintPreferences& printPreferences() const { return printPreferences_; }
  void setPrinter(std::unique_ptr<PrinterSink> sink);
  void setPrintPreferences(const PrintPreferences& preferences) { printPreferences_ = preferences; }
  // Prints a finished PDF as a job of its own, the desktop's way; returns the short notice of
  // what became of it ("" when the printer keeps nothing).
  std::string printDocument(std::string_view pdfBytes, std::string_view title);

  // --- clock and random numbers
  std::string timeOfDay() const;  // "hh:mm:ss"
  std::string dateToday() const;  // "yyyy-mm-dd", the day timeOfDay() belongs to
  double random();                // uniform in [0, 1)
  void seedRandom(int seed);

  // --- files
  FileTable& files() { return files_; }
  // The children's disks and the passcode; nullptr when the run has none (a --disk run of
  // scripts, a test host).
  Household* household() const { return household_; }
  // Runs on another disk from now on (a child was chosen or added).
  void changeDisk(const std::filesystem::path& folder);

  // --- chaining
  [[noreturn]] void chain(std::string_view program);
  [[noreturn]] void end(int code = 0);
  // The step a program takes before it is left from outside (the window closed): the tutor
  // saves its counters here.
  void setLeavingStep(std::function<void()> step);

  // --- listeners: the trace, and whoever else follows the run
  // Tells every listener what has happened, at now(); the Host tells its own events, the
  // chain loop its chains, the big glyphs their texts.
  void tell(const HostEvent& event);
  void addListener(std::unique_ptr<HostListener> listener);

  // --- runtime hooks (not for programs)
  void beginProgram(std::string_view name);
  void finishPrinterJob();
  // The report that ends a chain: on the error output with the file's full path when there is
  // one, in the trace, and on the screen's bottom rows, wrapped whole, then one line of advice.
  void reportError(std::string_view message, std::string_view advice = {}, const std::filesystem::path& file = {});
  // The same report without the realisation's wait at the end, for a run that offers a way
  // on from it; the row the report starts on. waitAfterError ends it as reportError does.
  int showErrorReport(std::string_view message, std::string_view advice = {}, const std::filesystem::path& file = {});
  void waitAfterError(std::string_view message) { onFatalError(message); }
  // One line on the error output, for the grown-up at the terminal.
  void tellTerminal(std::string_view line) { *errorOutput_ << "cobalt: " << line << '\n'; }
  // Something the run goes on without: on the error output and in the trace.
  void warn(std::string_view message);
  // A short notice across the foot of the window for a few seconds (at most 40 characters);
  // nothing where there is no window.
  void showNotice(std::string_view text) { onNotice(text); }
  // Where error reports and warnings are written besides the screen (stderr unless set).
  void setErrorOutput(std::ostream& out) { errorOutput_ = &out; }
  void setHousehold(Household* household) { household_ = household; }
  // The chain has entered the teacher area (past the passcode, if one is set) or left it: a
  // realisation may show the grown-ups' own controls meanwhile.
  void setTeacherAreaOpen(bool open) { onTeacherAreaOpen(open); }
  // How a damaged disk is mended where this host runs, for the report's last line; empty when
  // the command line is the way (the app then names the command).
  virtual std::string diskRestoreAdvice() const { return {}; }
  // Seconds since the run started (virtual headless).
  virtual double now() const = 0;

 protected:
  // Time of day in seconds since midnight.
  virtual double secondsSinceMidnight() const = 0;
  // Today as days since 1970-01-01; the computer's local date unless a realisation says.
  virtual long daysSinceEpoch() const;
  // A key read found nothing waiting: pump events / type the next scripted key, let time pass.
  virtual void onEmptyKeyRead() = 0;
  // Wait until now() reaches the given time.
  virtual void waitUntil(double time) = 0;
  virtual void onSlideStep() {}
  virtual void onToneStart(double /*frequencyHz*/, double /*startTime*/, double /*seconds*/) {}
  virtual void onFatalError(std::string_view /*message*/) {}
  // Say a text (UTF-8) after what is being said; never waits for it.
  virtual void onSpeak(std::string_view /*utf8Text*/) {}
  // Stop what is being said and what waits to be said.
  virtual void onSpeechStop() {}
  // A waiting key has just been read by the program.
  virtual void onKeyDelivered() {}
  // The keys of the realisation itself for the keys card ("F11  FULL SCREEN").
  virtual std::vector<std::string> realisationKeys() const { return {}; }
  // A print job has gone where its outcome says (the queue, the viewer, the data folder).
  virtual void onPrintJobFinished(const PrintOutcome& /*outcome*/) {}
  // A finished document (the report) has gone where its outcome says; the program shows the
  // short notice itself.
  virtual void onDocumentPrinted(const PrintOutcome& /*outcome*/) {}
  // A warning's short form, for a realisation that shows notices (the window).
  virtual void onNotice(std::string_view /*shortNotice*/) {}
  virtual void onTeacherAreaOpen(bool /*open*/) {}

  // Realisations deliver keys here; F10 with a bound trap becomes a pending trap.
  void typeKey(std::string key);
  // A tap at a pixel of the 320x200 picture, or on the keypad's button of that name: types the
  // key it gives, if any, and tells it; returns the key.
  std::string tapPicture(int frameX, int frameY);
  std::string pressPad(std::string_view name);
  bool keysWaiting() const { return !keyQueue_.empty(); }
  // The window was closed: at the next step the leaving step runs and the run stops.
  void requestQuit() { quitRequested_ = true; }
  Screen& mutableScreen() { return screen_; }

 private:
  void step();
  void soundWait();
  void sayAgain();

  Screen screen_;
  FileTable files_;
  std::unique_ptr<PrinterSink> printer_;
  PrintPreferences printPreferences_;
  std::string printerPending_;
  bool printerHasJob_ = false;
  std::deque<std::string> keyQueue_;
  std::function<void()> keyTrap_;
  Choices choices_;
  std::uint64_t choicesVersion_ = 0;
  bool trapPending_ = false;
  bool inTrap_ = false;
  std::function<void()> leavingStep_;
  bool quitRequested_ = false;
  double soundEnd_ = 0;
  ReadAloud readAloud_ = ReadAloud::Off;
  std::string lastSpoken_;
  bool speechSinceClear_ = false;
  std::uint64_t randomState_ = 0x853c49e6748fea9bULL;
  std::vector<std::unique_ptr<HostListener>> listeners_;
  std::ostream* errorOutput_;
  Household* household_ = nullptr;
};

}  // namespace cobalt
