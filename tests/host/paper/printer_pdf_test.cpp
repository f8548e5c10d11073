/*
 * Checks how the lines sent to a printer become sheets and then files. The layout tests call
 * layOutPrintJob directly and compare its pages once shown() has flattened them to strings, and
 * the settings test asks makePrinter for a sink. The fixture tests drive a PDF printer in a folder
 * of their own, feeding it through line(), page() or document() and looking at the disk around
 * endJob(), the call that gives a job of lines or pages its final name. Where the look of a page
 * matters, pdftotext turns the finished file back into text and word positions.
 */
#include "host/paper/printer_pdf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/text/charset.h"
#include "host/paper/pdf_writer.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) { return test::readBytes(file); }

// What each page shows, one string a line, strokes joined with "|".
std::vector<std::vector<std::string>> shown(const std::vector<PrintedPage>& pages) {
  // A page without lines stays in the result as an empty vector, which is how a blank sheet can be
  // told from a missing one.
  std::vector<std::vector<std::string>> out;
  for (const auto& page : pages) {
    out.emplace_back();
    for (const auto& line : page) {
      std::string text;
      // The separator goes only before the second and later strokes: strokes "ABC" and "__" become
      // "ABC|__", and a line without strokes becomes an empty string.
      for (size_t i = 0; i < line.strokes.size(); ++i) text += (i ? "|" : "") + line.strokes[i];
      out.back().push_back(text);
    }
  }
  return out;
}

using Pages = std::vector<std::vector<std::string>>;

TEST(PrinterLayoutTest, FormFeedsCarriageReturnsAndLongLines) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    Pages pages;
  };
  const std::string eighty(80, 'A');
  // The first list holds the strings of one job, the second the sheets expected from it. A string
  // that is only a feed adds no line of its own, and a feed at the very end opens no further
  // sheet.
  const Case cases[] = {
      {"one sheet ending in a feed", {"NAME", "\r", "\f"}, {{"NAME", ""}}},
      {"two sheets", {"ONE", "\f", "TWO", "\f"}, {{"ONE"}, {"TWO"}}},
      {"no feed at the end keeps the last sheet", {"ONE", "\f", "TWO"}, {{"ONE"}, {"TWO"}}},
      {"two feeds eject a blank sheet", {"ONE", "\f", "\f", "TWO"}, {{"ONE"}, {}, {"TWO"}}},
      {"two carriage returns are one blank line", {"\r\r", "X"}, {{"", "X"}}},
      {"blank line kept", {" ", "X"}, {{" ", "X"}}},
      {"carriage return overprints", {"ABC\r__"}, {{"ABC|__"}}},
      {"eighty columns fit", {eighty}, {{eighty}}},
      {"past eighty goes on below", {eighty + "BC"}, {{eighty, "BC"}}},
      {"feed inside a line", {"A\fB"}, {{"A"}, {"B"}}},
      {"control characters print as blanks", {std::string("A\tB\x01", 4)}, {{"A B "}}},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(layOutPrintJob(c.lines)), c.pages) << c.what;
}

TEST(PrinterLayoutTest, AFullSheetGoesOnToTheNext) {
  std::vector<std::string> lines;
  // Three lines more than a sheet holds. The names expected below fix the sheet at 60 lines: L0 to
  // L59 fill the first, L60 to L62 go on to the second.
  for (int i = 0; i < kPrinterLinesPerPage + 3; ++i) lines.push_back("L" + std::to_string(i));
  const auto pages = shown(layOutPrintJob(lines));
  // Fatal, because the checks below index both sheets.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].size(), static_cast<size_t>(kPrinterLinesPerPage));
  EXPECT_EQ(pages[1], (std::vector<std::string>{"L60", "L61", "L62"}));
}

TEST(PrinterLayoutTest, DivisionSignIsCouriersDivisionSign) {
  const auto pages = layOutPrintJob({"8 " + kDivisionSignText + " 2"});
  ASSERT_EQ(pages[0][0].strokes[0], "8 " + kDivisionSignText + " 2");
  std::string winAnsi;
  // The layout keeps the program's own character codes, and the change to WinAnsi is made one byte
  // at a time. Reading the bytes as unsigned char keeps codes above 127 from turning negative.
  for (unsigned char ch : pages[0][0].strokes[0]) winAnsi += toWinAnsi(ch);
  EXPECT_EQ(winAnsi, "8 \xF7 2");
}

TEST(PrinterSettingTest, SettingsMakeSinksOrSayWhatIsWrong) {
  struct Case {
    std::string setting;
    bool ok;
  };
  // A queue name after "lp:" may hold letters, digits and an underscore, as in office_2. An empty
  // name, a leading dash, a space, or a name with ';', '/' or '$' in it is refused, and so is
  // "text:" without a file name.
  const Case cases[] = {
      {"", true},         {"pdf", true},         {"none", true},        {"auto", true},
      {"lp", true},       {"lp:office_2", true}, {"text:out.txt", true},
      {"lp:", false},     {"lp:-o", false},      {"lp:a b", false},
      {"lp:a;rm", false}, {"lp:../x", false},    {"text:", false},
      {"laser", false},   {"lp:$(x)", false},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto sink = makePrinter(c.setting, fs::temp_directory_path(), Paper::A4, error);
    // Sink and message exclude each other: either a sink and an empty error, or null and a reason.
    // The error string is new for each setting, so no earlier message can leak into this check.
    EXPECT_EQ(sink != nullptr, c.ok) << c.setting;
    EXPECT_EQ(error.empty(), c.ok) << c.setting << ": " << error;
  }
}

// Gives each test an empty folder named after the test, so the file numbers it expects do not
// depend on other tests.
class PdfPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              (std::string("cobalt-pdf-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left. A stale PRINT001.PDF would push the numbering
    // on and break the expected names.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The shell's "command -v" exits with 0 only when it finds the program, so a test can skip
  // itself where the tool is absent.
  static bool havePdfToText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }
  static std::string pdfText(const fs::path& pdf) {
    // The text lands beside the PDF under the same stem, so TearDown removes it with the folder.
    const fs::path text = fs::path(pdf).replace_extension(".txt");
    const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readAll(text);
  }
  // With -bbox the tool writes one word element for each word, with its edges as attributes, which
  // wordLeft() then searches.
  static std::string pdfWordBoxes(const fs::path& pdf) {
    const fs::path boxes = fs::path(pdf).replace_extension(".html");
    const std::string command = "pdftotext -bbox '" + pdf.string() + "' '" + boxes.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readAll(boxes);
  }
  // xMin of the first word with this text, -1 when there is none.
  static double wordLeft(const std::string& boxes, const std::string& word) {
    // The ">" in front makes this match whole words only: looking for "7" does not stop at the end
    // of "17".
    const size_t end = boxes.find(">" + word + "</word>");
    if (end == std::string::npos) return -1;
    // The nearest xMin before the word's text belongs to its own tag. Adding 6 skips the
    // characters xMin=" and atof stops at the closing quote.
    const size_t x = boxes.rfind("xMin=\"", end);
    return std::atof(boxes.c_str() + x + 6);
  }
  static int pageCount(const std::string& text) {
    int feeds = 0;
    for (char ch : text) feeds += ch == '\f';
    return feeds;  // pdftotext ends every page with a form feed
  }

  fs::path folder_;
};

TEST_F(PdfPrinterTest, JobBecomesAPdfWithOnePageAFormFeed) {
  if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  auto printer = makePdfPrinter(folder_);
  // The uneven gaps matter: the test compares columns in this string with positions on paper. '3'
  // is in column 2, '+' in column 4 and the first '7' in column 7.
  const std::string problems = "  3 +  7 =         10 -  7 =         21 /  7 =       ";
  for (int sheet = 1; sheet <= 3; ++sheet) {
    printer->line("NAME      ANN");
    printer->line("\r\r");
    printer->line("SHEET " + std::to_string(sheet));
    printer->line(problems);
    printer->line("\f");
  }
  EXPECT_EQ(printer->endJob()->notice, "SAVED TO " + (folder_ / "PRINT001.PDF").string());
  ASSERT_TRUE(fs::exists(folder_ / "PRINT001.PDF"));
  EXPECT_EQ(readAll(folder_ / "PRINT001.PDF").substr(0, 5), "%PDF-");

  const std::string text = pdfText(folder_ / "PRINT001.PDF");
  EXPECT_EQ(pageCount(text), 3);
  // Fixed-width columns: every word of the problem line starts a whole number of equal
  // character widths after the first.
  const std::string boxes = pdfWordBoxes(folder_ / "PRINT001.PDF");
  // The first "3" in the file is the one in the problem line of page 1, because that page's
  // heading reads "SHEET 1".
  const double first = wordLeft(boxes, "3");
  ASSERT_GT(first, 0);
  // Measured over the long stretch from "3" to "21", so that rounding in the reported positions
  // hardly affects the width of one character.
  const double width = (wordLeft(boxes, "21") - first) / double(problems.find("21") - problems.find('3'));
  // A Courier character is 0.6 of the type size wide, and 11 times 0.6 is 6.6 points. By that
  // width '+' starts 13.2 points after '3'.
  EXPECT_NEAR(width, 6.6, 0.05) << "11-point Courier";
  for (const char* word : {"+", "7", "10", "-", "/"})
    EXPECT_NEAR(wordLeft(boxes, word) - first, width * double(problems.find(word) - problems.find('3')), 0.2) << word;
  const size_t second = text.find("SHEET 2");
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(text.find('\f'), second) << "sheet 2 begins on page 2";
}

TEST_F(PdfPrinterTest, EachJobGetsItsOwnFileAndEmptyJobsNone) {
  auto printer = makePdfPrinter(folder_);
  // Ending a job that printed nothing gives no outcome and creates no file.
  EXPECT_FALSE(printer->endJob().has_value());
  EXPECT_TRUE(fs::is_empty(folder_));
  // The lower-case name takes number 1 as well, so the first job must become PRINT002. The unnamed
  // stream closes at the end of this statement, which puts the file on disk before the printer
  // looks.
  std::ofstream(folder_ / "print001.pdf") << "someone's old printout";
  printer->line("FIRST");
  EXPECT_EQ(printer->endJob()->shortNotice, "SAVED TO PRINT002.PDF");
  printer->line("SECOND");
  EXPECT_EQ(printer->endJob()->shortNotice, "SAVED TO PRINT003.PDF");
  EXPECT_EQ(readAll(folder_ / "print001.pdf"), "someone's old printout");
}

// A job's pages reach the disk as they are printed, so a long job never waits in memory: the
// temporary file grows page by page, and only the job's end gives it its name.
TEST_F(PdfPrinterTest, PagesGoToTheFileAsTheyArePrinted) {
  auto printer = makePdfPrinter(folder_);
  // Adds up the sizes of the files that carry the temporary prefix of the first job; the sum is 0
  // when there is none.
  const auto pendingBytes = [this]() -> std::uintmax_t {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path().filename().string().starts_with(".PRINT001.PDF.")) bytes += entry.file_size();
    return bytes;
  };
  PrintPage page;
  page.lines = {"ONE", "\f"};
  page.texts.push_back(PlacedText{.xMm = 20, .baselineMm = 30, .text = "ONE"});
  std::vector<std::uintmax_t> sizes;
  for (int i = 0; i < 3; ++i) {
    printer->page(page);
    sizes.push_back(pendingBytes());
  }
  // Strict growth after each call shows that a page is written before the next one arrives, not
  // saved up for endJob().
  EXPECT_GT(sizes[0], 0u);
  EXPECT_LT(sizes[0], sizes[1]);
  EXPECT_LT(sizes[1], sizes[2]);
  EXPECT_FALSE(fs::exists(folder_ / "PRINT001.PDF")) << "no half-written printout under the real name";
  ASSERT_TRUE(printer->endJob().has_value());
  EXPECT_TRUE(fs::exists(folder_ / "PRINT001.PDF"));
  EXPECT_EQ(pendingBytes(), 0u) << "the temporary file became the printout";
}

// A finished document (the teacher's report) is a job of its own: its bytes as they are, under
// the next free name, the same way to paper.
TEST_F(PdfPrinterTest, ADocumentIsAJobOfItsOwn) {
  auto printer = makePdfPrinter(folder_);
  // This job takes PRINT001, so the document has to move on to PRINT002.
  printer->line("A SHEET");
  ASSERT_TRUE(printer->endJob().has_value());
  const std::optional<PrintOutcome> report = printer->document("%PDF-1.4 the report");
  ASSERT_TRUE(report.has_value());
  EXPECT_EQ(report->shortNotice, "SAVED TO PRINT002.PDF");
  EXPECT_EQ(report->file, fs::absolute(folder_ / "PRINT002.PDF").lexically_normal());
  EXPECT_EQ(readAll(folder_ / "PRINT002.PDF"), "%PDF-1.4 the report");
  EXPECT_FALSE(makeNullPrinter()->document("%PDF-").has_value());
}

// A job cut short (the window closed mid-run) leaves no file behind.
TEST_F(PdfPrinterTest, AnUnfinishedJobLeavesNothing) {
  {
    // The inner scope destroys the printer without endJob(), after one full sheet and part of
    // another. The folder must then be empty, temporary file included.
    auto printer = makePdfPrinter(folder_);
    printer->line("HALF A SHEET");
    printer->line("\f");
    printer->line("AND MORE");
  }
  EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
}  // namespace cobalt
