// The report's table of what a child knows, beside the table of missed facts: from a known
// history (the record rebuilt from it), from FACTS.CSV when the disk has one, and for an
// operation practised but never tested. Read back from the PDF's words and pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/run.h"
#include "report/report_pdf.h"
#include "shared/facts/record.h"
#include "shared/records/results_history.h"
#include "support/headless_run.h"
#include "support/pdf_words.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

HistoryEntry quickTest(const std::string& date, std::vector<std::string> missed) {
  HistoryEntry e;
  e.date = date;
  e.time = "09:00:00";
  e.child = "ANN";
  e.operation = HistoryOperation::Multiplication;
  e.seconds = 240;
  e.factsAsked = 100;
  e.missedCount = static_cast<int>(missed.size());
  e.goalMaxMissed = 4;
  e.goalTime = "05:00";
  e.goalMet = true;
  e.missedFacts = std::move(missed);
  return e;
}

HistoryEntry practice(HistoryOperation operation, std::vector<std::string> missed) {
  HistoryEntry e;
  e.kind = HistoryKind::Drill;
  e.date = "2026-09-07";
  e.time = "10:00:00";
  e.child = "ANN";
  e.operation = operation;
  e.seconds = 280;
  e.factsAsked = 10;
  e.missedCount = static_cast<int>(missed.size());
  e.missedFacts = std::move(missed);
  e.wrongFirstTry = e.missedCount;
  e.rightFirstTry = 20 - e.missedCount;
  e.problemsDone = 20;
  return e;
}

// Three quick multiplication tests (7 X 8 missed in all, 9 X 6 in the first) and a practice
// session of subtraction, never tested, that missed 15 - 8.
std::string knownHistory() {
  std::string text = std::string(kHistoryHeader) + "\n";
  for (const auto& e : {quickTest("2026-09-04", {"7 X 8", "9 X 6"}), quickTest("2026-09-05", {"7 X 8"}),
                        quickTest("2026-09-06", {"7 X 8"}),
                        practice(HistoryOperation::Subtraction, {"15 - 8"})})
    text += historyLine(e) + "\n";
  return text;
}

int report(const fs::path& disk, const fs::path& pdf) {
  std::istringstream in;
  std::ostringstream out, err;
  // On Letter, the paper the pages are laid out on, whatever this machine's locale says.
  return runCobalt({"--report", "--disk", disk.string(), "--out", pdf.string(), "--date", "2026-09-08", "--paper", "letter"},
                   in, out, err);
}

// The letter pdftotext reads in each cell of the `block`-th operation's status table.
std::vector<std::string> lettersOf(const test::PdfPageWords& page, int block) {
  std::vector<std::string> rows(kFactGridSize, std::string(kFactGridSize, '.'));
  for (const auto& word : page.words) {
    const double x = (word.xMin + word.xMax) / 2, yFromBottom = page.height - (word.yMin + word.yMax) / 2;
    for (int r = 0; r < kFactGridSize; ++r)
      for (int c = 0; c < kFactGridSize; ++c) {
        const PdfRect cell = factStatusCell(block, r, c);
        if (x > cell.x && x < cell.x + cell.width && yFromBottom > cell.y && yFromBottom < cell.y + cell.height)
          rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = word.text.empty() ? '?' : word.text[0];
      }
  }
  return rows;
}

std::string allWords(const test::PdfPageWords& page) {
  std::string text;
  for (const auto& word : page.words) text += word.text + " ";
  return text;
}

class FactStatusReport : public testing::Test {
 protected:
  void SetUp() override {
    if (!test::havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    disk.write(kHistoryFileName, knownHistory());
    pdf = disk.path() / "out" / "report.pdf";
    fs::create_directories(pdf.parent_path());
  }
  std::vector<test::PdfPageWords> make() {
    EXPECT_EQ(report(disk.path(), pdf), 0);
    return test::pdfWords(pdf);
  }
  test::TempDisk disk;
  fs::path pdf;
};

TEST_F(FactStatusReport, ShowsKnownAndLearningFromTheHistory) {
  const auto pages = make();
  ASSERT_FALSE(pages.empty());
  // The blocks in the operations' order. Block 1: multiplication, tested: every fact known
  // but the two missed lately.
  std::vector<std::string> expected(kFactGridSize, std::string(kFactGridSize, 'K'));
  expected[7][8] = 'L';
  expected[9][6] = 'L';
  EXPECT_EQ(lettersOf(pages[0], 1), expected);
  const std::string words = allWords(pages[0]);
  EXPECT_NE(words.find("K KNOWN 98, L LEARNING 2"), std::string::npos) << words;
  // Block 0: subtraction, only practised: its missed fact learning, the rest not seen (blank).
  EXPECT_NE(words.find("SUBTRACTION: NO TESTS YET PRACTISED IN 1 SESSION, 20 PROBLEMS"), std::string::npos) << words;
  std::vector<std::string> subtraction(kFactGridSize, std::string(kFactGridSize, '.'));
  subtraction[7][8] = 'L';  // 15 - 8
  EXPECT_EQ(lettersOf(pages[0], 0), subtraction);
  EXPECT_NE(words.find("K KNOWN 0, L LEARNING 1"), std::string::npos);
  EXPECT_EQ(words.find("ADDITION:"), std::string::npos) << "nothing of addition, no block";
}

TEST_F(FactStatusReport, TakesTheDisksRecordAndTheTestsTakenSince) {
  // The practice has made 7 X 8 known, which the history alone cannot know; the record has
  // taken in the history through the practice session.
  disk.write(kFactRecordFileName, std::string(kFactRecordHeader) +
                                      "\nANN,history,2026-09-07 10:00:00,,,,,,,"
                                      "\nANN,multiplication,7 X 8,known,9,3,3,2026-09-10,2026-09-06,2026-09-10\n");
  auto pages = make();
  ASSERT_FALSE(pages.empty());
  auto letters = lettersOf(pages[0], 0);
  EXPECT_EQ(letters[7][8], 'K');
  EXPECT_EQ(letters[9][6], '.') << "the record has no line for it: not seen";
  std::string words = allWords(pages[0]);
  EXPECT_NE(words.find("K KNOWN 1, L LEARNING 0"), std::string::npos) << words;
  EXPECT_EQ(words.find("SUBTRACTION:"), std::string::npos) << "the record holds no subtraction";

  // A slow test taken after it: its miss puts 7 X 8 back, and every fact is met.
  HistoryEntry later = quickTest("2026-09-11", {"7 X 8"});
  later.seconds = 600;
  disk.write(kHistoryFileName, knownHistory() + historyLine(later) + "\n");
  pages = make();
  ASSERT_FALSE(pages.empty());
  letters = lettersOf(pages[0], 0);
  EXPECT_EQ(letters[7][8], 'L');
  EXPECT_EQ(letters[9][6], 'L');
  words = allWords(pages[0]);
  EXPECT_NE(words.find("K KNOWN 0, L LEARNING 100"), std::string::npos) << words;
}

TEST_F(FactStatusReport, TheCellsAreFilledInTheirColours) {
  if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
  make();
  const fs::path stem = disk.path() / "out" / "page";
  ASSERT_EQ(std::system(("pdftoppm -r 144 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" + stem.string() + "'").c_str()), 0);
  const std::string bytes = test::readBytes(stem.string() + ".ppm");
  std::istringstream header(bytes);
  std::string magic;
  int width = 0, height = 0, most = 0;
  header >> magic >> width >> height >> most;
  const size_t start = static_cast<size_t>(header.tellg()) + 1;
  auto pixel = [&](const PdfRect& cell) {
    // Near the cell's top-left corner, clear of its letter.
    const int x = static_cast<int>((cell.x + 1.5) * 2), y = static_cast<int>((kReportPageHeight - cell.y - cell.height + 1.5) * 2);
    const size_t at = start + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return std::array<int, 3>{static_cast<unsigned char>(bytes[at]), static_cast<unsigned char>(bytes[at + 1]),
                              static_cast<unsigned char>(bytes[at + 2])};
  };
  auto expect = [&](const PdfRect& cell, FactStatus status, const char* what) {
    const StatusLook look = statusLook(status);
    const auto p = pixel(cell);
    EXPECT_NEAR(p[0], 255 * look.red, 4) << what;
    EXPECT_NEAR(p[1], 255 * look.green, 4) << what;
    EXPECT_NEAR(p[2], 255 * look.blue, 4) << what;
  };
  expect(factStatusCell(1, 3, 3), FactStatus::Known, "3 X 3");
  expect(factStatusCell(1, 7, 8), FactStatus::Learning, "7 X 8");
  expect(factStatusCell(0, 3, 3), FactStatus::NotSeen, "6 - 3");
  expect(factStatusCell(0, 7, 8), FactStatus::Learning, "15 - 8");
}

}  // namespace
}  // namespace cobalt
