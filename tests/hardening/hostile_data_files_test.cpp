// Every data file the programs read, replaced by what a careless or hostile hand leaves there:
// empty, one byte, cut short, a line end or CRLF added by a text editor, 10 MB of junk, zeros,
// a folder, a pipe, a symlink out of the data folder, a symlink to nothing, a file the user may
// not read. Each case runs the whole program headless and checks the documented outcome: it
// runs and leaves the usual way, or it stops with exit 1 and a report naming the file and the
// cause; no other file changes, nothing outside the folder is written, no temporary file stays.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <variant>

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
