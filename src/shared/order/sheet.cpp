/*
 * Checks, lays out and loads the order form for the screen. fieldRule gives the limits that
 * refuseCharacter applies to a typed key and refuseText to a whole text. personItemText sets a
 * person's fields at their fixed columns, and orderLines puts the items in the same order in which
 * refuseForm later walks them. loadOrderSheet runs the reader first, then has refuseForm test the
 * people and texts against those rules and compare each person's item with what personItemText
 * would write. After a refusal the sheet stays unset, and the line and reason tell where and why.
 */
#include "shared/order/sheet.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "host/text/charset.h"
#include "host/screen/font.h"
#include "host/disk/files.h"
#include "shared/text.h"

namespace cobalt {
namespace {

constexpr const char* kFormTitle = "COBALT MATH PERSONAL DISK ORDER FORM";

// The widths the recorder's columns leave a text: two blanks must end it before the next
// column starts, and the birth year (a blank and two digits) follows the name.
constexpr std::size_t kLongestName = PersonColumns::birthYear - 2;
// 41 - 31 - 2 leaves a colour 8 letters, and 71 - 51 - 2 leaves a relation 18.
constexpr std::size_t kLongestColour = PersonColumns::eyeColour - PersonColumns::hairColour - 2;
constexpr std::size_t kLongestRelation = PersonColumns::hometown - PersonColumns::relation - 2;
constexpr std::size_t kLongestHometown = 20;
constexpr std::size_t kLongestText = 20;
constexpr std::size_t kLongestPhone = 20;
// The phone sentences say how many times each digit occurs, in number words up to NINE.
constexpr int kMostOfOneDigit = 9;

// Pads but never cuts: a text wider than its columns pushes all that follows to the right, so the
// fields must keep to fieldRule's lengths for the layout to hold.
std::string leftIn(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

std::string rightIn(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// Zero gives no digits, so an unset number stays blank on the form, and refuseText accepts the
// empty text. A negative number keeps its minus sign, which refuseText turns down as no digit.
std::string digitsOf(int value) { return value == 0 ? "" : std::to_string(value); }

// These texts share one item, where two blanks in a row would end the field early. Other texts
// have an item to themselves and may hold such blanks.
bool isPersonField(FieldKind kind) {
  switch (kind) {
    case FieldKind::Name:
    case FieldKind::Hair:
    case FieldKind::Eyes:
    case FieldKind::Relation:
    case FieldKind::Hometown:
      return true;
    default:
      return false;
  }
}

}  // namespace

FieldRule fieldRule(FieldKind kind) {
  switch (kind) {
    case FieldKind::Name:
      return {kLongestName, false, 0};
    case FieldKind::BirthYear:
      return {2, true, 99};
    case FieldKind::BirthMonth:
      return {2, true, 12};
    case FieldKind::BirthDay:
      return {2, true, 31};
    case FieldKind::Hair:
    case FieldKind::Eyes:
      return {kLongestColour, false, 0};
    case FieldKind::Relation:
      return {kLongestRelation, false, 0};
    case FieldKind::Hometown:
      return {kLongestHometown, false, 0};
    case FieldKind::PeopleCount:
      return {2, true, kMostPeopleOfAKind};
    case FieldKind::PetCount:
      return {2, true, kMostPets};
    case FieldKind::HobbyCount:
      return {2, true, kMostHobbies};
    case FieldKind::Phone:
      return {kLongestPhone, false, 0};
    case FieldKind::Text:
      return {kLongestText, false, 0};
  }
  // Reached only by a value outside the enumerators; a longest of 0 then refuses any text but an
  // empty one.
  return {};
}

namespace {

std::string tooLong(FieldKind kind, const FieldRule& rule) {
  if (kind == FieldKind::Name) return "A NAME HAS AT MOST " + std::to_string(rule.longest) + " LETTERS";
  if (rule.number) return "A NUMBER FROM 0 TO " + std::to_string(rule.most) + ", PLEASE";
  return "AT MOST " + std::to_string(rule.longest) + " LETTERS HERE";
}

// What no field can hold, whatever stands before it.
std::optional<std::string> refuseAnywhere(const FieldRule& rule, char character) {
  // Where char is signed, a byte from 128 up is negative: it would pass for a control character
  // below 32, and isdigit must not be given it.
  const auto byte = static_cast<unsigned char>(character);
  if (character == ',') return std::string("NO COMMAS: A COMMA ENDS THE ITEM");
  if (character == '"') return std::string("NO QUOTATION MARKS, PLEASE");
  if (byte < 32 || byte == 127) return std::string("THAT KEY TYPES NOTHING HERE");
  if (rule.number && !std::isdigit(byte)) return std::string("DIGITS ONLY HERE");
  if (!canShow(std::string_view(&character, 1))) return std::string("THE SCREEN CANNOT SHOW THAT LETTER");
  return std::nullopt;
}

// The reader drops the blanks around a text, and two blanks end a text in the person's
// columns.
std::optional<std::string> refuseBlank(FieldKind kind, std::string_view before) {
  if (before.empty()) return std::string("START WITH A LETTER");
  if (isPersonField(kind) && before.back() == ' ') return std::string("NO TWO BLANKS IN A ROW");
  return std::nullopt;
}

}  // namespace

// The character itself is judged first, so a comma typed into a full field is still reported as a
// comma. Of the limits only the length counts here: 1 and 9 can be typed as a month, and
// refuseText then turns 19 down. A blank at the end passes too, since another word may follow.
std::optional<std::string> refuseCharacter(FieldKind kind, std::string_view text, char character) {
  const FieldRule rule = fieldRule(kind);
  if (auto refusal = refuseAnywhere(rule, character)) return refusal;
  if (text.size() >= rule.longest) return tooLong(kind, rule);
  if (character == ' ') return refuseBlank(kind, text);
  return std::nullopt;
}

std::optional<std::string> refuseText(FieldKind kind, std::string_view text, std::string_view plural) {
  const FieldRule rule = fieldRule(kind);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (auto refusal = refuseAnywhere(rule, text[i])) return refusal;
    // Each blank is judged by the text before it, just as when it is typed, so both checks agree.
    if (text[i] == ' ')
      if (auto refusal = refuseBlank(kind, text.substr(0, i))) return refusal;
  }
  if (rule.number) {
    // The loop above lets only digits through and the length is tested before stoi runs, so stoi
    // sees one or two digits and cannot throw. A month of 13 passes the length but exceeds 12 and
    // is refused.
    if (!text.empty() && (text.size() > rule.longest || std::stoi(std::string(text)) > rule.most))
      return plural.empty() ? tooLong(kind, rule) : "AT MOST " + std::to_string(rule.most) + " " + std::string(plural);
    return std::nullopt;
  }
  if (text.size() > rule.longest) return tooLong(kind, rule);
  if (!text.empty() && text.back() == ' ') return std::string("NO BLANK AT THE END");
  if (kind == FieldKind::Phone) {
    // Only digits are counted, so dashes and blanks do not matter here. The count goes up before
    // it is compared: nine 5s pass, the tenth is refused.
    std::array<int, 10> seen{};
    for (const char c : text)
      if (std::isdigit(static_cast<unsigned char>(c)) && ++seen[c - '0'] > kMostOfOneDigit)
        return "AT MOST " + std::to_string(kMostOfOneDigit) + " OF ANY ONE DIGIT";
  }
  return std::nullopt;
}

OrderSheet newOrderSheet(const std::string& childName) {
  OrderSheet sheet;
  sheet.headerLines = {kFormTitle, "ORDERED BY:", "FOR: " + capitals(childName), "DATE:"};
  sheet.form.child.personName = capitals(childName);
  return sheet;
}

// Numbers stand at the right of their columns: 75, 3 and 12 end in columns 23, 26 and 30. The
// blank before a two-digit year is the second of the two that end a 19-letter name; a three-digit
// year would take it away.
std::string personItemText(const PersonItem& person) {
  std::string item = leftIn(person.personName, PersonColumns::birthYear - 1) +
                     rightIn(digitsOf(person.birthYear), PersonColumns::birthYearWidth) +
                     rightIn(digitsOf(person.birthMonth), PersonColumns::birthMonthWidth) +
                     rightIn(digitsOf(person.birthDay), PersonColumns::birthDayWidth) +
                     leftIn(person.hairColour, PersonColumns::eyeColour - PersonColumns::hairColour) +
                     leftIn(person.eyeColour, PersonColumns::relation - PersonColumns::eyeColour) +
                     leftIn(person.relation, PersonColumns::hometown - PersonColumns::relation) + person.hometown;
  // For an all-blank item find_last_not_of gives npos, and npos + 1 is 0, so everything is erased
  // and the person becomes an empty line.
  item.erase(item.find_last_not_of(' ') + 1);
  // A text field is read only when the item runs past its first column: a one-letter last
  // field keeps one blank after it.
  for (const std::size_t column :
       {PersonColumns::hairColour, PersonColumns::eyeColour, PersonColumns::relation, PersonColumns::hometown}) {
    // Eyes given as the single letter B, with nothing after them, make 41 characters, which
    // textFieldAt would read as empty; the blank makes it 42.
    if (item.size() == column) item += ' ';
  }
  return item;
}

std::vector<std::string> orderLines(const OrderSheet& sheet) {
  const OrderForm& form = sheet.form;
  std::vector<std::string> lines = sheet.headerLines;
  // Missing header lines become empty ones and extra ones are dropped, so the child's item keeps
  // its place straight after the header.
  lines.resize(kOrderHeaderLines);
  // The count is written even for an empty list, as 0, so that the lists after it keep their place
  // in the order.
  auto people = [&lines](const std::vector<PersonItem>& list) {
    lines.push_back(std::to_string(list.size()));
    for (const auto& person : list) lines.push_back(personItemText(person));
  };
  lines.push_back(personItemText(form.child));
  lines.push_back(personItemText(form.dad));
  lines.push_back(personItemText(form.mom));
  people(form.sisters);
  people(form.brothers);
  people(form.friends);
  people(form.relatives);
  lines.push_back(form.phoneNumber);
  lines.push_back(std::to_string(form.pets.size()));
  for (const auto& pet : form.pets) {
    lines.push_back(pet.kind);
    lines.push_back(pet.name);
  }
  lines.push_back(form.schoolName);
  lines.push_back(std::to_string(form.hobbies.size()));
  for (const auto& hobby : form.hobbies) lines.push_back(hobby);
  return lines;
}

std::string orderText(const OrderSheet& sheet) {
  std::string text;
  for (const auto& line : orderLines(sheet)) text += line + '\n';
  return text;
}

namespace {

struct Refusal {
  std::size_t line;
  std::string reason;
};

std::string upperWhat(const OrderItemPlace& place) {
  std::string what = capitals(place.what);
  // rfind from position 0 can match only at the start, so this is a prefix test: "the number of
  // pets" becomes "NUMBER OF PETS", while "sister 2" just becomes "SISTER 2".
  if (what.rfind("THE ", 0) == 0) what = what.substr(4);
  return what;
}

// Works in three steps: each field against its rule, then the fields this role may not fill, then
// the item as it stood against the item personItemText would write. The first two see only what
// parsePersonItem took out; the last finds what it passed over.
std::optional<std::string> refusePerson(const PersonItem& person, PersonRole role, std::string_view item) {
  struct Check {
    FieldKind kind;
    const char* label;
    std::string text;
  };
  const Check checks[] = {{FieldKind::Name, "NAME", person.personName},
                          {FieldKind::BirthYear, "BIRTH YEAR", digitsOf(person.birthYear)},
                          {FieldKind::BirthMonth, "BIRTH MONTH", digitsOf(person.birthMonth)},
                          {FieldKind::BirthDay, "BIRTH DAY", digitsOf(person.birthDay)},
                          {FieldKind::Hair, "HAIR", person.hairColour},
                          {FieldKind::Eyes, "EYES", person.eyeColour},
                          {FieldKind::Relation, "RELATION", person.relation},
                          {FieldKind::Hometown, "HOMETOWN", person.hometown}};
  for (const auto& check : checks) {
    if (auto refusal = refuseText(check.kind, check.text)) return std::string(check.label) + ": " + *refusal;
  }
  if (role != PersonRole::Relative && !person.relation.empty()) return std::string("A RELATION IS FOR RELATIVES ONLY");
  if (role != PersonRole::Relative && role != PersonRole::Child && !person.hometown.empty())
    return std::string("A HOMETOWN IS FOR THE CHILD AND RELATIVES ONLY");
  // Whatever stands outside the fields (or a number that is not plain digits) would be lost.
  const std::string laidOut = personItemText(person);
  // Indexes 20 to 29, which are columns 21 to 30. A number may stand elsewhere in its columns than
  // personItemText puts it, so these are not compared with the laid-out item.
  const std::size_t numbersFrom = PersonColumns::birthYear - 1, numbersTo = PersonColumns::hairColour - 1;
  // The shorter of the two counts as filled up with blanks, so blanks at the end make no
  // difference. With "BROWN  X" from column 31 on, the hair is read as BROWN and the X is reported
  // at column 38.
  for (std::size_t i = 0; i < std::max(item.size(), laidOut.size()); ++i) {
    const char held = i < item.size() ? item[i] : ' ';
    if (i >= numbersFrom && i < numbersTo) {
      if (held != ' ' && !std::isdigit(static_cast<unsigned char>(held)))
        return "COLUMN " + std::to_string(i + 1) + ": THE BIRTHDAY IS NOT PLAIN DIGITS";
      continue;
    }
    const char shown = i < laidOut.size() ? laidOut[i] : ' ';
    if (held != shown) return "COLUMN " + std::to_string(i + 1) + " HOLDS WHAT THE FORM HAS NO FIELD FOR";
  }
  return std::nullopt;
}

// Goes through the form's values and the recorded places side by side. next must move in step with
// the places the reader recorded, counts included, or a refusal would name the wrong item; at()
// throws if it runs past the last one. The first refusal ends the walk.
std::optional<Refusal> refuseForm(const OrderForm& form, const OrderFormSource& source) {
  std::size_t next = 0;
  const auto& places = source.places;
  auto place = [&]() -> const OrderItemPlace& { return places.at(next++); };
  auto person = [&](const PersonItem& p, PersonRole role) -> std::optional<Refusal> {
    const OrderItemPlace& at = place();
    if (auto reason = refusePerson(p, role, at.text)) return Refusal{at.line, upperWhat(at) + ", " + *reason};
    return std::nullopt;
  };
  auto text = [&](const std::string& value, FieldKind kind) -> std::optional<Refusal> {
    const OrderItemPlace& at = place();
    std::optional<std::string> reason = refuseText(kind, value);
    // The value may come without the quotes its item stood in, so the item's own text is searched
    // for them.
    if (!reason && at.text.find('"') != std::string::npos) reason = "NO QUOTATION MARKS, PLEASE";
    if (reason) return Refusal{at.line, upperWhat(at) + ": " + *reason};
    return std::nullopt;
  };
  auto people = [&](const std::vector<PersonItem>& list, PersonRole role) -> std::optional<Refusal> {
    ++next;  // the count, which the reader has checked
    for (const auto& p : list)
      if (auto refusal = person(p, role)) return refusal;
    return std::nullopt;
  };
  next = kOrderHeaderLines;
  if (auto r = person(form.child, PersonRole::Child)) return r;
  if (auto r = person(form.dad, PersonRole::Dad)) return r;
  if (auto r = person(form.mom, PersonRole::Mom)) return r;
  if (auto r = people(form.sisters, PersonRole::Sister)) return r;
  if (auto r = people(form.brothers, PersonRole::Brother)) return r;
  if (auto r = people(form.friends, PersonRole::Friend)) return r;
  if (auto r = people(form.relatives, PersonRole::Relative)) return r;
  if (auto r = text(form.phoneNumber, FieldKind::Phone)) return r;
  // Steps over the place of the pet count; each pet then takes two places, its kind and its name.
  ++next;
  for (const auto& pet : form.pets) {
    if (auto r = text(pet.kind, FieldKind::Text)) return r;
    if (auto r = text(pet.name, FieldKind::Text)) return r;
  }
  if (auto r = text(form.schoolName, FieldKind::Text)) return r;
  ++next;
  for (const auto& hobby : form.hobbies)
    if (auto r = text(hobby, FieldKind::Text)) return r;
  return std::nullopt;
}

}  // namespace

// When the form is taken in, line stays 0 and reason empty. Only the reader's FileError is turned
// into a line and a reason; other exceptions go on to the caller.
OrderSheetLoad loadOrderSheet(std::vector<std::string> lines) {
  OrderSheetLoad load;
  OrderFormSource source;
  OrderForm form;
  try {
    form = parseOrderForm(lines, &source);
  } catch (const FileError& error) {
    // The reader names the line itself: "\"ORDER\" line 9: ...".
    std::string message = error.what();
    const std::string prefix = "\"ORDER\" line ";
    if (message.rfind(prefix, 0) == 0) {
      // atoi stops at the colon, so the example above gives 9, and the reason is what follows the
      // first colon and blank.
      load.line = static_cast<std::size_t>(std::atoi(message.c_str() + prefix.size()));
      message = message.substr(message.find(": ") + 2);
    } else {
      load.line = lines.size() + 1;
      if (message.rfind("\"ORDER\" ", 0) == 0) message = message.substr(8);
    }
    load.reason = capitals(message);
    return load;
  }
  if (auto refusal = refuseForm(form, source)) {
    load.line = refusal->line;
    load.reason = refusal->reason;
    return load;
  }
  load.sheet = OrderSheet{source.headerLines, std::move(form)};
  return load;
}

}  // namespace cobalt
