#pragma once
// The diary log: day headers followed by at most 15 three-byte entries a day.
#include "state/pet.h"

namespace mofu {

struct DiaryStamp {
  int Year;  // since 1900
  int Month, Day, Weekday;
  int RainNibble;
  int Hour, Minute;
};

void PushDiaryAt(Pet& p, const DiaryStamp& when, int code);
// Stamped with the clock fields the tick last read.
void PushDiary(Pet& p, int code);

}  // namespace mofu
