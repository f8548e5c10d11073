#include "host/printer_pdf.h"

#include <fcntl.h>
#include <hpdf.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "host/charset.h"
#include "host/files.h"

namespace cobalt {

namespace {

namespace fs = std::filesystem;

// A US Letter sheet at six lines an inch, 11-point Courier: 80 columns are 528 points wide,
// large enough to read at arm's length.
constexpr float kPageWidth = 612;
constexpr float kPageHeight = 792;
constexpr float kFontSize = 11;
constexpr float kLineHeight = 12;
constexpr float kCourierAdvance = 0.6f * kFontSize;
constexpr float kLeftMargin = (kPageWidth - kPrinterColumns * kCourierAdvance) / 2;
constexpr float kTopMargin = (kPageHeight - kPrinterLinesPerPage * kLineHeight) / 2;

constexpr char kFormFeed = '\f';
constexpr char kCarriageReturn = '\r';

// Courier's WinAnsi encoding has the division sign at 0xF7 and o-umlaut at 0xF6: the package
// has them the other way round. 0x80-0x9F have no fixed meaning there.
char toWinAnsi(unsigned char ch) {
  if (ch < 32 || ch == 127) return ' ';
  if (ch == kDivisionSign) return static_cast<char>(0xF7);
  if (ch == 0xF7) return static_cast<char>(0xF6);
  if (ch >= 0x80 && ch < 0xA0) return '?';
  return static_cast<char>(ch);
}

class JobLayout {
 public:
  void line(std::string_view text) {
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
        strokes.back() += toWinAnsi(ch);
      }
    }
    // The line end after a form feed is the top of the new sheet, not a line of its own.
    if (!justFed) putLine(std::move(strokes));
  }

  std::vector<PrintedPage> finish() {
    if (!current_.empty()) pages_.push_back(std::move(current_));
    return std::move(pages_);
  }

 private:
  void putLine(std::vector<std::string> strokes) {
    if (current_.size() == static_cast<size_t>(kPrinterLinesPerPage)) endPage();
    std::erase_if(strokes, [](const std::string& stroke) { return stroke.empty(); });
    current_.push_back(PrintedLine{std::move(strokes)});
  }
  // A form feed ejects the sheet in hand, a blank one too, as the printer would.
  void endPage() {
    pages_.push_back(std::move(current_));
    current_.clear();
  }

  std::vector<PrintedPage> pages_;
  PrintedPage current_;
};

void ignoreLibraryError(HPDF_STATUS, HPDF_STATUS, void*) {}

struct PdfDocument {
  PdfDocument() : doc(HPDF_New(ignoreLibraryError, nullptr)) {
    if (!doc) throw FileError("cannot start a PDF document");
  }
  ~PdfDocument() { HPDF_Free(doc); }
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;
  void check(const char* what) const {
    if (HPDF_GetError(doc) != HPDF_OK) throw FileError(std::string("cannot make the printout PDF (") + what + ")");
  }
  HPDF_Doc doc;
};

// Queue names are letters, digits and a few marks: never an option, a path or shell text.
constexpr size_t kMaxQueueName = 127;

enum class QueueAnswer { Taken, Refused, NoCommand };
// The child's exit code when lp could not be started at all.
constexpr int kNoCommand = 127;

// Runs `lp [-d QUEUE] FILE` without a shell and waits for it.
QueueAnswer sendToPrintQueue(const std::string& queue, const fs::path& file) {
  std::vector<std::string> args = {"lp", "-s"};
  if (!queue.empty()) args.insert(args.end(), {"-d", queue});
  args.insert(args.end(), {"--", file.string()});
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return QueueAnswer::Refused;
  if (child == 0) {
    // The print command's chatter must not reach stdout: the driver protocol lives there.
    const int quiet = open("/dev/null", O_RDWR);
    if (quiet >= 0) {
      dup2(quiet, STDIN_FILENO);
      dup2(quiet, STDOUT_FILENO);
    }
    execvp(argv[0], argv.data());
    _exit(kNoCommand);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return QueueAnswer::Refused;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return QueueAnswer::Taken;
  return WIFEXITED(status) && WEXITSTATUS(status) == kNoCommand ? QueueAnswer::NoCommand : QueueAnswer::Refused;
}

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

class PdfPrinter final : public PrinterSink {
 public:
  PdfPrinter(fs::path folder, std::optional<std::string> queue)
      : folder_(std::move(folder)), queue_(std::move(queue)) {}

  void line(std::string_view text) override { lines_.emplace_back(text); }

  std::string endJob() override {
    if (lines_.empty()) return "";
    const std::vector<PrintedPage> pages = layOutPrintJob(lines_);
    lines_.clear();
    return deliver(renderPrintJobPdf(pages));
  }

  std::string document(std::string_view pdfBytes) override { return deliver(pdfBytes); }

 private:
  // The job's PDF becomes the next PRINTnnn.PDF, and goes to the queue when there is one.
  std::string deliver(std::string_view pdf) {
    const fs::path file = nextJobFile(folder_);
    writeFileAtomically(file, pdf);
    const std::string name = file.filename().string();
    if (!queue_) return "PRINTED TO " + name;
    switch (sendToPrintQueue(*queue_, file)) {
      case QueueAnswer::Taken:
        return name + " SENT TO THE PRINTER";
      case QueueAnswer::NoCommand:
        // No print system here: say so, and where the printout is.
        return "NO lp COMMAND TO PRINT WITH: THE PRINTOUT IS KEPT AS " + file.string();
      case QueueAnswer::Refused:
        break;
    }
    return "PRINTER DID NOT TAKE " + name;
  }

  fs::path folder_;
  std::optional<std::string> queue_;
  std::vector<std::string> lines_;
};

}  // namespace

std::string toWinAnsiText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const unsigned char ch : bytes) text += toWinAnsi(ch);
  return text;
}

std::vector<PrintedPage> layOutPrintJob(const std::vector<std::string>& lines) {
  JobLayout layout;
  for (const auto& text : lines) layout.line(text);
  return layout.finish();
}

std::string renderPrintJobPdf(const std::vector<PrintedPage>& pages) {
  PdfDocument pdf;
  HPDF_SetCompressionMode(pdf.doc, HPDF_COMP_ALL);
  HPDF_SetInfoAttr(pdf.doc, HPDF_INFO_CREATOR, "Cobalt Math");
  HPDF_Font font = HPDF_GetFont(pdf.doc, "Courier", "WinAnsiEncoding");
  pdf.check("font");
  for (const PrintedPage& lines : pages) {
    HPDF_Page page = HPDF_AddPage(pdf.doc);
    HPDF_Page_SetWidth(page, kPageWidth);
    HPDF_Page_SetHeight(page, kPageHeight);
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, font, kFontSize);
    float baseline = kPageHeight - kTopMargin - kFontSize;
    for (const PrintedLine& printed : lines) {
      for (const std::string& stroke : printed.strokes) HPDF_Page_TextOut(page, kLeftMargin, baseline, stroke.c_str());
      baseline -= kLineHeight;
    }
    HPDF_Page_EndText(page);
    pdf.check("page");
  }
  // An empty job still prints a blank sheet, as the printer would have fed one.
  if (pages.empty()) HPDF_AddPage(pdf.doc);
  HPDF_SaveToStream(pdf.doc);
  pdf.check("save");
  std::string bytes(HPDF_GetStreamSize(pdf.doc), '\0');
  HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
  HPDF_ResetStream(pdf.doc);
  HPDF_ReadFromStream(pdf.doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
  bytes.resize(size);
  if (bytes.empty()) throw FileError("cannot make the printout PDF (empty)");
  return bytes;
}

bool isPlainQueueName(std::string_view name) {
  if (name.empty() || name.size() > kMaxQueueName || name[0] == '-' || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.';
  });
}

std::unique_ptr<PrinterSink> makePdfPrinter(fs::path folder, std::optional<std::string> queue) {
  return std::make_unique<PdfPrinter>(std::move(folder), std::move(queue));
}

std::unique_ptr<PrinterSink> makePrinter(std::string_view setting, const fs::path& disk, std::string& error) {
  error.clear();
  if (setting.empty() || setting == "pdf") return makePdfPrinter(disk);
  if (setting == "none") return makeNullPrinter();
  if (setting == "lp") return makePdfPrinter(disk, "");
  if (setting.starts_with("lp:")) {
    const std::string_view queue = setting.substr(3);
    if (!isPlainQueueName(queue)) {
      error = "--printer lp:QUEUE: the queue name must be letters, digits, '_', '-' or '.'";
      return nullptr;
    }
    return makePdfPrinter(disk, std::string(queue));
  }
  if (setting.starts_with("text:")) {
    if (setting.size() == 5) {
      error = "--printer text:FILE needs a file name";
      return nullptr;
    }
    return makeTextFilePrinter(fs::path(std::string(setting.substr(5))));
  }
  error = "--printer takes pdf, lp, lp:QUEUE, text:FILE or none";
  return nullptr;
}

}  // namespace cobalt
