// The order form's writer against the recorder's reader: the shipped form goes round
// unchanged, every field the screen can hold comes back as typed, and what a hand-written form
// holds beyond the screen's fields is refused with its line.
#include "shared/order/sheet.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/household/data_folder.h"
#include "shared/order_form_text.h"
#include "support/headless_run.h"

namespace cobalt {
namespace {

// Empty lines count as lines, while the final line end opens no further one. The line numbers
// expected below rely on this.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string shippedOrder() { return test::readBytes(shippedDataFolder() / "ORDER"); }

// EXPECT goes on after a difference, so one run shows every field that differs. A field added to
// PersonItem needs a line here, or the round trips will not compare it.
void expectSamePerson(const PersonItem& a, const PersonItem& b) {
  EXPECT_EQ(a.personName, b.personName);
  EXPECT_EQ(a.birthYear, b.birthYear);
  EXPECT_EQ(a.birthMonth, b.birthMonth);
  EXPECT_EQ(a.birthDay, b.birthDay);
  EXPECT_EQ(a.hairColour, b.hairColour);
  EXPECT_EQ(a.eyeColour, b.eyeColour);
  EXPECT_EQ(a.relation, b.relation);
  EXPECT_EQ(a.hometown, b.hometown);
}

// Goes from the file's text to lines, to a sheet and back to text. The name and the number of
// friends are those of the shipped file, so a change to that file's people may need a change here.
TEST(OrderSheetTest, TheShippedFormSavedUnchangedIsByteForByteTheSame) {
  const auto load = loadOrderSheet(linesOf(shippedOrder()));
  ASSERT_TRUE(load.sheet) << load.line << ": " << load.reason;
  EXPECT_EQ(orderText(*load.sheet), shippedOrder());
  EXPECT_EQ(load.sheet->form.child.personName, "KATIE");
  EXPECT_EQ(load.sheet->form.friends.size(), 2u);
}

TEST(OrderSheetTest, EveryFieldAtItsLongestComesBackAsTyped) {
  OrderSheet sheet = newOrderSheet("Ann");
  PersonItem full;
  // A name is read up to two blanks in a row. After 19 letters, column 20 is blank, and a
  // two-digit year set to the right of columns 21 to 23 leaves column 21 blank too, which ends the
  // name.
  full.personName = "ABCDEFGHIJ KLMNOPQR";  // 19
  full.birthYear = 99;
  full.birthMonth = 12;
  full.birthDay = 31;
  full.hairColour = "ABCDEFGH";
  full.eyeColour = "IJKLMNOP";
  full.relation = "GREAT GRAND AUNTIE";  // 18
  full.hometown = "ABCDEFGHIJKLMNOPQRST";
  PersonItem short1;  // one-letter last fields must still be read
  short1.personName = "B";
  // Hair starts at column 31, and the reader takes no hair from an item of just 31 characters. The
  // written item must therefore be longer for this letter to come back.
  short1.hairColour = "R";
  PersonItem eyesOnly;
  eyesOnly.personName = "C";
  eyesOnly.eyeColour = "G";
  // No name at all: the item begins with blanks, and the year must still be found in its columns.
  PersonItem yearOnly;
  yearOnly.birthYear = 5;
  sheet.form.child = full;
  // Only relatives may have a relation; the load at the end of this test would refuse the child
  // otherwise. The hometown may stay, since the child is allowed one.
  sheet.form.child.relation.clear();
  sheet.form.dad = short1;
  sheet.form.mom = eyesOnly;
  // Twenty is the most the sisters' count may say, as ten is for the hobbies below.
  sheet.form.sisters.assign(20, yearOnly);
  sheet.form.relatives = {full};
  sheet.form.phoneNumber = "555-123 456";
  // The second pet has no kind. The empty item must keep its place, or NEMO would be read as the
  // kind.
  sheet.form.pets = {{"DOG", "REX"}, {"", "NEMO"}};
  sheet.form.schoolName = "ABCDEFGHIJKLMNOPQRST";
  sheet.form.hobbies.assign(10, "SWIM");

  // The lines go to the recorder's own reader first, so writer and reader are checked against each
  // other without the screen's loader between them.
  const auto lines = orderLines(sheet);
  const OrderForm back = parseOrderForm(lines);
  expectSamePerson(back.child, sheet.form.child);
  expectSamePerson(back.dad, short1);
  expectSamePerson(back.mom, eyesOnly);
  ASSERT_EQ(back.sisters.size(), 20u);
  expectSamePerson(back.sisters[19], yearOnly);
  ASSERT_EQ(back.relatives.size(), 1u);
  expectSamePerson(back.relatives[0], full);
  EXPECT_EQ(back.phoneNumber, "555-123 456");
  ASSERT_EQ(back.pets.size(), 2u);
  EXPECT_EQ(back.pets[1].name, "NEMO");
  EXPECT_EQ(back.pets[1].kind, "");
  EXPECT_EQ(back.hobbies.size(), 10u);
  // And the screen takes its own output back unchanged.
  const auto load = loadOrderSheet(lines);
  ASSERT_TRUE(load.sheet) << load.line << ": " << load.reason;
  EXPECT_EQ(orderLines(*load.sheet), lines);
  // The name was given as "Ann"; the third header line holds it in capitals.
  EXPECT_EQ(sheet.headerLines[2], "FOR: ANN");
}

// Each case asks whether one more character may follow the text already typed. The limits are
// tested from both sides: 18 letters take a 19th but 19 take no more, and "2" may become 20 but
// "20" may not become 200. Two blanks in a row are refused in a name, where they would end it, and
// taken in plain text.
TEST(OrderSheetTest, TypingIsRefusedAtTheField) {
  struct Case {
    FieldKind kind;
    std::string before;
    char typed;
    const char* reason;  // nullptr: taken
  };
  const Case cases[] = {
      {FieldKind::Name, "ANN", ',', "NO COMMAS: A COMMA ENDS THE ITEM"},
      {FieldKind::Text, "DOG", ',', "NO COMMAS: A COMMA ENDS THE ITEM"},
      {FieldKind::Phone, "555", ',', "NO COMMAS: A COMMA ENDS THE ITEM"},
      {FieldKind::Text, "", '"', "NO QUOTATION MARKS, PLEASE"},
      {FieldKind::Name, std::string(19, 'A'), 'B', "A NAME HAS AT MOST 19 LETTERS"},
      {FieldKind::Name, std::string(18, 'A'), 'B', nullptr},
      {FieldKind::Hair, "ABCDEFGH", 'I', "AT MOST 8 LETTERS HERE"},
      {FieldKind::Name, "ANN", ' ', nullptr},
      {FieldKind::Name, "ANN ", ' ', "NO TWO BLANKS IN A ROW"},
      {FieldKind::Name, "", ' ', "START WITH A LETTER"},
      {FieldKind::Text, "", ' ', "START WITH A LETTER"},
      {FieldKind::Text, "ICE", ' ', nullptr},
      {FieldKind::Text, "ICE ", ' ', nullptr},
      {FieldKind::BirthYear, "", 'A', "DIGITS ONLY HERE"},
      {FieldKind::PeopleCount, "2", '0', nullptr},
      {FieldKind::PeopleCount, "20", '0', "A NUMBER FROM 0 TO 20, PLEASE"},
      {FieldKind::Text, "", '\x1b', "THAT KEY TYPES NOTHING HERE"},
  };
  for (const auto& c : cases) {
    const auto refusal = refuseCharacter(c.kind, c.before, c.typed);
    if (c.reason) {
      // Must be an ASSERT, because the next line reads the refusal's text.
      ASSERT_TRUE(refusal) << c.before << "+" << c.typed;
      EXPECT_EQ(*refusal, c.reason) << c.before << "+" << c.typed;
    } else {
      // The streamed text is evaluated only when the check fails, so the refusal is read only when
      // there is one.
      EXPECT_FALSE(refusal) << c.before << "+" << c.typed << ": " << *refusal;
    }
  }
}

// Checks the whole text at the moment a field is left, which catches what typing lets through:
// "ANN " is fine while a second word may follow, but not as the final name. The plural only serves
// the wording of the count limits. An empty year is accepted.
TEST(OrderSheetTest, AFieldIsRefusedWhenLeftHoldingTooMuch) {
  struct Case {
    FieldKind kind;
    std::string text;
    const char* plural;
    const char* reason;
  };
  const Case cases[] = {
      {FieldKind::PeopleCount, "21", "SISTERS", "AT MOST 20 SISTERS"},
      {FieldKind::PeopleCount, "20", "SISTERS", nullptr},
      {FieldKind::HobbyCount, "11", "HOBBIES", "AT MOST 10 HOBBIES"},
      {FieldKind::BirthMonth, "13", "", "A NUMBER FROM 0 TO 12, PLEASE"},
      {FieldKind::BirthDay, "32", "", "A NUMBER FROM 0 TO 31, PLEASE"},
      {FieldKind::BirthYear, "", "", nullptr},
      {FieldKind::Phone, "1111111111", "", "AT MOST 9 OF ANY ONE DIGIT"},
      {FieldKind::Phone, "111111111", "", nullptr},
      {FieldKind::Name, "ANN ", "", "NO BLANK AT THE END"},
      {FieldKind::Text, " DOG", "", "START WITH A LETTER"},
      {FieldKind::Text, "BIG  DOG", "", nullptr},
  };
  for (const auto& c : cases) {
    const auto refusal = refuseText(c.kind, c.text, c.plural);
    if (c.reason) {
      ASSERT_TRUE(refusal) << c.text;
      EXPECT_EQ(*refusal, c.reason) << c.text;
    } else {
      EXPECT_FALSE(refusal) << c.text << ": " << *refusal;
    }
  }
}

// Hand-written forms the screen cannot show: each refused with the line and why, so the file
// is never saved over.
TEST(OrderSheetTest, AHandWrittenFormTheScreenCannotShowIsRefusedWithItsLine) {
  // Each case changes one thing in the same base form and gives the line and the full reason
  // expected.
  struct Case {
    std::string name;
    std::function<void(test::FormText&)> change;
    std::size_t line;
    const char* reason;
  };
  const test::FormPerson bob{"BOB", "80", "3", "4", "RED", "BLUE", "", ""};
  const Case cases[] = {
      {"a name of 20 letters", [](test::FormText& f) { f.dad = std::string(20, 'D'); }, 6,
       "DAD, NAME: A NAME HAS AT MOST 19 LETTERS"},
      {"long hair",
       [&](test::FormText& f) {
         f.sisters = {test::formItem({"MEG", "", "", "", "STRAWBERRY", "", "", ""})};
       },
       9, "SISTER 1, HAIR: AT MOST 8 LETTERS HERE"},
      {"a relation on a friend",
       [&](test::FormText& f) {
         f.friends = {test::formItem({"JO", "", "", "", "", "", "PAL", ""})};
       },
       11, "FRIEND 1, A RELATION IS FOR RELATIVES ONLY"},
      {"a hometown on the mom",
       [&](test::FormText& f) {
         f.mom = test::formItem({"LISA", "", "", "", "", "", "", "OHIO"});
       },
       7, "MOM, A HOMETOWN IS FOR THE CHILD AND RELATIVES ONLY"},
      {"a letter in the birthday", [&](test::FormText& f) { f.child = "KATIE                1A  4  12"; }, 5,
       "CHILD, COLUMN 23: THE BIRTHDAY IS NOT PLAIN DIGITS"},
      {"text between the fields", [&](test::FormText& f) { f.child = "KATIE    X"; }, 5,
       "CHILD, COLUMN 10 HOLDS WHAT THE FORM HAS NO FIELD FOR"},
      {"a quoted comma", [&](test::FormText& f) { f.school = "\"ST. ANN, NORTH\""; }, 14,
       "SCHOOL'S NAME: NO COMMAS: A COMMA ENDS THE ITEM"},
      {"21 sisters", [&](test::FormText& f) { f.sisters.assign(21, "MEG"); }, 8,
       "THE NUMBER OF SISTERS MUST BE 0 TO 20, NOT \"21\""},
      {"a line too many",
       [&](test::FormText& f) {
         f.hobbies = {"READ", "SWIM\nPAINT"};
       },
       18, "MORE AFTER HOBBY 2, THE FORM'S LAST ITEM: FOUND \"PAINT\" (DOES A COUNT BEFORE IT SAY TOO FEW?)"},
  };
  for (const auto& c : cases) {
    test::FormText form;
    form.child = test::formItem(bob);
    form.dad = "TOM";
    form.mom = "LISA";
    form.phone = "555-0142";
    form.school = "LINCOLN";
    // Runs after the base is filled, so the change replaces the usual value.
    c.change(form);
    const auto load = loadOrderSheet(linesOf(form.text()));
    EXPECT_FALSE(load.sheet) << c.name;
    EXPECT_EQ(load.line, c.line) << c.name;
    EXPECT_EQ(load.reason, c.reason) << c.name;
  }
}

TEST(OrderSheetTest, ASpacingTheFormWouldNotUseIsStillShown) {
  // Items side by side on one line and a left-justified year read the same once saved.
  test::FormText form;
  // The year is at the left of its three columns and the month in the middle of its own. The
  // widths 20, 3, 3 and 4 still hold, so RED begins at column 31.
  form.child = "BOB" + std::string(17, ' ') + "80 " + " 3 " + "  4 " + "RED";
  form.dad = "TOM";
  form.mom = "LISA";
  form.pets = {{"DOG", "REX"}};
  const auto load = loadOrderSheet(linesOf(form.text()));
  ASSERT_TRUE(load.sheet) << load.line << ": " << load.reason;
  EXPECT_EQ(load.sheet->form.pets[0].name, "REX");
  // Compares the saved child with the loaded one by fields, not by text, since saving may space
  // the item differently.
  expectSamePerson(parseOrderForm(orderLines(*load.sheet)).child, load.sheet->form.child);
}

}  // namespace
}  // namespace cobalt
