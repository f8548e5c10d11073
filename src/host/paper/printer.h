#pragma once
// Where printed lines and pages go. A job is everything one program prints; it ends when the
// program chains or ends. Lines arrive exactly as composed: a carriage-return line is "\r", a
// form feed is "\f". A composed page (print_page.h) carries its own lines for sinks that print
// text.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/paper/print_page.h"
#include "host/paper/print_path.h"

namespace cobalt {

class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  virtual void line(std::string_view text) = 0;
  // A sink without paper prints the page's lines.
  virtual void page(const PrintPage& page) {
    for (const std::string& text : page.lines) line(text);
  }
  // What became of the job; nothing to say for a sink that keeps no file.
  virtual std::optional<PrintOutcome> endJob() = 0;
  // A finished document (a PDF a program made, such as the teacher's report), printed as a job
  // of its own, the same way as a job; a printer that keeps nothing has nothing to say.
  virtual std::optional<PrintOutcome> document(std::string_view /*pdfBytes*/) { return std::nullopt; }
};

// Raw text, as sent, appended to a file (tests and `--printer text:FILE`).
std::unique_ptr<PrinterSink> makeTextFilePrinter(std::filesystem::path file);
// Keeps nothing (the trace still shows every line).
std::unique_ptr<PrinterSink> makeNullPrinter();

}  // namespace cobalt
