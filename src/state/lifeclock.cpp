/*
 * Converts the record's calendar fields (year since 1900, month 0..11) to and from a signed count
 * of minutes since 1970, so that stamps can be compared and walked, and keeps the save stamp from
 * moving back behind the latest minute the pet has lived.
 */
#include "state/lifeclock.h"

#include <algorithm>

namespace mofu {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
long long DaysFromCivil(long long y, int m, int d) {
  // Counting the year from March puts February's leap day at its end, so the day-of-year formula
  // below needs no leap test.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Rounds toward minus infinity, unlike plain division: minute -1 gives day -1 with 1439 minutes
// into it, that is 23:59 on 1969-12-31.
long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

bool LeapYear(int year1900) {
  const int y = year1900 + 1900;
  return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int MonthLength(int year1900, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Month is 0-based, so 1 is February; kDays is indexed unchecked, which is why ValidStamp tests
  // the month before calling this.
  return month == 1 && LeapYear(year1900) ? 29 : kDays[month];
}

bool ValidStamp(int year, int month, int day, int hour, int minute) {
  // Year 0..1100 here is 1900..3000.
  return year >= 0 && year <= 1100 && month >= 0 && month <= 11 && day >= 1 && day <= MonthLength(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

long long MinuteOf(int year, int month, int day, int hour, int minute) {
  return DaysFromCivil(year + 1900LL, month + 1, day) * 1440 + hour * 60 + minute;
}

CalendarStamp StampOf(long long minute) {
  const long long days = FloorDiv(minute, 1440);
  const int inDay = static_cast<int>(minute - days * 1440);
  // Civil date from a day count (the inverse of DaysFromCivil).
  const long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const long long y = yoe + era * 400 + (m <= 2);
  const int weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
  return {static_cast<int>(y - 1900), m - 1, d, weekday, inDay / 60, inDay % 60};
}

void StampSaveTime(Pet& p, long long now) {
  const bool valid = ValidStamp(p.SaveYear, p.SaveMonth, p.SaveDay, p.SaveHour, p.SaveMinute);
  const long long saved = valid ? MinuteOf(p.SaveYear, p.SaveMonth, p.SaveDay, p.SaveHour, p.SaveMinute) : 0;
  // The larger of now and LivedUntil: with the clock set back behind LivedUntil, LivedUntil is
  // stamped instead; an invalid saved stamp is always replaced.
  const long long latest = std::max(now, p.LivedUntil);
  if (valid && saved >= latest) return;
  const CalendarStamp s = StampOf(latest);
  p.SaveYear = s.Year;
  p.SaveMonth = s.Month;
  p.SaveDay = s.Day;
  p.SaveWeekday = s.Weekday;
  p.SaveHour = s.Hour;
  p.SaveMinute = s.Minute;
}

}  // namespace mofu
