// The worksheet as it comes out of the printer, read back from the PDF: the page size, the
// rows of problems filling the page, the real signs, the header, the answer pages, and the
// paper chosen from the locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/pdf_words.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

// A point is 1/72 inch and an inch is 25.4 mm, so 8 mm comes to about 22.7 points.
constexpr double kPointsPerMm = 72.0 / 25.4;
// In points: 210 x 297 mm for A4.
constexpr double kA4Width = 595.28, kA4Height = 841.89;
// 8.5 x 11 inches at 72 points each.
constexpr double kLetterWidth = 612, kLetterHeight = 792;

// A problem as the child reads it: first number, sign, second number.
struct Problem {
  std::string first, sign, second;
  std::optional<std::string> answer;
  bool operator==(const Problem&) const = default;
};

// The rows of a page that hold problems ("=" words), each read as its problems.
std::vector<std::vector<Problem>> problemRows(const test::PdfPageWords& page) {
  // Only rows with at least one problem are kept, so the size of the result counts problem rows
  // and leaves out the header lines.
  std::vector<std::vector<Problem>> rows;
  for (const auto& row : page.rows()) {
    std::vector<Problem> problems;
    // Looks for "=" three words after a possible first number. Writing the bound as i + 3 < size
    // keeps it correct for rows shorter than three words, where size - 3 would wrap around.
    for (size_t i = 0; i + 3 < row.size(); ++i) {
      if (row[i + 3].text != "=") continue;
      Problem p{row[i].text, row[i + 1].text, row[i + 2].text, std::nullopt};
      // The word after "=" is either an answer or the first number of the next problem; what
      // stands three words further on decides. In "3 × 4 = 5 × 6 =" word 4 is "5" and word 7 is
      // "=", so the first problem has no answer. In "3 × 4 = 12 5 × 6 = 30" word 7 is "6", so "12"
      // is the answer.
      if (i + 4 < row.size() && row[i + 4].text != "=" && (i + 7 >= row.size() || row[i + 7].text != "="))
        p.answer = row[i + 4].text;
      problems.push_back(p);
    }
    if (!problems.empty()) rows.push_back(problems);
  }
  return rows;
}

// Joins the words with single spaces, so expected texts don't depend on how wide the gaps on the
// page are.
std::string rowText(const std::vector<test::PdfWord>& row) {
  std::string text;
  for (const auto& word : row) text += (text.empty() ? "" : " ") + word.text;
  return text;
}

// The problems of the printer lines in the trace, in printed order, with the paper's sign.
std::vector<Problem> tracedProblems(const test::RunResult& run, const std::string& paperSign) {
  std::vector<Problem> problems;
  for (const auto& e : run.eventsOf("printer")) {
    const std::string line = e["text"];
    // A line of problems is five cells of 16 characters. The header lines, the form feed and
    // everything else the printer was sent fail one of the two checks.
    if (line.size() != 80 || line.find('=') == std::string::npos) continue;
    for (size_t at = 0; at < 80; at += 16) {
      const std::string problem = line.substr(at, 16);
      // The first number sits in columns 0-2 of a cell and the second in columns 5-6. Going
      // through int drops the padding, so "  7" becomes "7" as on the page. The sign in the cell
      // is not read; the caller's sign goes in so that the result can be compared with the PDF's
      // problems by ==.
      problems.push_back(Problem{std::to_string(std::stoi(problem.substr(0, 3))), paperSign,
                                 std::to_string(std::stoi(problem.substr(5, 2))), std::nullopt});
    }
  }
  return problems;
}

// Runs SHEETS on a temporary disk with the locale variables cleared, so the default paper doesn't
// depend on the machine running the tests. Tests call print() first and then pages(), which reads
// the PDF that run left on the disk.
class WorksheetLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns before anything is saved. TearDown still runs, finds saved_ empty and
    // leaves the environment alone.
    if (!test::havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to "", so that TearDown can unset
      // it again.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

  // Each run has ANN as the child's name. A wrong exit code fails the test without stopping it,
  // and the run is still returned.
  test::RunResult print(const std::string& keys, std::vector<std::string> args) {
    test::RunOptions options;
    options.program = "SHEETS";
    options.disk = disk_.path();
    options.keys = keys;
    options.sets = {"childName=ANN"};
    args.insert(args.begin(), {"--printer", "pdf"});
    options.extraArgs = args;
    auto run = test::runHeadless(options);
    EXPECT_EQ(run.exitCode, 0) << run.errorOutput;
    return run;
  }
  // The file name is fixed, so a test that prints more than once removes the file before each run.
  std::vector<test::PdfPageWords> pages() const { return test::pdfWords(disk_.path() / "PRINT001.PDF"); }

  test::TempDisk disk_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(WorksheetLayout, FactsFillThePageInRowsOfWritingHeightWithTheRealSigns) {
  struct Case {
    std::string keys;
    std::string paper;
    double width, height;
    size_t rows;
    std::string sign;  // as the PDF shows it
    std::string title;
  };
  // Each key script asks for two sheets. With five problems a row, 100 facts fill 20 rows and the
  // 90 division facts fill 18.
  const Case cases[] = {
      {"x2<Enter>", "a4", kA4Width, kA4Height, 20, "\u00D7", "ALL 100 \u00D7 PROBLEMS ... ALL SCRAMBLED UP!"},
      {"?2<Enter>", "letter", kLetterWidth, kLetterHeight, 18, "\u00F7", "ALL 90 \u00F7 PROBLEMS ... ALL SCRAMBLED UP!"},
      {"+2<Enter>", "letter", kLetterWidth, kLetterHeight, 20, "+", "ALL 100 + PROBLEMS ... ALL SCRAMBLED UP!"},
      {"-2<Enter>", "a4", kA4Width, kA4Height, 20, "-", "ALL 100 - PROBLEMS ... ALL SCRAMBLED UP!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys + " on " + c.paper);
    // Without this, a run that printed nothing could pass on the PDF of the case before.
    fs::remove(disk_.path() / "PRINT001.PDF");
    const auto run = print(c.keys, {"--paper", c.paper});
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 2u) << "one page a sheet";
    std::vector<Problem> onPaper;
    for (const auto& page : printed) {
      EXPECT_NEAR(page.width, c.width, 0.5);
      EXPECT_NEAR(page.height, c.height, 0.5);
      const auto rows = page.rows();
      ASSERT_GE(rows.size(), 3u);
      EXPECT_EQ(rowText(rows[0]), "NAME ANN DATE __________");
      EXPECT_EQ(rowText(rows[1]), c.title);
      EXPECT_EQ(rowText(rows[2]), "STARTING TIME __________ ENDING TIME __________");

      const auto problems = problemRows(page);
      ASSERT_EQ(problems.size(), c.rows);
      double lastBottom = 0;
      std::vector<double> baselines;
      for (const auto& row : page.rows()) {
        // An unanswered problem is four words, so a full row of five has 20. The header lines are
        // far shorter.
        if (row.size() < 20 || row[3].text != "=") continue;
        baselines.push_back(row[0].yMax);
        lastBottom = row[0].yMax;
      }
      ASSERT_EQ(baselines.size(), c.rows);
      for (size_t r = 1; r < baselines.size(); ++r) {
        // yMax grows down the page, so a lower row has the larger value and the pitch is positive.
        const double pitch = baselines[r] - baselines[r - 1];
        EXPECT_GE(pitch, 8 * kPointsPerMm) << "row " << r << " too close to the one above";
        EXPECT_NEAR(pitch, baselines[1] - baselines[0], 0.5) << "rows evenly spaced";
      }
      // 30 mm is about 85 points, so on A4 the last row must end below about 757.
      EXPECT_GT(lastBottom, c.height - 30 * kPointsPerMm) << "the rows reach down the page";
      EXPECT_GT(baselines[0], rows[2][0].yMax) << "problems below the header";
      for (const auto& row : problems) {
        EXPECT_EQ(row.size(), 5u);
        for (const Problem& p : row) {
          EXPECT_EQ(p.sign, c.sign);
          EXPECT_FALSE(p.answer.has_value()) << "the sheet leaves the answers to the child";
          // Gathers the problems of both sheets, since the trace compared below also covers the
          // whole run.
          onPaper.push_back(p);
        }
      }
    }
    // The facts stand on paper in the order the printer was sent them.
    EXPECT_EQ(onPaper, tracedProblems(run, c.sign));
  }
}

TEST_F(WorksheetLayout, AnswerPagesFollowTheirSheetsAndAClassSetLeavesTheNameToWrite) {
  const auto run = print("x2<Enter>", {"--paper", "a4", "--answer-key", "--blank-name"});
  const auto printed = pages();
  ASSERT_EQ(printed.size(), 4u);
  for (size_t sheet = 0; sheet < 2; ++sheet) {
    // Sheets and keys alternate: questions on pages 0 and 2, their answers on pages 1 and 3.
    const auto& questions = printed[2 * sheet];
    const auto& answers = printed[2 * sheet + 1];
    EXPECT_EQ(rowText(questions.rows()[0]), "NAME DATE __________") << "no child's name on a class set";
    EXPECT_EQ(rowText(answers.rows()[0]), "ANSWER KEY");
    const auto asked = problemRows(questions);
    const auto answered = problemRows(answers);
    ASSERT_EQ(answered.size(), asked.size());
    for (size_t r = 0; r < asked.size(); ++r) {
      ASSERT_EQ(answered[r].size(), asked[r].size());
      for (size_t i = 0; i < asked[r].size(); ++i) {
        // A copy, because the answer is cleared after its check. What remains must equal the
        // question, which has no answer, in both numbers and the sign.
        Problem withoutAnswer = answered[r][i];
        ASSERT_TRUE(withoutAnswer.answer.has_value()) << "row " << r << " problem " << i;
        const int product = std::stoi(asked[r][i].first) * std::stoi(asked[r][i].second);
        EXPECT_EQ(*withoutAnswer.answer, std::to_string(product));
        withoutAnswer.answer.reset();
        EXPECT_EQ(withoutAnswer, asked[r][i]) << "the key follows its own sheet";
      }
    }
  }
  // A text printer gets the name line without a name, and the key's lines after each sheet.
  std::vector<std::string> lines;
  for (const auto& e : run.eventsOf("printer")) lines.push_back(e["text"]);
  // Matches the whole line, so a name line with ANN on it would not count, although print() sets
  // that name.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "NAME      "), 2);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ANSWER KEY"), 2);
  // One form feed a page: two sheets and two keys.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 4);
}

TEST_F(WorksheetLayout, PaperComesFromTheLocaleUnlessChosen) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<std::string> args;
    double width;
  };
  // The cases fix the order of precedence: --paper in either case of letters, then LC_ALL,
  // LC_PAPER and LANG. The US and Canadian locales here give letter; the others, and no locale at
  // all, give A4.
  const Case cases[] = {
      {{}, {}, kA4Width},
      {{{"LANG", "en_US.UTF-8"}}, {}, kLetterWidth},
      {{{"LANG", "en_US.UTF-8"}, {"LC_PAPER", "de_DE.UTF-8"}}, {}, kA4Width},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_PAPER", "en_CA.UTF-8"}}, {}, kLetterWidth},
      {{{"LC_ALL", "fr_CA"}, {"LC_PAPER", "de_DE.UTF-8"}}, {}, kA4Width},
      {{{"LC_ALL", "fr_CA"}, {"LANG", "de_DE.UTF-8"}}, {}, kLetterWidth},
      {{{"LANG", "C.UTF-8"}}, {}, kA4Width},
      {{{"LC_PAPER", "en_US.UTF-8"}}, {"--paper", "a4"}, kA4Width},
      {{{"LC_PAPER", "de_AT"}}, {"--paper", "LETTER"}, kLetterWidth},
  };
  for (const Case& c : cases) {
    for (const auto& [name, value] : c.environment) ::setenv(name.c_str(), value.c_str(), 1);
    fs::remove(disk_.path() / "PRINT001.PDF");
    print("+1<Enter>", c.args);
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 1u);
    // The width alone tells the papers apart: 595.28 and 612 differ by far more than the
    // tolerance.
    EXPECT_NEAR(printed[0].width, c.width, 0.5) << (c.environment.empty() ? "" : c.environment.back().second);
    for (const auto& [name, value] : c.environment) ::unsetenv(name.c_str());
  }
}

// Calls runHeadless directly, because print() expects exit code 0.
TEST_F(WorksheetLayout, AnUnknownPaperIsACommandLineError) {
  test::RunOptions options;
  options.program = "SHEETS";
  options.disk = disk_.path();
  options.extraArgs = {"--paper", "a5"};
  const auto run = test::runHeadless(options);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.errorOutput.find("--paper takes a4 or letter"), std::string::npos) << run.errorOutput;
}

}  // namespace
}  // namespace cobalt
