// The report's paper follows --paper, else the locale, as the worksheets' does; on A4 each page
// keeps the Letter layout, scaled to fit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "app/run.h"
#include "support/headless_run.h"

namespace cobalt::test {
namespace {

// The media box is the page size in points as the PDF spells it: 595.28 by 841.89 is A4, 612 by
// 792 is Letter.
struct PaperCase {
  std::vector<std::string> args;
  std::optional<std::string> paperLocale;  // LC_PAPER for the run
  const char* mediaBox;
};

class ReportPaper : public ::testing::TestWithParam<PaperCase> {};

TEST_P(ReportPaper, TheReportIsOnThePaperAskedForOrTheLocales) {
  const PaperCase& c = GetParam();
  TempDisk disk;
  disk.addShippedFiles();
  const char* saved = std::getenv("LC_PAPER");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv has
  // changed the variable.
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  if (c.paperLocale) ::setenv("LC_PAPER", c.paperLocale->c_str(), 1);
  std::vector<std::string> args = {"--report", "--disk", disk.path().string(), "--out",
                                   (disk.path() / "report.pdf").string()};
  args.insert(args.end(), c.args.begin(), c.args.end());
  std::istringstream in;
  std::ostringstream out, err;
  const int code = runCobalt(args, in, out, err);
  // Restored before the first assertion, since a failing ASSERT returns at once and would leave
  // the changed locale to later tests. A variable that was not set is removed again rather than
  // left empty.
  if (before) ::setenv("LC_PAPER", before->c_str(), 1);
  else ::unsetenv("LC_PAPER");
  ASSERT_EQ(code, 0) << err.str();
  const std::string pdf = readBytes(disk.path() / "report.pdf");
  // Searches the raw bytes, which works because the page's dictionary is written as plain text.
  EXPECT_NE(pdf.find(c.mediaBox), std::string::npos) << c.mediaBox;
}

// In the first two cases the option and the locale disagree, so they pass only if the option wins.
// The last two give no option and leave the choice to the locale.
INSTANTIATE_TEST_SUITE_P(
    Papers, ReportPaper,
    ::testing::Values(PaperCase{{"--paper", "a4"}, "en_US.UTF-8", "/MediaBox [0 0 595.28 841.89]"},
                      PaperCase{{"--paper", "letter"}, "de_DE.UTF-8", "/MediaBox [0 0 612.00 792.00]"},
                      PaperCase{{}, "de_DE.UTF-8", "/MediaBox [0 0 595.28 841.89]"},
                      PaperCase{{}, "en_US.UTF-8", "/MediaBox [0 0 612.00 792.00]"}));

TEST(ReportPaperRefused, AnUnknownPaperIsACommandLineError) {
  TempDisk disk;
  disk.addShippedFiles();
  std::istringstream in;
  std::ostringstream out, err;
  // Exit code 2 marks a refused command line, and the message must name the values that are
  // accepted.
  EXPECT_EQ(runCobalt({"--report", "--disk", disk.path().string(), "--paper", "a5"}, in, out, err), 2);
  EXPECT_NE(err.str().find("--paper takes a4 or letter"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace cobalt::test
