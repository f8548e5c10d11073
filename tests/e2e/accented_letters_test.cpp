// Names and messages in their own letters: typed as UTF-8 (key scripts, the driver), kept in
// the disk's files as the package's bytes, drawn by the font and read back off the screen.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.h"
#include "support/pdf_words.h"

namespace cobalt {
namespace {

using test::RunOptions;
using test::RunResult;
using test::TempDisk;

constexpr std::size_t kRecord = 39;

RunOptions goalEditor(const TempDisk& disk, const std::string& keys) {
  RunOptions options;
  options.program = "GOALEDIT";
  options.disk = disk.path();
  options.keys = keys;
  return options;
}

TEST(AccentedLetters, AMessageTypedWithAccentsIsStoredAsBytesAndReadsBackOffTheScreen) {
  TempDisk disk;
  disk.addShippedFiles();
  const std::string message = "BRAVO ZOË, JOSÉ, JÜRGEN, FRANÇOISE ß";
  const RunResult result = test::runHeadless(goalEditor(disk, "C5" + message + "<Enter>S"));
  ASSERT_TRUE(result.chain()) << result.errorOutput;

  // In the file: one byte a letter, Latin-1 (Ë 203, É 201, Ü 220, Ç 199, ß 223).
  const std::string stored = disk.read("ZER100.DAT").substr(4 * kRecord, kRecord);
  EXPECT_EQ(stored.substr(0, 36), "BRAVO ZO\xCB, JOS\xC9, J\xDCRGEN, FRAN\xC7OISE \xDF");

  // On the screen (read off the pixels, given back as UTF-8): the table the teacher saw
  // before S shows the message whole, every letter drawn.
  EXPECT_EQ(result.screen.at(18), "    " + message);
}

TEST(AccentedLetters, AKeyScriptWithACharacterTheScreenCannotShowIsRefused) {
  TempDisk disk;
  disk.addShippedFiles();
  const RunResult result = test::runHeadless(goalEditor(disk, "C5PRICE 5€<Enter>S"));
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.errorOutput.find("line 1: the character € cannot be shown"), std::string::npos)
      << result.errorOutput;
}

TEST(AccentedLetters, TheDriverRefusesTextTheScreenCannotShowAndTypesAccents) {
  TempDisk disk;
  disk.addShippedFiles();
  int step = 0;
  const RunResult result = test::runDriven(goalEditor(disk, ""), [&](const auto&) -> std::string {
    switch (step++) {
      case 0: return "key C";
      case 1: return "key 5";
      case 2: return "type €";       // refused: nothing typed
      case 3: return "type Zoë\\r";  // typed
      case 4: return "key S";
      default: return "";
    }
  });
  bool refused = false;
  for (const auto& e : result.eventsOf("driver-error")) refused = refused || e["command"] == "type €";
  EXPECT_TRUE(refused);
  EXPECT_EQ(disk.read("ZER100.DAT").substr(4 * kRecord, 4), "Zo\xEB ");
}

TEST(AccentedLetters, AWorksheetPrintsTheChildsNameInItsOwnLetters) {
  if (!test::havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TempDisk disk;
  disk.addShippedFiles();
  RunOptions options;
  options.program = "SHEETS";
  options.disk = disk.path();
  options.keys = "?1<Enter>";  // one sheet of the division facts
  options.sets = {"childName=ZOË JÜRGEN"};
  options.extraArgs = {"--printer", "pdf"};
  const RunResult result = test::runHeadless(options);
  ASSERT_EQ(result.exitCode, 0) << result.errorOutput;
  const auto pages = test::pdfWords(disk.path() / "PRINT001.PDF");
  ASSERT_FALSE(pages.empty());
  const auto rows = pages[0].rows();
  ASSERT_FALSE(rows.empty());
  std::string firstRow;
  for (const auto& word : rows.front()) firstRow += word.text + " ";
  EXPECT_NE(firstRow.find("NAME ZOË JÜRGEN"), std::string::npos) << firstRow;
}

}  // namespace
}  // namespace cobalt
