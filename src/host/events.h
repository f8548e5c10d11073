#pragma once
// What a run tells its listeners as it goes: what the child sees and hears, what happens to
// files, programs and the printer. The trace (headless/trace.h) is one listener; texts are in
// the package's own characters.
#include <string>
#include <variant>
#include <vector>

#include "host/disk/files.h"
#include "host/paper/print_path.h"

namespace cobalt {

namespace event {

struct Start {
  std::string program;
};
struct Mode {
  int mode = 0;
  int width = 0;
};
struct Cls {};
struct Print {
  int row = 0;
  int column = 0;
  std::string text;
};
struct Beep {};
struct Tone {
  double frequencyHz = 0;
  double durationTicks = 0;
};
struct Tune {
  std::string text;
};
// A text read aloud (or read again): what the child hears, also where no voice speaks it.
struct Speak {
  std::string text;
};
struct Warning {
  std::string message;
};
struct PrinterLine {
  std::string text;
};
// A finished PDF printed as a job of its own (the teacher's report).
struct PrinterDocument {
  std::string title;
  size_t bytes = 0;
};
struct Printed {
  PrintOutcome outcome;  // what became of the job, and the notices that say so
};
struct Error {
  std::string message;
  std::string path;    // the file's full path, when a file is at fault
  std::string advice;  // one line of what to do
};
// Big glyph text, drawn by the package's own library.
struct BigText {
  int x = 0;
  int y = 0;
  int colour = 0;
  std::string text;
};
struct Chain {
  std::string to;
  std::string blockJson;  // the settings block as it leaves, as JSON text
};
struct End {
  int code = 0;
};
// The run goes on on another child's disk.
struct Disk {
  std::string folder;  // the folder's own name
};
// Headless: a key read found nothing and the driver is asked.
struct Wait {};
struct Stalled {
  std::string message;
};
struct DriverError {
  std::string message;
  std::string command;
};
struct ScreenRows {
  int mode = 0;
  std::vector<std::string> rows;
};
struct Png {
  std::string path;
};
// A tap or click on the picture (x, y: a pixel of the 320x200 picture) or on the keypad (pad:
// the button's name), and the key it gave ("" for none).
struct Tap {
  int x = -1;
  int y = -1;
  std::string pad;
  std::string key;
};

}  // namespace event

using HostEvent = std::variant<event::Start, event::Mode, event::Cls, event::Print, event::Beep, event::Tone,
                               event::Tune, event::Warning, event::PrinterLine, event::PrinterDocument, event::Printed, FileEvent,
                               event::Error, event::BigText, event::Chain, event::End, event::Wait,
                               event::Stalled, event::DriverError, event::ScreenRows, event::Png, event::Disk,
                               event::Speak, event::Tap>;

class HostListener {
 public:
  virtual ~HostListener() = default;
  // `time` is the run's clock (Host::now()) when the event happened.
  virtual void onEvent(double time, const HostEvent& event) = 0;
};

}  // namespace cobalt
