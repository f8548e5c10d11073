#pragma once
// Writes a PDF page by page as the pages come, so a job of thousands of sheets never sits in
// memory: each page goes out at once, only the places of the objects are kept for the cross-
// reference table at the end. Texts use two of the standard fonts (Courier unless told) with
// WinAnsi encoding, nothing embedded, as /F1 (regular) and /F2 (bold); page contents are deflated.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/paper/print_page.h"

namespace cobalt {

// The standard fonts a document's texts are set in.
struct PdfFonts {
  const char* regular = "Courier";
  const char* bold = "Courier-Bold";
};

class PdfWriter {
 public:
  // `write` takes the bytes in order; it throws (FileError) when they cannot be written.
  PdfWriter(std::function<void(std::string_view)> write, Paper paper, PdfFonts fonts = {}, std::string title = {});
  PdfWriter(const PdfWriter&) = delete;
  PdfWriter& operator=(const PdfWriter&) = delete;

  void addPage(const PrintPage& page);
  // A page drawn by the caller: its content stream's operators, in points from the bottom-left
  // corner, the fonts as /F1 and /F2.
  void addPageContent(std::string_view operators);
  // Writes the page tree, the catalogue and the cross-reference table. A document without a
  // page gets one blank page: a PDF must have one.
  void finish();
  int pageCount() const { return static_cast<int>(pageObjects_.size()); }

 private:
  int reserveObject();
  void beginObject(int number);
  void put(std::string_view bytes);

  std::function<void(std::string_view)> write_;
  PaperSize paper_;
  std::string title_;
  std::uint64_t written_ = 0;
  std::vector<std::uint64_t> offsets_;  // by object number - 1
  std::vector<int> pageObjects_;
  int pagesObject_ = 0;
  int regularFont_ = 0;
  int boldFont_ = 0;
  bool finished_ = false;
};

// A number as a content stream writes it: two places, a point whatever the locale.
std::string pdfNumber(double value);

// The byte WinAnsi encoding has for a character of the package's set: the division sign
// (246 here) is 0xF7 there, o-umlaut the other way round; control characters print as blanks
// and 0x80-0x9F, which mean other things there, as "?".
char toWinAnsi(unsigned char ch);

// A whole text so (what the report measures and draws with the same fonts).
std::string toWinAnsiText(std::string_view bytes);

// A PDF text string: the bytes in brackets, with "(", ")" and "\" escaped.
std::string pdfString(std::string_view winAnsi);

}  // namespace cobalt
