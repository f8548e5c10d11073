/*
 * Checks how an order form becomes sentences, without running the recorder or touching a disk.
 * Each test fills only the form fields it needs, calls composeSentences and looks for whole
 * sentences or for those with a given beginning. Two smaller functions are tested directly: the
 * one that decides whether a sentence fits and the one that names a month. Expected texts pass
 * through lines(), which turns '|' into the real line break, so they must not contain a '|' of
 * their own.
 */
#include "recorder/message_sentences.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cobalt {
namespace {

// Sentences are written with '|' for the line break to keep the tables readable.
std::string lines(std::string text) {
  std::replace(text.begin(), text.end(), '|', kLineBreak);
  return text;
}

// Compares whole sentences, so a longer sentence that merely contains the text does not count.
bool has(const std::vector<std::string>& sentences, const std::string& sentence) {
  return std::find(sentences.begin(), sentences.end(), lines(sentence)) != sentences.end();
}

TEST(SentenceFits, ThreeLinesOfThirteenCharacters) {
  struct Case {
    std::string sentence;
    bool fits;
  };
  const Case cases[] = {
      {"I HAVE A|BROTHER NAMED|JIM", true},    // 13 characters
      {"I HAVE A|NEIGHBOR NAMED|JIM", false},  // 14
      {"ABCDEFGHIJKLM|ABCDEFGHIJKLM|ABCDEFGHIJKLM", true},
      {"ABCDEFGHIJKLMN", false},
      {"I AM|OLDER THAN|", true},     // an empty last line
      {"ONE|TWO|THREE|FOUR", false},  // a line break inside a name
      {"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(sentenceFits(lines(c.sentence)), c.fits) << c.sentence;
}

TEST(MonthName, NamesOnlyTheMonthsOfTheYear) {
  EXPECT_EQ(monthName(1), "JANUARY");
  EXPECT_EQ(monthName(12), "DECEMBER");
  // A month that is missing or out of range gives an empty name instead of reading past the table.
  for (int month : {0, 13, 99, -1, 32767}) EXPECT_EQ(monthName(month), "") << month;
}

// Composes a form with nothing but a phone number and keeps the last line of each phone sentence,
// in the order composed.
std::vector<std::string> phoneLines(const std::string& phone) {
  OrderForm form;
  form.phoneNumber = phone;
  std::vector<std::string> third;
  for (const auto& s : composeSentences(form))
    if (s.rfind(lines("OUR PHONE|NUMBER HAS|"), 0) == 0) third.push_back(s.substr(s.rfind(kLineBreak) + 1));
  return third;
}

TEST(PhoneSentences, CountEachDigit) {
  EXPECT_EQ(phoneLines("555-1234"),
            (std::vector<std::string>{"ZERO ZEROS", "ONE ONE", "ONE TWO", "ONE THREE", "ONE FOUR", "THREE FIVES",
                                      "ZERO SIXES", "ZERO SEVENS", "ZERO EIGHTS", "ZERO NINES"}));
  // Only digits count, not brackets or blanks: 6 1 6 6 0 6 gives four sixes, one one and one zero.
  // A digit that does not occur still gets its ZERO sentence, but a number without digits gives no
  // sentences at all.
  EXPECT_EQ(phoneLines("(616) 606"),
            (std::vector<std::string>{"ONE ZERO", "ONE ONE", "ZERO TWOS", "ZERO THREES", "ZERO FOURS", "ZERO FIVES",
                                      "FOUR SIXES", "ZERO SEVENS", "ZERO EIGHTS", "ZERO NINES"}));
  EXPECT_TRUE(phoneLines("").empty());
}

TEST(PhoneSentences, ADigitTenTimesOverHasNoWordAndNoSentence) {
  const auto third = phoneLines("5555555555 1");
  // The ten fives drop out and nine sentences remain, so everything after FOURS moves up one place
  // and index 5 holds the sixes. The size is asserted first because the indexes below rely on it.
  ASSERT_EQ(third.size(), 9u);
  EXPECT_EQ(third[1], "ONE ONE");
  EXPECT_EQ(third[5], "ZERO SIXES");
}

TEST(FamilySentences, AnBeforeAVowel) {
  OrderForm form;
  // The empty relation at the end must give no introduction, while the five others each choose A
  // or AN by their first letter.
  for (const char* relation : {"UNCLE", "AUNT", "COUSIN", "OMA", "GRANDMA", ""})
    form.relatives.push_back({"BOB", 0, 0, 0, "", "", relation, ""});
  const auto sentences = composeSentences(form);
  EXPECT_TRUE(has(sentences, "I HAVE AN|UNCLE NAMED|BOB"));
  EXPECT_TRUE(has(sentences, "I HAVE AN|AUNT NAMED|BOB"));
  EXPECT_TRUE(has(sentences, "I HAVE A|COUSIN NAMED|BOB"));
  EXPECT_TRUE(has(sentences, "I HAVE AN|OMA NAMED|BOB"));
  EXPECT_TRUE(has(sentences, "I HAVE A|GRANDMA NAMED|BOB"));
  // A relative without a relation is not introduced as "A  NAMED".
  EXPECT_FALSE(has(sentences, "I HAVE A| NAMED|BOB"));
}

TEST(AgeSentences, CompareTwoDigitBirthYears) {
  OrderForm form;
  form.child.birthYear = 80;
  // Against the child's 80, ED's 78 makes the child younger and SUE's 82 makes the child older. AL
  // has the same year and JO's 0 means no year, so neither gives a sentence. The friend without a
  // name still gives one, with an empty last line.
  form.brothers = {{"ED", 78}, {"AL", 80}, {"JO", 0}};
  form.sisters = {{"SUE", 82}};
  form.friends = {{"", 70}};
  std::vector<std::string> ages;
  for (const auto& s : composeSentences(form))
    if (s.rfind(lines("I AM|"), 0) == 0) ages.push_back(s);
  EXPECT_EQ(ages, (std::vector<std::string>{lines("I AM|YOUNGER THAN|ED"), lines("I AM|OLDER THAN|SUE"),
                                            lines("I AM|YOUNGER THAN|")}));

  // Without the child's own year there is nothing to compare, whatever years the others have.
  form.child.birthYear = 0;
  for (const auto& s : composeSentences(form)) EXPECT_NE(s.rfind(lines("I AM|"), 0), 0u) << s;
}

TEST(StrangersSentence, NamesTheChildOrSpeaksToEveryChild) {
  OrderForm form;
  EXPECT_TRUE(has(composeSentences(form), "NEVER TALK|TO STRANGERS"));
  form.child.personName = "KATIE";
  EXPECT_TRUE(has(composeSentences(form), "KATIE|NEVER TALKS|TO STRANGERS"));
}

}  // namespace
}  // namespace cobalt
