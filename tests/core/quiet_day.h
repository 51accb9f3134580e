#pragma once
// A pet at home on a day whose drawn times are all far from the tests' times.
#include "state/pet.h"

namespace mofu {

inline void QuietDay(Pet& p) {
  p.DiaryLog.fill(0xFF);
  p.StartupState = 2;
  p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 50;
  p.Fullness = 20;
  p.BedHour = 23, p.BedMinute = 40;
  p.WakeHour = 7, p.WakeMinute = 30;
  p.OutHour = 13, p.OutMinute = 5;
  p.BackHour = 15, p.BackMinute = 10;
  p.NightOutMinute = 10, p.NightBackMinute = 30;
  p.VisitHour = -1;
  p.WeatherHour = 4, p.WeatherMinute = 20;
}

}  // namespace mofu
