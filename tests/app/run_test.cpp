// The command line and the chain loop, seen from outside.
#include "app/run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "block/program_names.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::TempDisk;

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out, err;
  const int code = runCobalt(args, in, out, err);
  return {code, out.str(), err.str()};
}

TEST(CommandLine, HelpAndVersion) {
  const auto help = run({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  const auto version = run({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out.rfind("cobalt ", 0), 0u);
}

TEST(CommandLine, BadInputGetsAClearErrorAndRunsNothing) {
  TempDisk disk;
  disk.write("ZER100.DAT", std::string(39 * 5, ' '));
  const std::string before = disk.read("ZER100.DAT");
  const std::string d = disk.path().string();
  std::ofstream(disk.path() / "bad.json") << "{\"level\": ";
  std::ofstream(disk.path() / "bad.keys") << "12<Ennter>";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--headless", "--disk", d, "--block", d + "/bad.json", kFactTest}, "not valid JSON"},
      {{"--headless", "--disk", d, "--set", "speed=3", kFactTest}, "unknown field"},
      {{"--headless", "--disk", d, "--keys", d + "/bad.keys", kFactTest}, "unknown key name <Ennter>"},
      {{"--headless", "--disk", d, "--clock", "25:00:00", kFactTest}, "--clock"},
      {{"--headless", "--disk", d + "/nowhere", kFactTest}, "does not exist"},
      {{"--headless", "--disk", d, "--bogus", kFactTest}, "unknown option"},
      {{"--headless", "--disk", d}, "needs a PROGRAM"},
  };
  for (const auto& [args, reason] : cases) {
    const auto outcome = run(args);
    EXPECT_EQ(outcome.code, 2) << reason;
    EXPECT_NE(outcome.err.find(reason), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(disk.read("ZER100.DAT"), before);
}

TEST(Chain, AnUnknownProgramIsAClearError) {
  TempDisk disk;
  auto result = test::runHeadless({.program = "NOSUCH", .disk = disk.path()});
  EXPECT_EQ(result.exitCode, 1);
  auto errors = result.eventsOf("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0]["message"].get<std::string>().find("NOSUCH"), std::string::npos);
  EXPECT_EQ(result.events.back()["ev"], "end");
  EXPECT_EQ(result.events.back()["code"], 1);
}

TEST(Chain, ProgramNamesIgnoreLetterCaseAndTheRunEndsAtTheFirstChain) {
  TempDisk disk;
  auto result = test::runHeadless({.program = "title2", .disk = disk.path(), .sets = {"childName=ANN"}});
  ASSERT_FALSE(result.eventsOf("start").empty());
  EXPECT_EQ(result.eventsOf("start")[0]["program"], kSecondDiskTitle);
  auto chain = result.chain();
  ASSERT_TRUE(chain);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.eventsOf("start").size(), 1u);  // not followed
}

}  // namespace
}  // namespace cobalt

namespace cobalt {
namespace {

// Worksheets from a seed: the same seed, the same sheet; headless without one, the fixed start.
std::string printedSheet(const std::vector<std::string>& extra) {
  test::TempDisk disk;
  auto result = test::runHeadless(
      {.program = kWorksheetPrinter, .disk = disk.path(), .keys = "+1<Enter>", .sets = {"operation=+"}, .extraArgs = extra});
  std::string text;
  for (const auto& e : result.eventsOf("printer")) text += e["text"].get<std::string>() + "\n";
  return text;
}

TEST(Seed, TheSeedOptionChoosesTheRandomNumbers) {
  EXPECT_EQ(printedSheet({"--seed", "5"}), printedSheet({"--seed", "5"}));
  EXPECT_NE(printedSheet({"--seed", "5"}), printedSheet({"--seed", "6"}));
  EXPECT_EQ(printedSheet({}), printedSheet({}));
  EXPECT_NE(printedSheet({}).find("PROBLEMS"), std::string::npos);
}

}  // namespace
}  // namespace cobalt
