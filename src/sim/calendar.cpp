/*
 * Turns the pet's calendar day over and keeps the flower. NewDay begins the morning, marks
 * holidays, draws the day's random schedule (bedtime, waking, outings, the visit, weather), grows
 * the flower from yesterday's waterings before clearing them, then redraws the flower and notes
 * growth. RescheduleVisit and GuestPutsBedtimeOff change that schedule later in the day, and
 * ShowFlower picks a flower picture from stage, weather and hour.
 */
#include "sim/calendar.h"

#include "core/game.h"
#include "sim/growth.h"
#include "sim/morning.h"
#include "state/record_ranges.h"
#include "world/visits.h"

namespace mofu {

// Months here count from 1, and each date is fixed.
const Holiday kHolidays[14] = {
    {1, 1, "元日"},       {1, 10, "成人の日"},  {2, 11, "建国記念の日"},  {3, 21, "春分の日"},    {4, 29, "みどりの日"},
    {5, 3, "憲法記念日"}, {5, 4, "国民の休日"}, {5, 5, "こどもの日"},     {7, 20, "海の日"},      {9, 15, "敬老の日"},
    {9, 23, "秋分の日"},  {11, 3, "文化の日"},  {11, 23, "勤労感謝の日"}, {12, 23, "天皇誕生日"},
};

const int kVisitorRotation[20] = {1, 3, 2, 4, 3, 3, 2, 4, 5, 1, 4, 3, 1, 5, 2, 5, 3, 1, 2, 4};

namespace {

void DaysOff(Pet& p) {
  // Both flags are reset on each pass and the loop stops at the first match, so with no match both
  // end at 0 before the weekday checks. Jan 1 and Dec 31 are tested first on every pass.
  for (const Holiday& h : kHolidays) {
    p.HolidayToday = p.HolidayTomorrow = 0;
    // Pet::Month counts from 0.
    int month = p.Month + 1;
    if (month == 1 && p.Day == 1) {
      p.HolidayToday = 1;
      break;
    }
    if (month == 12 && p.Day == 31) {
      p.HolidayTomorrow = 1;
      break;
    }
    if (month == h.month && p.Day == h.day) {
      p.HolidayToday = 1;
      break;
    }
    if (month == h.month && p.Day + 1 == h.day) {
      p.HolidayTomorrow = 1;
      break;
    }
  }
  // Weekday 5 or 6 makes tomorrow a day off; 0 or 6 makes today one.
  if (p.Weekday >= 5) p.HolidayTomorrow = 1;
  if (p.Weekday == 0 || p.Weekday == 6) p.HolidayToday = 1;
}

}  // namespace

void GrowFlower(Game& g) {
  Pet& p = g.pet;
  // w and n are the day's daytime and night waterings.
  const int w = p.DayWaterings, n = p.NightWaterings;
  auto wither = [&](int stage) {
    p.LastFlowerStage = stage;
    p.DryDays = 0;
    p.FlowerGrowth = 0;
    p.FlowerStage = 0;
  };
  auto points = [&] {
    if (w == 1 && n == 1)
      p.FlowerGrowth += 2;
    else if (w >= 1 || n >= 1)
      p.FlowerGrowth += 1;
  };
  // Three or more waterings at either time drown the flower back to stage 0, remembering the stage
  // it had.
  if (w >= 3 || n >= 3) {
    if (p.FlowerStage != 0) p.LastFlowerStage = p.FlowerStage;
    p.FlowerStage = 0;
    p.FlowerGrowth = 0;
    return;
  }
  // Stages 0 and 1 need 2 points to rise, stage 2 needs 4, and stage 3 only counts days in bloom.
  // One watering at each time gives 2 points, any other watering 1, so watered once by day and
  // once by night, stage 0 rises the same night.
  switch (p.FlowerStage) {
    case 0:
    case 1:
      if (w + n == 0) {
        p.DryDays = 0;
        p.FlowerGrowth = 0;
        if (p.FlowerStage == 1) {
          p.LastFlowerStage = 1;
          p.FlowerStage = 0;
        }
      } else {
        p.DryDays = 0;
      }
      points();
      if (p.FlowerGrowth >= 2) {
        p.FlowerGrowth = 0;
        p.FlowerStage += 1;
        g.PushDiary(p.FlowerStage == 1 ? 60 : 61);
      }
      break;
    case 2:
      if (w + n == 0) {
        // Two dry days in a row wither it, e.g. DryDays 1 then a dry day makes 2 and it withers.
        if (++p.DryDays >= 2) wither(2);
      } else {
        p.DryDays = 0;
      }
      points();
      if (p.FlowerGrowth >= 4) {
        p.FlowerGrowth = 0;
        p.FlowerStage = 3;
        g.PushDiary(62);
      }
      break;
    default:
      if (w + n == 0) {
        if (++p.DryDays >= 2) wither(3);
      } else {
        p.DryDays = 0;
      }
      p.BloomDays += 1;
      break;
  }
}

void NewDay(Game& g) {
  Pet& p = g.pet;
  // However it begins, this is the day of this morning.
  BeginMorning(p);
  DaysOff(p);

  int b;
  // Before a day off, the base bedtime is 0–2 o'clock; otherwise it is 23 or 0. Staying up and
  // insomnia push it later. Sums from 5 to 22 are held at 5, and 24 or more wraps to 0, e.g. 23 +
  // 1 = 0.
  if (p.HolidayTomorrow)
    b = g.Rand(3);
  else
    b = g.Rand(2) == 1 ? 23 : 0;
  b += p.StayUpLate + p.Insomnia;
  if (b >= 5 && b <= 22) b = 5;
  if (b >= 24) b = 0;
  p.BedHour = b;
  p.BedMinute = g.Rand(60);

  // Before a day off the pet wakes at 8 or 9; otherwise between 7:25 and 7:34.
  if (p.HolidayTomorrow) {
    p.WakeHour = g.Rand(2) + 8;
    p.WakeMinute = g.Rand(60);
  } else {
    p.WakeHour = 7;
    p.WakeMinute = g.Rand(10) + 25;
  }

  p.NightOutMinute = g.Rand(32);
  // Rain cancels the night outing (-1), which makes the return minute 14 to 23.
  if (p.RainToday == 1) p.NightOutMinute = -1;
  p.NightBackMinute = g.Rand(10) + p.NightOutMinute + 15;

  // Outings start between 10 and 14 o'clock before a day off, between 10 and 16 otherwise, and
  // last 1 to 4 or 1 to 3 hours.
  p.OutHour = p.HolidayTomorrow ? g.Rand(5) + 10 : g.Rand(7) + 10;
  p.OutMinute = g.Rand(15);
  p.BackHour = p.OutHour + 1 + (p.HolidayTomorrow ? g.Rand(4) : g.Rand(3));
  p.BackMinute = g.Rand(15);

  p.VisitHour = g.Rand(3) + 11;
  p.VisitMinute = g.Rand(30) + 20;
  // Rain sets the visit hour to -1.
  if (p.RainToday != 0) p.VisitHour = -1;

  DrawNextVisitor(g);

  // WeeklyPick is drawn only on weekday 0.
  if (p.Weekday == 0) p.WeeklyPick = g.Rand(5);

  p.StudyToday = p.ExerciseToday = p.PlayCount = p.WakeUps = 0;
  // A friend here keeps his script to its end, whatever begins the day.
  if (p.Visitor == 0) p.VisitLine = p.VisitAltCode = 0;
  p.FriendDiaryUsedToday = 0;

  // The count stops rising at kLongestLife.
  if (p.DayCount < kLongestLife) p.DayCount += 1;
  g.form1->SetCaption("AllDay", std::to_string(p.DayCount));

  p.WeatherHour = g.Rand(2) + 4;
  p.WeatherMinute = g.Rand(58);
  // Rain comes one day in seven, but never on a day whose count is a multiple of 10.
  p.RainTomorrow = g.Rand(7) == 4 ? 1 : 0;
  if (p.DayCount % 10 == 0) p.RainTomorrow = 0;

  // The forecast icons are shown only to owners of the parasol.
  if (p.Items & kItemParasol) ShowForecast(g);

  // StayUpLate drops by one every second day.
  p.StayUpToggle += 1;
  if (p.StayUpToggle == 2) {
    p.StayUpToggle = 0;
    if (p.StayUpLate > 0) p.StayUpLate -= 1;
  }

  p.PocketMoney += 1;
  p.DaysSinceStart += 1;
  p.TripToday = 0;

  // On every 11th day the pet is out from 10:00 to 20:00 as a prank day, and a visitor 2 becomes
  // 1.
  if (p.DayCount % 11 == 0) {
    if (p.TodayVisitor == 2) p.TodayVisitor = 1;
    p.OutHour = 10;
    p.OutMinute = 0;
    p.BackHour = 20;
    p.BackMinute = 0;
    p.PrankDay = 1;
  }

  // Grown from yesterday's counts, which are cleared just after.
  GrowFlower(g);
  p.DayWaterings = p.NightWaterings = 0;
  p.BigPineAsked = 0;

  ShowFlower(g);
  NoteGrowth(g);
}

void RescheduleVisit(Game& g) {
  Pet& p = g.pet;
  // The visit moves to the next hour, 23 wrapping to 0. A visit between 1 and 5 o'clock also moves
  // bedtime to that hour, e.g. Hour 0 gives a visit at 1 and bedtime 1:00–1:19.
  p.VisitHour = p.Hour + 1;
  if (p.VisitHour == 24) p.VisitHour = 0;
  p.VisitMinute = g.Rand(30) + 20;
  if (p.RainToday) p.VisitHour = -1;
  if (p.VisitHour >= 1 && p.VisitHour <= 5) {
    p.BedHour = p.VisitHour;
    p.BedMinute = g.Rand(20);
  }
}

void GuestPutsBedtimeOff(Pet& p, int hour, int minute) {
  // Only a bedtime from 22 to 4 o'clock is put off, and it goes to ten minutes after the given
  // time, e.g. 23:55 becomes 0:05.
  if (p.BedHour > 4 && p.BedHour < 22) return;
  minute += 10;
  if (minute >= 60) {
    minute -= 60;
    hour = (hour + 1) % 24;
  }
  p.BedHour = hour;
  p.BedMinute = minute;
}

void ShowFlower(Game& g) {
  const Pet& p = g.pet;
  Form& f = *g.form1;
  // Every flower is hidden first, so at most one shows. None shows at work, on a journey watched
  // through the scope, or at stage 0.
  for (const char* name : kFlowerPictures) f.Hide(name);
  if (p.AtWork) return;
  if (p.Journey != 0 && (p.Items & kItemScope)) return;
  const char* pic = nullptr;
  // late means before 5 or after 21 o'clock; stage 3 uses it only on rainy days and at night, and
  // by day it shows FlowerH5.
  bool late = !(p.Hour >= 5 && p.Hour <= 21);
  switch (p.FlowerStage) {
    case 1:
      pic = p.RainToday ? "FlowerA2" : p.Night ? "FlowerN2" : "FlowerH2";
      break;
    case 2:
      pic = p.RainToday ? "FlowerA3" : p.Night ? "FlowerN3" : "FlowerH3";
      break;
    case 3:
      if (p.RainToday)
        pic = late ? "FlowerA4" : "FlowerA5";
      else if (p.Night)
        pic = late ? "FlowerN4" : "FlowerN5";
      else
        pic = "FlowerH5";
      break;
    default:
      break;
  }
  if (pic) f.Show(pic);
}

void ShowForecast(Game& g) {
  // RainTomorrow is 0 or 1 from NewDay, so exactly one icon shows.
  g.form1->SetVisible("ImageHare", g.pet.RainTomorrow == 0);
  g.form1->SetVisible("ImageAme", g.pet.RainTomorrow == 1);
}

}  // namespace mofu
