#pragma once
// Local calendar stamps as a count of minutes, so that the pet's time can be
// compared and walked: the save stamp, and the latest minute the pet has lived.
#include "state/pet.h"

namespace mofu {

struct CalendarStamp {
  int Year;   // since 1900
  int Month;  // 0..11
  int Day, Weekday, Hour, Minute;
};

bool LeapYear(int year1900);
int MonthLength(int year1900, int month);

// A stamp the calendar walk can work with: a hand-edited or damaged record
// can hold anything.
bool ValidStamp(int year, int month, int day, int hour, int minute);

// Minutes since 1970-01-01 0:00 (negative before), and back.
long long MinuteOf(int year, int month, int day, int hour, int minute);
CalendarStamp StampOf(long long minute);

// The save stamp (and its weekday) set to now, unless the record already
// holds a later time or the pet has lived later than now (the clock was set
// back): a stamp that moved backwards would make the next start live the same
// time over again.
void StampSaveTime(Pet& p, long long now);

}  // namespace mofu
