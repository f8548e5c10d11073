/*
 * Holds the two plain sinks: one appends each line to a text file, the other drops it. Composed
 * pages reach both through the base class as their lines, and neither reports on a job.
 */
#include "host/paper/printer.h"

#include <fstream>

#include "host/disk/files.h"

namespace cobalt {

namespace {

class TextFilePrinter final : public PrinterSink {
 public:
  explicit TextFilePrinter(std::filesystem::path file) : file_(std::move(file)) {}
  void line(std::string_view text) override {
    // Append mode keeps the earlier lines although the file is reopened for each one; binary mode
    // leaves "\r" and "\f" as sent.
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << text << '\n';
    if (!out) throw FileError("cannot write the printer file " + file_.string());
  }
  std::optional<PrintOutcome> endJob() override { return std::nullopt; }

 private:
  std::filesystem::path file_;
};

class NullPrinter final : public PrinterSink {
 public:
  void line(std::string_view) override {}
  std::optional<PrintOutcome> endJob() override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<PrinterSink> makeTextFilePrinter(std::filesystem::path file) {
  return std::make_unique<TextFilePrinter>(std::move(file));
}

std::unique_ptr<PrinterSink> makeNullPrinter() { return std::make_unique<NullPrinter>(); }

}  // namespace cobalt
