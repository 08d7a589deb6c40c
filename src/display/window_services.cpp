// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/window_services.h"

#include <ctime>

namespace {

// The civil date of a day counted from 1970-01-01 (proleptic Gregorian),
// by the era arithmetic of Howard Hinnant's chrono algorithms, so that no
// time-zone machinery of the C library is needed to name a day in UTC.
struct CIVIL_DATE {
  long long year;
  unsigned month, day;
};
CIVIL_DATE civil_from_days(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const auto day_of_era = static_cast<unsigned>(days - era * 146097);
  const unsigned year_of_era = (day_of_era - day_of_era / 1460 +
                                day_of_era / 36524 - day_of_era / 146096) /
                               365;
  const unsigned day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const unsigned shifted_month = (5 * day_of_year + 2) / 153;
  const unsigned day = day_of_year - (153 * shifted_month + 2) / 5 + 1;
  const unsigned month =
      shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
  const long long year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

void append_digits(std::string& text, long long value, int width) {
  std::string digits;
  for (int i = 0; i < width || value > 0; ++i) {
    digits.insert(digits.begin(), static_cast<char>('0' + value % 10));
    value /= 10;
  }
  text += digits;
}

}  // namespace

std::string utc_date_time(long long seconds) {
  const long long days = (seconds >= 0 ? seconds : seconds - 86399) / 86400;
  const long long of_day = seconds - days * 86400;
  const CIVIL_DATE date = civil_from_days(days);
  std::string text;
  append_digits(text, date.year, 4);
  text += '-';
  append_digits(text, date.month, 2);
  text += '-';
  append_digits(text, date.day, 2);
  text += 'T';
  append_digits(text, of_day / 3600, 2);
  text += ':';
  append_digits(text, of_day / 60 % 60, 2);
  text += ':';
  append_digits(text, of_day % 60, 2);
  text += 'Z';
  return text;
}

std::string WINDOW_SERVICES::now_utc() {
  return utc_date_time(static_cast<long long>(std::time(nullptr)));
}
