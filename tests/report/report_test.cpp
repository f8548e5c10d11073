// The teacher's report of a known history: its figures as pdftotext reads them, the charts and
// the fact table's shading on a rendered page, the CSV, and a class of children's disks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/run.h"
#include "block/program_names.h"
#include "report/report_csv.h"
#include "report/report_pdf.h"
#include "shared/records/results_history.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

constexpr int kRenderDpi = 144;  // 2 pixels a point

// The goal is fixed at 04:00 and two missed, but whether it was met is taken from the caller and
// not worked out, so the arguments have to agree with each other. The kind keeps its default;
// lesson sets its own.
HistoryEntry factTest(const std::string& date, long seconds, std::vector<std::string> missed, bool met) {
  HistoryEntry e;
  e.date = date;
  e.time = "09:15:00";
  e.child = "ANN";
  e.operation = HistoryOperation::Addition;
  e.seconds = seconds;
  e.factsAsked = 100;
  // Counted before the list is moved into the entry further down, which would leave it empty.
  e.missedCount = static_cast<int>(missed.size());
  e.goalMaxMissed = 2;
  e.goalTime = "04:00";
  e.goalMet = met;
  e.missedFacts = std::move(missed);
  return e;
}

// All lessons share one date, time and level, so the report gathers them into a single row: the
// two in knownHistory add up to 15 right, 5 wrong, 25 problems and 900 seconds.
HistoryEntry lesson(int right, int wrong, int problems, long seconds) {
  HistoryEntry e;
  e.kind = HistoryKind::TutorSection;
  e.date = "2026-09-10";
  e.time = "10:00:00";
  e.child = "ANN";
  e.operation = HistoryOperation::Subtraction;
  e.level = 2;
  e.rightFirstTry = right;
  e.wrongFirstTry = wrong;
  e.problemsDone = problems;
  e.seconds = seconds;
  return e;
}

// Three addition tests (7 + 8 missed in all three, 9 + 6 in two, 0 + 0 in one), two lessons
// and a line damaged by hand.
std::string knownHistory() {
  const std::vector<HistoryEntry> entries = {
      factTest("2026-09-07", 300, {"7 + 8", "9 + 6", "0 + 0"}, false),
      lesson(5, 3, 10, 400),
      factTest("2026-09-14", 250, {"9 + 6", "7 + 8"}, false),
      lesson(10, 2, 15, 500),
      factTest("2026-09-21", 230, {"7 + 8"}, true),
  };
  std::string text = std::string(kHistoryHeader) + "\n";
  for (size_t i = 0; i < entries.size(); ++i) {
    text += historyLine(entries[i]) + "\n";
    // Goes in after the first lesson, so good lines stand on both sides of it and reading must
    // carry on past it. It still names ANN, and the class summary counts it under her.
    if (i == 1) text += "test,2026-09-09,not a time,ANN\n";
  }
  return text;
}

// The shell's command -v returns 0 when the tool is on the path. Tests use this to skip, not fail,
// on a machine without the tool.
bool haveTool(const char* tool) { return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0; }

// Binary mode keeps the bytes of PDF and image files as they are. A file that cannot be opened
// gives an empty string, so the failure appears in the caller's own checks.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// On Letter, the paper the pages are laid out on, whatever this machine's locale says.
int runReport(std::vector<std::string> args, std::string* errors = nullptr) {
  std::istringstream in;
  std::ostringstream out, err;
  // Added to every call, the ones expected to be refused included, so callers must not pass a
  // paper themselves.
  args.insert(args.end(), {"--paper", "letter"});
  const int code = runCobalt(args, in, out, err);
  if (errors) *errors = err.str();
  return code;
}

// A greyscale page, one byte a pixel, rows from the top.
struct PageImage {
  int width = 0;
  int height = 0;
  // Three bytes a pixel, red, green and blue, with no padding between rows; at() relies on this
  // when it multiplies by 3.
  std::vector<unsigned char> rgb;
  // Turns a point measured from the bottom left, as PDF does, into a pixel counted from the top.
  // At 144 dots an inch, 40 points across is column 80, and 100 points below the top edge is row
  // 200. There is no range check, so the point must lie on the page. The pointer is good only
  // while the image exists.
  const unsigned char* at(double xPoints, double yFromBottomPoints) const {
    const int x = static_cast<int>(xPoints * kRenderDpi / 72.0);
    const int y = static_cast<int>((kReportPageHeight - yFromBottomPoints) * kRenderDpi / 72.0);
    return &rgb[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
  }
};

// Pages count from 1. With -singlefile the tool writes exactly the stem plus .ppm, without a page
// number of its own, which is the name read back below. The image must have been rendered at
// kRenderDpi for PageImage::at to find the right pixels.
PageImage renderPage(const fs::path& pdf, int page) {
  const fs::path stem = pdf.parent_path() / ("page" + std::to_string(page));
  const std::string command = "pdftoppm -r " + std::to_string(kRenderDpi) + " -f " + std::to_string(page) + " -l " +
                              std::to_string(page) + " -singlefile '" + pdf.string() + "' '" + stem.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  const std::string bytes = readAll(stem.string() + ".ppm");
  PageImage image;
  std::istringstream header(bytes);
  std::string magic;
  int maxValue = 0;
  header >> magic >> image.width >> image.height >> maxValue;
  EXPECT_EQ(magic, "P6");
  // In a binary PPM one whitespace byte follows the largest value, and the pixels start right
  // after it. Skipping exactly one matters, because a pixel's byte may itself look like
  // whitespace.
  const size_t start = static_cast<size_t>(header.tellg()) + 1;
  image.rgb.assign(bytes.begin() + static_cast<long>(start), bytes.end());
  // Confirms both that the header was skipped correctly and that each colour takes one byte.
  EXPECT_EQ(image.rgb.size(), static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
  return image;
}

class ReportOfAKnownHistory : public testing::Test {
 protected:
  // Runs the report anew for each test, so a test needs only the finished files. A failed ASSERT
  // here keeps the test's body from running.
  void SetUp() override {
    disk.write(kHistoryFileName, knownHistory());
    pdf = disk.path() / "out" / "report.pdf";
    fs::create_directories(pdf.parent_path());
    ASSERT_EQ(runReport({"--report", "--disk", disk.path().string(), "--out", pdf.string(), "--date", "2026-09-30"}, &errors), 0)
        << errors;
  }
  test::TempDisk disk;
  fs::path pdf;
  std::string errors;
};

TEST_F(ReportOfAKnownHistory, ThePdfHoldsTheFigures) {
  if (!haveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const fs::path textFile = pdf.parent_path() / "report.txt";
  ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + textFile.string() + "'").c_str()), 0);
  const std::string text = readAll(textFile);
  // The figures follow from knownHistory: the last test is also the fastest, so 230 seconds is
  // 03:50 for both best and latest; only that test met its goal, giving 1 of 3; the lessons' 400
  // and 500 seconds make 15:00. The damaged line adds nothing but its own notice.
  for (const char* figure : {
           "RESULTS OF ANN",
           "FACTS TESTS AND TUTOR LESSONS FROM 2026-09-07 TO 2026-09-21.",
           "ADDITION: 3 TESTS, GOAL 04:00 AND AT MOST 2 MISSED, GOAL MET 1 OF 3",
           "BEST TIME 03:50",
           "LATEST TIME 03:50",
           "LATEST MISSED 1",
           "MISSED MOST: 7 + 8 (3), 9 + 6 (2), 0 + 0 (1)",
           "ROW + COLUMN",
           "SUBTRACTION LEVEL 2",
           "75%",  // 15 right of 20 first tries
           "15:00",
           "1 LINE OF THE RESULTS HISTORY COULD NOT BE READ",
       })
    EXPECT_NE(text.find(figure), std::string::npos) << figure << "\n" << text;
  // The colon matters: the lessons' row does say SUBTRACTION LEVEL 2, while a block of tests has
  // the colon after the operation.
  EXPECT_EQ(text.find("SUBTRACTION:"), std::string::npos) << "an operation without tests has no block";
}

TEST_F(ReportOfAKnownHistory, TheRenderedPageShowsTheChartAndTheShadedTable) {
  if (!haveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  const PageImage page = renderPage(pdf, 1);
  ASSERT_GT(page.width, 0);
  // The chart: its lines in the plotting library's colours, left of the table.
  int blue = 0, red = 0, purple = 0;
  // The table's first cell anchors the search, so the chart's area moves along if the layout
  // shifts the block.
  const PdfRect firstCell = factGridCell(0, 0, 0);
  // Half a point is one pixel at this resolution, so the scan misses none between its limits.
  for (double x = 40; x < firstCell.x - 20; x += 0.5) {
    for (double y = firstCell.y - 100; y < firstCell.y + 10; y += 0.5) {
      const unsigned char* p = page.at(x, y);
      // The three colour tests exclude each other, so a pixel is counted once at most. Grey and
      // black match none of them, having equal parts of red, green and blue, so text and axes add
      // nothing.
      if (p[2] > 150 && p[0] < 90 && p[1] < 120) ++blue;
      if (p[0] > 170 && p[1] < 90 && p[2] < 90) ++red;
      if (p[0] > 110 && p[2] > 120 && p[1] < 90) ++purple;
    }
  }
  EXPECT_GT(blue, 40) << "the times' line";
  EXPECT_GT(red, 40) << "the goal lines";
  EXPECT_GT(purple, 20) << "the missed facts' line";

  // The table: each cell's grey is the shade of its count (7 + 8 three times, the most).
  int counts[kFactGridSize][kFactGridSize] = {};
  // The first addend is the row and the second the column, so 7 + 8 and 8 + 7 are different cells.
  counts[7][8] = 3;
  counts[9][6] = 2;
  counts[0][0] = 1;
  for (int r = 0; r < kFactGridSize; ++r) {
    for (int c = 0; c < kFactGridSize; ++c) {
      const PdfRect cell = factGridCell(0, r, c);
      // Near the cell's top-left corner: inside its border, clear of the count's digits.
      const unsigned char* p = page.at(cell.x + 1.5, cell.y + cell.height - 1.5);
      // Adding a half before the cast rounds to the nearest grey. The second argument is the
      // largest count in the table, which sets the scale for the others.
      const int expected = static_cast<int>(255 * missedShade(counts[r][c], 3) + 0.5f);
      EXPECT_NEAR(p[0], expected, 4) << "row " << r << " column " << c;
      EXPECT_EQ(p[0], p[2]) << "grey, row " << r << " column " << c;
    }
  }
  // More misses must give a darker cell, and a fact missed once must still differ from one never
  // missed.
  EXPECT_LT(missedShade(3, 3), missedShade(2, 3));
  EXPECT_LT(missedShade(2, 3), missedShade(1, 3));
  EXPECT_LT(missedShade(1, 3), missedShade(0, 3));
}

TEST_F(ReportOfAKnownHistory, TheCsvBesideItHoldsTheSameFigures) {
  // The CSV's name comes from the PDF's, with only the extension changed, in the same folder.
  const std::string csv = readAll(pdf.parent_path() / "report.csv");
  // The raw strings need the x in their delimiter because the list of missed facts ends in a
  // bracket and a quote, which would close a plain raw string. The line ends stand outside, where
  // the escape still works. Unused columns stay empty, so each row keeps its number of commas.
  EXPECT_EQ(csv, std::string(kReportCsvHeader) + "\n" +
                     R"x("ANN","facts","addition",,"",3,"2026-09-07","2026-09-21",230,230,"04:00",2,1,1,"7 + 8 (3);9 + 6 (2);0 + 0 (1)",,,,,,1)x" "\n"
                     R"x("ANN","lesson","subtraction",2,"no",2,"","",,,"",,,,"",15,5,75,25,900,1)x" "\n");
}

// Points the data folder at a temporary home for each test, so the report finds these three
// children and not the ones of whoever runs the tests.
class ReportOfAClass : public testing::Test {
 protected:
  void SetUp() override {
    // The old value is copied before the variable is replaced, for TearDown to put back.
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldDataHome = old;
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    // Each child's disk as the package keeps it: a numbered folder, the child's name in the
    // header record of its "MESS".
    const fs::path children = home.path() / "cobalt-math" / "children";
    std::map<std::string, fs::path> disks;
    // The folders are numbered in the order BEN, ANN, CARL, which is not alphabetical, while the
    // report's pages are expected with ANN before BEN.
    int number = 1;
    for (const char* name : {"BEN", "ANN", "CARL"}) {
      const fs::path disk = children / std::to_string(number++);
      fs::create_directories(disk);
      std::string header = name;
      // The same header the recorder writes: the name in 20 bytes, then the count twice, here 1 as
      // the header is the only record, and spaces up to 41.
      header.resize(20, ' ');
      header += " 1   1";
      header.resize(41, ' ');
      std::ofstream(disk / "MESS", std::ios::binary) << header;
      disks[name] = disk;
    }
    // The unnamed stream closes at the end of the statement, so the file is complete before a
    // report reads it. CARL gets no history at all.
    std::ofstream(disks["ANN"] / kHistoryFileName) << knownHistory();
    std::string ben = std::string(kHistoryHeader) + "\n";
    HistoryEntry test = factTest("2026-09-08", 200, {"6 X 7"}, true);
    test.operation = HistoryOperation::Multiplication;
    test.child = "BEN";
    ben += historyLine(test) + "\n";
    std::ofstream(disks["BEN"] / kHistoryFileName) << ben;
  }
  // Runs even after a failed assertion in the test, so the changed variable does not reach later
  // tests in this process.
  void TearDown() override {
    if (oldDataHome) ::setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
  }
  test::TempDisk home;
  std::optional<std::string> oldDataHome;
};

TEST_F(ReportOfAClass, AllChildrenGiveAPageEachAndASummaryPage) {
  if (!haveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const fs::path pdf = home.path() / "class.pdf";
  std::string errors;
  ASSERT_EQ(runReport({"--report", "--all-children", "--out", pdf.string(), "--date", "2026-09-30"}, &errors), 0) << errors;
  const fs::path textFile = home.path() / "class.txt";
  ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + textFile.string() + "'").c_str()), 0);
  const std::string text = readAll(textFile);
  std::vector<std::string> pages;
  // pdftotext ends each page with a form feed, so each piece up to one is a page, and what follows
  // the last feed is left out.
  size_t start = 0;
  for (size_t feed = text.find('\f'); feed != std::string::npos; feed = text.find('\f', start)) {
    pages.push_back(text.substr(start, feed - start));
    start = feed + 1;
  }
  // CARL has no tests: a line of the summary, not an empty page of his own.
  ASSERT_EQ(pages.size(), 3u) << text;
  EXPECT_NE(pages[0].find("RESULTS OF ANN"), std::string::npos);
  EXPECT_NE(pages[1].find("RESULTS OF BEN"), std::string::npos);
  EXPECT_NE(pages[1].find("MULTIPLICATION: 1 TEST,"), std::string::npos);
  EXPECT_EQ(text.find("RESULTS OF CARL"), std::string::npos);
  EXPECT_NE(pages[2].find("CLASS SUMMARY"), std::string::npos);
  EXPECT_NE(pages[2].find("3 CHILDREN."), std::string::npos);
  EXPECT_NE(pages[2].find("CARL"), std::string::npos) << pages[2];
  // ANN's best time of 230 seconds and her one goal met in three tests; BEN's 200 seconds give
  // 03:20 and 1/1.
  EXPECT_NE(pages[2].find("03:50 1/3"), std::string::npos) << pages[2];
  EXPECT_NE(pages[2].find("03:20 1/1"), std::string::npos) << pages[2];
  EXPECT_NE(pages[2].find("1 DAMAGED LINE LEFT OUT (ANN)"), std::string::npos) << pages[2];

  const std::string csv = readAll(home.path() / "class.csv");
  // The newline in front ties the match to the start of a row.
  EXPECT_NE(csv.find("\n\"BEN\",\"facts\",\"multiplication\",,\"\",1,"), std::string::npos) << csv;
}

TEST_F(ReportOfAClass, OneChildByName) {
  const fs::path pdf = home.path() / "ben.pdf";
  // The name is given in small letters and must still find BEN.
  ASSERT_EQ(runReport({"--report", "--child", "ben", "--out", pdf.string()}), 0);
  const std::string csv = readAll(home.path() / "ben.csv");
  EXPECT_NE(csv.find("\n\"BEN\",\"facts\",\"multiplication\""), std::string::npos) << csv;
  EXPECT_EQ(csv.find("ANN"), std::string::npos);
  std::string errors;
  // An unknown name is answered like a bad command line, with code 2 and the name as it was typed.
  EXPECT_EQ(runReport({"--report", "--child", "NOBODY", "--out", pdf.string()}, &errors), 2);
  EXPECT_NE(errors.find("no disk for a child named \"NOBODY\""), std::string::npos) << errors;
}

// Brother and sister on the one disk at home: a page each, nobody's tests under the other's
// name, the lines of each child in their own order.
TEST(ReportOfASharedDisk, GivesEachChildTheirOwnPage) {
  if (!haveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  test::TempDisk disk;
  std::string text = knownHistory();  // ANN: three addition tests and two lessons
  HistoryEntry ben = factTest("2026-09-22", 200, {"6 X 7"}, true);
  ben.operation = HistoryOperation::Multiplication;
  ben.child = "BEN";
  text += historyLine(ben) + "\n";
  disk.write(kHistoryFileName, text);
  const fs::path pdf = disk.path() / "home.pdf";
  std::string errors;
  ASSERT_EQ(runReport({"--report", "--disk", disk.path().string(), "--out", pdf.string()}, &errors), 0) << errors;
  const fs::path textFile = disk.path() / "home.txt";
  ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + textFile.string() + "'").c_str()), 0);
  const std::string pages = readAll(textFile);
  // Splitting at the first feed is enough: it closes ANN's single page, and the rest is BEN's.
  const size_t feed = pages.find('\f');
  ASSERT_NE(feed, std::string::npos) << pages;
  const std::string ann = pages.substr(0, feed), benPage = pages.substr(feed + 1);
  EXPECT_NE(ann.find("RESULTS OF ANN"), std::string::npos) << ann;
  EXPECT_NE(ann.find("ADDITION: 3 TESTS,"), std::string::npos) << ann;
  EXPECT_EQ(ann.find("MULTIPLICATION"), std::string::npos) << ann;
  EXPECT_NE(benPage.find("RESULTS OF BEN"), std::string::npos) << benPage;
  EXPECT_NE(benPage.find("MULTIPLICATION: 1 TEST,"), std::string::npos) << benPage;
  EXPECT_EQ(benPage.find("ADDITION:"), std::string::npos) << benPage;

  const std::string csv = readAll(disk.path() / "home.csv");
  EXPECT_NE(csv.find("\n\"ANN\",\"facts\",\"addition\",,\"\",3,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n\"BEN\",\"facts\",\"multiplication\",,\"\",1,"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("\"BEN\",\"facts\",\"addition\""), std::string::npos) << csv;
}

// A child's name a spreadsheet would take for a formula reaches the report's CSV quoted, with a
// ' before it; every text is quoted; the history itself keeps the name as it was typed.
TEST(ReportOfASharedDisk, TheCsvKeepsNamesAsTextASpreadsheetDoesNotRun) {
  test::TempDisk disk;
  // A name starting with =, +, - or @ gets the ' inside its quotes. One with a comma and quotes
  // needs only quoting, with the inner quotes doubled. In ANN=2 the sign is not first, so nothing
  // is put before it.
  const std::pair<std::string, std::string> names[] = {
      {"=1+2", "\"'=1+2\""},     {"+SUM(A1)", "\"'+SUM(A1)\""}, {"-2", "\"'-2\""},
      {"@A1", "\"'@A1\""},       {"A,\"B\"", "\"A,\"\"B\"\"\""}, {"ANN=2", "\"ANN=2\""},
  };
  std::string text = std::string(kHistoryHeader) + "\n";
  for (const auto& [name, quoted] : names) {
    HistoryEntry e = factTest("2026-09-22", 200, {}, true);
    e.child = name;
    text += historyLine(e) + "\n";
  }
  disk.write(kHistoryFileName, text);
  const fs::path pdf = disk.path() / "home.pdf";
  std::string errors;
  ASSERT_EQ(runReport({"--report", "--disk", disk.path().string(), "--out", pdf.string()}, &errors), 0) << errors;
  const std::string csv = readAll(disk.path() / "home.csv");
  for (const auto& [name, quoted] : names)
    EXPECT_NE(csv.find("\n" + quoted + ",\"facts\",\"addition\",,\"\",1,\"2026-09-22\",\"2026-09-22\",200,200,"),
              std::string::npos)
        << name << " in\n" << csv;
  EXPECT_EQ(disk.read(kHistoryFileName), text) << "the history is read, not rewritten";
  EXPECT_NE(text.find(",=1+2,addition,"), std::string::npos) << "the history keeps its own form: " << text;
}

// A class's report holds one child at a time: each child's pages are in the file as soon as
// the child is added, and the charts are lines of the page, not pictures.
TEST(ReportPdfWriting, EachChildsPagesGoOutWhenTheChildIsAdded) {
  // Must be declared before the report and outlive it, since the writer below appends to it by
  // reference.
  std::string written;
  ReportPdf pdf([&written](std::string_view piece) { written += piece; }, "2026-09-30");
  HistoryRead history;
  // One history serves for all three names, as only the number of pages matters here.
  history.entries = {factTest("2026-09-07", 300, {"7 + 8"}, false), factTest("2026-09-14", 250, {}, true)};
  auto pagesWritten = [&written] {
    size_t pages = 0;
    // The space after /Page keeps the /Pages node, which is the page tree and not a page, out of
    // the count.
    for (size_t at = written.find("/Type /Page "); at != std::string::npos; at = written.find("/Type /Page ", at + 1))
      ++pages;
    return pages;
  };
  size_t pages = 0;
  for (const char* name : {"ANN", "BEN", "CARL"}) {
    pdf.addChild(childResults(name, history));
    // Checked inside the loop, before finish, so a report that held its pages back until the end
    // would fail at the first child.
    EXPECT_EQ(pagesWritten(), ++pages) << name;
  }
  pdf.finish(true);
  EXPECT_EQ(pagesWritten(), pages + 1) << "the class summary";
  EXPECT_EQ(written.find("/Image"), std::string::npos) << "a chart drawn as a picture";
  EXPECT_EQ(written.substr(written.size() - 6), "%%EOF\n");
}

TEST(ReportCommandLine, TakesOneSourceAndNoProgram) {
  // The sources exclude each other in pairs, a program cannot be named with a report, --child
  // needs --report, and the date has a month 13.
  const std::vector<std::vector<std::string>> refused = {
      {"--report", "--child", "ANN", "--all-children"},
      {"--report", "--disk", "x", "--child", "ANN"},
      {"--report", kFactTest},
      {"--report", "--headless", kFactTest},
      {"--child", "ANN"},
      {"--report", "--date", "2026-13-01"},
  };
  for (const auto& args : refused) {
    std::string errors;
    // The second argument labels a failure, so each list needs at least two entries.
    EXPECT_EQ(runReport(args, &errors), 2) << args[1];
    EXPECT_FALSE(errors.empty());
  }
}

TEST(ReportOfAnEmptyDisk, SaysThereIsNothingYet) {
  test::TempDisk disk;
  const fs::path pdf = disk.path() / "r.pdf";
  // A disk with no history is not an error: the run succeeds, the CSV holds just its header, and a
  // real PDF is still written.
  ASSERT_EQ(runReport({"--report", "--disk", disk.path().string(), "--out", pdf.string()}), 0);
  EXPECT_EQ(readAll(disk.path() / "r.csv"), std::string(kReportCsvHeader) + "\n");
  EXPECT_EQ(readAll(pdf).substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace cobalt
