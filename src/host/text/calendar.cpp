/*
 * Converts dates to day counts and back with whole-number arithmetic, and reads and writes them as
 * text. The two conversions do not check their input. They undo each other for real dates, and
 * parseCivilDate() relies on that to refuse days a month does not have.
 */
#include "host/text/calendar.h"

#include <cstdio>

namespace cobalt {

// Howard Hinnant's days-from-civil: eras of 400 years, the year starting in March.
long daysFromCivil(int year, int month, int day) {
  // January and February count with the year before, which puts the leap day last.
  const long y = static_cast<long>(year) - (month <= 2 ? 1 : 0);
  // Division truncates towards zero, so negative years are shifted to round down: y = -1 falls in
  // era -1 as its year 399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  const long dayOfYear = (153L * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(long days) {
  const long z = days + 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long dayOfEra = z - era * 146097;
  // Takes the leap days out before dividing; the last term keeps the era's final day, 146096, in
  // year 399 instead of 400.
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long mp = (5 * dayOfYear + 2) / 153;
  CivilDate date;
  date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

std::string civilDateText(long days) {
  const CivilDate date = civilFromDays(days);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<long> parseCivilDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int parts[3] = {0, 0, 0};
  const size_t starts[3] = {0, 5, 8};
  const size_t lengths[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p) {
    for (size_t i = 0; i < lengths[p]; ++i) {
      const char c = text[starts[p] + i];
      if (c < '0' || c > '9') return std::nullopt;
      parts[p] = parts[p] * 10 + (c - '0');
    }
  }
  if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31) return std::nullopt;
  // A day too many runs into the next month: 2026-02-30 comes back as 2026-03-02.
  const long days = daysFromCivil(parts[0], parts[1], parts[2]);
  const CivilDate back = civilFromDays(days);
  if (back.month != parts[1] || back.day != parts[2]) return std::nullopt;  // 2026-02-30
  return days;
}

}  // namespace cobalt
