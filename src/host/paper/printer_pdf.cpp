#include "host/paper/printer_pdf.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <utility>

#include "host/disk/atomic_file.h"
#include "host/disk/files.h"
#include "host/paper/pdf_writer.h"

namespace cobalt {

namespace {

namespace fs = std::filesystem;

// Six lines an inch in 11-point Courier: 80 columns are 528 points wide, large enough to read
// at arm's length.
constexpr double kFontSizePt = 11;
constexpr double kLineHeightPt = 12;

constexpr char kFormFeed = '\f';
constexpr char kCarriageReturn = '\r';

bool hasFileIgnoringCase(const fs::path& folder, const std::string& name) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::string existing = entry.path().filename().string();
    if (existing.size() == name.size() &&
        std::equal(existing.begin(), existing.end(), name.begin(),
                   [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }))
      return true;
  }
  return false;
}

fs::path nextJobFile(const fs::path& folder) {
  for (int number = 1; number <= 999; ++number) {
    char name[16];
    std::snprintf(name, sizeof name, "PRINT%03d.PDF", number);
    if (!hasFileIgnoringCase(folder, name)) return folder / name;
  }
  throw FileError("the data folder holds 999 printouts already: remove some PRINT*.PDF files");
}

// A finished printout lands under the next free name, taken exclusively as it lands: two
// programs printing into one folder at once never take the same name, and the notice names the
// file that is there.
fs::path landPrintout(AtomicFileWriter& out, const fs::path& folder) {
  return out.commitAsNew([&folder] { return nextJobFile(folder); });
}

// One job's file, open from its first page to its end.
struct OpenJob {
  explicit OpenJob(fs::path target, Paper paper)
      : file(std::move(target)), out(file), pdf([this](std::string_view bytes) { out.write(bytes); }, paper) {}
  fs::path file;
  AtomicFileWriter out;
  PdfWriter pdf;
};

class PdfPrinter final : public PrinterSink {
 public:
  PdfPrinter(fs::path folder, PrintRoute route, Paper paper)
      : folder_(std::move(folder)), route_(std::move(route)), paper_(paper),
        lines_([this](PrintedPage page) { job().pdf.addPage(linePrinterPage(page, paper_)); }) {}

  void line(std::string_view text) override {
    hasJob_ = true;
    lines_.line(text);
  }

  void page(const PrintPage& composed) override {
    // Loose lines before a composed page are a sheet of their own.
    lines_.finish();
    job().pdf.addPage(composed);
  }

  std::optional<PrintOutcome> document(std::string_view pdfBytes) override {
    // A document made whole elsewhere is a job of its own, whatever lines are pending.
    AtomicFileWriter out(nextJobFile(folder_));
    out.write(pdfBytes);
    return deliverPrintout(landPrintout(out, folder_), route_);
  }

  std::optional<PrintOutcome> endJob() override {
    lines_.finish();
    // A job of nothing but line ends still feeds a blank sheet, as the printer would.
    if (hasJob_ && !job_) job();
    hasJob_ = false;
    if (!job_) return std::nullopt;
    std::unique_ptr<OpenJob> done = std::move(job_);
    done->pdf.finish();
    return deliverPrintout(landPrintout(done->out, folder_), route_);
  }

 private:
  OpenJob& job() {
    if (!job_) job_ = std::make_unique<OpenJob>(nextJobFile(folder_), paper_);
    return *job_;
  }

  fs::path folder_;
  PrintRoute route_;
  Paper paper_;
  LinePrinterLayout lines_;
  std::unique_ptr<OpenJob> job_;
  bool hasJob_ = false;
};

std::unique_ptr<PrinterSink> queuePrinter(std::string_view queue, const fs::path& disk, Paper paper,
                                          std::string& error) {
  if (!queue.empty() && !isPlainQueueName(queue)) {
    error = "--printer lp:QUEUE: the queue name must be letters, digits, '_', '-' or '.'";
    return nullptr;
  }
  return makePdfPrinter(disk, PrintRoute{PrintRoute::Kind::Queue, std::string(queue)}, paper);
}

}  // namespace

void LinePrinterLayout::line(std::string_view text) {
  std::vector<std::string> strokes(1);
  bool justFed = false;
  for (unsigned char ch : text) {
    justFed = false;
    if (ch == kFormFeed) {
      if (strokes.size() > 1 || !strokes[0].empty()) putLine(std::exchange(strokes, {""}));
      endPage();
      justFed = true;
    } else if (ch == kCarriageReturn) {
      strokes.emplace_back();
    } else {
      if (strokes.back().size() == static_cast<size_t>(kPrinterColumns)) {
        // Past the last column the printer goes on at the start of the next line.
        putLine(std::exchange(strokes, {""}));
      }
      // Control characters print as blanks.
      strokes.back() += (ch < 32 || ch == 127) ? ' ' : static_cast<char>(ch);
    }
  }
  // The line end after a form feed is the top of the new sheet, not a line of its own.
  if (!justFed) putLine(std::move(strokes));
}

void LinePrinterLayout::finish() {
  if (!current_.empty()) endPage();
}

void LinePrinterLayout::putLine(std::vector<std::string> strokes) {
  if (current_.size() == static_cast<size_t>(kPrinterLinesPerPage)) endPage();
  std::erase_if(strokes, [](const std::string& stroke) { return stroke.empty(); });
  current_.push_back(PrintedLine{std::move(strokes)});
}

// A form feed ejects the sheet in hand, a blank one too, as the printer would.
void LinePrinterLayout::endPage() { ejected_(std::exchange(current_, {})); }

std::vector<PrintedPage> layOutPrintJob(const std::vector<std::string>& lines) {
  std::vector<PrintedPage> pages;
  LinePrinterLayout layout([&pages](PrintedPage page) { pages.push_back(std::move(page)); });
  for (const auto& text : lines) layout.line(text);
  layout.finish();
  return pages;
}

PrintPage linePrinterPage(const PrintedPage& lines, Paper paper) {
  const PaperSize size = paperSize(paper);
  const double left = (size.widthMm - fixedTextWidthMm(std::string(kPrinterColumns, ' '), kFontSizePt)) / 2;
  const double lineMm = kLineHeightPt * kMmPerPoint;
  const double top = (size.heightMm - kPrinterLinesPerPage * lineMm) / 2;
  PrintPage page;
  double baseline = top + kFontSizePt * kMmPerPoint;
  for (const PrintedLine& printed : lines) {
    for (const std::string& stroke : printed.strokes)
      page.texts.push_back(PlacedText{.xMm = left, .baselineMm = baseline, .sizePt = kFontSizePt, .text = stroke});
    baseline += lineMm;
  }
  return page;
}

std::unique_ptr<PrinterSink> makePdfPrinter(fs::path folder, PrintRoute route, Paper paper) {
  return std::make_unique<PdfPrinter>(std::move(folder), std::move(route), paper);
}

std::unique_ptr<PrinterSink> makePrinter(std::string_view setting, const fs::path& disk, Paper paper,
                                         std::string& error) {
  error.clear();
  if (setting == "auto") return makePdfPrinter(disk, PrintRoute{PrintRoute::Kind::Desktop}, paper);
  if (setting.empty() || setting == "pdf") return makePdfPrinter(disk, PrintRoute{PrintRoute::Kind::Save}, paper);
  if (setting == "none") return makeNullPrinter();
  if (setting == "lp") return queuePrinter("", disk, paper, error);
  if (setting.starts_with("lp:")) {
    if (setting.size() == 3) {
      error = "--printer lp:QUEUE: the queue name must be letters, digits, '_', '-' or '.'";
      return nullptr;
    }
    return queuePrinter(setting.substr(3), disk, paper, error);
  }
  if (setting.starts_with("text:")) {
    if (setting.size() == 5) {
      error = "--printer text:FILE needs a file name";
      return nullptr;
    }
    return makeTextFilePrinter(fs::path(std::string(setting.substr(5))));
  }
  error = "--printer takes auto, pdf, lp, lp:QUEUE, text:FILE or none";
  return nullptr;
}

}  // namespace cobalt
