/*
 * Carries out what a program asks of its machine: screen, keys, sound, speech, printer, clock and
 * the passage to the next program. Many calls first run step(), which is where a closed window or
 * a pending F10 takes effect, so either can leave the call by an exception. Actions are told to
 * the listeners, and the realisation supplies the passing of time and the real output through its
 * hooks. Keys from all sources meet in one queue that inkey empties, and sounds are lined up
 * behind one another by a shared end time.
 */
#include "host/host.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>

#include "host/text/calendar.h"
#include "host/text/charset.h"
#include "host/screen/figure.h"
#include "host/input/keys.h"
#include "host/text/number_text.h"
#include "host/sound/tune.h"

namespace cobalt {

namespace {

// Keys typed while the queue is full are dropped.
constexpr size_t kKeyQueueLimit = 64;
constexpr size_t kLineInputLimit = 255;
constexpr double kBeepHz = 800;
constexpr double kBeepSeconds = 0.25;

// The error report takes at most the bottom half of the screen.
constexpr size_t kMostReportRows = 12;

// Text broken into lines of at most `width` characters at blanks; a word longer than a line
// is cut.
std::vector<std::string> wrappedWords(std::string_view text, size_t width) {
  // Width must be at least 1, or the cutting loop would not end. With width 10, "THE DISK IS FULL"
  // gives "THE DISK" and "IS FULL", since adding " IS" would make 11.
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    at = end;
    while (word.size() > width) {
      // The open line is closed before a long word is cut, which keeps the words in order; what is
      // left of the word then flows on like any other. The clear is needed because a moved-from
      // string has no defined content.
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      lines.emplace_back(word.substr(0, width));
      word.remove_prefix(width);
    }
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(std::move(line));
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Resets a flag when the scope ends, also when a chain unwinds through it.
struct FlagGuard {
  // Without the reset, a handler that leaves by chain or end would keep the flag set, and F10
  // would be ignored from then on.
  bool& flag;
  explicit FlagGuard(bool& f) : flag(f) { flag = true; }
  ~FlagGuard() { flag = false; }
};

}  // namespace

Host::Host(std::filesystem::path diskFolder)
    : files_(std::move(diskFolder)), printer_(makeNullPrinter()), errorOutput_(&std::cerr) {
  // The listener holds this object's address, so the host must stay where it was built.
  files_.setListener([this](const FileEvent& e) { tell(e); });
}

void Host::changeDisk(const std::filesystem::path& folder) {
  // Ended before the folder changes, so lines printed earlier do not run into a job begun on the
  // new disk.
  finishPrinterJob();
  files_.changeFolder(folder);
  tell(event::Disk{folder.filename().string()});
}

Host::~Host() = default;

// Runs what is due between two steps of the program: the F10 handler, or the leaving step
// when the window was closed.
void Host::step() {
  if (quitRequested_) {
    // Cleared first because the leaving step may print or read keys, and those calls come back
    // here.
    quitRequested_ = false;
    if (leavingStep_) {
      // Taken out of the member so that the function stays alive while it runs, even if it sets
      // another leaving step. Files are closed after it, so it can still write to them.
      auto leaving = std::move(leavingStep_);
      leaving();
    }
    files_.closeAll();
    throw HostStopped{0, "the window was closed"};
  }
  if (trapPending_ && keyTrap_ && !inTrap_) {
    // A request made under the trap is used up before the handler starts, so one press runs it
    // once.
    trapPending_ = false;
    FlagGuard guard(inTrap_);
    // A copy, because the handler may replace or clear the trap and would otherwise destroy itself
    // while running.
    auto handler = keyTrap_;
    handler();
  }
}

// --- screen

void Host::screenMode(int mode) {
  // The choices belong to the picture that is about to go. The event below reports the mode and
  // columns the screen holds afterwards, not the arguments.
  setChoices({});
  screen_.setMode(mode);
  tell(event::Mode{screen_.mode(), screen_.columns()});
}

void Host::textWidth(int columns) {
  setChoices({});
  screen_.setTextWidth(columns);
  tell(event::Mode{screen_.mode(), screen_.columns()});
}

void Host::textColour(int foreground, int background, int border) { screen_.setTextColours(foreground, background, border); }
void Host::graphicsColour(int background, int palette) { screen_.setGraphicsColours(background, palette); }

void Host::cls() {
  step();
  // Speech belongs to the screen it was spoken for: clearing stops it and forgets the text, so the
  // repeat key has nothing to say on a fresh screen.
  if (speechSinceClear_) {
    speechSinceClear_ = false;
    lastSpoken_.clear();
    onSpeechStop();
  }
  setChoices({});
  screen_.clear();
  tell(event::Cls{});
}

void Host::locate(int row, int column) { screen_.moveCursor(row, column); }
void Host::showCursor(bool visible) { screen_.setCursorVisible(visible); }

void Host::print(std::string_view text, bool endLine) {
  step();
  // Told before printing, while the cursor still marks where the text begins. With no listeners
  // the copy of the text is spared.
  if (!listeners_.empty()) tell(event::Print{screen_.cursorRow(), screen_.cursorColumn(), std::string(text)});
  screen_.print(text, endLine);
}

// The blank after the number is printed even when the line ends there.
void Host::printNumber(double value, bool endLine) { print(numberText(value) + " ", endLine); }

void Host::graphicsTextColour(int colour) { screen_.setGraphicsTextColour(colour); }

void Host::pset(int x, int y, int colour) {
  screen_.setPixel(x, y, colour);
  // The last point is where lineTo starts from.
  screen_.setLastPoint(x, y);
}

void Host::line(int x1, int y1, int x2, int y2, int colour) { screen_.line(x1, y1, x2, y2, colour); }
void Host::lineTo(int x, int y, int colour) { screen_.line(screen_.lastX(), screen_.lastY(), x, y, colour); }

void Host::box(int x1, int y1, int x2, int y2, int colour) {
  screen_.box(x1, y1, x2, y2, colour, false);
  // An outline or a filled box leaves the last point at its second corner.
  screen_.setLastPoint(x2, y2);
}

void Host::fillBox(int x1, int y1, int x2, int y2, int colour) {
  screen_.box(x1, y1, x2, y2, colour, true);
  screen_.setLastPoint(x2, y2);
}

void Host::paint(int x, int y, int colour, int borderColour) {
  // A negative border colour means that the fill stops at its own colour.
  screen_.paint(x, y, colour, borderColour < 0 ? colour : borderColour);
}

void Host::warn(std::string_view message) {
  *errorOutput_ << "cobalt: " << message << '\n';
  tell(event::Warning{std::string(message)});
}

void Host::figure(std::string_view commands, int colour) {
  const FigureResult result = runFigure(screen_, commands, colour);
  if (!result.ok) {
    *errorOutput_ << "cobalt: " << result.error << '\n';
    tell(event::Warning{result.error});
  }
}

PixelBlock Host::capture(int x1, int y1, int x2, int y2) const { return screen_.capture(x1, y1, x2, y2); }
void Host::put(int x, int y, const PixelBlock& block, PutMode mode) { screen_.put(x, y, block, mode); }

void Host::slideStep() { onSlideStep(); }

// --- keys

void Host::typeKey(std::string key) {
  // While reading aloud is on, this key repeats the speech at once and never enters the queue;
  // otherwise it is an ordinary key.
  if (key == repeatSpeechKey() && readAloud_ != ReadAloud::Off) {
    sayAgain();
    return;
  }
  // With a trap set, F10 becomes a request for the next step() rather than a key. Presses while
  // the handler runs are dropped, and without a trap F10 is queued.
  if (key == keys::f10 && keyTrap_) {
    if (!inTrap_) trapPending_ = true;
    return;
  }
  if (keyQueue_.size() < kKeyQueueLimit) keyQueue_.push_back(std::move(key));
}

std::string Host::inkey() {
  step();
  if (keyQueue_.empty()) {
    // The read returns no key even if one arrives during this wait; the next call finds it. The
    // second step() lets an F10 or a closing that came in the meantime act before the program goes
    // on.
    onEmptyKeyRead();
    step();
    return "";
  }
  std::string key = std::move(keyQueue_.front());
  keyQueue_.pop_front();
  // Called once the key has left the queue, since the realisation may type further keys from here.
  onKeyDelivered();
  // F1 is answered here in any program that reads keys, and the program sees an empty read.
  if (key == keys::extended(keys::kF1Scan)) {
    showKeysHelp();
    return "";
  }
  return key;
}

void Host::showKeysHelp() {
  // A full copy, put back at the end, so the card leaves no mark on the program's screen or
  // cursor.
  const Screen saved = screen_;
  std::vector<std::string> lines = {"THE KEYS THAT WORK HERE"};
  if (keyTrap_) lines.push_back("F10  STOP, AFTER A QUESTION");
  for (const auto& line : realisationKeys()) lines.push_back(line);
  lines.push_back("F1   THESE KEYS");
  lines.push_back("PRESS A KEY TO GO ON");
  // Spaced lines in a framed card in the middle of the screen.
  std::size_t widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.size());
  const int columns = screen_.columns();
  // The 4 are two frame marks and a blank inside each. If the F10 line is the longest, its 27
  // characters give a width of 31 on 40 columns, starting at column 5.
  const int width = std::min(columns - 1, static_cast<int>(widest) + 4);
  const int left = (columns - width) / 2 + 1;
  // Texts stand on every second row: four lines put the frame on rows 8 and 16 and the texts on 9,
  // 11, 13 and 15.
  const int top = 12 - static_cast<int>(lines.size());
  const int bottom = top + 2 * static_cast<int>(lines.size());
  const std::string edge = "+" + std::string(static_cast<std::size_t>(width - 2), '-') + "+";
  const std::string side = "|" + std::string(static_cast<std::size_t>(width - 2), ' ') + "|";
  for (int row = top; row <= bottom; ++row) {
    locate(row, left);
    print(row == top || row == bottom ? edge : side);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    locate(top + 1 + 2 * static_cast<int>(i), left + 2);
    print(lines[i]);
  }
  // Any key ends it, and is nobody's: F10 still waits for the program's next step.
  while (keyQueue_.empty()) onEmptyKeyRead();
  keyQueue_.pop_front();
  screen_ = saved;
}

void Host::discardKeys() {
  // The empty read that ends the loop counts as a wait: time passes, and a key that arrives during
  // it stays in the queue.
  while (!inkey().empty()) {
  }
}

std::string Host::nextKey() {
  for (;;) {
    // Each empty read hands control to the realisation, which is what lets time pass and keys
    // arrive while this loops.
    std::string key = inkey();
    if (!key.empty()) return key;
  }
}

std::string Host::lineInput(std::string_view prompt, bool questionMark) {
  std::string shown(prompt);
  if (questionMark) shown += "? ";
  print(shown);
  std::string text;
  const bool cursorWas = screen_.cursorVisible();
  screen_.setCursorVisible(true);
  // The line being typed takes letters: in the browser a tap on it opens the device's keyboard.
  Choices covered = choices_;
  offerTextField({screen_.cursorRow(), 1, screen_.cursorRow(), screen_.columns()});
  for (;;) {
    const std::string key = inkey();
    // Keys without a character, such as the arrows, are ignored in a typed line.
    if (key.empty() || keys::isExtended(key)) continue;
    if (key == keys::enter) break;
    if (key == keys::backspace) {
      // With nothing typed, backspace does nothing, so the prompt cannot be rubbed out.
      if (!text.empty()) {
        text.pop_back();
        screen_.backspace();
      }
      continue;
    }
    const auto ch = static_cast<unsigned char>(key[0]);
    if ((ch >= 32 && ch < 127) || ch == kDivisionSign) {
      // At 255 characters further ones are ignored, while backspace and Enter still work.
      if (text.size() < kLineInputLimit) {
        text += key;
        // Goes straight to the screen: echoed characters make no print events, and inkey has
        // already run the step.
        screen_.print(key, false);
      }
    }
  }
  screen_.setCursorVisible(cursorWas);
  // The choices offered before the question come back as they were.
  setChoices(std::move(covered));
  screen_.newLine();
  return text;
}

double Host::inputNumber(std::string_view prompt, bool questionMark) {
  for (;;) {
    const std::string text = lineInput(prompt, questionMark);
    // An empty or blank answer counts as 0; one that is not a number brings the prompt again.
    if (text.find_first_not_of(' ') == std::string::npos) return 0;
    if (auto value = parseNumber(text)) return *value;
    print("?Redo from start", true);
  }
}

void Host::setKeyTrap(std::function<void()> handler) {
  keyTrap_ = std::move(handler);
  // An F10 pressed under the old handler must not run the new one.
  trapPending_ = false;
  ++choicesVersion_;  // the keypad's STOP comes and goes with it
}

// --- choices

void Host::offerChoice(const CellBox& cells, std::string key) {
  // The version goes up only when the offer changed something, here and in the calls below, so an
  // unchanged number means unchanged choices.
  if (choices_.offer(cells, std::move(key))) ++choicesVersion_;
}

void Host::offerKey(std::string key) {
  if (choices_.offerKey(std::move(key))) ++choicesVersion_;
}

void Host::offerTextField(const CellBox& cells) {
  if (choices_.offerTextField(cells)) ++choicesVersion_;
}

void Host::takeOnlyChoices() {
  if (choices_.takeOnlyChoices()) ++choicesVersion_;
}

void Host::offerAnyTap(const std::string& key) {
  if (choices_.offerAnyTap(key)) ++choicesVersion_;
}

void Host::setChoices(Choices choices) {
  // Nothing replaced by nothing is no change, so the version stays.
  if (choices_.empty() && choices.empty()) return;
  choices_ = std::move(choices);
  ++choicesVersion_;
}

std::vector<PadKey> Host::keypad() const {
  return keypadKeys(choices_.offeredKeys(), keyTrap_ != nullptr, choices_.onlyChoices());
}

std::string Host::tapPicture(int frameX, int frameY) {
  std::string key = choices_.keyAt(frameX, frameY, screen_.columns());
  // Told before the key is typed, so the tap precedes any event the key sets off at once, such as
  // repeated speech. A tap that hits no choice is told with an empty key.
  tell(event::Tap{frameX, frameY, "", key});
  if (!key.empty()) typeKey(key);
  return key;
}

std::string Host::pressPad(std::string_view name) {
  // Kept in a local because the button found below points into it.
  const std::vector<PadKey> pad = keypad();
  const PadKey* button = findPadKey(pad, name);
  // A button that is shown but not live gives no key, though the press is still told.
  std::string key = button && button->live ? button->key : "";
  tell(event::Tap{-1, -1, button ? button->name : std::string(name), key});
  if (!key.empty()) typeKey(key);
  return key;
}

// --- sound

void Host::soundWait() {
  if (soundEnd_ > now()) waitUntil(soundEnd_);
}

void Host::beep() {
  step();
  tell(event::Beep{});
  // A beep waits for the sound before it and then for its own end, so the program stands still for
  // the full quarter second.
  soundWait();
  onToneStart(kBeepHz, now(), kBeepSeconds);
  soundEnd_ = now() + kBeepSeconds;
  waitUntil(soundEnd_);
}

void Host::tone(double frequencyHz, double durationTicks) {
  step();
  tell(event::Tone{frequencyHz, durationTicks});
  soundWait();
  // A negative duration counts as zero. The silent frequency starts no sound but still moves the
  // end time, so it works as a rest.
  const double seconds = std::max(0.0, durationTicks) / kTicksPerSecond;
  if (frequencyHz != kSilentFrequency && seconds > 0) onToneStart(frequencyHz, now(), seconds);
  // The program goes on while the tone plays; the next sound or soundWait does the waiting.
  soundEnd_ = now() + seconds;
}

void Host::playTune(std::string_view tune) {
  step();
  tell(event::Tune{std::string(tune)});
  const ParsedTune parsed = parseTune(tune);
  if (!parsed.ok) {
    *errorOutput_ << "cobalt: " << parsed.error << '\n';
    tell(event::Warning{parsed.error});
    return;
  }
  // The tune starts when the sound before it ends, without waiting for that here, so a background
  // tune returns at once.
  double start = std::max(soundEnd_, now());
  double lastStart = start;
  for (const TuneNote& note : parsed.notes) {
    // Each note reaches the speaker a little before it is due, so the device has it before it
    // plays up to there: a legato tune joins note to note without a gap.
    if (!parsed.background && start - kToneHandAheadSeconds > now()) waitUntil(start - kToneHandAheadSeconds);
    // A rest has no frequency and just takes up its time. The sounding part of a note is given
    // apart from its total, which sets the start of the next note.
    if (note.frequencyHz > 0) onToneStart(note.frequencyHz, start, note.soundSeconds);
    lastStart = start;
    // Three notes of 0.5 seconds from time 10 start at 10, 10.5 and 11: in the foreground the
    // program goes on at 11, and the sound ends at 11.5.
    start += note.totalSeconds;
  }
  // A tune in the foreground holds the program until its last note begins.
  if (!parsed.background && lastStart > now()) waitUntil(lastStart);
  soundEnd_ = start;
}

void Host::delay(int steps) {
  step();
  // Zero or fewer steps take no time, but the step above has still run.
  if (steps > 0) waitUntil(now() + steps / kDelayStepsPerSecond);
}

// --- speech

const std::string& Host::repeatSpeechKey() {
  // F2 has the scan code after F1. The string is static because a reference to it is returned.
  static const std::string f2 = keys::extended(keys::kF1Scan + 1);
  return f2;
}

void Host::speak(std::string_view text, Speech kind) {
  if (!readsAloud(readAloud_, kind) || text.empty()) return;
  // Kept in the package's characters for the repeat key and converted to UTF-8 when handed to the
  // voice.
  lastSpoken_ = text;
  speechSinceClear_ = true;
  tell(event::Speak{lastSpoken_});
  onSpeak(toUtf8(lastSpoken_));
}

void Host::sayAgain() {
  if (lastSpoken_.empty()) return;
  tell(event::Speak{lastSpoken_});
  // Speech still going is stopped first, so the repeat does not wait behind it.
  onSpeechStop();
  onSpeak(toUtf8(lastSpoken_));
}

// --- printer

void Host::printerPrint(std::string_view text, bool endLine) {
  step();
  // Pieces gather until a line is ended: "A" left open and then "B" with an end reach the printer
  // as the one line "AB".
  printerPending_ += text;
  printerHasJob_ = true;
  if (!endLine) return;
  tell(event::PrinterLine{printerPending_});
  printer_->line(printerPending_);
  printerPending_.clear();
}

void Host::printerPage(const PrintPage& page) {
  step();
  // A line left open before the page is ended first, as a line printer would.
  if (!printerPending_.empty()) printerPrint("", true);
  printerHasJob_ = true;
  // Listeners get the page line by line, while the printer gets it whole.
  for (const std::string& line : page.lines) tell(event::PrinterLine{line});
  printer_->page(page);
}

std::string Host::printDocument(std::string_view pdfBytes, std::string_view title) {
  tell(event::PrinterDocument{std::string(title), pdfBytes.size()});
  // A document is handed over on its own and does not open or end the job made of lines and pages.
  // With no outcome there is nothing to report, and the notice is empty.
  const std::optional<PrintOutcome> outcome = printer_->document(pdfBytes);
  if (!outcome) return "";
  tell(event::Printed{*outcome});
  onDocumentPrinted(*outcome);
  return outcome->shortNotice;
}

// A null sink is replaced by the null printer, so printer_ can be used without a test.
void Host::setPrinter(std::unique_ptr<PrinterSink> sink) { printer_ = sink ? std::move(sink) : makeNullPrinter(); }

void Host::finishPrinterJob() {
  if (!printerHasJob_) return;
  // Ending the open line marks the job as begun again, so the flag has to be cleared after it. A
  // second call then finds nothing to do.
  if (!printerPending_.empty()) printerPrint("", true);
  printerHasJob_ = false;
  const std::optional<PrintOutcome> outcome = printer_->endJob();
  if (!outcome) return;
  tell(event::Printed{*outcome});
  onPrintJobFinished(*outcome);
}

// --- clock and random numbers

std::string Host::timeOfDay() const {
  long total = static_cast<long>(std::floor(secondsSinceMidnight())) % 86400;
  // The remainder of a negative number is negative, so a day is added: -1 becomes 86399, shown as
  // 23:59:59. Times past midnight wrap, so 88800 shows 00:40:00.
  if (total < 0) total += 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, (total / 60) % 60, total % 60);
  return text;
}

long Host::daysSinceEpoch() const {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The date follows the local time zone. tm counts years from 1900 and months from 0.
  return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string Host::dateToday() const { return civilDateText(daysSinceEpoch()); }

double Host::random() {
  // splitmix64: small, fast and well mixed; 24 bits make a single-precision fraction.
  randomState_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = randomState_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The shift by 40 leaves the top 24 bits, so the result runs from 0 up to but not including 1.
  // The state alone decides what follows, so equal seeds give equal sequences.
  return static_cast<double>(z >> 40) / static_cast<double>(1ULL << 24);
}

// The arithmetic wraps in 64 bits, so negative seeds work too; seed 0 gives the state 11.
void Host::seedRandom(int seed) { randomState_ = 0x5DEECE66DULL * static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)) + 11; }

// --- chaining

void Host::chain(std::string_view program) {
  // Files are closed and the print job ended before the throw, because control does not come back
  // to the caller.
  files_.closeAll();
  finishPrinterJob();
  throw ChainRequest{std::string(program)};
}

void Host::end(int code) {
  files_.closeAll();
  finishPrinterJob();
  throw EndRequest{code};
}

void Host::setLeavingStep(std::function<void()> leaving) { leavingStep_ = std::move(leaving); }

void Host::beginProgram(std::string_view name) {
  // The handlers and choices belong to the program before and must not fire in the new one. Screen
  // contents, waiting keys and the random state are left as they are.
  keyTrap_ = nullptr;
  setChoices({});
  trapPending_ = false;
  leavingStep_ = nullptr;
  screen_.setGraphicsTextColour(3);
  tell(event::Start{std::string(name)});
}

void Host::reportError(std::string_view message, std::string_view advice, const std::filesystem::path& file) {
  showErrorReport(message, advice, file);
  onFatalError(message);
}

int Host::showErrorReport(std::string_view message, std::string_view advice, const std::filesystem::path& file) {
  // Comes before the report, and abandons the files where chain and end close them.
  files_.abandonAll();
  *errorOutput_ << "cobalt: " << message << '\n';
  if (!file.empty()) *errorOutput_ << "cobalt: the file is " << file.string() << '\n';
  if (!advice.empty()) *errorOutput_ << "cobalt: " << advice << '\n';
  tell(event::Error{std::string(message), file.string(), std::string(advice)});
  // On the screen too, where the child or teacher looks: whole words, never the last cell of
  // the last row (printing there would scroll the screen).
  const size_t width = static_cast<size_t>(screen_.columns() - 1);
  std::vector<std::string> lines = wrappedWords("ERROR: " + std::string(message), width);
  if (!advice.empty()) {
    const auto adviceLines = wrappedWords(advice, width);
    lines.insert(lines.end(), adviceLines.begin(), adviceLines.end());
  }
  // Too long a report loses its first lines, so the advice at the end stays readable.
  if (lines.size() > kMostReportRows) lines.erase(lines.begin(), lines.end() - kMostReportRows);
  // The report sits at the foot of the screen: with 25 rows, three lines start at row 23.
  const int firstRow = kTextRows - static_cast<int>(lines.size()) + 1;
  int row = firstRow;
  for (const auto& line : lines) {
    screen_.moveCursor(row++, 1);
    // A child's name in the advice is written for the terminal; the screen shows its letters.
    const std::string shown = fromUtf8(line).value_or(line);
    // Blanks up to the width cover what stood on the row. The min keeps the unsigned subtraction
    // from wrapping if the text is longer.
    screen_.print(shown + std::string(width - std::min(width, shown.size()), ' '), false);
  }
  return firstRow;
}

void Host::tell(const HostEvent& event) {
  // Listeners are called at once, in the order they were added. None may add another from inside
  // onEvent, since that could move the list during the loop.
  for (auto& listener : listeners_) listener->onEvent(now(), event);
}

void Host::addListener(std::unique_ptr<HostListener> listener) { listeners_.push_back(std::move(listener)); }

}  // namespace cobalt
