/*
 * Checks that parseOrderForm puts each item of a form in its field and refuses malformed forms
 * with an exact report. Good forms are built with FormText or written out as lines. Malformed ones
 * are texts made by withCount, fullForm and withHobbyCount, split by linesOf and run through one
 * parameterized test. The expected reports name lines, so they depend on how many lines those
 * helpers write.
 */
#include "shared/order_form.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/files.h"
#include "shared/order_form_text.h"

namespace cobalt {
namespace {

using test::FormText;

// Splits at \n only and keeps empty lines, so an empty count still takes its line. An empty text
// gives no lines at all.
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
  // Written as one line with a comma between kind and name. The reader must drop the blanks around
  // the name.
  f.pets = {{"DOG", "BUDDY"}, {"CAT", " MITTENS "}};
  f.school = "LINCOLN";
  f.hobbies = {"READ", "SWIM"};

  const OrderForm form = parseOrderForm(linesOf(f.text()));
  EXPECT_EQ(form.child.personName, "KATIE");
  EXPECT_EQ(form.dad.personName, "TOM");
  EXPECT_EQ(form.mom.personName, "LISA");
  ASSERT_EQ(form.sisters.size(), 1u);
  // A wrong size ends the test here, before the second brother is looked up.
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
  // The counts before this one were 0,0 on one line and 0 on the next: sisters, brothers, friends.
  // One relative follows.
  ASSERT_EQ(form.relatives.size(), 1u);
  // Three blanks before the name: the columns are the item's, so the name is empty.
  EXPECT_EQ(form.relatives[0].personName, "");
  EXPECT_EQ(form.phoneNumber, "555 0142");
  // Quotes keep the comma in the name and are themselves removed, as is the blank after the
  // closing one.
  EXPECT_EQ(form.schoolName, "ST. MARY'S, DAYTON");
  EXPECT_EQ(form.hobbies, (std::vector<std::string>{"READ", "SWIM"}));
}

struct BadForm {
  const char* what;
  std::string text;
  std::string message;  // the whole report
};

// Has to be in the namespace of BadForm for GoogleTest to find it; failing cases are then shown by
// name.
void PrintTo(const BadForm& c, std::ostream* os) { *os << c.what; }

std::string withCount(const std::string& countLine) {
  // Child, dad, mom, then the sisters' count under test.
  return "H1\nH2\nH3\nH4\nKATIE\nTOM\nLISA\n" + countLine + "\n";
}

class MalformedOrderForm : public ::testing::TestWithParam<BadForm> {};

// The test passes only through the catch: without an exception FAIL ends it, and the message is
// compared as a whole, so a change of wording shows up here.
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

// Cuts the text before the count 1 that stands directly above READ and writes the new count there.
// The pattern depends on the hobbies in fullForm, so change the two together.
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
                "\"TWENTY-ONE...\""}));

}  // namespace
}  // namespace cobalt
