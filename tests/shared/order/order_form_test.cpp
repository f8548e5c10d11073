/*
 * Checks the order form's parser, both the fields it fills and the reports it gives for broken
 * forms. Form text is cut into lines by linesOf, or given as literal lines, and handed to
 * parseOrderForm; the last test instead writes the text to a temporary disk and reads it with
 * readOrderForm. The broken forms sit in one table and are made by small helpers that change a
 * single place of a form. Each report must match to the letter, line number included, so the
 * helpers' line layout matters.
 */
#include "shared/order/form.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/disk/files.h"
#include "shared/order_form_text.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

using test::FormText;

// Empty lines are kept, but the line end that closes the text adds none, so index + 1 is the line
// number in a report: "" gives no lines, "A\n\n" gives "A" and one empty line. Only \n splits, so
// a carriage return would stay in its line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(OrderForm, ReadsEveryItemInOrder) {
  FormText f;
  f.child = "KATIE";
  f.dad = "TOM";
  f.mom = "LISA";
  f.sisters = {"MEG"};
  f.brothers = {"SAM", "ED"};
  f.friends = {"JOSH"};
  f.relatives = {test::formItem({"ROSE", "", "", "", "", "", "AUNT", "TOLEDO"})};
  f.phone = "555-0142";
  // A pet is one line but two items, kind and name. The blanks around the second name must be gone
  // after reading.
  f.pets = {{"DOG", "BUDDY"}, {"CAT", " MITTENS "}};
  f.school = "LINCOLN";
  f.hobbies = {"READ", "SWIM"};

  const OrderForm form = parseOrderForm(linesOf(f.text()));
  EXPECT_EQ(form.child.personName, "KATIE");
  EXPECT_EQ(form.dad.personName, "TOM");
  EXPECT_EQ(form.mom.personName, "LISA");
  // ASSERT leaves the test when a size is wrong, so the indexing below cannot reach past the end
  // of a shorter list.
  ASSERT_EQ(form.sisters.size(), 1u);
  ASSERT_EQ(form.brothers.size(), 2u);
  EXPECT_EQ(form.brothers[1].personName, "ED");
  ASSERT_EQ(form.relatives.size(), 1u);
  EXPECT_EQ(form.relatives[0].relation, "AUNT");
  EXPECT_EQ(form.relatives[0].hometown, "TOLEDO");
  EXPECT_EQ(form.phoneNumber, "555-0142");
  ASSERT_EQ(form.pets.size(), 2u);
  EXPECT_EQ(form.pets[1].kind, "CAT");
  EXPECT_EQ(form.pets[1].name, "MITTENS");
  EXPECT_EQ(form.schoolName, "LINCOLN");
  EXPECT_EQ(form.hobbies, (std::vector<std::string>{"READ", "SWIM"}));
}

// A person's item keeps its blanks (its columns count from its first character) even when it
// follows a comma; other texts lose the blanks around them; quotes let a text hold a comma.
TEST(OrderForm, ItemsSplitAtCommasAndQuotes) {
  // The child, the dad (no name, a birthday) and the mom on one line.
  const OrderForm form = parseOrderForm({"H1", "H2", "H3", "H4", "KATIE,                    60  1   2,LISA", "0,0", "0",
                                         "1", "   ROSE                55", "  555 0142  ", "0",
                                         "\"ST. MARY'S, DAYTON\" ", "2", "READ,  SWIM  "});
  EXPECT_EQ(form.child.personName, "KATIE");
  EXPECT_EQ(form.dad.personName, "");
  EXPECT_EQ(form.dad.birthYear, 60);
  EXPECT_EQ(form.dad.birthDay, 2);
  EXPECT_EQ(form.mom.personName, "LISA");
  ASSERT_EQ(form.relatives.size(), 1u);
  // Three blanks before the name: the columns are the item's, so the name is empty.
  EXPECT_EQ(form.relatives[0].personName, "");
  // Only the blanks at the ends are dropped; the one inside the number stays.
  EXPECT_EQ(form.phoneNumber, "555 0142");
  // The comma within the quotes ends nothing, and neither the quotes nor the blank after them
  // belong to the name.
  EXPECT_EQ(form.schoolName, "ST. MARY'S, DAYTON");
  EXPECT_EQ(form.hobbies, (std::vector<std::string>{"READ", "SWIM"}));
}

struct BadForm {
  const char* what;
  std::string text;
  std::string message;  // the whole report
};

// GoogleTest finds this through the argument's namespace and prints a failing case by its name
// instead of by its raw bytes.
void PrintTo(const BadForm& c, std::ostream* os) { *os << c.what; }

std::string withCount(const std::string& countLine) {
  // Child, dad, mom, then the sisters' count under test.
  return "H1\nH2\nH3\nH4\nKATIE\nTOM\nLISA\n" + countLine + "\n";
}

class MalformedOrderForm : public ::testing::TestWithParam<BadForm> {};

// FAIL returns from the test if no exception came. An exception of a type unrelated to FileError
// is not caught here, and GoogleTest counts it as a failure too.
TEST_P(MalformedOrderForm, IsRefusedNamingTheItem) {
  const auto& c = GetParam();
  try {
    parseOrderForm(linesOf(c.text));
    FAIL() << "the form was accepted";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), c.message);
  }
}

FormText fullForm() {
  FormText f;
  f.child = "KATIE";
  f.sisters = {"MEG"};
  f.phone = "555-1234";
  f.pets = {{"DOG", "BUDDY"}};
  f.hobbies = {"READ"};
  return f;
}

std::string withChild(const std::string& child) {
  FormText f = fullForm();
  f.child = child;
  return f.text();
}

// The count line follows the list's size, so a surplus item has to come from a comma inside a
// hobby or from text added afterwards.
std::string withHobbies(const std::vector<std::string>& hobbies) {
  FormText f = fullForm();
  f.hobbies = hobbies;
  return f.text();
}

// Changes the count but leaves the single hobby. The search needs the count 1 right before READ:
// with other hobbies in fullForm it would find nothing, and substr would keep the whole text.
std::string withHobbyCount(const std::string& count) {
  std::string text = fullForm().text();
  const auto at = text.rfind("\n1\nREAD\n");
  return text.substr(0, at) + "\n" + count + "\nREAD\n";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, MalformedOrderForm,
    ::testing::Values(
        BadForm{"count in words", withCount("TWO"),
                "\"ORDER\" line 8: the number of sisters must be 0 to 20, not \"TWO\""},
        BadForm{"empty count", withCount(""), "\"ORDER\" line 8: the number of sisters must be 0 to 20, not \"\""},
        BadForm{"count over its limit", withCount("21"),
                "\"ORDER\" line 8: the number of sisters must be 0 to 20, not \"21\""},
        BadForm{"negative count", withCount("-1"),
                "\"ORDER\" line 8: the number of sisters must be 0 to 20, not \"-1\""},
        BadForm{"count with a fraction", withCount("1.5"),
                "\"ORDER\" line 8: the number of sisters must be 0 to 20, not \"1.5\""},
        BadForm{"hobbies over their limit", withHobbyCount("11"),
                "\"ORDER\" line 17: the number of hobbies must be 0 to 10, not \"11\""},
        BadForm{"form ends within the sisters", withCount("3") + "MEG\nSUE\n",
                "\"ORDER\" ends before sister 3 (it has 10 lines)"},
        BadForm{"form ends after the phone", fullForm().text().substr(0, fullForm().text().find("\n1\nDOG")),
                "\"ORDER\" ends before the number of pets (it has 13 lines)"},
        BadForm{"empty form file", "", "\"ORDER\" ends before header line 1 (it has 0 lines)"},
        BadForm{"long text is cut in the report", withCount("TWENTY-ONE SISTERS AND MORE"),
                "\"ORDER\" line 8: the number of sisters must be 0 to 20, not "
                "\"TWENTY-ONE...\""},
        // The comma cut the child in two and shifted every item: the report names the comma.
        BadForm{"comma in a person's name", withChild("MORGAN, KATIE"),
                "\"ORDER\" line 7: the number of sisters must be 0 to 20, not \"\" (line 5 has a comma after "
                "\"MORGAN\": a comma ends an item, so put a person holding a comma in double quotes)"},
        BadForm{"comma in the last item", withHobbies({"READ, SWIM"}),
                "\"ORDER\" line 18: more after hobby 1, the form's last item: found \"SWIM\" (an item holding a "
                "comma must be in double quotes)"},
        BadForm{"items past the last one counted", fullForm().text() + "SWIM\n\n",
                "\"ORDER\" line 19: more after hobby 1, the form's last item: found \"SWIM\" (does a count "
                "before it say too few?)"},
        BadForm{"no hobbies and more", withHobbies({}) + "READ\n",
                "\"ORDER\" line 18: more after the number of hobbies, the form's last item: found \"READ\" (does "
                "a count before it say too few?)"}));

// What a text editor does to the form is harmless: CRLF line ends, blank lines at the end.
TEST(OrderForm, ReadsTheSameWithCrLfAndBlankLinesAtTheEnd) {
  const std::string text = fullForm().text();
  std::string crlf;
  // Each line end becomes two characters; everything else is copied as it is.
  for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& edited : {crlf, text + "\n", crlf + "\r\n  \r\n"}) {
    // A fresh disk for each variant, declared before the file table so that it is destroyed after
    // it.
    test::TempDisk disk;
    disk.write("ORDER", edited);
    FileTable files(disk.path());
    const OrderForm form = readOrderForm(files);
    EXPECT_EQ(form.child.personName, "KATIE");
    ASSERT_EQ(form.pets.size(), 1u);
    EXPECT_EQ(form.pets[0].name, "BUDDY");
    EXPECT_EQ(form.hobbies, (std::vector<std::string>{"READ"}));
  }
}

}  // namespace
}  // namespace cobalt
