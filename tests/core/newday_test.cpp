// The new-day routine: days off, the drawn times, the weather, the prank day
// and the flower.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/game.h"
#include "diary_codes.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"

namespace mofu {
namespace {

// Each test gets one program whose diary log is filled with 0xFF and whose day count starts at 3.
// State carries over between the cases of a test, because every case runs on the same pet.
class NewDayTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;

  NewDayTest() {
    p.DiaryLog.fill(0xFF);
    p.DayCount = 3;
  }
  // A new day with the case's draws first; the day's later draws, which the
  // case does not look at, are 0.
  void On(int y, int mo, int d, std::deque<int> draws = {}) {
    fp.At(y, mo, d, 7, 30);
    g.ReadClock();
    fp.draws = std::move(draws);
    fp.DrawingAlways(0, [&] { NewDay(g); });
  }
  std::vector<int> DiaryCodes() const { return mofu::DiaryCodes(p); }
};

TEST_F(NewDayTest, DaysOffByDateAndWeekday) {
  struct Case {
    int y, mo, d;
    int today, tomorrow;
  } cases[] = {
      {2026, 6, 15, 0, 0},   // Monday
      {2026, 6, 19, 0, 1},   // Friday
      {2026, 6, 20, 1, 1},   // Saturday
      {2026, 6, 21, 1, 0},   // Sunday
      {2026, 1, 1, 1, 0},    // New Year's Day, a Thursday
      {2025, 12, 31, 0, 1},  // New Year's Eve, a Wednesday
      {2025, 3, 20, 0, 1},   // the day before 3/21
      {2025, 11, 3, 1, 0},   // 文化の日, a Monday
      {2026, 5, 4, 1, 0},    // 5/4: today's row comes first, 5/5 is not looked at
  };
  // Each case checks both flags, so one date confirms its own row and the row for the day after.
  for (const Case& c : cases) {
    On(c.y, c.mo, c.d);
    EXPECT_EQ(p.HolidayToday, c.today) << c.y << "/" << c.mo << "/" << c.d;
    EXPECT_EQ(p.HolidayTomorrow, c.tomorrow) << c.y << "/" << c.mo << "/" << c.d;
  }
}

TEST_F(NewDayTest, BedtimeAndWakeTime) {
  struct Case {
    // The draws are bed hour, bed minute and wake minute, with one more on a Friday. On Monday a
    // bed draw of 1 gives 23 and 0 gives 0: {1,12,9} gives 23:12 and 7:34, so the wake minute is
    // 25 plus its draw.
    int d;  // June 2026: 15 is a Monday, 19 a Friday
    int stayUpLate, insomnia;
    std::deque<int> draws;
    int bedHour, bedMinute, wakeHour, wakeMinute;
  } cases[] = {
      {15, 0, 0, {1, 12, 9}, 23, 12, 7, 34},  {15, 0, 0, {0, 59, 0}, 0, 59, 7, 25},
      {15, 2, 0, {1, 0, 0}, 0, 0, 7, 25},                                          // 25 is past midnight: 0, not 1
      {15, 2, 0, {0, 0, 0}, 2, 0, 7, 25},     {15, 0, 5, {0, 0, 0}, 5, 0, 7, 25},  // 5..22 all mean 5
      {15, 0, 5, {1, 0, 0}, 0, 0, 7, 25},     {19, 0, 0, {2, 30, 1, 59}, 2, 30, 9, 59},
      {19, 3, 0, {2, 30, 0, 0}, 5, 30, 8, 0}, {19, 2, 0, {2, 30, 0, 0}, 4, 30, 8, 0},
  };
  for (const Case& c : cases) {
    // The toggle is reset every case so each case starts from the same staying-up state.
    p.StayUpLate = c.stayUpLate;
    p.StayUpToggle = 0;
    p.Insomnia = c.insomnia;
    On(2026, 6, c.d, c.draws);
    EXPECT_EQ((std::vector<int>{p.BedHour, p.BedMinute, p.WakeHour, p.WakeMinute}),
              (std::vector<int>{c.bedHour, c.bedMinute, c.wakeHour, c.wakeMinute}))
        << "day " << c.d << " stay up " << c.stayUpLate << " insomnia " << c.insomnia;
  }
}

TEST_F(NewDayTest, OutingsVisitAndWeather) {
  // Monday: bed, bed minute, wake minute, walk, walk back, out, out minute,
  // back, back minute, visit, visit minute, weather hour, minute, rain.
  On(2026, 6, 15, {0, 0, 0, 31, 9, 6, 14, 2, 14, 2, 29, 1, 57, 4});
  // Out hour is 10 plus its draw, 6 giving 16. Back hour is the out hour plus 1 plus its draw: 16
  // + 1 + 2 = 19. Both minutes are the drawn 14.
  EXPECT_EQ(p.NightOutMinute, 31);
  EXPECT_EQ(p.NightBackMinute, 55);
  EXPECT_EQ((std::vector<int>{p.OutHour, p.OutMinute, p.BackHour, p.BackMinute}), (std::vector<int>{16, 14, 19, 14}));
  EXPECT_EQ(p.VisitHour, 13);
  EXPECT_EQ(p.VisitMinute, 49);
  EXPECT_EQ(p.WeatherHour, 5);
  EXPECT_EQ(p.WeatherMinute, 57);
  EXPECT_EQ(p.RainTomorrow, 1);
  // Day count goes from 3 to 4, and the AllDay label shows it.
  EXPECT_EQ(p.DayCount, 4);
  EXPECT_EQ(g.form1->Text("AllDay"), "4");

  // A rainy day: no walk, no visit.
  p.RainToday = 1;
  // Only five draws are listed: with rain today the walk and visit get no time, and the rest fall
  // back to 0.
  On(2026, 6, 16, {0, 0, 0, 20, 3});
  EXPECT_EQ(p.NightOutMinute, -1);
  EXPECT_EQ(p.NightBackMinute, 17);
  EXPECT_EQ(p.VisitHour, -1);
}

// Days whose count is a multiple of 10 always bring a dry tomorrow, even against a rain draw of 4.
// Multiples of 11 are prank days, with back hour 20 and both minutes 0. Days 9999 = 11 × 909 and
// 10000 show the same rule holds for large counts. On day 22, a visitor index of 2 brings visitor
// 1 instead of 2.
TEST_F(NewDayTest, TenthDaysAreDryAndEleventhDaysArePrankDays) {
  struct Case {
    int dayCountBefore;
    int rainTomorrow, prankDay, outHour, backHour, visitor;
  } cases[] = {
      {8, 1, 0, 10, 11, 3},   // day 9
      {9, 0, 0, 10, 11, 3},   // day 10: always dry tomorrow
      {10, 1, 1, 10, 20, 3},  // day 11
      {21, 1, 1, 10, 20, 1},  // day 22 with visitor 2 due: 1 comes instead
      // Past twenty-seven years the days go on as before.
      {9998, 1, 1, 10, 20, 3},   // day 9999
      {9999, 0, 0, 10, 11, 3},   // day 10000
      {10001, 1, 0, 10, 11, 3},  // day 10002
  };
  for (const Case& c : cases) {
    p.DayCount = c.dayCountBefore;
    p.PrankDay = 0;
    p.VisitorIndex = c.visitor == 1 ? 2 : 1;  // rotation: 3 at index 1, 2 at index 2
    // Monday; the weather's rain draw (the 14th) is 4: rain unless it is day 10.
    On(2026, 6, 15, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4});
    // With all draws 0 the out hour is 10, and the back hour is 11 except on prank days.
    EXPECT_EQ(p.DayCount, c.dayCountBefore + 1);
    EXPECT_EQ(p.RainTomorrow, c.rainTomorrow) << "day " << p.DayCount;
    EXPECT_EQ(p.PrankDay, c.prankDay) << "day " << p.DayCount;
    EXPECT_EQ(p.OutHour, c.outHour) << "day " << p.DayCount;
    EXPECT_EQ(p.BackHour, c.backHour) << "day " << p.DayCount;
    EXPECT_EQ(p.TodayVisitor, c.visitor) << "day " << p.DayCount;
    if (c.prankDay) {
      EXPECT_EQ(p.OutMinute, 0);
      EXPECT_EQ(p.BackMinute, 0);
    }
  }
}

// With all friends met, index 8 brings visitor 6 instead of 5 and index 16 brings 6, while index
// 15 brings 5 either way. The index moves on by one and wraps from 19 to 0.
TEST_F(NewDayTest, OnionComesOnceEveryFriendHasBeen) {
  struct Case {
    int index;
    bool allMet;
    int visitor, nextIndex;
  } cases[] = {{8, false, 5, 9}, {8, true, 6, 9}, {16, true, 6, 17}, {15, true, 5, 16}, {19, false, 4, 0}};
  for (const Case& c : cases) {
    const int met = c.allMet ? 1 : 0;
    // Only KokkoVisits changes between cases, so it alone decides whether every friend has been.
    p.QchanVisits = p.JinninVisits = p.TamagoVisits = p.SabonVisits = 1;
    p.KokkoVisits = met;
    p.VisitorIndex = c.index;
    On(2026, 6, 15);
    EXPECT_EQ(p.TodayVisitor, c.visitor) << c.index;
    EXPECT_EQ(p.VisitorIndex, c.nextIndex) << c.index;
  }
}

// From 2 with the toggle at 0, the value falls by one on every second new day and stops at 0: 2,
// 1, 1, 0, 0, 0.
TEST_F(NewDayTest, StayingUpLateWearsOffEverySecondDay) {
  p.StayUpLate = 2;
  p.StayUpToggle = 0;
  std::vector<int> seen;
  for (int day = 0; day < 6; ++day) {
    On(2026, 6, 15);
    seen.push_back(p.StayUpLate);
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 1, 0, 0, 0}));
}

TEST_F(NewDayTest, DailyCountersStartAgain) {
  p.StudyToday = p.ExerciseToday = p.PlayCount = p.WakeUps = 3;
  p.FriendDiaryUsedToday = p.TripToday = p.BigPineAsked = 1;
  p.PocketMoney = 4;
  p.DaysSinceStart = 9;
  On(2026, 6, 15);
  EXPECT_EQ((std::vector<int>{p.StudyToday, p.ExerciseToday, p.PlayCount, p.WakeUps, p.FriendDiaryUsedToday,
                              p.TripToday, p.BigPineAsked}),
            (std::vector<int>(7, 0)));
  // Pocket money and days since start each go up by one (4 to 5, 9 to 10), while the daily
  // counters go back to 0.
  EXPECT_EQ(p.PocketMoney, 5);
  EXPECT_EQ(p.DaysSinceStart, 10);
}

TEST_F(NewDayTest, TheFlowerGrowsWithWaterAndWithersWithoutOrWithTooMuch) {
  struct Case {
    const char* name;
    int stage, growth, dry, day, night;
    int wantStage, wantGrowth, wantDry, wantLast;
    // Stage runs from 0 (seed) to 3 (bloom), and growth points are the sum of day and night
    // waterings. A seed with 1 + 1 sprouts (diary 60), leaves with 2 + 1 + 1 = 4 bloom (diary 62),
    // and a dry day takes the points away. Leaves and blooms survive one dry day and wither on the
    // second; three waterings drown a plant. LastFlowerStage records what withered, but a drowned
    // seed records 0.
    std::vector<int> diary;
  } cases[] = {
      {"seed watered day and night sprouts", 0, 0, 0, 1, 1, 1, 0, 0, 0, {60}},
      {"seed watered once waits", 0, 0, 0, 1, 0, 0, 1, 0, 0, {}},
      {"seed watered twice in two days", 0, 1, 0, 0, 1, 1, 0, 0, 0, {60}},
      {"seed left dry loses its points", 0, 1, 0, 0, 0, 0, 0, 0, 0, {}},
      {"sprout left dry withers", 1, 1, 0, 0, 0, 0, 0, 0, 1, {}},
      {"sprout grows leaves", 1, 1, 0, 2, 0, 2, 0, 0, 0, {61}},
      {"leaves survive one dry day", 2, 1, 0, 0, 0, 2, 1, 1, 0, {}},
      {"leaves wither on the second", 2, 1, 1, 0, 0, 0, 0, 0, 2, {}},
      {"leaves bloom at four points", 2, 2, 0, 1, 1, 3, 0, 0, 0, {62}},
      {"a bloom survives one dry day", 3, 0, 0, 0, 0, 3, 0, 1, 0, {}},
      {"a bloom withers on the second", 3, 0, 1, 0, 0, 0, 0, 0, 3, {}},
      {"three waterings drown a bloom", 3, 0, 0, 3, 0, 0, 0, 0, 3, {}},
      {"three at night drown a seed quietly", 0, 1, 0, 0, 3, 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.FlowerStage = c.stage, p.FlowerGrowth = c.growth, p.DryDays = c.dry;
    p.DayWaterings = c.day, p.NightWaterings = c.night;
    p.LastFlowerStage = 0;
    // The diary is emptied so that only this day's flower entry is compared.
    p.DiaryLength = 0, p.DiaryToday = 0;
    const int bloomDays = p.BloomDays;
    On(2026, 6, 15);
    EXPECT_EQ((std::vector<int>{p.FlowerStage, p.FlowerGrowth, p.DryDays, p.LastFlowerStage}),
              (std::vector<int>{c.wantStage, c.wantGrowth, c.wantDry, c.wantLast}));
    EXPECT_EQ(DiaryCodes(), c.diary);
    // Waterings are cleared on every new day, whatever happened to the flower.
    EXPECT_EQ(p.DayWaterings + p.NightWaterings, 0);
    // BloomDays rises by one for every bloom watered fewer than three times, including the one
    // that withers on its second dry day.
    EXPECT_EQ(p.BloomDays, bloomDays + (c.stage == 3 && c.day < 3 ? 1 : 0));
  }
}

// Rain shows the FlowerA pictures, even at hour 4; a dry night shows FlowerN and a dry day shows
// FlowerH. The stage number moves up by one in the name: stage 1 uses 2, stage 2 uses 3, and a
// bloom uses 5, except at hours 22 and 4 in these rows where it uses 4. A seed shows no picture.
TEST_F(NewDayTest, TheFlowerPictureFitsStageWeatherAndHour) {
  struct Case {
    int stage, rain, hour;
    const char* shown;
  } cases[] = {
      {0, 0, 12, nullptr},    {1, 0, 12, "FlowerH2"}, {1, 1, 12, "FlowerA2"},
      {2, 0, 20, "FlowerN3"}, {3, 0, 12, "FlowerH5"}, {3, 0, 21, "FlowerN5"},
      {3, 0, 22, "FlowerN4"}, {3, 1, 4, "FlowerA4"},  {3, 1, 5, "FlowerA5"},
  };
  for (const Case& c : cases) {
    p.FlowerStage = c.stage, p.RainToday = c.rain, p.Hour = c.hour;
    // Night is computed the same way as the outing fixture does: 18 to 23 and 0 to 5.
    p.Night = c.hour >= 18 || c.hour <= 5;
    ShowFlower(g);
    int visible = 0;
    // Counting over every flower picture shows that exactly one is visible, not merely that the
    // expected one is.
    for (const char* name : kFlowerPictures) visible += g.form1->IsVisible(name);
    EXPECT_EQ(visible, c.shown ? 1 : 0) << c.stage << " " << c.hour;
    if (c.shown) {
      EXPECT_TRUE(g.form1->IsVisible(c.shown)) << c.shown;
    }
  }
  // While the pet is at work, no flower picture is shown at all.
  p.AtWork = 1;
  ShowFlower(g);
  for (const char* name : kFlowerPictures) EXPECT_FALSE(g.form1->IsVisible(name));
}

}  // namespace
}  // namespace mofu
