// Every data file the programs read, and the household's own entries beside the disks, replaced by what a careless or hostile hand leaves there:
// empty, one byte, cut short, a line end or CRLF added by a text editor, 10 MB of junk, zeros,
// a folder, a pipe, a symlink out of the data folder, a symlink to nothing, a file the user may
// not read. Each case runs the whole program headless and checks the documented outcome: it
// runs and leaves the usual way, or it stops with exit 1 and a report naming the file and the
// cause; no other file changes, nothing outside the folder is written, no temporary file stays.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <variant>

#include "app/household/child_disks.h"
#include "block/program_names.h"
#include "host/disk/file_io.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;
using test::TempDisk;

enum class Kind {
  Empty,
  OneByte,
  Truncated,
  TrailingLineEnd,
  CrLf,
  ShortThenLineEnd,
  Junk,
  Zeros,  // contents
  Folder,
  Pipe,
  LinkOut,
  DanglingLink,
  Unreadable  // not contents
};

constexpr Kind kAllKinds[] = {Kind::Empty,     Kind::OneByte,
                              Kind::Truncated, Kind::TrailingLineEnd,
                              Kind::CrLf,      Kind::ShortThenLineEnd,
                              Kind::Junk,      Kind::Zeros,
                              Kind::Folder,    Kind::Pipe,
                              Kind::LinkOut,   Kind::DanglingLink,
                              Kind::Unreadable};
constexpr Kind kNotContents[] = {Kind::Folder, Kind::Pipe, Kind::LinkOut, Kind::DanglingLink, Kind::Unreadable};

const char* kindName(Kind kind) {
  static const std::map<Kind, const char*> names = {{Kind::Empty, "Empty"},
                                                    {Kind::OneByte, "OneByte"},
                                                    {Kind::Truncated, "Truncated"},
                                                    {Kind::TrailingLineEnd, "TrailingLineEnd"},
                                                    {Kind::CrLf, "CrLf"},
                                                    {Kind::ShortThenLineEnd, "ShortThenLineEnd"},
                                                    {Kind::Junk, "TenMegabytesOfJunk"},
                                                    {Kind::Zeros, "Zeros"},
                                                    {Kind::Folder, "Folder"},
                                                    {Kind::Pipe, "Pipe"},
                                                    {Kind::LinkOut, "SymlinkOutOfTheFolder"},
                                                    {Kind::DanglingLink, "DanglingSymlink"},
                                                    {Kind::Unreadable, "Unreadable"}};
  return names.at(kind);
}

struct Runs {};
struct Stops {
  std::string cause;  // part of the report, after the file's name
};
using Outcome = std::variant<Runs, Stops>;

// How a program meets one file: what it reads it as and how it is left.
struct Reader {
  const char* file;
  const char* program;
  std::string keys;
  std::set<std::string> writes;             // files the program means to write
  int recordLength;                         // 0: a text file
  std::map<Kind, Outcome> contentOutcomes;  // text files: what each content kind gives
  std::string seed = "";         // the file's usual contents where the disk does not ship it
};

const std::string kNotRegular = "is not an ordinary file";

std::vector<Reader> readers() {
  const std::string leaveTest = "<wait 3><Esc><wait 2>Y<wait 2>";
  const std::string leaveEditor = "<wait 2>S<wait 2><F10><wait 2>Y<wait 2>";
  const std::string leaveViewer = "<wait 2><Esc><wait 2>";
  const std::string title = "<wait 5>";
  const std::set<std::string> title1Writes = {"ZER100.DAT", "MESS"};
  const std::set<std::string> title2Writes = {"name", "sound"};
  const std::set<std::string> recorded = {"MESS", "BIRTH.DAY", "FRNDLST"};
  // The results history, read by the teacher menu's RESULTS screen: a line it cannot read is
  // skipped, so every content runs but one too large to read.
  const std::string history =
      "kind,date,time,child,operation,seconds,facts_asked,missed_count,goal_max_missed,goal_time,goal_met,"
      "missed_facts,level,decimal,right_first_try,wrong_first_try,problems_done\n"
      "test,2026-09-07,08:15:30,ANN,addition,245,100,3,4,05:00,yes,7 + 8;9 + 6,,,,,\n"
      "lesson,2026-09-08,09:00:05,ANN,subtraction,612,,,,,,,2,yes,12,3,20\n";
  std::map<Kind, Outcome> historyOutcomes;
  for (const Kind kind : kAllKinds) historyOutcomes[kind] = Runs{};
  historyOutcomes[Kind::Junk] = Stops{"is too large"};
  return {
      {"ZER100.DAT", kFactTest, leaveTest, {}, 39, {}},
      {"ZER100.DAT", kGoalEditor, leaveEditor, {"ZER100.DAT"}, 39, {}},
      {"MESS", kFirstDiskTitle, title, title1Writes, 41, {}},
      {"MESS", kSecondDiskActivity, leaveViewer, {}, 41, {}},
      {"name", kSecondDiskTitle, title, title2Writes, 10, {}},
      {"sound", kSecondDiskTitle, title, title2Writes, 1, {}},
      {"QMATH1.BAT",
       kFirstDiskTitle,
       title,
       title1Writes,
       0,
       {{Kind::Empty, Stops{"is empty"}},
        {Kind::OneByte, Runs{}},
        {Kind::Truncated, Runs{}},
        {Kind::TrailingLineEnd, Runs{}},
        {Kind::CrLf, Runs{}},
        {Kind::ShortThenLineEnd, Runs{}},
        {Kind::Junk, Stops{"is too large"}},
        {Kind::Zeros, Runs{}}}},
      {"ORDER",
       kRecorder,
       "",
       recorded,
       0,
       {{Kind::Empty, Stops{"ends before header line 1"}},
        {Kind::OneByte, Stops{"ends before header line 2"}},
        {Kind::Truncated, Stops{"ends before"}},
        {Kind::TrailingLineEnd, Runs{}},
        {Kind::CrLf, Runs{}},
        {Kind::ShortThenLineEnd, Stops{"ends before"}},
        {Kind::Junk, Stops{"is too large"}},
        {Kind::Zeros, Stops{"ends before header line 2"}}}},
      {"RESULTS.CSV", kTeacherMenu, "<wait 2>R<wait 2><Space><wait 2>G", {}, 0, historyOutcomes, history},
  };
}

// What a record file's contents give: whole records (or what an editor leaves of them) read.
Outcome recordOutcome(Kind kind, int recordLength, const std::string& bytes) {
  if (kind == Kind::Junk) return Stops{"is too large"};
  const size_t length = static_cast<size_t>(recordLength);
  const bool editorsLineEnd = kind == Kind::TrailingLineEnd || kind == Kind::CrLf || kind == Kind::ShortThenLineEnd;
  if (bytes.size() % length == 0 || editorsLineEnd) return Runs{};
  return Stops{"is damaged"};
}

std::string randomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  return bytes;
}

std::string withCrLf(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

std::string contentsOf(Kind kind, const std::string& shipped, bool textFile) {
  switch (kind) {
    case Kind::Empty:
      return "";
    case Kind::OneByte:
      return "7";
    case Kind::Truncated:
      return shipped.substr(0, shipped.size() / 2);
    case Kind::TrailingLineEnd:
      return shipped + "\n";
    case Kind::CrLf:
      return textFile ? withCrLf(shipped) : shipped + "\r\n";
    case Kind::ShortThenLineEnd:
      return shipped.substr(0, shipped.size() - (shipped.size() + 1) / 2) + "\n";
    case Kind::Junk:
      return randomBytes(10 * 1024 * 1024, 18);
    case Kind::Zeros:
      return std::string(shipped.size(), '\0');
    default:
      return shipped;
  }
}

// What the folder holds: each entry's kind and, for files and links, its bytes or target.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const auto status = entry.symlink_status();
    const std::string name = entry.path().filename().string();
    if (fs::is_symlink(status))
      entries[name] = "link to " + fs::read_symlink(entry.path()).string();
    else if (fs::is_regular_file(status))
      entries[name] = "file " + test::readBytes(entry.path());
    else if (fs::is_directory(status))
      entries[name] = "folder";
    else
      entries[name] = "special";
  }
  return entries;
}

struct Case {
  Reader reader;
  Kind kind;
  bool recorderOutput = false;  // the file is one RECORDER writes but does not read
};
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.reader.program << " " << c.reader.file << " " << kindName(c.kind);
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Reader& reader : readers())
    for (Kind kind : kAllKinds) all.push_back({reader, kind});
  // RECORDER's three files are only written: a link or an unreadable file is replaced, a folder
  // or a pipe in the way stops the whole set.
  for (const char* file : {"MESS", "BIRTH.DAY", "FRNDLST"})
    for (Kind kind : kNotContents)
      all.push_back({{file, kRecorder, "", {"MESS", "BIRTH.DAY", "FRNDLST"}, 0, {}}, kind, true});
  return all;
}

Outcome expected(const Case& c, const std::string& bytes) {
  switch (c.kind) {
    case Kind::Folder:
      return Stops{c.recorderOutput ? "is a folder, so it cannot be replaced" : "is a folder"};
    case Kind::Pipe:
      return Stops{c.recorderOutput ? "is not an ordinary file, so it cannot be replaced" : kNotRegular};
    case Kind::DanglingLink:
      return c.recorderOutput ? Outcome{Runs{}} : Stops{"is a link to a file that is not there"};
    case Kind::LinkOut:
      return Runs{};
    case Kind::Unreadable:
      // Root reads any file.
      return c.recorderOutput || ::geteuid() == 0 ? Outcome{Runs{}} : Stops{"cannot be read"};
    default:
      break;
  }
  if (c.reader.recordLength > 0) return recordOutcome(c.kind, c.reader.recordLength, bytes);
  return c.reader.contentOutcomes.at(c.kind);
}

class HostileDataFile : public testing::TestWithParam<Case> {};

TEST_P(HostileDataFile, RunsOrStopsWithAReportAndTouchesNothingElse) {
  const Case& c = GetParam();
  TempDisk disk, outside;
  disk.addShippedFiles();
  outside.addShippedFiles();
  if (!c.reader.seed.empty()) {
    disk.write(c.reader.file, c.reader.seed);
    outside.write(c.reader.file, c.reader.seed);
  }
  const fs::path file = disk.path() / c.reader.file;
  const std::string shipped = disk.read(c.reader.file);
  const std::string bytes = contentsOf(c.kind, shipped, c.reader.recordLength == 0);
  fs::remove(file);
  switch (c.kind) {
    case Kind::Folder:
      fs::create_directory(file);
      break;
    case Kind::Pipe:
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
      break;
    case Kind::LinkOut:
      fs::create_symlink(outside.path() / c.reader.file, file);
      break;
    case Kind::DanglingLink:
      fs::create_symlink(outside.path() / "nothing here", file);
      break;
    case Kind::Unreadable:
      disk.write(c.reader.file, shipped);
      fs::permissions(file, fs::perms::none);
      break;
    default:
      disk.write(c.reader.file, bytes);
  }
  const auto before = snapshot(disk.path());
  const auto outsideBefore = snapshot(outside.path());

  const auto result = test::runHeadless({.program = c.reader.program,
                                         .disk = disk.path(),
                                         .keys = c.reader.keys,
                                         .sets = {"operation=+", "soundOn=0", "colourMap=colour"}});
  const auto after = snapshot(disk.path());
  if (c.kind == Kind::Unreadable && fs::exists(file)) fs::permissions(file, fs::perms::owner_all);

  const Outcome outcome = expected(c, bytes);
  if (std::holds_alternative<Runs>(outcome)) {
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput << result.screenText();
    EXPECT_TRUE(result.eventsOf("error").empty()) << result.errorOutput;
    EXPECT_TRUE(result.chain().has_value()) << result.screenText();
    for (const auto& [name, was] : before) {
      if (c.reader.writes.count(name)) continue;
      EXPECT_TRUE(after.count(name) && after.at(name) == was) << name << " changed";
    }
  } else {
    const std::string cause = std::get<Stops>(outcome).cause;
    EXPECT_EQ(result.exitCode, 1) << result.screenText();
    EXPECT_FALSE(result.chain().has_value());
    const auto errors = result.eventsOf("error");
    ASSERT_EQ(errors.size(), 1u) << result.errorOutput;
    const std::string message = errors[0]["message"];
    EXPECT_NE(message.find(std::string("\"") + c.reader.file + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(cause), std::string::npos) << message;
    // The terminal gets the full path and the screen the whole report with its advice.
    EXPECT_NE(result.errorOutput.find(fs::absolute(file).lexically_normal().string()), std::string::npos)
        << result.errorOutput;
    EXPECT_TRUE(errors[0].contains("advice"));
    EXPECT_NE(result.screenText().find(c.reader.file), std::string::npos) << result.screenText();
    EXPECT_EQ(after, before) << "a refused file and every other file stay as they were";
  }
  EXPECT_EQ(snapshot(outside.path()), outsideBefore) << "written outside the data folder";
  for (const auto& [name, what] : after)
    EXPECT_FALSE(name.ends_with(kTemporarySuffix) || name == kSetJournalName) << name << " left behind";
}

INSTANTIATE_TEST_SUITE_P(Hardening, HostileDataFile, testing::ValuesIn(cases()), [](const auto& one) {
  std::string name =
      std::string(one.param.reader.program) + "_" + one.param.reader.file + "_" + kindName(one.param.kind);
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// A set journal the package did not leave for this folder (a copy of a folder caught in the
// middle of a save, or one written by hand): it acts only on temporary files that are there and
// are its own; anything else is named on stderr and no data file is removed or replaced.
struct JournalCase {
  const char* name;
  std::string journal;
  std::map<std::string, std::string> temporaries;  // planted beside it
  bool applies;        // the journal's own temporary file replaces the goal file
  std::string warned;  // part of what stderr says ("" when nothing)
};

std::vector<JournalCase> journalCases() {
  const std::string tmp = ".ZER100.DAT.abcdefghij.cobalt-tmp";
  return {
      {"RemovesTheGoalFileWithNothingReady", "cobalt set journal 1\nD\tZER100.DAT\nend\n", {}, false,
       "would remove \"ZER100.DAT\""},
      {"RenamesATemporaryThatIsNotThere", "cobalt set journal 1\nR\t" + tmp + "\tZER100.DAT\nD\tMESS\nend\n", {},
       false, "would remove \"MESS\""},
      {"RenamesAnotherFilesTemporary", "cobalt set journal 1\nR\t.MESS.abcdefghij.cobalt-tmp\tZER100.DAT\nend\n",
       {{".MESS.abcdefghij.cobalt-tmp", "not the goal file"}}, false, "is not a temporary file of \"ZER100.DAT\""},
      {"RenamesATemporaryWithOtherBytes", "cobalt set journal 2\nR\t" + tmp + "\tZER100.DAT\t5\t123\nD\tMESS\nend\n",
       {{tmp, "JUNK!"}}, false, "does not hold what the journal wrote"},
      {"NamesAFinishedSetTheFolderDoesNotHold", "cobalt set journal 2\nR\t" + tmp + "\tZER100.DAT\t5\t123\nend\n", {},
       false, "is not what the journal wrote"},
      {"IsNotAJournal", "cobalt set journal 1\nD\tZER100.DAT\n", {}, false, "is not one the package wrote"},
      // A half-done set of the package's own is still finished.
      {"OwnHalfDoneSet", "cobalt set journal 1\nR\t" + tmp + "\tZER100.DAT\nend\n", {{tmp, "GOALS"}}, true, ""},
  };
}

class ForeignSetJournal : public testing::TestWithParam<JournalCase> {};

TEST_P(ForeignSetJournal, ActsOnlyOnItsOwnTemporaryFiles) {
  const JournalCase& c = GetParam();
  TempDisk disk;
  disk.addShippedFiles();
  disk.write(kSetJournalName, c.journal);
  for (const auto& [name, bytes] : c.temporaries) disk.write(name, bytes);
  auto before = snapshot(disk.path());
  before.erase(kSetJournalName);
  for (const auto& [name, bytes] : c.temporaries) before.erase(name);
  const std::string goals = disk.read("ZER100.DAT");

  std::ostringstream warnings;
  std::streambuf* const stderrWas = std::cerr.rdbuf(warnings.rdbuf());
  const auto result = test::runHeadless({.program = kGoalEditor, .disk = disk.path(), .keys = "<wait 2><F10><wait 2>Y<wait 2>"});
  std::cerr.rdbuf(stderrWas);

  auto after = snapshot(disk.path());
  if (c.applies) {
    EXPECT_EQ(after["ZER100.DAT"], "file GOALS");
    after["ZER100.DAT"] = before["ZER100.DAT"];
  } else {
    EXPECT_EQ(disk.read("ZER100.DAT"), goals) << "the goal file is kept";
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput << result.screenText();
  }
  EXPECT_EQ(after, before) << "no data file removed or replaced, no journal or temporary file left";
  if (c.warned.empty()) {
    EXPECT_EQ(warnings.str(), "");
  } else {
    EXPECT_NE(warnings.str().find(c.warned), std::string::npos) << warnings.str();
    EXPECT_NE(warnings.str().find(fs::absolute(disk.path()).lexically_normal().string()), std::string::npos)
        << "the folder is named: " << warnings.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Hardening, ForeignSetJournal, testing::ValuesIn(journalCases()),
                         [](const auto& one) { return std::string(one.param.name); });

}  // namespace
}  // namespace cobalt

namespace cobalt {
namespace {

// The household beside the disks, with what a careless hand or a killed run leaves in it: a
// folder in children/ that is not a child's, a move folder left over, a half-made child's disk,
// the passcode's temporary file, a child's sentences deleted. Each case starts the package as
// a child would and checks what the child sees and what is left on the disk.
constexpr const char* kAnnsForm =
    "COBALT MATH PERSONAL DISK ORDER FORM\nORDERED BY:\nFOR: ANN\nDATE:\n"
    "ANN                  17  5   1\nTOM\nLISA\n0\n0\n1\nZOE\n0\n\n0\n\n0\n";

std::string formFor(const std::string& name) {
  std::string form = kAnnsForm;
  form.replace(form.find("ANN  "), name.size() + 2, name + "  ");
  return form;
}

// A process id that is surely gone: a child that has ended and been waited for.
pid_t goneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

bool printed(const test::RunResult& result, const std::string& text) {
  for (const auto& e : result.eventsOf("print"))
    if (e["text"].get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

struct HouseholdCase {
  const char* what;
  std::function<void(const test::TempHome&)> layOut;
  std::vector<std::string> args;  // the start: TITLE1 with these
  std::function<void(const test::TempHome&, const test::RunResult&)> check;
};
void PrintTo(const HouseholdCase& c, std::ostream* out) { *out << c.what; }

fs::path children(const test::TempHome& home) { return home.dataFolder() / "children"; }

// Adding a child from the choice of child: the new one must be the third, and visible.
const std::string kAddCarl = "ACARL<Enter><Esc>S<wait 6>";

void expectCarlAddedThird(const test::TempHome& home, const test::RunResult& result) {
  EXPECT_TRUE(result.eventsOf("error").empty()) << result.errorOutput;
  EXPECT_TRUE(printed(result, " Written for CARL ")) << result.printedText();
  const auto kids = ChildrenFolders(home.dataFolder(), home.configFolder()).children();
  ASSERT_EQ(kids.size(), 3u);
  EXPECT_EQ(kids[2].name, "CARL");
  EXPECT_EQ(kids[2].folder, home.childFolder(3));
}

std::vector<HouseholdCase> householdCases() {
  return {
      {"a folder 99999999 holding a disk",
       [](const test::TempHome& home) { fs::copy(home.childFolder(1), children(home) / "99999999"); },
       {},
       [](const test::TempHome& home, const test::RunResult& result) {
         expectCarlAddedThird(home, result);
         EXPECT_EQ(occurrences(result.errorOutput, "99999999 is not a child's disk"), 1) << result.errorOutput;
         EXPECT_TRUE(fs::exists(children(home) / "99999999" / "MESS")) << "left alone";
       }},
      {"folders and files that are not a child's",
       [](const test::TempHome& home) {
         fs::create_directory(children(home) / "007");
         fs::create_directory(children(home) / "photos");
         std::ofstream(children(home) / "notes.txt") << "ann likes owls\n";
       },
       {},
       [](const test::TempHome& home, const test::RunResult& result) {
         expectCarlAddedThird(home, result);
         for (const char* foreign : {"007", "photos", "notes.txt"}) {
           EXPECT_EQ(occurrences(result.errorOutput, std::string("/") + foreign + " is not a child's disk"), 1)
               << foreign << "\n" << result.errorOutput;
           EXPECT_TRUE(fs::exists(children(home) / foreign));
         }
       }},
      {"an empty move folder left over",
       [](const test::TempHome& home) { fs::create_directories(home.dataFolder() / ".children-moving" / "1"); },
       {"--child", "ann"},
       [](const test::TempHome& home, const test::RunResult& result) {
         EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
         EXPECT_TRUE(printed(result, " Written for ANN "));
         EXPECT_FALSE(fs::exists(home.dataFolder() / ".children-moving"));
       }},
      {"a move folder with a disk in it beside the list",
       [](const test::TempHome& home) {
         fs::create_directories(home.dataFolder() / ".children-moving");
         fs::copy(home.childFolder(2), home.dataFolder() / ".children-moving" / "1");
       },
       {"--child", "ann"},
       [](const test::TempHome& home, const test::RunResult& result) {
         EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
         EXPECT_FALSE(fs::exists(home.dataFolder() / ".children-moving"));
         EXPECT_EQ(test::readBytes(home.childFolder(3) / "MESS"), test::readBytes(home.childFolder(2) / "MESS"))
             << "nothing that moved is lost";
       }},
      {"half-made disks of killed adds, and one of an add still running",
       [](const test::TempHome& home) {
         for (const auto& name : {".new-3-" + std::to_string(goneProcess()), ".new-0-" + std::to_string(goneProcess())})
           fs::copy(home.childFolder(1), children(home) / name);
         fs::create_directory(children(home) / (".new-0-" + std::to_string(::getppid())));
       },
       {"--child", "ann"},
       [](const test::TempHome& home, const test::RunResult& result) {
         EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
         std::vector<std::string> left;
         for (const auto& entry : fs::directory_iterator(children(home))) left.push_back(entry.path().filename());
         std::sort(left.begin(), left.end());
         EXPECT_EQ(left, (std::vector<std::string>{".new-0-" + std::to_string(::getppid()), "1", "2"}));
         EXPECT_TRUE(result.errorOutput.empty()) << "the package's own leftovers are not named: " << result.errorOutput;
       }},
      {"a killed passcode save's temporary file",
       [](const test::TempHome& home) {
         fs::create_directories(home.configFolder());
         std::ofstream(home.configFolder() / ".passcode.Ab3dE5gH1j.cobalt-tmp") << "$argon2id$v=19$half";
       },
       {"--child", "ann"},
       [](const test::TempHome& home, const test::RunResult& result) {
         EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
         EXPECT_FALSE(fs::exists(home.configFolder() / ".passcode.Ab3dE5gH1j.cobalt-tmp"));
         EXPECT_FALSE(fs::exists(home.configFolder() / "passcode")) << "never taken for a passcode";
       }},
      {"a child's sentences deleted",
       [](const test::TempHome& home) { fs::remove(home.childFolder(1) / "MESS"); },
       {"--child", "ann"},
       [](const test::TempHome& home, const test::RunResult& result) {
         EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
         EXPECT_TRUE(printed(result, " Written for ANN ")) << result.printedText();
         EXPECT_NE(test::readBytes(home.childFolder(1) / "MESS").find("FRIEND NAMED\rZOE"), std::string::npos)
             << "recorded again from ANN's own order form";
       }},
      {"a child's sentences deleted and the order form damaged",
       [](const test::TempHome& home) {
         fs::remove(home.childFolder(1) / "MESS");
         std::ofstream(home.childFolder(1) / "ORDER") << "COBALT MATH PERSONAL DISK ORDER FORM\n";
       },
       {"--child", "ann"},
       [](const test::TempHome& home, const test::RunResult& result) {
         EXPECT_EQ(result.exitCode, 0) << result.errorOutput;
         EXPECT_TRUE(printed(result, " Written for ANN ")) << result.printedText();
         EXPECT_TRUE(printed(result, "THE SENTENCES NEED THE ORDER FORM"));
         EXPECT_EQ(test::readBytes(home.childFolder(1) / "ORDER"), "COBALT MATH PERSONAL DISK ORDER FORM\n");
         EXPECT_EQ(test::readBytes(home.childFolder(1) / "MESS").find("KATIE"), std::string::npos);
         EXPECT_EQ(ChildrenFolders(home.dataFolder(), home.configFolder()).children()[0].name, "ANN");
       }},
  };
}

class HostileHouseholdEntry : public testing::TestWithParam<HouseholdCase> {};

TEST_P(HostileHouseholdEntry, IsIgnoredSweptOrMendedAndTheStartGoesOn) {
  const HouseholdCase& c = GetParam();
  test::TempHome home;
  ChildrenFolders folders(home.dataFolder(), home.configFolder());
  folders.addChild(formFor("ANN"));
  folders.addChild(formFor("BOB"));
  c.layOut(home);
  test::RunOptions options;
  options.program = kFirstDiskTitle;
  options.followChains = c.args.empty();
  options.keys = c.args.empty() ? kAddCarl : "";
  options.extraArgs = c.args;
  const auto result = test::runHeadless(options);
  c.check(home, result);
}

INSTANTIATE_TEST_SUITE_P(Hardening, HostileHouseholdEntry, testing::ValuesIn(householdCases()), [](const auto& one) {
  std::string name = one.param.what;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

}  // namespace
}  // namespace cobalt
