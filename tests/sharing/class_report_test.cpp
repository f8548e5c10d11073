// The class's report from what its devices collected: three devices' children (a class folder,
// disk folders, a saved-disk zip, a record store on loopback) give the report of the same lines
// on one disk, each line once, every child on the class summary page.
#include <gtest/gtest.h>

#include <algorithm>

#include "shared/records/send_queue.h"
#include "block/program_names.h"
#include "sharing/class_folder.h"
#include "sharing/sharing_runs.h"
#include "support/lrs_server.h"
#include "support/pdf_words.h"
#include "support/zip_writer.h"

namespace cobalt::test {
namespace {

// SetUp drives seven runs over three disks, rewriting class-folder.conf before each device's turn,
// and then merges their history lines on oneDisk. The tests compare the CSV that reportCsv makes
// from other sources with the CSV made from oneDisk, so the expected text comes from the program
// itself and is not written out here.
class ClassReport : public testing::Test {
 protected:
  // Three devices, each with its own disk and its own name in class-folder.conf: a tablet
  // where ANN practises, a shared computer with ANN and BEN on one disk, the browser page
  // where CY practises (its disk saved as a zip).
  void SetUp() override {
    goals(tablet);
    goals(shared);
    goals(page);
    // The three devices share one home folder, so the conf must be rewritten before each device's
    // runs: the name it holds during a run ends up in that run's file name in the class folder.
    writeClassFolderConf(home, classFolder.path(), "tablet");
    driveFactTest(tablet.path(), "ANN", "+", 0, 0, "09:00:00");
    driveFactTest(tablet.path(), "ANN", "X", 4, 300, "09:30:00");
    writeClassFolderConf(home, classFolder.path(), "shared-pc");
    driveFactTest(shared.path(), "ANN", "-", 1, 0, "10:00:00");
    driveFactTest(shared.path(), "BEN", "+", 2, 0, "10:10:00");
    driveTutorSection(shared.path(), "BEN");  // 08:00 on the clock: the day's first line
    writeClassFolderConf(home, classFolder.path(), "page");
    driveFactTest(page.path(), "CY", "+", 0, 0, "11:00:00");
    driveFactTest(page.path(), "CY", "-", 3, 0, "11:20:00");
    // With the conf gone, the reports made by the tests reach the class folder only through the
    // --class arguments they are given.
    fs::remove(home.configFolder() / "class-folder.conf");
    pageZip = page.path().parent_path() / (page.path().filename().string() + "-saved.zip");
    // The history goes in deflated and the goal file does not. The unnamed stream is closed at the
    // end of the statement, so the zip is complete on disk before a test opens it.
    std::ofstream(pageZip, std::ios::binary) << zipOf({{"ZER100.DAT", page.read("ZER100.DAT"), false},
                                                       {kHistoryFileName, page.read(kHistoryFileName), true}});
    // The same lines on one disk, as one device that had seen them all would hold them.
    std::vector<std::pair<std::string, std::string>> timed;
    for (const TempDisk* disk : {&tablet, &shared, &page})
      for (const auto& line : historyLines(*disk)) {
        HistoryEntry e;
        parseHistoryLine(line, e);
        // Date and time have a fixed width with the largest unit first, so text order is time
        // order: "2026-09-0709:00:01" sorts before "2026-09-0710:00:00".
        timed.emplace_back(e.date + e.time, line);
      }
    // Only the key is compared, and the stable sort keeps lines of the same second in the order
    // they were gathered. BEN's tutor section, driven last on the shared disk but at 08:00, moves
    // to the front.
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string all = std::string(kHistoryHeader) + '\n';
    for (const auto& [when, line] : timed) all += line + '\n';
    oneDisk.write(kHistoryFileName, all);
  }

  // Every device gets the same goal file before its first run. oneDisk gets none and holds the
  // merged history alone.
  static void goals(const TempDisk& disk) { disk.write("ZER100.DAT", goalFileBytes(" 2 ", "03:00", "WELL DONE")); }

  // The report's CSV, made with these arguments.
  std::string reportCsv(std::vector<std::string> args, const std::string& name) {
    // The run is told only the PDF's path, and the CSV is read from beside it under the same stem.
    // Two calls in one test need different names, or the second would overwrite the first.
    const fs::path pdf = output.path() / (name + ".pdf");
    args.insert(args.begin(), "--report");
    // A fixed date keeps the output from depending on the day the test runs.
    args.insert(args.end(), {"--out", pdf.string(), "--date", "2026-09-30"});
    const Command made = cobalt(args);
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed run is
    // recorded here and the read below still takes place.
    EXPECT_EQ(made.code, 0) << made.err;
    return output.read(name + ".csv");
  }

  TempHome home;
  TempDisk tablet, shared, page, oneDisk, classFolder, output;
  fs::path pageZip;
};

TEST_F(ClassReport, EachDeviceLeavesAFileOfItsOwnPerChildInTheClassFolder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(classFolder.path())) names.push_back(entry.path().filename().string());
  // Directory iteration has no promised order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  // The shared computer gives two files because two children practised on it. The hyphen of
  // "shared-pc" comes out as an underscore, which leaves hyphens only between the parts of the
  // name.
  EXPECT_EQ(names, (std::vector<std::string>{"RESULTS-ANN-shared_pc.csv", "RESULTS-ANN-tablet.csv", "RESULTS-BEN-shared_pc.csv",
                                             "RESULTS-CY-page.csv"}));
  // Whole histories: the header and that child's lines of that device.
  EXPECT_EQ(classFolder.read("RESULTS-CY-page.csv"), page.read(kHistoryFileName));
  // Whole files can be compared for CY and ANN's tablet because each of those disks holds a single
  // child. The shared disk mixes two, so BEN's file is checked by its line count and by the
  // absence of ANN.
  EXPECT_EQ(classFolder.read("RESULTS-ANN-tablet.csv"), tablet.read(kHistoryFileName));
  const std::string ben = classFolder.read("RESULTS-BEN-shared_pc.csv");
  // Three line ends: the header, BEN's facts test and BEN's tutor section.
  EXPECT_EQ(std::count(ben.begin(), ben.end(), '\n'), 3);
  EXPECT_EQ(ben.find(",ANN,"), std::string::npos);
}

TEST_F(ClassReport, FromTheClassFolderDisksAndAZipItIsTheReportOfTheSameLinesOnOneDisk) {
  const std::string expected = reportCsv({"--disk", oneDisk.path().string()}, "one");
  // Without this stop, two empty CSVs would count as equal below.
  ASSERT_NE(expected, "");
  for (const std::string child : {"\"ANN\",", "\"BEN\",", "\"CY\","})
    EXPECT_NE(expected.find("\n" + child), std::string::npos) << child;
  EXPECT_EQ(reportCsv({"--class", classFolder.path().string()}, "folder"), expected);
  // Every copy at once: the class folder, the disks and the zip of one of them: each line once.
  EXPECT_EQ(reportCsv({"--class", classFolder.path().string(), "--class", tablet.path().string(), "--class",
                       shared.path().string(), "--class", pageZip.string(), "--class",
                       (page.path() / kHistoryFileName).string()},
                      "everything"),
            expected);
  // Returning here, not skipping, lets the CSV comparisons above count as a pass where pdftotext
  // is not installed.
  if (!havePdfToText()) return;
  const auto pages = pdfWords(output.path() / "everything.pdf");
  ASSERT_FALSE(pages.empty());
  std::string summary;
  // The summary is looked for on the last page. Words are joined by single spaces so that a title
  // of two words can be found as one string.
  for (const auto& word : pages.back().words) summary += word.text + " ";
  EXPECT_NE(summary.find("CLASS SUMMARY"), std::string::npos) << summary;
  for (const char* child : {"ANN", "BEN", "CY"}) EXPECT_NE(summary.find(child), std::string::npos) << child;
}

TEST_F(ClassReport, FromARecordStoreItIsTheReportOfTheSameLinesOnOneDisk) {
  const std::string why = lrsUnavailable();
  if (!why.empty()) {
    // FAIL returns from the test, so the skip below is reached only outside CI.
    if (std::getenv("CI")) FAIL() << "the record store cannot run: " << why;
    GTEST_SKIP() << "the record store cannot run: " << why;
  }
  LrsServer lrs;
  ASSERT_TRUE(lrs.start());
  writeLrsConf(home, confFor(lrs.endpoint()));
  // SetUp's runs had no record store to send to, so their lines still wait in the queue of each
  // disk. One send per disk brings all seven into the store.
  for (const TempDisk* disk : {&tablet, &shared, &page}) {
    const Command sent = cobalt({"--send-results", "--disk", disk->path().string()});
    ASSERT_EQ(sent.code, 0) << sent.err;
  }
  const std::string expected = reportCsv({"--disk", oneDisk.path().string()}, "one");
  EXPECT_EQ(reportCsv({"--lrs", lrs.endpoint()}, "store"), expected);
}

std::string pdfText(const fs::path& pdf) {
  std::string text;
  for (const auto& page : pdfWords(pdf))
    for (const auto& word : page.words) text += word.text + " ";
  return text;
}

TEST(ClassReportInTheTeacherMenu, PrintAReportOffersTheClassOnceAClassFolderIsSetUp) {
  if (!havePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TempHome home;
  TempDisk classFolder;
  writeClassFolderConf(home, classFolder.path(), "teacher-pc");
  const fs::path ann = householdDisk(home, 1, "ANN");
  const fs::path ben = householdDisk(home, 2, "BEN");
  driveFactTest(ann, "ANN", "+", 1, 0, "09:00:00");
  driveFactTest(ben, "BEN", "X", 2, 0, "09:20:00");
  // Each call replays the keys in a new run of the teacher menu with ANN chosen as the child.
  const auto report = [&](const std::string& keys) {
    RunOptions options;
    options.program = kTeacherMenu;
    options.keys = keys;
    options.extraArgs = {"--child", "ANN", "--printer", "pdf"};
    return runHeadless(options);
  };
  const RunResult whole = report("AC");
  EXPECT_NE(whole.printedText().find("T: THIS CHILD   C: THE CLASS"), std::string::npos);
  // Prints are numbered in the order they are made on ANN's disk, so the class report is PRINT001
  // and the child's report, made second, is PRINT002. Swapping or adding a print changes these
  // names.
  const std::string classText = pdfText(ann / "PRINT001.PDF");
  EXPECT_NE(classText.find("CLASS SUMMARY"), std::string::npos) << classText;
  // BEN's test was driven on another disk, so the name here shows that the report reaches beyond
  // ANN's own.
  EXPECT_NE(classText.find("BEN"), std::string::npos);
  report("AT");
  const std::string childText = pdfText(ann / "PRINT002.PDF");
  EXPECT_NE(childText.find("ANN"), std::string::npos) << childText;
  EXPECT_EQ(childText.find("CLASS SUMMARY"), std::string::npos);
  EXPECT_EQ(childText.find("BEN"), std::string::npos);
  // The SHARING RESULTS screen names the folder.
  const RunResult sharing = report("E");
  // Rows 20 and 21 are indexed below, so a shorter screen must end the test here.
  ASSERT_EQ(sharing.screen.size(), 25u);
  EXPECT_EQ(sharing.screen[20].substr(0, 14), " CLASS FOLDER:");
  const std::string folder = classFolder.path().string();
  // The path starts at column 1 and is compared for at most 38 characters: of a 50-character path
  // only the first 38 must match, while a shorter one is compared whole.
  EXPECT_EQ(sharing.screen[21].substr(1, std::min<size_t>(folder.size(), 38)), folder.substr(0, 38));
}

TEST(ClassReportFromAStore, AChildOfOneAccountIdIsOneChildWhateverEachDeviceCalledThem) {
  const std::string why = lrsUnavailable();
  if (!why.empty()) {
    if (std::getenv("CI")) FAIL() << "the record store cannot run: " << why;
    GTEST_SKIP() << "the record store cannot run: " << why;
  }
  TempHome home;
  TempDisk tablet, laptop, output;
  LrsServer lrs;
  ASSERT_TRUE(lrs.start());
  // The conf is in place before the runs, so they send their results themselves. "Annie" here has
  // to match the child ANNIE below, so the case of the letters must not matter.
  writeLrsConf(home, confFor(lrs.endpoint()) + "account ANN = 4b-0017\naccount Annie = 4b-0017\n");
  for (const TempDisk* disk : {&tablet, &laptop}) disk->write("ZER100.DAT", goalFileBytes(" 2 ", "03:00", "WELL DONE"));
  driveFactTest(tablet.path(), "ANN", "+", 0, 0, "09:00:00");
  driveFactTest(laptop.path(), "ANNIE", "+", 1, 0, "10:00:00");
  driveFactTest(laptop.path(), "BEN", "+", 0, 0, "10:30:00");
  const Command made = cobalt({"--report", "--lrs", lrs.endpoint(), "--out", (output.path() / "r.pdf").string()});
  ASSERT_EQ(made.code, 0) << made.err;
  const std::string csv = output.read("r.csv");
  // Both tests under the name of the latest, once; BEN apart.
  EXPECT_EQ(csv.find("\n\"ANN\","), std::string::npos) << csv;
  // The raw string starts with a line break, which ties the match to the start of a row. The 2
  // counts one test from each device, and ANNIE wins the name because 10:00 is later than 09:00.
  EXPECT_NE(csv.find(R"(
"ANNIE","facts","addition",,"",2,)"), std::string::npos) << csv;
  EXPECT_NE(csv.find(R"(
"BEN","facts","addition",,"",1,)"), std::string::npos) << csv;
}

struct BadPlace {
  const char* name;
  const char* file;  // under the output folder; empty: a place that is not there
  std::string bytes;
  const char* said;
  bool inFolder = false;  // the place is a folder holding the file
};

// A zip whose deflated history is damaged half way.
std::string damagedZip() {
  std::string zip = zipOf({{"RESULTS.CSV", std::string(kHistoryHeader) + "\ntest,2026-09-07,09:00:01,ANN,addition,1,100,0,2,03:00,yes,,,,,,\n", true}});
  // A zip's local header takes 30 bytes and the name RESULTS.CSV 11, so the data starts at 41. The
  // first four bytes of it are kept and the twenty from 45 to 64 are overwritten. Another file
  // name would need another offset.
  for (size_t at = 30 + 11 + 4; at < 30 + 11 + 24; ++at) zip[at] = static_cast<char>(0xFF);
  return zip;
}

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const BadPlace& c, std::ostream* out) { *out << c.name; }

class ClassReportRefused : public testing::TestWithParam<BadPlace> {};

TEST_P(ClassReportRefused, NamesThePlaceAndWritesNoReport) {
  const BadPlace& c = GetParam();
  TempHome home;
  TempDisk output;
  fs::path place = output.path() / "missing";
  // An empty file name leaves the place pointing at "missing", which is never created.
  if (*c.file) {
    place = output.path() / c.file;
    std::ofstream(place, std::ios::binary) << c.bytes;
    // The same file is written either way, but here the folder around it is what the command is
    // given.
    if (c.inFolder) place = output.path();
  }
  const Command made = cobalt({"--report", "--class", place.string(), "--out", (output.path() / "r.pdf").string()});
  EXPECT_NE(made.code, 0);
  EXPECT_NE(made.err.find(c.said), std::string::npos) << made.err;
  EXPECT_FALSE(output.exists("r.pdf"));
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, ClassReportRefused,
    testing::Values(BadPlace{"NotThere", "", "", "there is no folder or file"},
                    BadPlace{"NotAZip", "disk.zip", "PK this is no zip at all, only its first two letters", "not a zip"},
                    BadPlace{"ADamagedZip", "damaged.zip", damagedZip(), "damaged.zip: a file in the zip is damaged"},
                    BadPlace{"NoHistoryInTheFolder", "notes.txt", "hello", "no results history", true}),
    [](const testing::TestParamInfo<BadPlace>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cobalt::test
