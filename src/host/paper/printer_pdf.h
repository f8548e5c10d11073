#pragma once
// The real printer: each job becomes a PDF in the data folder (PRINT001.PDF, PRINT002.PDF ...),
// written page by page as the job goes, then handed to the print path (print_path.h).
// Composed pages are drawn as placed; free lines are laid out as a line printer would print
// them: 80 columns of a fixed-width font, a new sheet at every form feed, a carriage return
// going back to the start of the line.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/paper/pdf_writer.h"
#include "host/paper/print_page.h"
#include "host/paper/print_path.h"
#include "host/paper/printer.h"

namespace cobalt {

inline constexpr int kPrinterColumns = 80;
inline constexpr int kPrinterLinesPerPage = 60;

// One printed line: each stroke starts at column 1 (a carriage return inside a line goes back
// and overprints).
struct PrintedLine {
  std::vector<std::string> strokes;
};
using PrintedPage = std::vector<PrintedLine>;

// Lays out lines as they are sent and hands on each sheet as soon as it is ejected: a form
// feed ends the page (one at the very end does not start an empty sheet), lines past 80
// columns go on at the next line, a full page goes on on the next sheet.
class LinePrinterLayout {
 public:
  explicit LinePrinterLayout(std::function<void(PrintedPage)> ejected) : ejected_(std::move(ejected)) {}
  void line(std::string_view text);
  // Ejects the sheet in hand, if anything is on it.
  void finish();

 private:
  void putLine(std::vector<std::string> strokes);
  void endPage();

  std::function<void(PrintedPage)> ejected_;
  PrintedPage current_;
};

// The pages of a whole job at once (tests).
std::vector<PrintedPage> layOutPrintJob(const std::vector<std::string>& lines);

// A line printer's sheet on the paper: 11-point Courier, six lines an inch, the 80 columns and
// 60 lines centred. Characters stay in the package's set.
PrintPage linePrinterPage(const PrintedPage& lines, Paper paper);

// route: where the finished PDF goes; paper: the sheets' size.
std::unique_ptr<PrinterSink> makePdfPrinter(std::filesystem::path folder, PrintRoute route = {PrintRoute::Kind::Save},
                                            Paper paper = Paper::A4);

// From `--printer SETTING`: "auto" (the desktop's way), "pdf" (also ""), "lp", "lp:QUEUE",
// "text:FILE" or "none". Returns nullptr and sets error when it is not one of these.
std::unique_ptr<PrinterSink> makePrinter(std::string_view setting, const std::filesystem::path& disk, Paper paper,
                                         std::string& error);

}  // namespace cobalt
