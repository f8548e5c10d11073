#pragma once
// The real printer: each job becomes a PDF in the data folder (PRINT001.PDF, PRINT002.PDF ...),
// laid out as a line printer would print it: 80 columns of a fixed-width font, a new sheet at
// every form feed, a carriage return going back to the start of the line. The job can also go
// to the system print queue.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/printer.h"

namespace cobalt {

inline constexpr int kPrinterColumns = 80;
inline constexpr int kPrinterLinesPerPage = 60;

// One printed line: each stroke starts at column 1 (a carriage return inside a line goes back
// and overprints).
struct PrintedLine {
  std::vector<std::string> strokes;
};
using PrintedPage = std::vector<PrintedLine>;

// Pages of a job as sent line by line: a form feed ends the page (one at the very end does not
// start an empty sheet), lines past 80 columns go on at the next line, a full page goes on
// on the next sheet, characters that do not print become blanks.
std::vector<PrintedPage> layOutPrintJob(const std::vector<std::string>& lines);

// Text of the package's 8-bit set as the PDF's standard fonts encode it (WinAnsi); characters
// that do not print become blanks.
std::string toWinAnsiText(std::string_view bytes);

// The PDF of the laid-out pages (Courier). Throws FileError when the library fails.
std::string renderPrintJobPdf(const std::vector<PrintedPage>& pages);

// A queue name safe to hand to the print command: letters, digits, "_", "-", ".", not
// starting with "-".
bool isPlainQueueName(std::string_view name);

// queue: absent keeps the PDF only; "" sends it to the default queue; else that queue.
std::unique_ptr<PrinterSink> makePdfPrinter(std::filesystem::path folder,
                                            std::optional<std::string> queue = std::nullopt);

// From `--printer SETTING`: "pdf" (also ""), "lp", "lp:QUEUE", "text:FILE" or "none". Returns
// nullptr and sets error when it is not one of these.
std::unique_ptr<PrinterSink> makePrinter(std::string_view setting, const std::filesystem::path& disk, std::string& error);

}  // namespace cobalt
