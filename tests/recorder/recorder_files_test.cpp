// The recorder run on small forms, each on a fresh disk: the exact bytes of the three files it
// writes and the labels it shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "block/program_names.h"
#include "shared/order_form_text.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::formItem;
using test::FormText;
using test::leftIn;

// A record: the text cut or padded to the record length.
std::string record(const std::string& text, std::size_t length) { return leftIn(text.substr(0, length), length); }

// The records follow each other without separators: two people make 44 bytes, and no people make
// an empty file.
std::string friendList(const std::vector<std::string>& labels) {
  std::string bytes;
  for (const auto& label : labels) bytes += record(label, 22);
  return bytes;
}

// The dates are texts because the file keeps them left-aligned and without a leading zero: month 5
// is stored as "5 ".
struct Birthday {
  std::string label, year, month, day;  // as stored
};

std::string birthDays(const std::vector<Birthday>& days) {
  std::string bytes;
  // Each entry takes 30 + 2 + 2 + 2 = 36 bytes.
  for (const auto& d : days) bytes += leftIn(d.label, 30) + leftIn(d.year, 2) + leftIn(d.month, 2) + leftIn(d.day, 2);
  return bytes;
}

// Sentences are written with '|' for the line break.
std::string sentenceRecord(std::string sentence) {
  // One character replaces one, so the length stays the same; 41 bytes hold three lines of 13 and
  // the two breaks between them.
  std::replace(sentence.begin(), sentence.end(), '|', '\r');
  return record(sentence, 41);
}

// The sentences every form gives, between the parents' and the child's own.
std::vector<std::string> standardSentences(const std::string& child) {
  // The order is that of the file, since the test compares whole files. Of these 25 sentences only
  // the one before the last depends on the child: without a name it becomes the command "NEVER
  // TALK".
  return {"ONE PLUS|ZERO IS|ONE",
          "ONE PLUS|THREE IS|FOUR",
          "TWO PLUS|ZERO IS|TWO",
          "TWO PLUS|THREE IS|FIVE",
          "FOUR TAKE|AWAY TWO|IS TWO",
          "FOUR IS|GREATER THAN|TWO",
          "TWO IS|SMALLER THAN|FOUR",
          "FOUR TAKE|AWAY THREE|IS ONE",
          "FOUR IS|GREATER THAN|THREE",
          "THREE IS|SMALLER THAN|FOUR",
          "THREE TAKE|AWAY TWO|IS ONE",
          "THREE IS|GREATER THAN|TWO",
          "TWO IS|SMALLER THAN|THREE",
          "THREE TAKE|AWAY THREE|IS ZERO",
          "MATH IS FUN|ON THE|COMPUTER",
          "ARITHEMETIC|IS FUN TO|LEARN",
          "ARITHEMETIC|IS FUN TO|DO",
          "AMBER MATH|IS FUN",
          "COBALT MATH|IS FUN",
          "AMBER MATH|MAKES MATH|FUN AND EASY",
          "COBALT MATH|MAKES MATH|FUN AND EASY",
          "HEALTHY FOOD|MAKES KIDS|HEALTHY",
          "BRUSH YOUR|TEETH AFTER|EVERY MEAL",
          child.empty() ? "NEVER TALK|TO STRANGERS" : child + "|NEVER TALKS|TO STRANGERS",
          "NEVER TAKE|CANDY FROM|A STRANGER!"};
}

// Builds the complete MESS expected for a form: the header, the parents' sentences, the standard
// ones, then those about the child and the others. A sentence in the wrong group shifts the
// records and fails the comparison.
std::string messages(const std::string& child, const std::vector<std::string>& parents,
                     const std::vector<std::string>& later) {
  std::vector<std::string> all = parents;
  for (const auto& s : standardSentences(child)) all.push_back(s);
  all.insert(all.end(), later.begin(), later.end());
  // The header counts itself: with no extra sentences this is 25 + 1 = 26.
  const std::string last = std::to_string(all.size() + 1);
  std::string bytes = record(leftIn(child, 20) + leftIn(" " + last, 4) + " " + last, 41);
  for (const auto& s : all) bytes += sentenceRecord(s);
  return bytes;
}

// A form together with everything the recorder must make of it. Only the sentences that differ
// between forms are listed; messages() adds the standard ones.
struct FormCase {
  const char* what;
  FormText form;
  std::vector<std::string> shown;  // labels on the screen
  std::string birthDay, friendList;
  std::string childName;
  std::vector<std::string> parentSentences, laterSentences;
};

// GoogleTest finds this function by the argument's type and names a failing case with it;
// otherwise it would dump the struct's bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.what; }

// What the run printed after the order was read, dots aside.
std::vector<std::string> shownLabels(const test::RunResult& run) {
  std::vector<std::string> labels;
  for (const auto& e : run.events) {
    // Clearing the screen drops what was collected, so only the labels printed after the last
    // clearing are returned. An empty label is kept, because a nameless child prints one.
    if (e["ev"] == "cls") labels.clear();
    if (e["ev"] == "print" && e["text"] != ".") labels.push_back(e["text"]);
  }
  return labels;
}

class RecorderForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(RecorderForms, WriteTheThreeFiles) {
  const auto& c = GetParam();
  test::TempDisk disk;
  disk.write("ORDER", c.form.text());
  // No keys are given: the recorder has to get from the order to its chain by itself.
  const auto run = test::runHeadless({.program = kRecorder, .disk = disk.path()});
  // A failed run stops the test here, so its error output is shown rather than three differing
  // files.
  ASSERT_EQ(run.exitCode, 0) << run.errorOutput;
  ASSERT_TRUE(run.chain());
  EXPECT_EQ((*run.chain())["to"], kSecondDiskActivity);
  EXPECT_EQ(shownLabels(run), c.shown);
  EXPECT_EQ(disk.read("BIRTH.DAY"), c.birthDay);
  EXPECT_EQ(disk.read("FRNDLST"), c.friendList);
  EXPECT_EQ(disk.read("MESS"), messages(c.childName, c.parentSentences, c.laterSentences));
}

FormText withChild(const std::string& child) {
  FormText f;
  f.child = child;
  return f;
}

// DAD and MOM are shown even without names, and the child as an empty label. Neither people file
// gets an entry, while MESS still gets its standard sentences.
FormCase emptyForm() { return {"empty form", FormText{}, {"DAD", "MOM", ""}, "", "", "", {}, {}}; }

// 3 letters and 17 blanks fill the 20 columns of the name exactly; the blanks must not reach the
// label or the sentence with the child's name.
FormCase bobWithBlanks() {
  return {"BOB and 17 blanks",
          withChild("BOB" + std::string(17, ' ')),
          {"DAD", "MOM", "BOB"},
          "",
          friendList({"BOB"}),
          "BOB",
          {},
          {}};
}

FormCase thirtyOneCharacters() {
  const std::string blanks(17, ' ');
  // Name 20, year 3, month 3 and day 4 make 30 characters, so "R" is the 31st and is lost: ANN and
  // TOM get no hair sentence. SUE's item has 33 characters and keeps RED. Born in 80, ANN is
  // younger than TOM (78) and older than SUE (82).
  FormText f = withChild("ANN" + blanks + " 80" + "  5" + "  12" + "R");
  f.brothers = {"TOM" + blanks + " 78" + "  1" + "   2" + "R"};
  f.sisters = {"SUE" + blanks + " 82" + " 11" + "  30" + "RED"};
  return {"31-character items lose the letter in column 31",
          f,
          {"DAD", "MOM", "ANN", "TOM", "SUE"},
          birthDays({{"ANN", "80", "5", "12"}, {"TOM", "78", "1", "2"}, {"SUE", "82", "11", "30"}}),
          friendList({"ANN", "TOM", "SUE"}),
          "ANN",
          {},
          {"ANN'S|BIRTHDAY IS|IN MAY", "TOM|WAS BORN IN|JANUARY", "SUE|WAS BORN IN|NOVEMBER", "I AM|YOUNGER THAN|TOM",
           "I AM|OLDER THAN|SUE", "I HAVE A|BROTHER NAMED|TOM", "I HAVE A|SISTER NAMED|SUE", "SUE'S|HAIR IS|RED"}};
}

FormCase longDadName() {
  FormText f;
  // The name has 14 characters, one more than a line of 13 holds, so no sentence gives it. The
  // others say DAD and are kept, as is the birthday.
  f.dad = formItem({"JONATHAN SMITH", "55", "3", "9", "BROWN", "BLUE"});
  return {"JONATHAN SMITH as the dad",
          f,
          {"DAD", "MOM", ""},
          "DAD                           553 9 ",
          friendList({"DAD"}),
          "",
          {"DAD'S HAIR|IS BROWN", "DAD HAS|BLUE|EYES"},
          {"MY DAD|WAS BORN IN|MARCH"}};
}

FormCase thirteenCharacterLine() {
  FormText f = withChild("KIM");
  f.brothers = {"JIM"};
  // "BROTHER NAMED" just fits a line of 13, but "NEIGHBOR NAMED" has 14, so NED gets no such
  // sentence. His hair sentence still fits, as "MY NEIGHBOR" has 11.
  f.relatives = {formItem({"NED", "", "", "", "RED", "", "NEIGHBOR"})};
  return {"BROTHER NAMED has 13 characters, NEIGHBOR NAMED 14",
          f,
          {"DAD", "MOM", "KIM", "JIM", "NEIGHBOR NED"},
          "",
          friendList({"KIM", "JIM", "NEIGHBOR NED"}),
          "KIM",
          {},
          {"I HAVE A|BROTHER NAMED|JIM", "MY NEIGHBOR|NED HAS|RED HAIR"}};
}

FormCase uncleAndCousin() {
  FormText f = withChild("KIM");
  // UNCLE takes "AN" and COUSIN takes "A". Only BOB has a town, so only he gets a "LIVES"
  // sentence, and it comes before the "NAMED" ones.
  f.relatives = {formItem({"BOB", "", "", "", "", "", "UNCLE", "ERIE"}),
                 formItem({"AMY", "", "", "", "", "", "COUSIN"})};
  return {"UNCLE and COUSIN",
          f,
          {"DAD", "MOM", "KIM", "UNCLE BOB", "COUSIN AMY"},
          "",
          friendList({"KIM", "UNCLE BOB", "COUSIN AMY"}),
          "KIM",
          {},
          {"UNCLE|BOB LIVES|IN ERIE", "I HAVE AN|UNCLE NAMED|BOB", "I HAVE A|COUSIN NAMED|AMY"}};
}

FormCase phoneNumber() {
  FormText f = withChild("KIM");
  f.phone = "555-1234";
  std::vector<std::string> phone;
  // The dash is not counted. The digits 5, 5, 5, 1, 2, 3, 4 give THREE FIVES and a singular ONE
  // for 1 to 4; digits that do not occur get a sentence too, with ZERO and the plural.
  for (const char* count : {"ZERO ZEROS", "ONE ONE", "ONE TWO", "ONE THREE", "ONE FOUR", "THREE FIVES", "ZERO SIXES",
                            "ZERO SEVENS", "ZERO EIGHTS", "ZERO NINES"})
    phone.push_back(std::string("OUR PHONE|NUMBER HAS|") + count);
  return {"phone 555-1234", f, {"DAD", "MOM", "KIM"}, "", friendList({"KIM"}), "KIM", {}, phone};
}

FormCase ages() {
  FormText f = withChild(formItem({"KIM", "80"}));
  // ED, born in 78, is older than KIM, born in 80; AL has the same year, so no sentence compares
  // the two. A year without month and day makes no birthday entry.
  f.brothers = {formItem({"ED", "78"}), formItem({"AL", "80"})};
  return {"ages 80 against 78 and 80",
          f,
          {"DAD", "MOM", "KIM", "ED", "AL"},
          "",
          friendList({"KIM", "ED", "AL"}),
          "KIM",
          {},
          {"I AM|YOUNGER THAN|ED", "I HAVE A|BROTHER NAMED|ED", "I HAVE A|BROTHER NAMED|AL"}};
}

FormCase namelessDad() {
  FormText f;
  // The birth date alone puts DAD into the birthdays, with year 5 stored as "5 ", but without a
  // name he is not in the friend list. MOM has a name and is listed there under her label. MEG
  // lacks a year: she gets no birthday entry, yet her month still makes a sentence.
  f.dad = formItem({"", "5", "6", "7"});
  f.mom = "LISA";
  f.sisters = {formItem({"MEG", "", "2", "14"})};
  return {"dad without a name, birth year 5, sister without a year",
          f,
          {"DAD", "MOM", "", "MEG"},
          "DAD                           5 6 7 ",
          friendList({"MOM", "MEG"}),
          "",
          {"MY MOM'S|NAME IS|LISA"},
          {"MY DAD|WAS BORN IN|JUNE", "MEG|WAS BORN IN|FEBRUARY", "I HAVE A|SISTER NAMED|MEG"}};
}

FormCase longRelativeLabel() {
  FormText f = withChild("KIM");
  // "GREAT-GRANDPA TIMOTHY" has 13 + 1 + 7 = 21 characters. That is also too long for a line, so
  // his birth month has no sentence; "GREAT-GRANDPA" and "TIMOTHY LIVES" have 13 each and just
  // fit.
  f.relatives = {formItem({"TIMOTHY", "20", "1", "1", "WHITE", "", "GREAT-GRANDPA", "ROME"}),
                 formItem({"MARY", "50", "4", "4", "", "", "AUNT", "ROME"})};
  // Left out of the people files only: the sentences about him that fit are kept.
  return {"a relative whose label passes 20 characters is left out of the people files",
          f,
          {"DAD", "MOM", "KIM", "AUNT MARY"},
          birthDays({{"AUNT MARY", "50", "4", "4"}}),
          friendList({"KIM", "AUNT MARY"}),
          "KIM",
          {},
          {"AUNT MARY|WAS BORN IN|APRIL", "GREAT-GRANDPA|TIMOTHY LIVES|IN ROME", "AUNT|MARY LIVES|IN ROME",
           "I HAVE AN|AUNT NAMED|MARY"}};
}

// A new form function runs only once it is listed here; each value becomes a test of its own, with
// its own disk.
INSTANTIATE_TEST_SUITE_P(Forms, RecorderForms,
                         ::testing::Values(emptyForm(), bobWithBlanks(), thirtyOneCharacters(), longDadName(),
                                           thirteenCharacterLine(), uncleAndCousin(), phoneNumber(), ages(),
                                           namelessDad(), longRelativeLabel()));

TEST(RecorderForms, EmptyFormHeaderCountsTwentySixRecords) {
  test::TempDisk disk;
  disk.write("ORDER", FormText{}.text());
  ASSERT_EQ(test::runHeadless({.program = kRecorder, .disk = disk.path()}).exitCode, 0);
  const std::string mess = disk.read("MESS");
  // The size is checked first: 25 sentences and the header make 26 * 41 = 1066 bytes.
  ASSERT_EQ(mess.size(), 26u * 41u);
  // The count " 26" is padded to four and followed by " 26" again, so 20 + 7 + 14 blanks and
  // digits fill the 41.
  EXPECT_EQ(mess.substr(0, 41), std::string(20, ' ') + " 26  26" + std::string(14, ' '));
}

}  // namespace
}  // namespace cobalt
