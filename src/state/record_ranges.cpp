#include "state/record_ranges.h"

#include <cstdint>

#include "state/pet.h"

namespace mofu {
namespace {

void Clamp(int32_t &v, int lo, int hi) {
  if (v < lo) v = lo;
  if (v > hi) v = hi;
}

// A value outside lo..hi falls back to a safe one.
void OrElse(int32_t &v, int lo, int hi, int fallback) {
  if (v < lo || v > hi) v = fallback;
}

// Clock times wrap round the day, like the bedtime past 23 does; `none`
// (-1) stays where a Part allows it.
void Wrap(int32_t &v, int period, bool noneAllowed) {
  if (noneAllowed && v == -1) return;
  v %= period;
  if (v < 0) v += period;
}

}  // namespace

int DiaryEnd(const Pet &p) {
  int at = 0;
  while (at + 3 <= kDiaryClosed && p.DiaryLog[at] != 0xFF) at += 3;
  return at;
}

void KeepInRange(Pet &p) {
  for (int32_t *v : {&p.Nakayoshi, &p.Kashikosa, &p.Stamina, &p.Power, &p.Weight}) Clamp(*v, 0, 100);
  Clamp(p.Fullness, 0, 30);

  // Bed and wake-up always happen; the other times may be "none".
  Wrap(p.BedHour, 24, false);
  Wrap(p.WakeHour, 24, false);
  Wrap(p.SaveHour, 24, false);
  for (int32_t *h : {&p.OutHour, &p.BackHour, &p.VisitHour, &p.WeatherHour, &p.StageHour}) Wrap(*h, 24, true);
  Wrap(p.BedMinute, 60, false);
  Wrap(p.WakeMinute, 60, false);
  Wrap(p.SaveMinute, 60, false);
  for (int32_t *m : {&p.OutMinute, &p.BackMinute, &p.VisitMinute, &p.WeatherMinute, &p.StageMinute, &p.NightOutMinute,
                     &p.NightBackMinute})
    Wrap(*m, 60, true);

  OrElse(p.Whereabouts, 0, 3, 0);
  OrElse(p.FoodChoice, 0, 7, 0);
  OrElse(p.LastFood, -1, 7, -1);
  OrElse(p.TodayVisitor, 1, 6, 1);
  Wrap(p.VisitorIndex, 20, false);
  Wrap(p.QuizSeed, 50, false);
  OrElse(p.WeeklyPick, 0, 4, 4);
  OrElse(p.RunDistance, 0, 4, 0);
  OrElse(p.FriendDiaryLevel, 0, 3, 0);
  OrElse(p.FriendTrip, -1, 3, 0);
  OrElse(p.CardPace, 1, 1000, 20);
  Clamp(p.FarthestStage, 0, 5);
  Clamp(p.FlowerStage, 0, 3);
  Clamp(p.LastFlowerStage, 0, 3);
  p.Items &= 0xFF;
  // A journey state the journey never sets: he is still on his way.
  OrElse(p.Journey, 0, 2, 2);
  Clamp(p.JourneyStage, 0, 6);  // 6: past the last stage
  OrElse(p.Impostor, 0, 1, 0);

  // Fields the new day and the tick compute from: out of range, they would
  // carry a wild value into the bedtime, tomorrow's weather or the flower.
  OrElse(p.RainToday, 0, 1, 0);
  OrElse(p.RainTomorrow, 0, 1, 0);
  Clamp(p.StayUpLate, 0, 23);
  OrElse(p.StayUpToggle, 0, 1, 0);
  Clamp(p.Insomnia, 0, 5);
  Clamp(p.WitherPoints, 0, 4);
  Clamp(p.DryDays, 0, 1);
  Clamp(p.FlowerGrowth, 0, 3);

  // Counters go up by one at a time, a few times a day at most: below zero or
  // past a life they were never written, and counted on they would wrap.
  Clamp(p.DayCount, 0, kLongestLife);
  for (int32_t *n : {&p.BloomDays, &p.JourneyCount, &p.ImpostorCount, &p.FriendDiaryUses, &p.QchanVisits,
                     &p.JinninVisits, &p.TamagoVisits, &p.SabonVisits, &p.KokkoVisits, &p.OnionVisits})
    Clamp(*n, 0, kLongestLife);
  // Ten to start with and one a day.
  Clamp(p.PocketMoney, 0, kLongestLife + 10);
  Clamp(p.CardWins, 0, kMostMatches);
  Clamp(p.CardLosses, 0, kMostMatches);
  Clamp(p.CardBalance, -kMostMatches, kMostMatches);

  if (p.DiaryLength < 0 || p.DiaryLength > kDiaryClosed) p.DiaryLength = DiaryEnd(p);
  Clamp(p.DiaryToday, 0, 16);
}

}  // namespace mofu
