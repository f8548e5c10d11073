/*
 * Turns a filled-in order form into the sentences made for one child, and decides whether a
 * sentence fits. composeSentences gathers the people on the form, then passes one collector
 * through a series of helpers that add their own kind of sentence, so the order of those calls is
 * the order of the list. Details left blank mostly leave their sentence out. The lines of a
 * sentence are joined by kLineBreak, the same mark at which sentenceFits takes them apart. That
 * check is not made while composing, so the list can hold sentences that the message file then
 * skips.
 */
#include "recorder/message_sentences.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace cobalt {
namespace {

using People = std::vector<PersonItem>;

// Collects the sentences in the order they are added; the helpers below share one of these by
// reference.
class Sentences {
 public:
  // Takes views, which may point into strings built in the call itself: those live until the call
  // ends, and the text is copied here before that.
  void add(std::initializer_list<std::string_view> lines) {
    std::string sentence;
    bool first = true;
    for (const auto line : lines) {
      // The break goes between lines and not after the last, because sentenceFits would count a
      // closing break as one more, empty line.
      if (!first) sentence += kLineBreak;
      sentence += line;
      first = false;
    }
    list_.push_back(std::move(sentence));
  }
  // Moves the list out, so it is the last call to make on a collector.
  std::vector<std::string> take() { return std::move(list_); }

 private:
  std::vector<std::string> list_;
};

// The four groups are copies of the form's lists, so the helpers can walk them in whatever order
// their sentences need.
struct Family {
  People brothers, sisters, friends, relatives;
};

// Everyone on the form is talked about, even a relative whose label is too long for the people
// files: a sentence with a line too long is dropped on its own when it is stored.
Family familyOf(const OrderForm& form) { return {form.brothers, form.sisters, form.friends, form.relatives}; }

// Each detail is tested on its own: a parent with only an eye colour gets just that sentence. With
// DAD and BROWN it reads DAD HAS / BROWN / EYES.
void parentSentences(Sentences& out, std::string_view word, const PersonItem& parent) {
  const std::string w(word);
  if (!parent.personName.empty()) out.add({"MY " + w + "'S", "NAME IS", parent.personName});
  if (!parent.hairColour.empty()) out.add({w + "'S HAIR", "IS " + parent.hairColour});
  if (!parent.eyeColour.empty()) out.add({w + " HAS", parent.eyeColour, "EYES"});
}

void arithmeticSentences(Sentences& out) {
  // The number is used as an index without a test, so the sums and differences below must stay
  // within the word table; they run from 0 to 5.
  const auto word = [](int n) { return std::string(kNumberWord[static_cast<std::size_t>(n)]); };
  // Gives four sums: 1 + 0, 1 + 3, 2 + 0 and 2 + 3.
  for (int a : {1, 2})
    for (int b : {0, 3}) out.add({word(a) + " PLUS", word(b) + " IS", word(a + b)});
  // The first number is never the smaller one, so no difference falls below zero: 4 - 2, 4 - 3, 3
  // - 2 and 3 - 3.
  for (int a : {4, 3})
    for (int b : {2, 3}) {
      out.add({word(a) + " TAKE", "AWAY " + word(b), "IS " + word(a - b)});
      // Equal numbers, here 3 and 3, have a difference but neither is greater, so both comparisons
      // are left out.
      if (a == b) continue;
      out.add({word(a) + " IS", "GREATER THAN", word(b)});
      out.add({word(b) + " IS", "SMALLER THAN", word(a)});
    }
}

// These are added whatever the form holds; only the sentence about strangers depends on it,
// through the child's name.
void fixedSentences(Sentences& out, const std::string& childName) {
  out.add({"MATH IS FUN", "ON THE", "COMPUTER"});
  out.add({"ARITHEMETIC", "IS FUN TO", "LEARN"});
  out.add({"ARITHEMETIC", "IS FUN TO", "DO"});
  out.add({"AMBER MATH", "IS FUN"});
  out.add({"COBALT MATH", "IS FUN"});
  out.add({"AMBER MATH", "MAKES MATH", "FUN AND EASY"});
  out.add({"COBALT MATH", "MAKES MATH", "FUN AND EASY"});
  out.add({"HEALTHY FOOD", "MAKES KIDS", "HEALTHY"});
  out.add({"BRUSH YOUR", "TEETH AFTER", "EVERY MEAL"});
  // Said of the child by name; with no name it is said to every child.
  if (childName.empty())
    out.add({"NEVER TALK", "TO STRANGERS"});
  else
    out.add({childName, "NEVER TALKS", "TO STRANGERS"});
  out.add({"NEVER TAKE", "CANDY FROM", "A STRANGER!"});
}

void phoneSentences(Sentences& out, std::string_view phone) {
  std::array<int, 10> occurrences{};
  // Only the digits are counted, so dashes, spaces and brackets in the number do no harm.
  for (const char c : phone)
    if (c >= '0' && c <= '9') ++occurrences[static_cast<std::size_t>(c - '0')];
  // Digits that do not occur are talked about too, with the word for a count of zero, so a number
  // usually gives ten sentences.
  for (std::size_t digit = 0; digit < occurrences.size(); ++digit) {
    const auto count = static_cast<std::size_t>(occurrences[digit]);
    // Only counts up to nine have a word.
    if (count >= kNumberWord.size()) continue;
    // A single digit takes no ending, several sixes take ES and the others S. Zero counts as
    // several: in 555-0166 the five occurs three times and gets S, the six twice and gets ES, the
    // one once and gets none, while the absent two gets S.
    const std::string ending = count == 1 ? "" : digit == 6 ? "ES" : "S";
    out.add(
        {"OUR PHONE", "NUMBER HAS", std::string(kNumberWord[count]) + " " + std::string(kNumberWord[digit]) + ending});
  }
}

void childSentences(Sentences& out, const OrderForm& form) {
  const std::string& n = form.child.personName;
  if (!form.child.hometown.empty()) out.add({n, "LIVES IN", form.child.hometown});
  if (!form.schoolName.empty()) out.add({n + " GOES", "TO " + form.schoolName, "SCHOOL"});
  // One sentence for each hobby; an empty list simply adds none.
  for (const auto& hobby : form.hobbies) out.add({n, "LIKES TO", hobby});
  for (const auto& pet : form.pets)
    if (!pet.kind.empty() && !pet.name.empty()) out.add({pet.name, "IS OUR PET", pet.kind});
  // A month without a name gives an empty string, and the birthday sentence is left out.
  const std::string month(monthName(form.child.birthMonth));
  if (!month.empty()) out.add({n + "'S", "BIRTHDAY IS", "IN " + month});
  if (!form.phoneNumber.empty()) phoneSentences(out, form.phoneNumber);
}

// The caller supplies the whole label, so the same wording serves MY DAD, a friend's bare name, or
// a relation followed by a name.
void bornInSentence(Sentences& out, const std::string& label, const PersonItem& person) {
  const std::string_view month = monthName(person.birthMonth);
  if (!month.empty()) out.add({label, "WAS BORN IN", month});
}

void birthMonthSentences(Sentences& out, const OrderForm& form, const Family& family) {
  bornInSentence(out, "MY DAD", form.dad);
  bornInSentence(out, "MY MOM", form.mom);
  for (const People* kind : {&family.friends, &family.brothers, &family.sisters})
    for (const auto& person : *kind) bornInSentence(out, person.personName, person);
  // Relatives are kept out of the loop above because their label needs the relation; without one
  // they are passed over, as in the other sentences about relatives.
  for (const auto& relative : family.relatives)
    if (!relative.relation.empty()) bornInSentence(out, relative.relation + " " + relative.personName, relative);
}

void relativeHomeSentences(Sentences& out, const Family& family) {
  for (const auto& relative : family.relatives)
    if (!relative.relation.empty() && !relative.hometown.empty())
      out.add({relative.relation, relative.personName + " LIVES", "IN " + relative.hometown});
}

void ageSentences(Sentences& out, const OrderForm& form, const Family& family) {
  const std::int16_t childYear = form.child.birthYear;
  for (const People* kind : {&family.brothers, &family.sisters, &family.friends})
    for (const auto& person : *kind) {
      // A year of 0 stands for one not given. Equal years are passed over too, since the year
      // alone cannot tell who is older.
      if (childYear == 0 || person.birthYear == 0 || childYear == person.birthYear) continue;
      // The later year belongs to the younger person: a child of 1980 with a brother of 1975 says
      // YOUNGER THAN.
      out.add({"I AM", childYear > person.birthYear ? "YOUNGER THAN" : "OLDER THAN", person.personName});
    }
}

// Looks at the first letter only and knows capitals only, so a word in small letters would get A.
// An empty word counts as having no vowel.
bool startsWithVowel(std::string_view word) {
  return !word.empty() && std::string_view("AEIOU").find(word.front()) != std::string_view::npos;
}

// The article follows the word, not the person's name: AUNT gives I HAVE AN, BROTHER gives I HAVE
// A.
void haveSentence(Sentences& out, const std::string& word, const PersonItem& person) {
  out.add({startsWithVowel(word) ? "I HAVE AN" : "I HAVE A", word + " NAMED", person.personName});
}

void familySentences(Sentences& out, const Family& family) {
  for (const auto& person : family.brothers) haveSentence(out, "BROTHER", person);
  for (const auto& person : family.sisters) haveSentence(out, "SISTER", person);
  for (const auto& person : family.friends) haveSentence(out, "FRIEND", person);
  // A relative with no relation has no word to be introduced by.
  for (const auto& person : family.relatives)
    if (!person.relation.empty()) haveSentence(out, person.relation, person);
}

void looksSentences(Sentences& out, const Family& family) {
  for (const People* kind : {&family.brothers, &family.sisters, &family.friends})
    for (const auto& person : *kind) {
      // Hair and eyes are tested apart, so a person can get both sentences, one or neither.
      if (!person.hairColour.empty()) out.add({person.personName + "'S", "HAIR IS", person.hairColour});
      if (!person.eyeColour.empty()) out.add({person.personName, "HAS " + person.eyeColour, "EYES"});
    }
}

void relativeLooksSentences(Sentences& out, const Family& family) {
  for (const auto& relative : family.relatives) {
    if (relative.relation.empty()) continue;
    // The relation opens the sentence and the name follows on the second line, unlike the
    // sentences for brothers, sisters and friends, which start with the name.
    const std::string my = "MY " + relative.relation;
    const std::string has = relative.personName + " HAS";
    if (!relative.hairColour.empty()) out.add({my, has, relative.hairColour + " HAIR"});
    if (!relative.eyeColour.empty()) out.add({my, has, relative.eyeColour + " EYES"});
  }
}

}  // namespace

// Takes whatever number the form holds: one below zero or past the table gives an empty name,
// which callers treat as no month, rather than reading outside the table.
std::string_view monthName(int month) {
  if (month < 0 || month >= static_cast<int>(kMonthName.size())) return {};
  return kMonthName[static_cast<std::size_t>(month)];
}

// The order of these calls settles the record numbers in the message file, where sentences are
// stored in list order. Only `out` changes along the way; the form and the family are read.
std::vector<std::string> composeSentences(const OrderForm& form) {
  const Family family = familyOf(form);
  Sentences out;
  parentSentences(out, "DAD", form.dad);
  parentSentences(out, "MOM", form.mom);
  arithmeticSentences(out);
  fixedSentences(out, form.child.personName);
  childSentences(out, form);
  birthMonthSentences(out, form, family);
  relativeHomeSentences(out, family);
  ageSentences(out, form, family);
  familySentences(out, family);
  looksSentences(out, family);
  relativeLooksSentences(out, family);
  return out.take();
}

// True when the sentence has no more than kMostSentenceLines lines and none is longer than
// kLongestSentenceLine. Two breaks make three lines, and an empty sentence counts as one empty
// line, which fits.
bool sentenceFits(std::string_view sentence) {
  std::size_t lines = 0;
  while (true) {
    const auto end = sentence.find(kLineBreak);
    // With no break left, `end` is npos and substr takes all the rest, so the last line is
    // measured before the loop returns true.
    if (++lines > kMostSentenceLines || sentence.substr(0, end).size() > kLongestSentenceLine) return false;
    if (end == std::string_view::npos) return true;
    // Drops the line just measured together with its break, so the next round starts at the
    // following line.
    sentence.remove_prefix(end + 1);
  }
}

}  // namespace cobalt
