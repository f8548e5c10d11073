// The report that ends a chain, on 40 and 80 columns: the whole message and its advice, broken
// only at blanks, on the bottom rows, without scrolling the screen; the full path on the error
// output.
#include <gtest/gtest.h>

#include <sstream>

#include "host/headless/headless_host.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

std::string trimmed(const std::string& row) {
  const auto last = row.find_last_not_of(' ');
  return last == std::string::npos ? "" : row.substr(0, last + 1);
}

TEST(ErrorReport, IsWrappedWholeWithItsAdviceOnFortyAndEightyColumns) {
  const std::string message =
      "the file \"ZER100.DAT\" is damaged: it has 40 bytes, not a whole number of 39-byte records (record 2 has 1 "
      "byte)";
  const std::string advice = "To put the shipped files back on the disk: cobalt --restore-disk";
  for (int columns : {40, 80}) {
    test::TempDisk disk;
    HeadlessOptions options;
    options.disk = disk.path();
    HeadlessHost host(options);
    std::ostringstream errors;
    host.setErrorOutput(errors);
    host.screenMode(0);
    host.textWidth(columns);
    host.locate(1, 1);
    host.print("TOP ROW");
    host.reportError(message, advice, disk.path() / "ZER100.DAT");

    const auto rows = host.screen().textRows();
    EXPECT_EQ(trimmed(rows[0]), "TOP ROW") << "the report scrolled the screen";
    std::vector<std::string> shown;
    for (const auto& row : rows)
      if (!trimmed(row).empty() && trimmed(row) != "TOP ROW") shown.push_back(trimmed(row));
    ASSERT_FALSE(shown.empty());
    std::string joined;
    for (const auto& line : shown) {
      EXPECT_LT(line.size(), static_cast<size_t>(columns)) << line;
      joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, "ERROR: " + message + " " + advice) << columns << " columns";
    EXPECT_EQ(trimmed(rows.back()), shown.back()) << "the report ends on the bottom row";
    EXPECT_EQ(shown.front().rfind("ERROR: ", 0), 0u);
    // The advice starts a row of its own.
    EXPECT_TRUE(
        std::any_of(shown.begin(), shown.end(), [](const std::string& line) { return line.rfind("To put", 0) == 0; }));
    EXPECT_NE(errors.str().find((disk.path() / "ZER100.DAT").string()), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find(advice), std::string::npos);
  }
}

}  // namespace
}  // namespace cobalt
