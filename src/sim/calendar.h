#pragma once
// The new-day routine: days off, sleep and outing times, the visitor, the
// weather and the flower.
namespace mofu {

class Game;

struct Holiday {
  int month;  // 1..12 as written on a calendar
  int day;
  const char* name;
};
extern const Holiday kHolidays[14];
extern const int kVisitorRotation[20];

void NewDay(Game& g);
void RescheduleVisit(Game& g);
void ShowFlower(Game& g);
void ShowForecast(Game& g);
// The flower's growth from the day's waterings (part of NewDay).
void GrowFlower(Game& g);

}  // namespace mofu
