/*
 * Runs a program without a window, on a clock that moves when the program waits or finds no key.
 * The empty key read drives everything: it lets a little time pass, honours a hold in force, then
 * obeys the driver or takes the next script item. Groups typed ahead are also taken at the start
 * and after each key the program reads, from the same script position. A run that cannot go on
 * ends by throwing HostStopped out of the read.
 */
#include "host/headless/headless_host.h"

#include <cctype>
#include <cmath>
#include <istream>
#include <ostream>

#include "host/text/charset.h"
#include "host/screen/font.h"
#include "host/headless/trace.h"
#include "host/screen/png.h"

namespace cobalt {

// The base class is built first and gets its copy of the disk path before options is moved into
// the member.
HeadlessHost::HeadlessHost(HeadlessOptions options) : Host(options.disk), options_(std::move(options)) {
  if (options_.driver && options_.driverOutput) {
    std::ostream* out = options_.driverOutput;
    // The lambda keeps the bare pointer, so the stream must outlive this host. Each line is
    // flushed because the driver waits for it before it sends its next command.
    addListener(std::make_unique<JsonTrace>([out](const std::string& line) { *out << line << '\n' << std::flush; }));
  }
  // Comes after the listener is added, so taps in a leading <ahead> group are traced too.
  typeAheadGroups();
}

double HeadlessHost::secondsSinceMidnight() const { return options_.clockStartSeconds + now_; }

long HeadlessHost::daysSinceEpoch() const {
  // The seconds are not wrapped at midnight: a start at 28800 plus 60000 virtual seconds is 88800,
  // which gives one day past the start day.
  return options_.startDay + static_cast<long>(std::floor(secondsSinceMidnight() / 86400.0));
}

void HeadlessHost::waitUntil(double time) {
  // A time already past is ignored, so the clock never runs backwards.
  if (time > now_) now_ = time;
}

// <ahead> groups are typed as soon as the script reaches them: at the start, and right after
// the program has read the key before them.
void HeadlessHost::typeAheadGroups() {
  // Stops at the first item of another kind, which is left for an empty key read; groups in a row
  // are all typed in one go.
  while (nextItem_ < options_.script.size() && options_.script[nextItem_].kind == ScriptItem::Kind::Ahead) {
    for (const auto& item : options_.script[nextItem_].group) typeItem(item);
    ++nextItem_;
  }
}

void HeadlessHost::onKeyDelivered() { typeAheadGroups(); }

// A key, a tap on the picture or a press of the keypad, as the screen stands now.
void HeadlessHost::typeItem(const ScriptItem& item) {
  if (item.kind == ScriptItem::Kind::Key) typeKey(item.key);
  else if (item.kind == ScriptItem::Kind::Tap) tapPicture(item.x, item.y);
  else if (item.kind == ScriptItem::Kind::Pad) pressPad(padName(item.key));
}

// The keypad's own name for a key named as scripts name keys ("Return" is "Enter", "y" is "Y").
std::string HeadlessHost::padName(const std::string& name) const {
  const auto key = keyFromName(name);
  if (!key) return name;
  // Folds single characters only; longer key strings are compared as they are.
  const auto folded = [](std::string k) {
    if (k.size() == 1) k[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(k[0])));
    return k;
  };
  for (const PadKey& button : keypad())
    if (folded(button.key) == folded(*key)) return button.name;
  // With no matching button the name goes on unchanged, and pressPad then reports a press with no
  // key.
  return name;
}

void HeadlessHost::onEmptyKeyRead() {
  // Time must pass before the test below, or a program that polls for keys would never reach the
  // end of a hold.
  advance(kEmptyReadSeconds);
  if (holdUntil_ > now_) return;
  if (options_.driver) {
    // One wait event covers all the commands up to the one that lets the program go on; answers
    // and refusals take no virtual time.
    tell(event::Wait{});
    while (!runDriverCommand()) {
    }
    return;
  }
  if (nextItem_ < options_.script.size()) {
    exhaustedSince_ = -1;
    const ScriptItem& item = options_.script[nextItem_++];
    if (item.kind == ScriptItem::Kind::Wait) {
      holdUntil_ = now_ + item.waitSeconds;
    } else if (item.kind == ScriptItem::Kind::Ahead) {
      // Reached when no key was read just before the group, as after a <wait>.
      for (const auto& key : item.group) typeItem(key);
    } else {
      typeItem(item);
    }
    return;
  }
  if (exhaustedSince_ < 0) exhaustedSince_ = now_;
  // The limit is on virtual time, so delays and sounds the program waits for count as well. The
  // event is told before the throw, so the trace ends with the reason.
  if (now_ - exhaustedSince_ >= kStallSeconds) {
    const std::string message = "the key script ran out and the program waited " +
                                std::to_string(static_cast<int>(kStallSeconds)) + " seconds for a key";
    tell(event::Stalled{message});
    throw HostStopped{3, message};
  }
}

namespace {

std::string unescapeTyped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end stands for itself, and an unknown escape keeps its backslash: \q
    // stays two characters.
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'r': out += '\r'; break;
      case 'e': out += '\x1b'; break;
      case 'b': out += '\b'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default: out += '\\', out += text[i];
    }
  }
  return out;
}

}  // namespace

// Reads and carries out one driver command. Returns true when the program may go on (the
// read that reported the wait then returns no key).
bool HeadlessHost::runDriverCommand() {
  std::string line;
  if (!options_.driverInput || !std::getline(*options_.driverInput, line)) throw HostStopped{0, "the driver's input ended"};
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Splits at the first blank only, so "type GOOD DAY" keeps "GOOD DAY" whole as its argument.
  const auto space = line.find(' ');
  const std::string command = line.substr(0, space);
  const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
  // Returning false keeps the program in its read while the next command is fetched.
  auto refuse = [&](const std::string& why) {
    tell(event::DriverError{why, line});
    return false;
  };
  if (command == "key") {
    const auto key = keyFromName(argument);
    if (!key) return refuse("unknown key name");
    typeKey(*key);
    return true;
  }
  if (command == "type") {
    // The whole text is checked before its first key is typed, so a refused command types nothing.
    const auto bytes = fromUtf8(unescapeTyped(argument));
    if (!bytes) return refuse("text outside the package's characters");
    if (!canShow(*bytes)) return refuse("text holds a character the screen cannot show");
    for (char c : *bytes) typeKey(std::string(1, c));
    return true;
  }
  if (command == "tap") {
    const auto pixel = picturePixelFromText(argument);
    if (!pixel) return refuse("tap needs X Y, a pixel of the 320x200 picture");
    tapPicture(pixel->first, pixel->second);
    return true;
  }
  if (command == "pad") {
    if (!keyFromName(argument)) return refuse("unknown key name");
    pressPad(padName(argument));
    return true;
  }
  if (command == "advance") {
    char* end = nullptr;
    const double seconds = std::strtod(argument.c_str(), &end);
    // Written as a negated comparison so that NaN is refused along with negative numbers.
    if (argument.empty() || *end != '\0' || !(seconds >= 0)) return refuse("advance needs a number of seconds");
    // The program goes on with empty reads of 0.01 seconds each and no wait event until the hold
    // is over: "advance 5" takes about 500 reads if nothing else moves the clock.
    holdUntil_ = now_ + seconds;
    return true;
  }
  if (command == "screen") {
    tell(event::ScreenRows{screen().mode(), screen().textRows()});
    return false;
  }
  if (command == "png") {
    if (argument.empty()) return refuse("png needs a file name");
    try {
      writeScreenPng(screen(), argument);
      // Told after the file is written; a FileError becomes a refusal and the run goes on.
      tell(event::Png{argument});
    } catch (const FileError& e) {
      return refuse(e.what());
    }
    return false;
  }
  // Thrown from inside the read, so the leaving step that "close" asks for is passed over.
  if (command == "quit") throw HostStopped{0, "quit"};
  if (command == "close") {
    // As the window's close button: the program's leaving step runs, then the run stops.
    requestQuit();
    return true;
  }
  return refuse("unknown command");
}

}  // namespace cobalt
