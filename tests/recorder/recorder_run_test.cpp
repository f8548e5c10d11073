// Whole runs of RECORDER through the headless host: a family's full order form recorded end
// to end, and bad forms that must leave the disk as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "block/program_names.h"
#include "shared/order_form_text.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::formItem;
using test::FormText;

// The fields run name, year of birth, month, day, hair, eyes, kinship, town. The second one works
// as a year: SAM's 13 makes him older than KATIE with 16. Several people have gaps on purpose:
// OLIVIA has no birthday, LEO no hair or eyes, and the test below expects those sentences and
// records to be absent. Changing a value here changes the expected bytes there.
FormText morganFamily() {
  FormText f;
  f.child = formItem({"KATIE", "16", "4", "12", "BROWN", "GREEN", "", "DAYTON"});
  f.dad = formItem({"TOM", "84", "6", "21", "BLACK", "BROWN"});
  f.mom = formItem({"LISA", "86", "9", "3", "RED", "GREEN"});
  f.sisters = {formItem({"MEG", "19", "2", "14", "RED", "BLUE"}), formItem({"ANNIE", "12", "8", "1", "BLOND"})};
  f.brothers = {formItem({"SAM", "13", "11", "30", "BLACK", "BROWN"}), formItem({"LEO", "16", "1", "5"})};
  f.friends = {formItem({"JOSH", "16", "7", "4", "BLOND", "BLUE"}), formItem({"EMMA", "15", "12", "25"}),
               formItem({"OLIVIA", "17", "", "", "", "HAZEL"})};
  f.relatives = {formItem({"ROSE", "55", "3", "8", "GREY", "BLUE", "AUNT", "TOLEDO"}),
                 formItem({"JACK", "50", "10", "17", "WHITE", "GREEN", "UNCLE", "CHICAGO"}),
                 formItem({"ELIZABETH", "30", "5", "5", "WHITE", "", "GRANDMOTHER", "ERIE"})};
  f.phone = "(937) 555-0142";
  f.pets = {{"DOG", "BUDDY"}, {"CAT", "MITTENS"}, {"FISH", "GOLDIE"}};
  f.school = "LINCOLN";
  f.hobbies = {"READ", "SWIM", "DRAW", "PLAY SOCCER"};
  return f;
}

// Cuts the bytes into fixed-length records and silently drops a shorter rest at the end, so a
// caller that cares must check the remainder itself. The length must be above zero, or the loop
// never ends.
std::vector<std::string> recordsOf(const std::string& bytes, std::size_t length) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length) records.push_back(bytes.substr(at, length));
  return records;
}

// Builds a MESS record from readable text: each | becomes the carriage return that parts two
// screen lines, and spaces fill it to 41 bytes. "MY DAD'S|NAME IS|TOM" is 20 characters, so 21
// spaces follow. A longer text would be cut at 41.
std::string sentence(std::string text) {
  std::replace(text.begin(), text.end(), '|', '\r');
  text.resize(41, ' ');
  return text;
}

TEST(RecorderRun, RecordsAFamilysOrderFormAndChainsOn) {
  test::TempDisk disk;
  disk.write("ORDER", morganFamily().text());
  const auto run = test::runHeadless({.program = kRecorder, .disk = disk.path()});
  // Nothing below means anything after a failed run, so this stops the test and prints the
  // program's own error output.
  ASSERT_EQ(run.exitCode, 0) << run.errorOutput;

  // The wait notice, then a cleared screen before anything is read.
  const auto prints = run.eventsOf("print");
  // Stops here when there are too few prints, since the next lines index the list directly.
  ASSERT_GE(prints.size(), 3u);
  EXPECT_EQ(prints[0]["text"], "PLEASE WAIT A FEW MINUTES");
  EXPECT_EQ(prints[1]["text"], "WHILE THE INFORMATION IS");
  EXPECT_EQ(prints[2]["text"], "RECORDED");
  EXPECT_EQ(prints[2]["row"], 3);

  // The form is read whole before the first output file goes.
  std::vector<std::string> fileSteps;
  // Reads and writes are left out because their number grows with the form. What stays is the
  // order of opens and deletes: each output file is deleted just before it is opened, so no tail
  // of a longer old file can survive.
  for (const auto& e : run.eventsOf("file"))
    if (e["op"] != "read" && e["op"] != "write")
      fileSteps.push_back(e["op"].get<std::string>() + " " + e["name"].get<std::string>());
  EXPECT_EQ(fileSteps, (std::vector<std::string>{"open ORDER", "delete BIRTH.DAY", "open BIRTH.DAY", "delete FRNDLST",
                                                 "open FRNDLST", "delete MESS", "open MESS"}));

  // Brothers come before sisters and relatives before friends, and relatives carry their kinship
  // in front of the name. The same order is expected in FRNDLST, in BIRTH.DAY and down the screen.
  const std::vector<std::string> labels = {"DAD",   "MOM",       "KATIE",      "SAM",  "LEO",  "MEG",
                                           "ANNIE", "AUNT ROSE", "UNCLE JACK", "JOSH", "EMMA", "OLIVIA"};
  std::string expectedFriends;
  for (const auto& label : labels) expectedFriends += test::leftIn(label, 22);
  EXPECT_EQ(disk.read("FRNDLST"), expectedFriends);
  // Each record is 36 bytes with no line end: the label in 30, then year, month and day in two
  // each, filled on the right. MOM's 86, 9 and 3 give "869 3 ". OLIVIA has a label in FRNDLST but
  // no record here, as her month and day are empty.
  EXPECT_EQ(disk.read("BIRTH.DAY"),
            "DAD                           846 21"
            "MOM                           869 3 "
            "KATIE                         164 12"
            "SAM                           131130"
            "LEO                           161 5 "
            "MEG                           192 14"
            "ANNIE                         128 1 "
            "AUNT ROSE                     553 8 "
            "UNCLE JACK                    501017"
            "JOSH                          167 4 "
            "EMMA                          151225");

  const auto mess = recordsOf(disk.read("MESS"), 41);
  // Catches a partial last record, which recordsOf would have dropped without a sign.
  ASSERT_EQ(disk.read("MESS").size() % 41, 0u);
  const int lastRecord = static_cast<int>(mess.size());
  const std::string count = " " + std::to_string(lastRecord);
  // The header holds the child's name in 20 bytes, then the record count twice, the first time in
  // a field of four. The count has a leading space and includes the header itself, so 26 records
  // would read " 26  26".
  EXPECT_EQ(mess[0], test::leftIn(test::leftIn("KATIE", 20) + test::leftIn(count, 4) + count, 41));
  // One sentence to a record, every line short enough for the second disk's screens.
  for (int r = 1; r < lastRecord; ++r) {
    // Walks the lines of one record up to its last character that is not a space. For "MOM
    // HAS|GREEN|EYES" the end is 18 and the stops are 7, 13 and 18, giving widths 7, 5 and 4. Then
    // start is 19 and the loop ends after three lines.
    std::size_t start = 0;
    const std::string text = mess[static_cast<std::size_t>(r)];
    const auto end = text.find_last_not_of(' ') + 1;
    int lines = 0;
    while (start <= end) {
      // After the last carriage return find gives npos, and min brings that back to the end of the
      // text.
      const auto stop = std::min(text.find('\r', start), end);
      // Records are numbered from 1 with the header as the first, hence r + 1 in the message.
      EXPECT_LE(stop - start, 13u) << "record " << r + 1;
      ++lines;
      start = stop + 1;
    }
    EXPECT_LE(lines, 3) << "record " << r + 1;
  }
  // A sentence of each kind, in the order they are composed.
  const std::vector<std::string> samples = {"MY DAD'S|NAME IS|TOM",          "MOM HAS|GREEN|EYES",
                                            "THREE TAKE|AWAY THREE|IS ZERO", "KATIE|NEVER TALKS|TO STRANGERS",
                                            "KATIE|LIVES IN|DAYTON",         "KATIE GOES|TO LINCOLN|SCHOOL",
                                            "KATIE|LIKES TO|PLAY SOCCER",    "GOLDIE|IS OUR PET|FISH",
                                            "KATIE'S|BIRTHDAY IS|IN APRIL",  "OUR PHONE|NUMBER HAS|THREE FIVES",
                                            "OUR PHONE|NUMBER HAS|ONE NINE", "MY DAD|WAS BORN IN|JUNE",
                                            "JOSH|WAS BORN IN|JULY",         "UNCLE JACK|WAS BORN IN|OCTOBER",
                                            "AUNT|ROSE LIVES|IN TOLEDO",     "I AM|YOUNGER THAN|SAM",
                                            "I AM|OLDER THAN|MEG",           "I HAVE AN|UNCLE NAMED|JACK",
                                            "ANNIE'S|HAIR IS|BLOND",         "OLIVIA|HAS HAZEL|EYES",
                                            "MY AUNT|ROSE HAS|GREY HAIR"};
  auto from = mess.begin() + 1;
  for (const auto& s : samples) {
    // Each search starts where the last match was found, so other sentences may lie between the
    // samples but a sample out of order is not found. As the search includes the last match, the
    // samples must all differ.
    from = std::find(from, mess.end(), sentence(s));
    ASSERT_NE(from, mess.end()) << s << " missing or out of order";
  }
  // LEO is as old as KATIE; every sentence about the grandmother has a line over 13 characters,
  // and her label is too long for the people files.
  for (const auto& r : mess) {
    EXPECT_EQ(r.find("ELIZABETH"), std::string::npos) << r;
    // LEO's birthday in January falls before KATIE's in April of the same year, so these two lines
    // also hold that only the years are compared.
    EXPECT_NE(r, sentence("I AM|YOUNGER THAN|LEO"));
    EXPECT_NE(r, sentence("I AM|OLDER THAN|LEO"));
  }
  EXPECT_EQ(disk.read("FRNDLST").find("ELIZABETH"), std::string::npos);

  // The screen: the labels one a line, then a dot for every sentence stored.
  ASSERT_EQ(run.screen.size(), 25u);
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(run.screen[i].substr(0, labels[i].size()), labels[i]);
  std::string dots;
  for (std::size_t row = labels.size(); row < run.screen.size(); ++row) dots += run.screen[row];
  EXPECT_EQ(static_cast<int>(std::count(dots.begin(), dots.end(), '.')), lastRecord - 1);
  // With the count above, this shows the dots form one unbroken run from the row after the labels,
  // wrapping from row to row with no gap.
  EXPECT_EQ(dots.find_first_not_of('.'), static_cast<std::size_t>(lastRecord - 1));

  // The chain request must exist before it is dereferenced on the next line.
  ASSERT_TRUE(run.chain());
  EXPECT_EQ((*run.chain())["to"], kSecondDiskActivity);
  EXPECT_EQ(run.events.back()["ev"], "end");
  EXPECT_EQ(run.events.back()["code"], 0);
}

TEST(RecorderRun, ReplacesLongerOldFilesWhole) {
  test::TempDisk fresh;
  fresh.write("ORDER", morganFamily().text());
  ASSERT_EQ(test::runHeadless({.program = kRecorder, .disk = fresh.path()}).exitCode, 0);

  test::TempDisk used;
  used.write("ORDER", morganFamily().text());
  // The old files are filled with bytes a real run would not write. BIRTH.DAY starts at 1800 bytes
  // against the 396 of eleven new records, so anything left behind shows up when the result is
  // compared with a run on a fresh disk.
  used.write("MESS", std::string(200 * 41, '#'));
  used.write("FRNDLST", "not even whole records");
  used.write("BIRTH.DAY", std::string(50 * 36, '#'));
  ASSERT_EQ(test::runHeadless({.program = kRecorder, .disk = used.path()}).exitCode, 0);
  for (const char* name : {"MESS", "FRNDLST", "BIRTH.DAY"}) EXPECT_EQ(used.read(name), fresh.read(name)) << name;
}

struct Broken {
  const char* what;
  std::optional<std::string> order;  // none: no order form on the disk
  std::string reported;              // part of the error report
};

// GoogleTest finds this by the argument's namespace and prints the case's short name. Without it
// the parameter would appear as a dump of raw bytes.
void PrintTo(const Broken& c, std::ostream* os) { *os << c.what; }

class RecorderBadForm : public ::testing::TestWithParam<Broken> {};

TEST_P(RecorderBadForm, StopsWithAReportAndLeavesTheOldFiles) {
  const auto& c = GetParam();
  test::TempDisk disk;
  // A well-formed old file: 20 + 7 + 14 bytes make the header of 41, and 25 more records follow,
  // which agrees with its count of 26.
  const std::string oldMess = std::string(20, ' ') + " 26  26" + std::string(14 + 25 * 41, 'M');
  const std::string oldFriends(3 * 22, 'F');
  const std::string oldBirthdays(2 * 36, 'B');
  disk.write("MESS", oldMess);
  disk.write("FRNDLST", oldFriends);
  disk.write("BIRTH.DAY", oldBirthdays);
  if (c.order) disk.write("ORDER", *c.order);

  const auto run = test::runHeadless({.program = kRecorder, .disk = disk.path()});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_FALSE(run.chain());
  const auto errors = run.eventsOf("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0]["message"].get<std::string>().find(c.reported), std::string::npos) << errors[0]["message"];
  // Shown where the teacher looks too (the report may wrap from one row to the next).
  std::string screen;
  for (const auto& row : run.screen) screen += row;
  // Only the first 30 characters of the message are looked for, in the rows joined together.
  EXPECT_NE(screen.find("ERROR: " + errors[0]["message"].get<std::string>().substr(0, 30)), std::string::npos)
      << run.screenText();
  EXPECT_EQ(disk.read("MESS"), oldMess);
  EXPECT_EQ(disk.read("FRNDLST"), oldFriends);
  EXPECT_EQ(disk.read("BIRTH.DAY"), oldBirthdays);
}

// Changes the first match only. If the text is not there, replace throws std::out_of_range, so a
// case cannot quietly run with an unbroken form.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  return text.replace(at, from.size(), to);
}

// The first line holding just 2 is the count of sisters; the brothers' 2 further on stays. Adding
// READ to the search ties the 4 to the hobbies. The value 11 is refused for itself, although only
// four hobbies follow. The third form is cut right before the school's name.
INSTANTIATE_TEST_SUITE_P(
    Forms, RecorderBadForm,
    ::testing::Values(Broken{"count in words", replaced(morganFamily().text(), "\n2\n", "\nTWO\n"),
                             "line 8: the number of sisters must be 0 to 20, not \"TWO\""},
                      Broken{"count over its limit", replaced(morganFamily().text(), "\n4\nREAD", "\n11\nREAD"),
                             "the number of hobbies must be 0 to 10, not \"11\""},
                      Broken{"form ends early", morganFamily().text().substr(0, morganFamily().text().find("LINCOLN")),
                             "\"ORDER\" ends before the school's name"},
                      Broken{"no order form", std::nullopt, "ORDER"}));

}  // namespace
}  // namespace cobalt
