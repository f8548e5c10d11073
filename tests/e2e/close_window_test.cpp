// Closing the window in the middle of a tutor set keeps the counters of the problems done.
#include <gtest/gtest.h>

#include <string>

#include "block/program_names.h"
#include "host/disk/files.h"
#include "shared/records/results_history.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::RunOptions;
using test::TempDisk;

// The sum of the on-your-own problem last drawn: the two numbers come as "big" texts.
std::optional<int> lastProblemSum(const std::vector<nlohmann::json>& events) {
  std::optional<int> first, second;
  for (const auto& e : events) {
    if (e.value("ev", "") != "big") continue;
    const std::string text = e["text"].get<std::string>();
    if (e["y"] == 60 && text.find_first_of("0123456789") != std::string::npos) first = std::stoi(text);
    if (e["y"] == 85 && text.size() > 1 && text[0] == '+') second = std::stoi(text.substr(1));
  }
  if (!first || !second) return std::nullopt;
  return *first + *second;
}

TEST(CloseWindow, TheTutorSavesTheCountersOfTheProblemsDone) {
  TempDisk disk;
  disk.addShippedFiles();
  disk.write("ZER100.DAT", std::string(39 * 10, ' ') + std::string(39 * 9, '0'));
  int answered = 0;
  auto result = test::runDriven(
      {.program = kColumnTutor,
       .disk = disk.path(),
       .sets = {"operation=+", "level=1", "guidedFirst=0", "soundOn=0", "randomSeed=5", "colourMap=colour"}},
      [&](const std::vector<nlohmann::json>& events) -> std::string {
        if (answered == 2) return "close";
        const auto sum = lastProblemSum(events);
        if (!sum) return "advance 1";
        // Wait until the answer prompt of a new problem (two problems: two prompts).
        size_t bigs = 0;
        for (const auto& e : events) bigs += e.value("ev", "") == "big" && e["y"] == 85;
        if (static_cast<int>(bigs) <= answered) return "advance 1";
        ++answered;
        // The child types the answer from the ones place leftwards.
        std::string digits = std::to_string(*sum);
        return "type " + std::string(digits.rbegin(), digits.rend()) + "\\r";
      });
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(answered, 2);
  const std::string record11 = disk.read("ZER100.DAT").substr(10 * 39, 39);
  // Slot 2, cell 1 holds the problems right at the first try, left-aligned.
  EXPECT_EQ(record11.substr(13, 4), " 2  ") << "[" << record11 << "]";
  // The section's line of the results history is written on the way out too, once.
  FileTable files(disk.path());
  const HistoryRead history = readHistory(files);
  ASSERT_EQ(history.entries.size(), 1u) << disk.read(kHistoryFileName);
  EXPECT_EQ(history.entries[0].kind, HistoryKind::TutorSection);
  EXPECT_EQ(history.entries[0].rightFirstTry, 2);
  EXPECT_EQ(history.entries[0].wrongFirstTry, 0);
  EXPECT_EQ(history.entries[0].problemsDone, 2);
}

}  // namespace
}  // namespace cobalt
