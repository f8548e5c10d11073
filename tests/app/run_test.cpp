// The command line and the chain loop, seen from outside.
#include "app/run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "block/program_names.h"
#include "host/disk/file_io.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::TempDisk;

// Exit code and captured streams of one run. Usage errors are looked for in err, the help and
// version texts in out.
struct Outcome {
  int code;
  std::string out, err;
};

// Calls the program's entry point in this process, with string streams in place of the console.
// The input stream is empty, so a run that reads from it meets the end of input at once instead of
// waiting for a person.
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
  // Searching backwards from position 0 can match only at the very start, so this asks for a
  // prefix, not for the word somewhere in the text.
  EXPECT_EQ(version.out.rfind("cobalt ", 0), 0u);
}

// One mistake per case, each ending with exit code 2 and a telling piece of its message on err.
// The last case puts --child at the end of the line, so no word is left to be its value.
TEST(CommandLine, BadInputGetsAClearErrorAndRunsNothing) {
  TempDisk disk;
  // Five records of 39 blanks, 195 bytes, kept as a witness. Comparing it once after the loop
  // covers all the cases, since a change made by one of them would most likely still be there.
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
      {{"--headless", "--disk", d, "--child", "ANN", kFactTest}, "--disk and --child do not go together"},
      {{"--headless", "--disk", d, kFactTest, "--child"}, "--child needs a value"},
  };
  for (const auto& [args, reason] : cases) {
    const auto outcome = run(args);
    EXPECT_EQ(outcome.code, 2) << reason;
    // Only a fragment is looked for, so the wording around it may change. The whole of err is
    // printed on failure to show what came instead.
    EXPECT_NE(outcome.err.find(reason), std::string::npos) << outcome.err;
  }
  EXPECT_EQ(disk.read("ZER100.DAT"), before);
}

// A value a field of the block cannot hold is refused before anything runs, naming the field
// and what it takes: never a run as if the field were empty (a lower-case x ran addition).
TEST(CommandLine, AFieldValueTheBlockCannotHoldIsRefusedNamingWhatItTakes) {
  // The folder must start empty and get no files here, because the loop takes an empty folder
  // after each case as the sign that nothing ran.
  TempDisk disk;
  const std::string d = disk.path().string();
  // The pairs hold the text after --set and a piece of the refusal. The value " +" shows that a
  // leading blank is not trimmed away, and 99999 is a proper whole number that fails only on its
  // range.
  const std::pair<std::string, std::string> cases[] = {
      {"operation=x", "operation takes +, -, X, / or \u00F7 (or nothing), not \"x\""},
      {"operation=*", "operation takes +, -, X, / or \u00F7 (or nothing), not \"*\""},
      {"operation=plus", "operation takes"},
      {"operation= +", "operation takes"},
      {"soundOn=yes", "--set soundOn: \"yes\" is not a value for this field: it takes a whole number -32768..32767"},
      {"level=99999", "level must lie in -32768..32767"},
      {"colourMap=grey", "colourMap: \"grey\" is not a value for this field: it takes a JSON array of at most 16 numbers"},
      {"childName=Z\u0101", "childName holds a character outside the package's set"},
  };
  for (const auto& [set, reason] : cases) {
    const auto outcome = run({"--headless", "--disk", d, "--set", set, kFactTest});
    EXPECT_EQ(outcome.code, 2) << set;
    EXPECT_NE(outcome.err.find(reason), std::string::npos) << set << ": " << outcome.err;
    EXPECT_TRUE(std::filesystem::is_empty(disk.path())) << set << ": the program ran";
  }
  // The block's own signs, the division sign as UTF-8 and "/" alike, still run.
  for (const std::string operation : {"+", "-", "X", "/", "\u00F7"}) {
    const auto outcome = run({"--headless", "--disk", d, "--set", "operation=" + operation, "--set", "soundOn=0",
                              "--keys", "/dev/null", kFactTest});
    EXPECT_EQ(outcome.err.find("operation takes"), std::string::npos) << operation << ": " << outcome.err;
  }
}

// Files named on the command line that are not small regular files: refused naming the file,
// exit 2, never a hang (a pipe) or unbounded memory (/dev/zero).
TEST(CommandLine, KeyScriptsAndBlocksMustBeSmallOrdinaryFiles) {
  TempDisk disk;
  disk.addShippedFiles();
  const std::string d = disk.path().string();
  std::filesystem::create_directory(disk.path() / "folder");
  // Opening a pipe to read blocks until somebody opens it to write, and nobody does here. The kind
  // of file therefore has to be found out before it is opened, or this test would hang.
  ASSERT_EQ(::mkfifo((disk.path() / "pipe").c_str(), 0600), 0);
  // One byte past the limit, so the size check is tried right at its edge.
  std::ofstream(disk.path() / "big") << std::string(kMostFileBytes + 1, ' ');
  // The first argument is the target, which is never created. The link itself exists, and so gets
  // a different message from a name that is simply missing.
  std::filesystem::create_symlink(disk.path() / "gone", disk.path() / "dangling");
  const std::pair<std::string, std::string> files[] = {
      {"/dev/zero", "is not an ordinary file"},  {d + "/folder", "is a folder"},
      {d + "/pipe", "is not an ordinary file"},  {d + "/big", "is too large"},
      {d + "/dangling", "is a link to a file that is not there"}, {d + "/missing", "is missing"},
  };
  // Six files under two options make twelve runs. Both options must apply the same checks, and the
  // message must hold the path as it was given.
  for (const auto& [file, reason] : files)
    for (const std::string option : {"--keys", "--block"}) {
      const auto outcome = run({"--headless", "--disk", d, option, file, kFactTest});
      EXPECT_EQ(outcome.code, 2) << option << " " << file;
      EXPECT_NE(outcome.err.find(file), std::string::npos) << outcome.err;
      EXPECT_NE(outcome.err.find(reason), std::string::npos) << outcome.err;
    }
}

// The same option fails in two ways: first the path "x", which was never created, then a path that
// exists but is a file. The messages must tell the two apart.
TEST(CommandLine, ADiskThatIsAFileIsNotAFolder) {
  TempDisk disk;
  const auto outcome = run({"--headless", "--disk", (disk.path() / "x").string(), kFactTest});
  EXPECT_NE(outcome.err.find("does not exist"), std::string::npos);
  disk.write("ZER100.DAT", "");
  const auto file = run({"--headless", "--disk", (disk.path() / "ZER100.DAT").string(), kFactTest});
  EXPECT_EQ(file.code, 2);
  EXPECT_NE(file.err.find("is not a folder"), std::string::npos) << file.err;
}

// An output asked for and not written fails the run, though the program itself ended well.
TEST(CommandLine, OutputsThatCannotBeWrittenFailTheRun) {
  TempDisk disk;
  disk.addShippedFiles();
  const std::string d = disk.path().string();
  // The first two outputs fail because their folder is missing. /dev/full can be opened but
  // refuses the data with "no space left", so the trace case passes only if errors are also
  // noticed after opening, when writing or flushing.
  const std::vector<std::string> outputs[] = {
      {"--screen-at-end", d + "/no/such/folder/screen.json"},
      {"--png-at-end", d + "/no/such/folder/screen.png"},
      {"--trace", "/dev/full"},
  };
  for (const auto& output : outputs) {
    std::vector<std::string> args = {"--headless", "--disk", d};
    args.insert(args.end(), output.begin(), output.end());
    args.push_back(kSecondDiskTitle);
    const auto outcome = run(args);
    // Any code but 0 will do here. What matters is that a failed output is not hidden behind a
    // program that ended normally.
    EXPECT_NE(outcome.code, 0) << output[0];
    EXPECT_NE(outcome.err.find("cannot write"), std::string::npos) << output[0] << ": " << outcome.err;
  }
  // The same run with outputs that can be written ends well.
  EXPECT_EQ(run({"--headless", "--disk", d, "--screen-at-end", d + "/s.json", "--trace", d + "/t", kSecondDiskTitle}).code, 0);
}

TEST(CommandLine, RestoreDiskPutsTheShippedFilesBack) {
  // This second disk is left undamaged and serves as the reference for the expected contents, so
  // the test holds no copy of the shipped data.
  TempDisk shipped;
  shipped.addShippedFiles();
  TempDisk disk;
  disk.write("zer100.dat", "DAMAGED");  // found in any letter case
  disk.write("MESS", "ALSO DAMAGED");
  disk.write("notes.txt", "the teacher's own");
  const auto outcome = run({"--restore-disk", "--disk", disk.path().string()});
  EXPECT_EQ(outcome.code, 0) << outcome.err;
  EXPECT_NE(outcome.out.find("MESS"), std::string::npos) << outcome.out;
  EXPECT_EQ(disk.read("zer100.dat"), shipped.read("ZER100.DAT"));
  EXPECT_FALSE(std::filesystem::exists(disk.path() / "ZER100.DAT")) << "no second goal file beside it";
  EXPECT_EQ(disk.read("MESS"), shipped.read("MESS"));
  // ORDER was not on the damaged disk at all, so restoring has to create missing files as well as
  // overwrite damaged ones.
  EXPECT_EQ(disk.read("ORDER"), shipped.read("ORDER"));
  EXPECT_EQ(disk.read("notes.txt"), "the teacher's own");
  // Restoring and running a program are separate commands. A program name beside --restore-disk is
  // a usage error with code 2.
  EXPECT_EQ(run({"--restore-disk", kFactTest}).code, 2);
}

// A damaged file's report ends with the command that mends the disk in use: a disk given by
// --disk is named in it, quoted for the shell where it needs to be.
TEST(CommandLine, TheAdviceOnADamagedFileNamesTheDiskInUse) {
  TempDisk root;
  const std::string plain = root.path().string();
  // The blank and the apostrophe both need quoting in a shell. Nothing can be escaped inside
  // single quotes, so the expected text closes the quote, adds \' and opens it again: Anna's
  // becomes Anna'\''s within the outer quotes.
  const std::string spaced = (root.path() / "Anna's disk").string();
  const std::pair<std::string, std::string> cases[] = {
      {plain, plain},
      {spaced, "'" + root.path().string() + "/Anna'\\''s disk'"},
  };
  TempDisk shipped;
  shipped.addShippedFiles();
  for (const auto& [folder, named] : cases) {
    std::filesystem::create_directories(folder);
    // Dropping the first byte leaves the goal file one byte short and shifts all that follows. The
    // command line itself is correct, so the run ends with code 1, not with the 2 of a usage
    // error.
    std::ofstream(folder + "/ZER100.DAT", std::ios::binary) << shipped.read("ZER100.DAT").substr(1);
    const auto outcome = run({"--headless", "--disk", folder, kFactTest});
    EXPECT_EQ(outcome.code, 1) << folder;
    const std::string advice = "To put the shipped files back on the disk: cobalt --restore-disk --disk " + named;
    // The added newline requires the command to end right after the folder, so a stray quote
    // behind the plain path would be caught too.
    EXPECT_NE(outcome.err.find(advice + "\n"), std::string::npos) << outcome.err;
  }
}

// An unknown program is a mistake on the command line, found before anything runs or any
// window opens: the usage names it.
TEST(CommandLine, AnUnknownProgramIsAClearError) {
  TempDisk disk;
  const std::string trace = (disk.path() / "trace.jsonl").string();
  // The first command line is headless and asks for a trace, the second would open a window. Both
  // must fail on the name alone, and the trace file must not even have been created.
  for (const auto& args : {std::vector<std::string>{"--headless", "--disk", disk.path().string(), "--trace", trace, "NOSUCH"},
                           std::vector<std::string>{"--disk", disk.path().string(), "NOSUCH"}}) {
    const auto outcome = run(args);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_NE(outcome.err.find("there is no program named \"NOSUCH\""), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("usage:"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("PROGRAM is one of"), std::string::npos) << outcome.err;
  }
  EXPECT_FALSE(std::filesystem::exists(trace)) << "nothing ran";
}

// "title2" is typed in lower case, yet the start event reports the program's proper name. The run
// ends with a request to chain, but only one start event is there because a headless run stops at
// that point.
TEST(Chain, ProgramNamesIgnoreLetterCaseAndTheRunEndsAtTheFirstChain) {
  TempDisk disk;
  auto result = test::runHeadless({.program = "title2", .disk = disk.path(), .sets = {"childName=ANN"}});
  // Asserted, not just expected, because the next line takes element 0 and must not do so on an
  // empty list.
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
  // A fresh disk for each call keeps one sheet from influencing the next through files, so two
  // sheets can differ only through the extra options.
  test::TempDisk disk;
  auto result = test::runHeadless(
      {.program = kWorksheetPrinter, .disk = disk.path(), .keys = "+1<Enter>", .sets = {"operation=+"}, .extraArgs = extra});
  std::string text;
  // Each printer event adds its text and a newline, in the order printed. The result is one string
  // that can be compared whole.
  for (const auto& e : result.eventsOf("printer")) text += e["text"].get<std::string>() + "\n";
  return text;
}

// Equal seeds must give equal sheets, and 5 and 6 different ones. Two runs without a seed must
// agree as well. The final search for PROBLEMS is needed because two empty sheets would also be
// equal, and the equalities would then prove nothing.
TEST(Seed, TheSeedOptionChoosesTheRandomNumbers) {
  EXPECT_EQ(printedSheet({"--seed", "5"}), printedSheet({"--seed", "5"}));
  EXPECT_NE(printedSheet({"--seed", "5"}), printedSheet({"--seed", "6"}));
  EXPECT_EQ(printedSheet({}), printedSheet({}));
  EXPECT_NE(printedSheet({}).find("PROBLEMS"), std::string::npos);
}

}  // namespace
}  // namespace cobalt
