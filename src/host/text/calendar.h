#pragma once
// Calendar days as plain numbers (days since 1970-01-01, proleptic Gregorian), so a date can
// come from the computer's clock or, headless, be given and advanced with virtual time.
#include <optional>
#include <string>
#include <string_view>

namespace cobalt {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
};

long daysFromCivil(int year, int month, int day);
CivilDate civilFromDays(long days);
// "yyyy-mm-dd"
std::string civilDateText(long days);
// Days of a "yyyy-mm-dd" text; nullopt when it is not a real date in that form.
std::optional<long> parseCivilDate(std::string_view text);

}  // namespace cobalt
