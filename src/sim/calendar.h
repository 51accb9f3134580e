#pragma once
// The new-day routine: days off, sleep and outing times, the visitor, the
// weather and the flower.
namespace mofu {

class Game;
struct Pet;

struct Holiday {
  int month;  // 1..12 as written on a calendar
  int day;
  const char* name;
};
extern const Holiday kHolidays[14];

// The flower beside the pet, by growth and day, night or rain; one shows at a time.
inline constexpr const char* kFlowerPictures[12] = {"FlowerH2", "FlowerH3", "FlowerH4", "FlowerH5",
                                                    "FlowerN2", "FlowerN3", "FlowerN4", "FlowerN5",
                                                    "FlowerA2", "FlowerA3", "FlowerA4", "FlowerA5"};
extern const int kVisitorRotation[20];

void NewDay(Game& g);
void RescheduleVisit(Game& g);
// Bedtime comes while a guest is here (hour:minute is the clock): a late one
// waits ten minutes more, any other passes for today.
void GuestPutsBedtimeOff(Pet& p, int hour, int minute);
void ShowFlower(Game& g);
void ShowForecast(Game& g);
// The flower's growth from the day's waterings (part of NewDay).
void GrowFlower(Game& g);

}  // namespace mofu
