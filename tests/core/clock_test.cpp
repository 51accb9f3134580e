// A wrong or jumping clock: the save stamp never moves backwards, a clock set
// back lives nothing twice, and minutes the clock skipped while running are
// lived as the start-up replay lives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/quiet_day.h"
#include "diary_codes.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/tick.h"
#include "state/lifeclock.h"
#include "state/namecode.h"
#include "state/savefile.h"
#include "talk/speech.h"

namespace mofu {
namespace {

TEST(LifeClock, MinutesAndStampsAgree) {
  struct Case {
    int year, month, day, hour, minute, weekday;
  } cases[] = {{70, 0, 1, 0, 0, 4},
               {126, 5, 15, 12, 0, 1},
               {128, 1, 29, 23, 59, 2},
               {200, 11, 31, 7, 30, 5},
               {69, 11, 31, 23, 59, 3}};
  for (const Case& c : cases) {
    const long long m = MinuteOf(c.year, c.month, c.day, c.hour, c.minute);
    const CalendarStamp s = StampOf(m);
    EXPECT_EQ((std::vector<int>{s.Year, s.Month, s.Day, s.Weekday, s.Hour, s.Minute}),
              (std::vector<int>{c.year, c.month, c.day, c.weekday, c.hour, c.minute}))
        << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(StampOf(m + 1).Minute, (c.minute + 1) % 60);
  }
}

TEST(SaveStamp, NeverMovesBackwards) {
  struct Case {
    const char* name;
    int saved[5];  // year since 1900, month 0..11, day, hour, minute
    long long lived;
    int now[5];
    int want[6];  // ... and the weekday
  } cases[] = {
      {"the clock is right", {126, 5, 15, 12, 0}, -1, {126, 5, 16, 8, 5}, {126, 5, 16, 8, 5, 2}},
      {"the clock a year behind", {126, 5, 15, 12, 0}, -1, {125, 5, 15, 12, 0}, {126, 5, 15, 12, 0, 1}},
      {"a clock never set", {126, 5, 15, 12, 0}, -1, {70, 0, 1, 0, 5}, {126, 5, 15, 12, 0, 1}},
      {"lived later than the clock says",
       {126, 5, 15, 12, 0},
       MinuteOf(126, 5, 15, 18, 30),
       {125, 0, 1, 9, 0},
       {126, 5, 15, 18, 30, 1}},
      {"a stamp that is no date", {126, 77, 15, 12, 0}, -1, {125, 0, 1, 9, 0}, {125, 0, 1, 9, 0, 3}},
  };
  for (const Case& c : cases) {
    Pet p;
    p.SaveYear = c.saved[0], p.SaveMonth = c.saved[1], p.SaveDay = c.saved[2];
    p.SaveHour = c.saved[3], p.SaveMinute = c.saved[4], p.SaveWeekday = 1;
    p.LivedUntil = c.lived;
    StampSaveTime(p, MinuteOf(c.now[0], c.now[1], c.now[2], c.now[3], c.now[4]));
    EXPECT_EQ((std::vector<int>{p.SaveYear, p.SaveMonth, p.SaveDay, p.SaveHour, p.SaveMinute, p.SaveWeekday}),
              std::vector<int>(c.want, c.want + 6))
        << c.name;
  }
}

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("mofu-clock-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

// A pet on his 23rd day, saved at noon on Monday 2026-06-15.
void WriteDay23Pet(const std::filesystem::path& dir) {
  Pet p;
  p.NameCode = MakeNameCode("a", [] { return 0; });
  p.DiaryLog.fill(0xFF);
  p.SaveYear = 126, p.SaveMonth = 5, p.SaveDay = 15, p.SaveHour = 12, p.SaveMinute = 0, p.SaveWeekday = 1;
  p.DayCount = 23, p.DaysSinceStart = 1;
  p.Nakayoshi = p.Kashikosa = p.Stamina = p.Power = p.Weight = 50;
  p.Fullness = 30, p.PocketMoney = 20;
  p.BedHour = 23, p.BedMinute = 0, p.WakeHour = 7, p.WakeMinute = 30;
  p.OutHour = p.BackHour = -1, p.NightOutMinute = p.NightBackMinute = -1, p.VisitHour = -1;
  p.WeatherHour = 4;
  ASSERT_TRUE(WriteSaveFile(dir, EncodeSave(p, {}, {100, 100})));
}

TEST(ClockBehindTheSave, ThePetResumesAsSavedAndIsNotAgedTwice) {
  struct Case {
    const char* name;
    int wrong[5];  // year, month 1..12, day, hour, minute
  } cases[] = {{"a year behind", {2025, 6, 15, 12, 0}}, {"never set", {1970, 1, 1, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteDay23Pet(dir.path);
    {
      FakePlatform fp;
      fp.defaultDraw = 0;  // the idle remarks are not looked at
      fp.At(c.wrong[0], c.wrong[1], c.wrong[2], c.wrong[3], c.wrong[4]);
      Program g(fp, dir.path);
      g.FirstShow();
      ASSERT_EQ(g.pet.StartupState, 2);
      EXPECT_EQ(g.pet.DayCount, 23);
      // An hour of the wrong clock brings no bedtime, no hunger, no new day.
      const int fullness = g.pet.Fullness;
      for (int m = 1; m <= 90; m += 1) {
        fp.At(c.wrong[0], c.wrong[1], c.wrong[2], c.wrong[3] + m / 60, m % 60);
        Timer1Timer(g);
      }
      EXPECT_EQ(g.pet.Fullness, fullness);
      ASSERT_TRUE(g.QuietSave());
    }
    // The clock right again, a day after the save: one night, one new day.
    FakePlatform fp;
    fp.At(2026, 6, 16, 12, 0);
    fp.defaultDraw = 0;
    Program g(fp, dir.path);
    g.FirstShow();
    EXPECT_EQ(g.pet.DayCount, 24);
    // Bed, wake-up, and the new day's outing (every draw 0: 10:00 to 11:00).
    EXPECT_EQ(DiaryCodes(g.pet), (std::vector<int>{46, 47, 2, 3}));
  }
}

class ClockJumpTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;
  Form& f = *g.form1;

  ClockJumpTest() {
    QuietDay(p);
    p.DayCount = 3;
  }

  // A tick with the clock showing this time (month 1..12).
  void TickAt(int day, int h, int m) {
    fp.At(2026, 6, day, h, m);
    Timer1Timer(g);
  }
  void Asleep() {
    p.Whereabouts = 2;
    HideCareBar(g);
    ShowWakeButton(g, true);
  }
};

TEST_F(ClockJumpTest, ResumedAfterTheWakeUpTheNewDayHasBegun) {
  fp.defaultDraw = 0;  // the new day's drawn times, all past 9:01
  Asleep();
  TickAt(15, 6, 0);
  const int fullness = p.Fullness;
  TickAt(15, 9, 1);  // slept through 7:30
  EXPECT_EQ(DiaryCodes(p), std::vector<int>{47});
  EXPECT_EQ(p.DayCount, 4);
  EXPECT_EQ(p.Whereabouts, 0);
  EXPECT_EQ(p.Fullness, fullness - 3) << "hungrier at 7, 8 and 9 o'clock, once each";
  EXPECT_EQ(f.Text("Label4"), "9");
  EXPECT_EQ(f.Text("Label8"), "01");
  EXPECT_EQ(f.Text("Label3"), "おはようございます。");
  EXPECT_FALSE(f.IsVisible("OkosuButton"));
  EXPECT_TRUE(f.IsVisible("GohanButton"));
  EXPECT_TRUE(f.IsVisible("UndouButton"));
  EXPECT_FALSE(f.IsVisible("BenkyouButton"));
}

TEST_F(ClockJumpTest, AcrossMidnightTheMorningIsWrittenUnderItsOwnDay) {
  fp.defaultDraw = 0;  // the new day's drawn times, all past 8:00
  Asleep();
  p.DiaryToday = 3;
  TickAt(15, 23, 50);
  TickAt(16, 8, 0);
  EXPECT_EQ(p.Day, 16);
  EXPECT_EQ(p.Weekday, 2);
  ASSERT_EQ(p.DiaryLength, 6);
  EXPECT_EQ(p.DiaryLog[0], 0x80 | 0x40 | 5);  // June
  EXPECT_EQ(p.DiaryLog[1], 16);
  EXPECT_EQ(p.DiaryLog[2] >> 4, 2);  // Tuesday
  EXPECT_EQ((std::vector<int>{p.DiaryLog[3], p.DiaryLog[4], p.DiaryLog[5]}), (std::vector<int>{7, 30, 47}));
}

TEST_F(ClockJumpTest, AMinuteAtATimeIsLivedByTheTickAlone) {
  p.OutHour = 13, p.OutMinute = 5;
  TickAt(15, 13, 4);
  TickAt(15, 13, 5);
  EXPECT_EQ(DiaryCodes(p), std::vector<int>{2});
  EXPECT_EQ(f.Text("Label3"), "　　　　　―――　外出中　―――\n―　もどるのは１５時ぐらいになりそうです　―");
}

TEST_F(ClockJumpTest, AClockSetBackLivesNothingUntilItCatchesUp) {
  p.OutHour = 10, p.OutMinute = 30;
  p.BackHour = 14, p.BackMinute = 0;
  TickAt(15, 12, 0);
  const int fullness = p.Fullness;
  for (int m = 0; m < 120; m += 15) TickAt(15, 10, m);  // set back by two hours
  TickAt(15, 11, 0);
  TickAt(15, 12, 0);
  EXPECT_EQ(p.Whereabouts, 0) << "no second outing at 10:30";
  EXPECT_EQ(p.Fullness, fullness);
  EXPECT_TRUE(DiaryCodes(p).empty());
  // Past the time already lived, the day goes on by the clock.
  p.OutHour = 12, p.OutMinute = 1;
  TickAt(15, 12, 1);
  EXPECT_EQ(p.Whereabouts, 1);
}

}  // namespace
}  // namespace mofu
