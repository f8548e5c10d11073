/*
 * Checks how one person's item, a text of fixed columns, becomes a PersonItem, and how a person is
 * then labelled and judged recordable. The parsing cases are a table run through one test that
 * compares all eight fields. Items come from formItem where the usual layout will do, and are
 * spelled out by hand where the exact column or length is the point.
 */
#include "shared/order/person_item.h"

#include <gtest/gtest.h>

#include "shared/order_form_text.h"

namespace cobalt {
namespace {

using test::formItem;
using test::FormPerson;

struct ItemCase {
  const char* what;
  std::string item;
  PersonItem expected;
};

// Lets GoogleTest show a case by its description instead of by its bytes.
void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.what; }

class PersonItemParse : public ::testing::TestWithParam<ItemCase> {};

TEST_P(PersonItemParse, GivesTheFieldsOfItsColumns) {
  const auto& c = GetParam();
  const PersonItem p = parsePersonItem(c.item);
  EXPECT_EQ(p.personName, c.expected.personName);
  EXPECT_EQ(p.birthYear, c.expected.birthYear);
  EXPECT_EQ(p.birthMonth, c.expected.birthMonth);
  EXPECT_EQ(p.birthDay, c.expected.birthDay);
  EXPECT_EQ(p.hairColour, c.expected.hairColour);
  EXPECT_EQ(p.eyeColour, c.expected.eyeColour);
  EXPECT_EQ(p.relation, c.expected.relation);
  EXPECT_EQ(p.hometown, c.expected.hometown);
}

// formItem puts the name in columns 1 to 20, year 21 to 23, month 24 to 26, day 27 to 30, hair
// from 31, eyes from 41, relation from 51 and hometown from 71. Fields left out of its list are
// empty. In the case of the large numbers, the year's columns hold 9E9, read as nine thousand
// million and held at 32767, while 999 for month and day is kept.
INSTANTIATE_TEST_SUITE_P(
    Items, PersonItemParse,
    ::testing::Values(
        ItemCase{"bob and seventeen blanks", "BOB" + std::string(17, ' '), {"BOB", 0, 0, 0, "", "", "", ""}},
        ItemCase{"every column",
                 formItem({"ROSE", "55", "3", "8", "GREY", "BLUE", "AUNT", "TOLEDO"}),
                 {"ROSE", 55, 3, 8, "GREY", "BLUE", "AUNT", "TOLEDO"}},
        ItemCase{"two-word name stops at two blanks",
                 formItem({"MARY ANN", "80", "5", "12", "BROWN"}),
                 {"MARY ANN", 80, 5, 12, "BROWN", "", "", ""}},
        // Column 31 holds a letter, but the item is not longer than 31 characters.
        ItemCase{"31 characters",
                 "ANN" + std::string(17, ' ') + " 80" + "  5" + "  12" + "R",
                 {"ANN", 80, 5, 12, "", "", "", ""}},
        ItemCase{"32 characters",
                 "ANN" + std::string(17, ' ') + " 80" + "  5" + "  12" + "RD",
                 {"ANN", 80, 5, 12, "RD", "", "", ""}},
        // No two blanks before column 21: the name runs on into the birthday.
        ItemCase{"20-character name touching the year",
                 "ABCDEFGHIJKLMNOPQRST 80  5  12",
                 {"ABCDEFGHIJKLMNOPQRST 80", 80, 5, 12, "", "", "", ""}},
        ItemCase{"19-character name touching the year",
                 "ABCDEFGHIJKLMNOPQRS 80  5  12",
                 {"ABCDEFGHIJKLMNOPQRS 80", 80, 5, 12, "", "", "", ""}},
        ItemCase{"empty name with a birthday", formItem({"", "60", "1", "2"}), {"", 60, 1, 2, "", "", "", ""}},
        ItemCase{"field starting with two blanks is empty",
                 formItem({"AL", "", "", "", "", "  X", "UNCLE"}),
                 {"AL", 0, 0, 0, "", "", "UNCLE", ""}},
        ItemCase{"one blank at the item's end is not part of the text", "BOB ", {"BOB", 0, 0, 0, "", "", "", ""}},
        ItemCase{"numbers too large for the form are held at the limit",
                 "ZED                 9E9999999",
                 {"ZED", 32767, 999, 999, "", "", "", ""}},
        ItemCase{"empty item", "", {"", 0, 0, 0, "", "", "", ""}}));

// Dad and mom are labelled by role alone, whatever their name. A relative is relation, blank,
// name, and the blank stays when the relation is empty.
TEST(PersonLabel, NamesEachRole) {
  const PersonItem mary{"MARY", 0, 0, 0, "", "", "AUNT", ""};
  const PersonItem nobody{"BOB", 0, 0, 0, "", "", "", ""};
  EXPECT_EQ(personLabel(PersonRole::Dad, mary), "DAD");
  EXPECT_EQ(personLabel(PersonRole::Mom, mary), "MOM");
  EXPECT_EQ(personLabel(PersonRole::Friend, mary), "MARY");
  EXPECT_EQ(personLabel(PersonRole::Relative, mary), "AUNT MARY");
  EXPECT_EQ(personLabel(PersonRole::Relative, nobody), " BOB");
}

TEST(PersonLabel, TwentyCharactersIsTheLongestRecorded) {
  const PersonItem twenty{"TIMOTHY", 0, 0, 0, "", "", "GREAT-GRANDM", ""};      // 12 + 1 + 7
  const PersonItem twentyOne{"TIMOTHY", 0, 0, 0, "", "", "GREAT-GRANDPA", ""};  // 13 + 1 + 7
  EXPECT_TRUE(isRecordable(PersonRole::Relative, twenty));
  EXPECT_FALSE(isRecordable(PersonRole::Relative, twentyOne));
  // The name has 23 characters, but the limit applies to the label, which for this role is just
  // DAD.
  EXPECT_TRUE(isRecordable(PersonRole::Dad, {"JONATHAN SMITH-WESTWOOD"}));
}

}  // namespace
}  // namespace cobalt
