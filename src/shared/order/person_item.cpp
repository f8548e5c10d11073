/*
 * Cuts one person's item into a PersonItem and makes the label that person is listed under. The
 * name is what stands before the first two blanks in a row; the other fields are found by their
 * 1-based start column, numbers by a fixed width and texts by the two blanks that end them.
 * Columns that a short item does not reach give 0 or an empty text.
 */
#include "shared/order/person_item.h"

#include <cmath>
#include <limits>

#include "host/text/number_text.h"
#include "shared/text.h"

namespace cobalt {
namespace {

constexpr std::string_view kFieldEnd = "  ";

// The columns' characters as a 16-bit number; a form may hold anything there, so values
// out of range are held at the limits instead of overflowing.
std::int16_t numberAt(std::string_view item, std::size_t column, std::size_t width) {
  if (item.size() < column) return 0;
  const double value = std::round(numericValue(item.substr(column - 1, width)));
  // NaN compares false with both limits, so without this test it would reach the cast, whose
  // result would be undefined.
  if (std::isnan(value)) return 0;
  if (value > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (value < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(value);
}

}  // namespace

std::string textFieldAt(std::string_view item, std::size_t column) {
  if (item.size() <= column) return {};
  const std::string_view rest = item.substr(column - 1);
  // Without two blanks in a row, find gives npos and the whole rest is taken, so a text that fills
  // its columns would run on into the next field.
  return withoutTrailingBlanks(rest.substr(0, rest.find(kFieldEnd)));
}

PersonItem parsePersonItem(std::string_view item) {
  PersonItem person;
  person.personName = withoutTrailingBlanks(item.substr(0, item.find(kFieldEnd)));
  person.birthYear = numberAt(item, PersonColumns::birthYear, PersonColumns::birthYearWidth);
  person.birthMonth = numberAt(item, PersonColumns::birthMonth, PersonColumns::birthMonthWidth);
  person.birthDay = numberAt(item, PersonColumns::birthDay, PersonColumns::birthDayWidth);
  person.hairColour = textFieldAt(item, PersonColumns::hairColour);
  person.eyeColour = textFieldAt(item, PersonColumns::eyeColour);
  person.relation = textFieldAt(item, PersonColumns::relation);
  person.hometown = textFieldAt(item, PersonColumns::hometown);
  return person;
}

std::string personLabel(PersonRole role, const PersonItem& person) {
  switch (role) {
    case PersonRole::Dad:
      return "DAD";
    case PersonRole::Mom:
      return "MOM";
    case PersonRole::Relative:
      return person.relation + " " + person.personName;
    default:
      return person.personName;
  }
}

// A relation of 10 letters, the blank and a name of 9 make 20 and fit; one more letter does not.
bool isRecordable(PersonRole role, const PersonItem& person) {
  return personLabel(role, person).size() <= kLongestPersonLabel;
}

}  // namespace cobalt
