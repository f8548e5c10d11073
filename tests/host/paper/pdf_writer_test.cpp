/*
 * Writes small documents through PdfWriter into a string and checks the bytes a viewer depends on:
 * the cross-reference table, page count, paper size, fonts, title and text encoding. The writer
 * hands its output piece by piece to a function; pages are added one at a time, and finish must
 * come last, since the table and trailer can only be written once the objects are out.
 */
#include "host/paper/pdf_writer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "host/text/charset.h"

namespace cobalt {
namespace {

std::string writePdf(const std::vector<PrintPage>& pages, Paper paper = Paper::A4) {
  std::string bytes;
  PdfWriter pdf([&bytes](std::string_view piece) { bytes += piece; }, paper);
  for (const auto& page : pages) pdf.addPage(page);
  pdf.finish();
  return bytes;
}

// Every entry of the cross-reference table points at its object, and startxref at the table:
// viewers that trust the table (printers' own interpreters) need it exact.
void expectExactCrossReferences(const std::string& pdf) {
  const size_t startxref = pdf.rfind("startxref\n");
  // These assertions leave only this helper; the calling test goes on with its own checks.
  ASSERT_NE(startxref, std::string::npos);
  // The word and its newline are 10 characters; the table's byte offset follows.
  const size_t table = std::stoul(pdf.substr(startxref + 10));
  ASSERT_EQ(pdf.compare(table, 5, "xref\n"), 0);
  std::smatch header;
  const std::string rest = pdf.substr(table);
  ASSERT_TRUE(std::regex_search(rest, header, std::regex("^xref\n0 ([0-9]+)\n")));
  // The count includes the free entry for object 0, so the real objects run from 1 to count - 1.
  const int count = std::stoi(header[1]);
  size_t at = table + static_cast<size_t>(header.length(0)) + 20;  // past the free entry
  // Each entry is exactly 20 bytes, the first 10 of them the offset in digits, so a single missing
  // byte would shift all later entries.
  for (int object = 1; object < count; ++object, at += 20) {
    const size_t offset = std::stoul(pdf.substr(at, 10));
    const std::string expected = std::to_string(object) + " 0 obj\n";
    EXPECT_EQ(pdf.compare(offset, expected.size(), expected), 0) << "object " << object;
  }
  EXPECT_NE(pdf.find("/Size " + std::to_string(count)), std::string::npos);
}

TEST(PdfWriterTest, CrossReferencesAreExactForAnyNumberOfPages) {
  for (const int pages : {0, 1, 3, 40}) {
    std::vector<PrintPage> job(static_cast<size_t>(pages));
    for (auto& page : job) page.texts.push_back(PlacedText{.xMm = 10, .baselineMm = 20, .text = "(a) \\ b"});
    const std::string pdf = writePdf(job);
    SCOPED_TRACE(pages);
    expectExactCrossReferences(pdf);
    // A job with no pages still gives a document of one page: the count is 1 for both 0 and 1.
    EXPECT_NE(pdf.find("/Count " + std::to_string(std::max(pages, 1))), std::string::npos);
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
  }
}

TEST(PdfWriterTest, PaperSizeAndStandardFonts) {
  const std::string a4 = writePdf({PrintPage{}}, Paper::A4);
  // PDF sizes are in points, 72 to the inch: 210 mm / 25.4 * 72 = 595.28 and 297 mm gives 841.89.
  // Letter's 215.9 mm comes to exactly 612.
  EXPECT_NE(a4.find("/MediaBox [0 0 595.28 841.89]"), std::string::npos);
  const std::string letter = writePdf({PrintPage{}}, Paper::Letter);
  EXPECT_NE(letter.find("/MediaBox [0 0 612.00 792.00]"), std::string::npos);
  EXPECT_NE(letter.find("/BaseFont /Courier /Encoding /WinAnsiEncoding"), std::string::npos);
  EXPECT_NE(letter.find("/BaseFont /Courier-Bold /Encoding /WinAnsiEncoding"), std::string::npos);
}

// A page drawn by its caller (the report's): its operators go in as they are, deflated, in the
// fonts and under the title the document was made with.
TEST(PdfWriterTest, PagesDrawnByTheCallerKeepTheirFontsAndTitle) {
  std::string bytes;
  PdfWriter pdf([&bytes](std::string_view piece) { bytes += piece; }, Paper::Letter,
                PdfFonts{"Helvetica", "Helvetica-Bold"}, "Results (report)");
  for (int page = 0; page < 3; ++page) pdf.addPageContent("BT /F1 8.00 Tf 40.00 700.00 Td (a) Tj ET\n");
  pdf.finish();
  expectExactCrossReferences(bytes);
  EXPECT_EQ(pdf.pageCount(), 3);
  EXPECT_NE(bytes.find("/BaseFont /Helvetica /Encoding /WinAnsiEncoding"), std::string::npos);
  EXPECT_NE(bytes.find("/BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding"), std::string::npos);
  // The caller's fonts replace the default Courier pair; they are not added to it.
  EXPECT_EQ(bytes.find("/Courier"), std::string::npos);
  EXPECT_NE(bytes.find("/Title (Results \\(report\\))"), std::string::npos);
  EXPECT_NE(bytes.find("/Filter /FlateDecode"), std::string::npos);
}

TEST(PdfWriterTest, TextsBecomeWinAnsiStringsWithBracketsEscaped) {
  EXPECT_EQ(pdfString("a(b)c\\"), "(a\\(b\\)c\\\\)");
  std::string winAnsi;
  // The loop variable is unsigned so that bytes above 127 stay positive. The control byte 01
  // becomes a blank, which is why two blanks end the expected text.
  for (unsigned char ch : std::string("8 ") + kDivisionSignText + " 2 \xD7 \x01") winAnsi += toWinAnsi(ch);
  EXPECT_EQ(winAnsi, "8 \xF7 2 \xD7  ");
  EXPECT_EQ(toWinAnsi(0xF7), '\xF6');
  // A byte with no counterpart in WinAnsi prints as a question mark, so the text keeps its length.
  EXPECT_EQ(toWinAnsi(0x85), '?');
}

}  // namespace
}  // namespace cobalt
