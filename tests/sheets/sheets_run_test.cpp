// Whole runs of SHEETS through the headless host: what reaches the printer, what stays on the
// screen, and the block handed to the teacher menu.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "block/program_names.h"
#include "host/paper/printer_pdf.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

// Lines before the first problem line of a sheet. sheetsOf splits by this count alone, so a header
// line added or removed would shift the problems.
constexpr std::size_t kHeaderLines = 14;
// Columns of one problem; five of them make a printed line of 80.
constexpr std::size_t kProblemWidth = 16;

// The text of each printer event in order, without line ends. A form feed arrives as a line of its
// own, which sheetsOf relies on.
std::vector<std::string> printerLines(const test::RunResult& run) {
  std::vector<std::string> lines;
  for (const auto& e : run.eventsOf("printer")) lines.push_back(e["text"].get<std::string>());
  return lines;
}

// A printed sheet taken apart: its header lines and its problems in printed order.
struct PrintedSheet {
  // The problems are kept both as whole lines, for comparing with the laid-out page, and cut into
  // 16-column pieces, for reading the facts.
  std::vector<std::string> header;
  std::vector<std::string> problemLines;
  std::vector<std::string> problems;
};

// Splits the printer's lines at the form feeds; fails the test on a sheet that does not end in one.
std::vector<PrintedSheet> sheetsOf(const std::vector<std::string>& lines) {
  std::vector<PrintedSheet> sheets;
  PrintedSheet current;
  for (const auto& line : lines) {
    if (line == "\f") {
      sheets.push_back(current);
      // Starts the next sheet empty; otherwise its first lines would be taken for problems, the
      // header being full already.
      current = {};
    } else if (current.header.size() < kHeaderLines) {
      current.header.push_back(line);
    } else {
      current.problemLines.push_back(line);
      // Takes only whole pieces, so a shorter tail is dropped here; the 80-column check in the
      // test below is what would notice it.
      for (std::size_t at = 0; at + kProblemWidth <= line.size(); at += kProblemWidth)
        current.problems.push_back(line.substr(at, kProblemWidth));
    }
  }
  // Lines after the last form feed begin a new header, so a header that is not empty means an
  // unfinished sheet.
  EXPECT_TRUE(current.header.empty()) << "printing did not end with a form feed";
  return sheets;
}

// Every fact of the sign, as (first, second) pairs a child would see.
std::multiset<std::pair<int, int>> expectedFacts(const std::string& sign) {
  // A multiset, so that a fact printed twice makes the comparison fail instead of vanishing.
  std::multiset<std::pair<int, int>> facts;
  for (int t = 0; t < 10; ++t)
    for (int u = 0; u < 10; ++u) {
      if (sign == "+" || sign == "X") facts.insert({t, u});
      // Built from the answer so that it is always 0 to 9: t = 7 and u = 8 give 15 - 8. Division
      // does the same with the product, 56 / 8, and leaves out divisor 0, hence 90 facts.
      if (sign == "-") facts.insert({t + u, u});
      if (sign == "/" && u != 0) facts.insert({t * u, u});
    }
  return facts;
}

// Reads the fixed columns back: the first number in 0 to 2, a blank and the sign in 3 and 4, the
// second number in 5 and 6, then the equals sign and room for the answer. std::stoi skips the
// leading blanks.
std::multiset<std::pair<int, int>> factsOf(const PrintedSheet& sheet, const std::string& sign) {
  std::multiset<std::pair<int, int>> facts;
  for (const auto& problem : sheet.problems) {
    EXPECT_EQ(problem.substr(3, 2), " " + sign) << problem;
    EXPECT_EQ(problem.substr(7), " =       ") << problem;
    facts.insert({std::stoi(problem.substr(0, 3)), std::stoi(problem.substr(5, 2))});
  }
  return facts;
}

test::RunResult runSheets(const std::string& keys, const std::string& operation,
                          std::vector<std::string> extraArgs = {}) {
  // The disk belongs to this call, so callers judge a run by its events and not by files in the
  // data folder.
  test::TempDisk disk;
  test::RunOptions options;
  options.program = kWorksheetPrinter;
  options.disk = disk.path();
  options.keys = keys;
  options.sets = {"operation=" + operation, "childName=ANN"};
  options.extraArgs = std::move(extraArgs);
  return test::runHeadless(options);
}

// The sign chosen by the keys and the operation the block starts with are kept apart, since the
// block must come back with the latter.
struct SheetRunCase {
  std::string keys;
  std::string startOperation;
  std::string sign;
  std::string countLine;
};

TEST(SheetsRun, PrintsEveryFactOnceASheetAndHandsBackTheStartingOperation) {
  // The starting operation differs from the chosen sign in every row, so a run that handed back
  // the chosen sign would fail. The * and 7 are keys the prompt ignores, and = and _ stand for +
  // and -.
  const SheetRunCase cases[] = {
      {"=2<Enter>", "X", "+", "ALL 100 + PROBLEMS ... ALL SCRAMBLED UP!"},
      {"*_2<Enter>", "+", "-", "ALL 100 - PROBLEMS ... ALL SCRAMBLED UP!"},
      {"*7x2<Enter>", "÷", "X", "ALL 100 X PROBLEMS ... ALL SCRAMBLED UP!"},
      {"?2<Enter>", "-", "/", "ALL 90 / PROBLEMS ... ALL SCRAMBLED UP!"},
      {"/2<Enter>", "", "/", "ALL 90 / PROBLEMS ... ALL SCRAMBLED UP!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const auto run = runSheets(c.keys, c.startOperation);
    EXPECT_EQ(run.exitCode, 0) << run.errorOutput;
    EXPECT_NE(run.printedText().find("HOW MANY SHEETS OF " + c.sign + " PROBLEMS?"),
              std::string::npos);

    const auto sheets = sheetsOf(printerLines(run));
    ASSERT_EQ(sheets.size(), 2U);
    for (const auto& sheet : sheets) {
      ASSERT_EQ(sheet.header.size(), kHeaderLines);
      EXPECT_EQ(sheet.header[5], "NAME      ANN");
      EXPECT_EQ(sheet.header[7], c.countLine);
      for (const auto& line : sheet.problemLines) EXPECT_EQ(line.size(), 80U) << line;
      // Compared without regard to order, as the sheet is scrambled: nothing missing, nothing
      // twice.
      EXPECT_EQ(factsOf(sheet, c.sign), expectedFacts(c.sign));
    }
    // Each sheet must be scrambled anew, not the first one repeated.
    EXPECT_NE(sheets[0].problems, sheets[1].problems) << "both sheets in the same order";

    const auto chain = run.chain();
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ((*chain)["to"], kTeacherMenu);
    EXPECT_EQ((*chain)["block"]["operation"], c.startOperation);
  }
}

TEST(SheetsRun, TheTextPrinterGetsEachLineExactlyAsComposed) {
  test::TempDisk out;
  // On a disk of the test's own, because the one inside runSheets cannot be reached from here.
  const auto file = (out.path() / "sheets.txt").string();
  const auto run = runSheets("X1<Enter>", "+", {"--printer", "text:" + file});
  ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
  std::string expected;
  for (const auto& line : printerLines(run)) expected += line + "\n";
  EXPECT_EQ(out.read("sheets.txt"), expected);
  // A line made of two carriage returns must reach the file unchanged, not be trimmed or turned
  // into line ends.
  EXPECT_NE(expected.find("\n\r\r\n"), std::string::npos);
  // The closing form feed is a line like the others and gets its own line feed.
  EXPECT_EQ(expected.substr(expected.size() - 2), "\f\n");
}

// What the printer makes of a run: one sheet a page, the problem lines whole on it.
TEST(SheetsRun, EachSheetOfARunLaysOutAsOnePrinterPage) {
  const auto run = runSheets("-3<Enter>", "+");
  ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
  const auto lines = printerLines(run);
  const auto sheets = sheetsOf(lines);
  // Lays out the same lines that sheetsOf takes apart, so the two results can be compared page by
  // page.
  const auto pages = layOutPrintJob(lines);
  ASSERT_EQ(pages.size(), sheets.size());
  ASSERT_EQ(pages.size(), 3U);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    std::vector<std::string> onPage;
    for (const auto& line : pages[p]) {
      // Problem lines are recognised by their shape, a single stroke of 80 characters. A line
      // wrapped or cut by the layout would not match and would be missing from the comparison.
      const bool problemLine = line.strokes.size() == 1 && line.strokes[0].size() == 80;
      if (problemLine) onPage.push_back(line.strokes[0]);
    }
    EXPECT_EQ(onPage, sheets[p].problemLines) << "page " << p + 1;
  }
}

TEST(SheetsRun, CountsThatAreNotSheetCountsAskAgainAndNoneOrFewerPrintNothing) {
  // Zero, a negative count and a bare Enter are answers and end the run. A word or a number too
  // large for a count asks again, once for TWO and twice for 99999 and 1E9, until the final 1
  // prints a sheet.
  const std::pair<std::string, int> cases[] = {
      {"+0<Enter>", 0},
      {"+-3<Enter>", 0},
      {"+<Enter>", 0},
      {"+TWO<Enter>1<Enter>", 1},
      {"+99999<Enter>1E9<Enter>1<Enter>", 2},
  };
  for (const auto& [keys, redos] : cases) {
    SCOPED_TRACE(keys);
    const auto run = runSheets(keys, "X");
    EXPECT_EQ(run.exitCode, 0) << run.errorOutput;
    int redoCount = 0;
    for (const auto& e : run.eventsOf("print")) redoCount += e["text"] == "?Redo from start";
    EXPECT_EQ(redoCount, redos);
    // Holds for this table because exactly the rows that ask again end with a count of 1.
    EXPECT_EQ(printerLines(run).empty(), redos == 0);
    const auto chain = run.chain();
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ((*chain)["block"]["operation"], "X");
  }
}

TEST(SheetsRun, EscThenNoReturnsToTheQuestionStillOnTheScreen) {
  test::TempDisk disk;
  test::RunOptions options;
  options.program = kWorksheetPrinter;
  options.disk = disk.path();
  options.sets = {"operation=-"};
  // Handed over one at a time. The screen is taken after the no and before the next sign, and the
  // count of zero then ends the run without printing.
  const std::vector<std::string> commands = {"type \\e", "type n", "screen", "type x0\\r"};
  std::size_t next = 0;
  const auto run = test::runDriven(options, [&](const std::vector<nlohmann::json>&) {
    return next < commands.size() ? commands[next++] : std::string();
  });

  bool asked = false;
  // The question is printed padded with 19 blanks to 39 characters, and the event's text is
  // compared with them included.
  const std::string question = "DO YOU WANT TO STOP?" + std::string(19, ' ');
  for (const auto& e : run.eventsOf("print")) asked |= e["text"] == question;
  EXPECT_TRUE(asked);
  const auto rows = test::lastScreen(run.events);
  ASSERT_EQ(rows.size(), 25U);
  EXPECT_EQ(rows[9].substr(0, 25), "ENTER OPERATION (+,-,X,/)");
  // The bottom row must be blank again, so no trace of the stop question remains.
  EXPECT_EQ(rows[24].find_first_not_of(' '), std::string::npos) << rows[24];
  // The prompt still takes a sign after the no.
  EXPECT_NE(run.printedText().find("HOW MANY SHEETS OF X PROBLEMS?"), std::string::npos);
  const auto chain = run.chain();
  ASSERT_TRUE(chain.has_value());
  // X was chosen after the no, yet the block still carries the operation it started with.
  EXPECT_EQ((*chain)["block"]["operation"], "-");
}

TEST(SheetsRun, EscThenYesLeavesForTheTeacherMenuWithTheStartingOperation) {
  for (const std::string answer : {"Y", "y"}) {
    // The answer is taken from the single key, without Enter, in either case.
    const auto run = runSheets("<Esc>" + answer, "÷");
    EXPECT_EQ(run.exitCode, 0) << run.errorOutput;
    EXPECT_TRUE(printerLines(run).empty());
    const auto chain = run.chain();
    ASSERT_TRUE(chain.has_value());
    EXPECT_EQ((*chain)["to"], kTeacherMenu);
    EXPECT_EQ((*chain)["block"]["operation"], "÷");
  }
}

}  // namespace
}  // namespace cobalt
