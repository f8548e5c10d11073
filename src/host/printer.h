#pragma once
// Where printed lines go. A job is everything one program prints; it ends when the program
// chains or ends. Lines arrive exactly as composed: a carriage-return line is "\r", a form
// feed is "\f".
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

class PrinterSink {
 public:
  virtual ~PrinterSink() = default;
  virtual void line(std::string_view text) = 0;
  // Returns a short text for the screen saying where the job went ("" when nothing to say).
  virtual std::string endJob() = 0;
  // A finished document (a PDF a program made, such as the teacher's report), printed as a job
  // of its own. Returns where it went, like endJob(); a printer that keeps nothing says "".
  virtual std::string document(std::string_view /*pdfBytes*/) { return ""; }
};

// Raw text, as sent, appended to a file (tests and `--printer text:FILE`).
std::unique_ptr<PrinterSink> makeTextFilePrinter(std::filesystem::path file);
// Keeps nothing (the trace still shows every line).
std::unique_ptr<PrinterSink> makeNullPrinter();

}  // namespace cobalt
