#pragma once
// One person of the order form: a single text item laid out in fixed columns (name, birthday,
// looks, relation, hometown), and the label the person is listed under.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cobalt {

// The form's columns, 1-based like the form itself.
struct PersonColumns {
  static constexpr std::size_t birthYear = 21, birthYearWidth = 3;
  static constexpr std::size_t birthMonth = 24, birthMonthWidth = 3;
  static constexpr std::size_t birthDay = 27, birthDayWidth = 4;
  static constexpr std::size_t hairColour = 31;
  static constexpr std::size_t eyeColour = 41;
  static constexpr std::size_t relation = 51;
  static constexpr std::size_t hometown = 71;
};

struct PersonItem {
  std::string personName;
  std::int16_t birthYear = 0;  // two-digit year
  std::int16_t birthMonth = 0;
  std::int16_t birthDay = 0;
  std::string hairColour;
  std::string eyeColour;
  std::string relation;  // relatives only
  std::string hometown;  // the child and relatives
};

PersonItem parsePersonItem(std::string_view item);

// The text of a field that starts in `column`: up to the next two blanks in a row, or to the
// end of the item; empty unless the item is longer than `column` characters. Blanks at the
// field's end are dropped (they are the item's own tail, not part of the text).
std::string textFieldAt(std::string_view item, std::size_t column);

enum class PersonRole { Child, Dad, Mom, Sister, Brother, Friend, Relative };

// "DAD", "MOM", the name, or for a relative the relation, a blank and the name.
std::string personLabel(PersonRole role, const PersonItem& person);

// Longer labels do not fit the people files: such a person is left out of FRNDLST and BIRTH.DAY
// (the sentences about them are still composed).
inline constexpr std::size_t kLongestPersonLabel = 20;
bool isRecordable(PersonRole role, const PersonItem& person);

}  // namespace cobalt
