/*
 * Writes a PDF front to back through a callback, never going back to change a byte. The
 * constructor puts out the header and two fonts, addPage turns rules and texts into drawing
 * operators, addPageContent packs them into a stream with its page object, and finish adds the
 * page list, the document information and the cross-reference table. All output passes through
 * put, whose running count gives beginObject the offsets for that table. Only the pages' object
 * numbers are kept, so finish must come last, and the file is not complete without it.
 */
#include "host/paper/pdf_writer.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "host/text/charset.h"
#include "host/disk/files.h"

namespace cobalt {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

std::string number(double value) { return pdfNumber(value); }

// compressBound gives the worst case, so the buffer is large enough; compress2 then sets size to
// the bytes really used, and the string is cut to that.
std::string deflated(std::string_view bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    throw FileError("cannot make the printout PDF (compression)");
  out.resize(size);
  return out;
}

}  // namespace

// Two places are finer than any printer's dot. Written digit by digit: the PDF wants a point
// whatever the locale, and the browser build's library has no floating-point to_chars.
std::string pdfNumber(double value) {
  // PDF has no notation for infinity or NaN, and llround gives no defined result for them.
  if (!std::isfinite(value)) return "0";
  // Counting in whole hundredths settles rounding and sign together: -1.5 becomes -150 and is
  // written -1.50, while -0.001 becomes 0 and gets no minus.
  const long long hundredths = std::llround(value * 100);
  const unsigned long long magnitude = hundredths < 0 ? -static_cast<unsigned long long>(hundredths) : hundredths;
  std::string text = (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100) + ".";
  text += static_cast<char>('0' + magnitude % 100 / 10);
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

// WinAnsi agrees with Latin-1 from 0xA0 up, so most bytes there pass unchanged. The division sign
// is tested before the range 0x80 to 0x9F, which has no counterpart here and comes out as a
// question mark.
char toWinAnsi(unsigned char ch) {
  if (ch < 32 || ch == 127) return ' ';
  if (ch == kDivisionSign) return static_cast<char>(0xF7);
  if (ch == 0xF7) return static_cast<char>(0xF6);
  if (ch >= 0x80 && ch < 0xA0) return '?';
  return static_cast<char>(ch);
}

std::string toWinAnsiText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const unsigned char ch : bytes) text += toWinAnsi(ch);
  return text;
}

// Parentheses delimit a PDF string and a backslash starts an escape, so each gets a backslash
// before it: a(b) becomes (a\(b\)).
std::string pdfString(std::string_view winAnsi) {
  std::string out = "(";
  for (char ch : winAnsi) {
    if (ch == '(' || ch == ')' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + ")";
}

PdfWriter::PdfWriter(std::function<void(std::string_view)> write, Paper paper, PdfFonts fonts, std::string title)
    : write_(std::move(write)), paper_(paperSize(paper)), title_(std::move(title)) {
  // The binary comment tells transfer programs the file is not text.
  put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  // Pages refer to these three objects, so their numbers must be fixed before the first page. The
  // fonts are written at once, the page list only in finish, when its members are known.
  pagesObject_ = reserveObject();
  regularFont_ = reserveObject();
  boldFont_ = reserveObject();
  for (const auto& [object, name] : {std::pair{regularFont_, fonts.regular}, std::pair{boldFont_, fonts.bold}}) {
    beginObject(object);
    put(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + name + " /Encoding /WinAnsiEncoding >>\nendobj\n");
  }
}

// An object's number is its place in offsets_ counted from 1. Each reserved number must be begun
// before finish writes the table, or its offset stays 0.
int PdfWriter::reserveObject() {
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

// The object's bytes must follow at once, since written_ at this moment is recorded as its offset.
void PdfWriter::beginObject(int object) {
  offsets_[static_cast<size_t>(object - 1)] = written_;
  put(std::to_string(object) + " 0 obj\n");
}

void PdfWriter::put(std::string_view bytes) {
  write_(bytes);
  written_ += bytes.size();
}

void PdfWriter::addPage(const PrintPage& page) {
  // Positions on a PrintPage are millimetres from the top, those in a PDF points from the bottom:
  // on A4, 20 mm down is (297 - 20) * 72 / 25.4 = 785.20 points.
  const double height = paper_.heightMm;
  std::string content;
  for (const RuledLine& rule : page.rules) {
    content += number(rule.widthPt) + " w " + number(rule.x1Mm * kPointsPerMm) + " " +
               number((height - rule.y1Mm) * kPointsPerMm) + " m " + number(rule.x2Mm * kPointsPerMm) + " " +
               number((height - rule.y2Mm) * kPointsPerMm) + " l S\n";
  }
  if (!page.texts.empty()) content += "BT\n";
  // Starts empty for each page, so the first text sets its font: a PDF page inherits none from the
  // page before.
  std::string font;
  for (const PlacedText& text : page.texts) {
    const std::string winAnsi = toWinAnsiText(text.text);
    // The font is set again only when it changes: a sheet's hundred problems share one.
    std::string wanted = std::string(text.bold ? "/F2 " : "/F1 ") + number(text.sizePt) + " Tf ";
    if (wanted != font) content += font = std::move(wanted);
    // Tm sets the position outright, not relative to the text before, so texts may come in any
    // order.
    content += "1 0 0 1 " + number(text.xMm * kPointsPerMm) + " " + number((height - text.baselineMm) * kPointsPerMm) +
               " Tm " + pdfString(winAnsi) + " Tj\n";
  }
  if (!page.texts.empty()) content += "ET\n";
  addPageContent(content);
}

void PdfWriter::addPageContent(std::string_view operators) {
  const std::string packed = deflated(operators);

  const int contents = reserveObject();
  beginObject(contents);
  // The length is that of the packed bytes alone, without the line break before endstream.
  put("<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n");
  put(packed);
  put("\nendstream\nendobj\n");

  const int pageObject = reserveObject();
  beginObject(pageObject);
  put("<< /Type /Page /Parent " + std::to_string(pagesObject_) + " 0 R /MediaBox [0 0 " +
      number(paper_.widthMm * kPointsPerMm) + " " + number(paper_.heightMm * kPointsPerMm) + "] /Resources << /Font << /F1 " +
      std::to_string(regularFont_) + " 0 R /F2 " + std::to_string(boldFont_) + " 0 R >> >> /Contents " +
      std::to_string(contents) + " 0 R >>\nendobj\n");
  pageObjects_.push_back(pageObject);
}

void PdfWriter::finish() {
  if (finished_) return;
  // A job without pages gets one blank sheet, so that the file has something to open.
  if (pageObjects_.empty()) addPage(PrintPage{});
  finished_ = true;
  beginObject(pagesObject_);
  put("<< /Type /Pages /Count " + std::to_string(pageObjects_.size()) + " /Kids [");
  // The list of pages goes out in pieces: a big job has tens of thousands.
  std::string kids;
  for (size_t i = 0; i < pageObjects_.size(); ++i) {
    kids += (i % 16 == 0 ? "\n" : " ") + std::to_string(pageObjects_[i]) + " 0 R";
    if (kids.size() > 4096) put(std::exchange(kids, {}));
  }
  put(kids + "\n] >>\nendobj\n");

  const int info = reserveObject();
  beginObject(info);
  put("<< /Creator (Cobalt Math) /Producer (Cobalt Math)" +
      (title_.empty() ? std::string() : " /Title " + pdfString(toWinAnsiText(title_))) + " >>\nendobj\n");
  const int catalog = reserveObject();
  beginObject(catalog);
  put("<< /Type /Catalog /Pages " + std::to_string(pagesObject_) + " 0 R >>\nendobj\n");

  // Taken before the table's first byte goes out, because startxref must point at the word xref.
  const std::uint64_t xref = written_;
  put("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
  std::string table;
  for (const std::uint64_t offset : offsets_) {
    // Readers find entries by position, so each must be exactly 20 bytes: ten digits, a space,
    // five digits, a space, n, a space and the line break.
    char entry[24];
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(offset));
    table += entry;
    if (table.size() > 4096) put(std::exchange(table, {}));
  }
  put(table);
  put("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " + std::to_string(catalog) + " 0 R /Info " +
      std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
}

}  // namespace cobalt
