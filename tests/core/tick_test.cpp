// The 500 ms tick: the pet's day by the clock, the events it misses, and the
// picture it draws.
#include "sim/tick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/quiet_day.h"
#include "diary_codes.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "state/lifeclock.h"
#include "talk/groups.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {
namespace {

class TickTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;
  Form& f = *g.form1;

  TickTest() {
    QuietDay(p);
    p.DayCount = 3;
    p.UserName = "たろう";
  }

  int today = 15;  // of June 2026

  // One tick at this time, as if the clock had been showing it already.
  void TickAt(int h, int m, int s = 0) {
    fp.At(2026, 6, today, h, m, s);
    p.Hour = h, p.Minute = m;
    p.ShownHour = h, p.ShownMinute = m;
    p.LivedUntil = MinuteOf(fp.clock.Year, fp.clock.Month, fp.clock.Day, h, m);
    p.Night = (h >= 18 || h <= 5) ? 1 : 0;
    Timer1Timer(g);
  }
  const std::string& Speech() const { return f.Text("Label3"); }
  std::vector<int> DiaryCodes() const { return mofu::DiaryCodes(p); }
  bool CareButtonsShown() const { return f.IsVisible("GohanButton") && f.IsVisible("KaiwaButton"); }
};

TEST_F(TickTest, TheDayGoesRound) {
  struct Case {
    const char* name;
    int whereabouts;
    int hour, minute;
    int wantWhereabouts;
    std::vector<int> diary;
    std::string said;
    bool careButtons;
  } cases[] = {
      {"bedtime", 0, 23, 40, 2, {46}, "       ―――　おやすみなさい　―――\n―――　あしたは７時すぎにおきます　―――", false},
      {"day outing", 0, 13, 5, 1, {2}, "　　　　　―――　外出中　―――\n―　もどるのは１５時ぐらいになりそうです　―", false},
      {"back from the outing", 1, 15, 10, 0, {3}, "ただいま！", true},
      {"walking the dog", 0, 21, 10, 3, {4}, "―――　コロとさんぽに行ってます　―――", false},
      {"back from the walk", 3, 21, 30, 0, {50}, "ただいま！", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.Whereabouts = c.whereabouts;
    p.DiaryLength = 0, p.DiaryToday = 0;
    if (c.whereabouts == 0)
      RestoreCareBar(g);
    else
      HideCareBar(g);
    TickAt(c.hour, c.minute);
    EXPECT_EQ(p.Whereabouts, c.wantWhereabouts);
    EXPECT_EQ(DiaryCodes(), c.diary);
    EXPECT_EQ(Speech(), c.said);
    EXPECT_EQ(CareButtonsShown(), c.careButtons);
    TickAt(c.hour, c.minute);  // the same minute again changes nothing
    EXPECT_EQ(DiaryCodes(), c.diary);
  }
}

TEST_F(TickTest, WakingUpStartsANewDay) {
  fp.defaultDraw = 0;  // the new day's drawn times are not looked at
  p.Whereabouts = 2;
  HideCareBar(g);
  f.Show("OkosuButton");
  TickAt(7, 30);
  EXPECT_EQ(p.Whereabouts, 0);
  EXPECT_EQ(DiaryCodes(), std::vector<int>{47});
  EXPECT_EQ(p.DayCount, 4);
  EXPECT_EQ(f.Text("AllDay"), "4");
  EXPECT_EQ(Speech(), "おはようございます。");
  EXPECT_FALSE(f.IsVisible("OkosuButton"));
  EXPECT_TRUE(f.IsVisible("AsobiButton"));
  EXPECT_TRUE(f.IsVisible("UndouButton"));
}

TEST_F(TickTest, AVisitorPutsALateBedtimeOffByTenMinutes) {
  struct Case {
    int bedHour, bedMinute;
    int wantHour, wantMinute;
  } cases[] = {{23, 50, 0, 0}, {23, 40, 23, 50}, {1, 55, 2, 5}, {22, 0, 22, 10}, {12, 0, 12, 0}, {5, 0, 5, 0}};
  for (const Case& c : cases) {
    p.Whereabouts = 0;
    p.Visitor = 3;
    p.BedHour = c.bedHour, p.BedMinute = c.bedMinute;
    TickAt(c.bedHour, c.bedMinute);
    EXPECT_EQ(p.Whereabouts, 0) << c.bedHour;
    EXPECT_EQ(p.BedHour, c.wantHour) << c.bedHour;
    EXPECT_EQ(p.BedMinute, c.wantMinute) << c.bedHour;
  }
  // Ten minutes later, the visitor gone, he goes to bed.
  p.Visitor = 0;
  p.BedHour = 0, p.BedMinute = 0;
  TickAt(0, 0);
  EXPECT_EQ(p.Whereabouts, 2);
}

TEST_F(TickTest, AnOpenGameOrAPendingNextHoldsTheDayBack) {
  struct Case {
    const char* name;
    int whereabouts;
    bool study, next;
    int hour, minute;
    int wantWhereabouts, wantDayCount;
    std::vector<int> diary;
  } cases[] = {
      // The game window keeps him from waking, coming back or seeing a visit.
      {"studying at wake-up", 2, true, false, 7, 30, 2, 3, {}},
      {"studying at the return", 1, true, false, 15, 10, 1, 3, {}},
      // The bedtime and the outings close the game and go ahead.
      {"studying at bedtime", 0, true, false, 23, 40, 2, 3, {46}},
      {"studying at the outing", 0, true, false, 13, 5, 1, 3, {2}},
      // つぎへ showing: no bedtime, no outing, no return; asleep he still wakes.
      {"next at bedtime", 0, false, true, 23, 40, 0, 3, {}},
      {"next at the outing", 0, false, true, 13, 5, 0, 3, {}},
      {"next at the return", 1, false, true, 15, 10, 1, 3, {}},
      {"next at the walk", 0, false, true, 21, 10, 0, 3, {}},
      {"next, asleep at wake-up", 2, false, true, 7, 30, 0, 4, {47}},
      {"next, awake at wake-up", 0, false, true, 7, 30, 0, 4, {}},
  };
  fp.defaultDraw = 0;  // the new day's drawn times are not looked at
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++today;  // each row is a morning of its own
    p.DiaryLength = 0, p.DiaryToday = 0;
    p.DayCount = 3;
    p.WakeHour = 7, p.WakeMinute = 30, p.BedHour = 23, p.BedMinute = 40;
    p.OutHour = 13, p.OutMinute = 5, p.BackHour = 15, p.BackMinute = 10;
    p.Whereabouts = c.whereabouts;
    p.StudyOpen = c.study;
    f.SetVisible("MesNextButton", c.next);
    TickAt(c.hour, c.minute);
    EXPECT_EQ(p.Whereabouts, c.wantWhereabouts);
    EXPECT_EQ(p.DayCount, c.wantDayCount);
    EXPECT_EQ(DiaryCodes(), c.diary);
    if (c.study && c.wantWhereabouts == c.whereabouts) {
      EXPECT_EQ(Speech(), "　　　　　　　　　　―――　勉強中　―――");
    }
    if (c.study && c.wantWhereabouts != c.whereabouts) {
      EXPECT_FALSE(p.StudyOpen);
    }
    p.StudyOpen = false;
  }
}

TEST_F(TickTest, TheWeatherTurnsOnlyOnTheExactSecond) {
  struct Case {
    int second, rain;
  } cases[] = {{0, 1}, {1, 0}};
  for (const Case& c : cases) {
    p.Whereabouts = 2;
    p.RainToday = 0, p.RainTomorrow = 1;
    TickAt(4, 20, c.second);
    EXPECT_EQ(p.RainToday, c.rain) << c.second;
  }
}

TEST_F(TickTest, ANewHourMakesHimHungrierAndMidnightStartsTheDiaryDay) {
  fp.defaultDraw = 0;  // the hours passed over are lived; their draws are not looked at
  p.Whereabouts = 2;
  p.Fullness = 1;
  p.DiaryToday = 7;
  p.Clock12 = 1;
  fp.At(2026, 6, 16, 0, 0, 3);
  p.ShownHour = 23;
  Timer1Timer(g);
  EXPECT_EQ(p.Fullness, 0);
  EXPECT_EQ(p.DiaryToday, 0);
  EXPECT_EQ(p.Day, 16);
  EXPECT_EQ(f.Text("AmPm"), "AM");
  EXPECT_EQ(f.Text("Label4"), "0");
  fp.At(2026, 6, 16, 1, 0, 3);
  Timer1Timer(g);
  EXPECT_EQ(p.Fullness, 0) << "never below 0";
  fp.At(2026, 6, 16, 12, 0, 3);
  Timer1Timer(g);
  EXPECT_EQ(f.Text("Label4"), "0") << "noon shows 0 on the 12-hour clock";
  EXPECT_EQ(f.Text("AmPm"), "PM");
}

TEST_F(TickTest, AnIdlePetAlternatesHisPictureAndSpeaksEvery31Ticks) {
  p.Whereabouts = 0;
  SayCode(g, 83);
  std::vector<std::string> pictures;
  for (int tick = 1; tick <= 30; ++tick) {
    TickAt(9, 45, tick % 60);
    pictures.push_back(f.C("Image1").Picture);
  }
  EXPECT_EQ(Speech(), "おなかがすいてその気になれないです。");
  for (size_t i = 1; i < pictures.size(); ++i) EXPECT_NE(pictures[i], pictures[i - 1]) << i;
  EXPECT_TRUE(pictures[0] == "ImageMofuH1" || pictures[0] == "ImageMofuH2");
  fp.draws = {0, 7};
  TickAt(9, 45, 31);
  EXPECT_EQ(Speech(), ChatterTable[7]);
}

TEST_F(TickTest, ThePictureFollowsPlaceWeatherTimeAndFace) {
  struct Case {
    int atWork, whereabouts, expression, rain, night, phase;
    const char* picture;  // nullptr: nothing drawn
  } cases[] = {
      {1, 0, 0, 0, 0, 1, "ImageIeIH2"},    {1, 0, 0, 1, 0, 0, "ImageIeIA1"},   {1, 2, 0, 0, 1, 0, "ImageIeNN"},
      {1, 1, 0, 1, 0, 1, "ImageIeNA2"},    {0, 0, 1, 0, 0, 0, "ImageGohanH1"}, {0, 0, 1, 0, 1, 1, "ImageGohanN2"},
      {0, 0, 2, 1, 0, 1, "ImageTukareA2"}, {0, 0, 2, 0, 1, 0, "ImageTukareN"}, {0, 0, 3, 0, 0, 1, "ImageOkoriH"},
      {0, 0, 4, 0, 1, 1, "ImageGohanN1"},  {0, 0, 4, 1, 0, 1, "ImageGohanA2"}, {0, 0, 5, 1, 0, 0, "ImageIeIA1"},
      {0, 0, 5, 0, 0, 0, "ImageAreH"},     {0, 0, 6, 1, 0, 0, "ImageKanaA1"},  {0, 0, 0, 0, 0, 1, "ImageMofuH1"},
      {0, 0, 0, 0, 0, 0, "ImageMofuH2"},   {0, 0, 0, 1, 1, 1, "ImageMofuA1"},  {0, 1, 0, 0, 1, 0, "ImageSotoN"},
      {0, 1, 0, 1, 0, 0, "ImageSotoA"},    {0, 2, 0, 0, 1, 1, "ImageNeriN1"},  {0, 2, 0, 1, 1, 0, "ImageNeriA2"},
      {0, 3, 0, 0, 1, 0, "ImageSanpo"},    {0, 3, 0, 0, 0, 0, nullptr},        {0, 3, 0, 1, 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    Pet q;
    q.AtWork = c.atWork, q.Whereabouts = c.whereabouts, q.Expression = c.expression;
    q.RainToday = c.rain, q.Night = c.night, q.AnimPhase = c.phase;
    const char* got = PetPicture(q);
    if (c.picture)
      EXPECT_STREQ(got, c.picture);
    else
      EXPECT_EQ(got, nullptr);
  }
}

TEST_F(TickTest, AHungryOrTiredPetAtHomeLooksTiredForOneDrawing) {
  struct Case {
    int fullness, stamina, insomnia, whereabouts;
    const char* picture;
  } cases[] = {
      {2, 50, 0, 0, "ImageTukareH"}, {3, 9, 0, 0, "ImageTukareH"}, {20, 50, 5, 0, "ImageTukareH"},
      {3, 10, 0, 0, nullptr},        {2, 50, 0, 1, "ImageSotoH"},
  };
  for (const Case& c : cases) {
    p.Fullness = c.fullness, p.Stamina = c.stamina, p.Insomnia = c.insomnia, p.Whereabouts = c.whereabouts;
    p.Expression = 0;
    TickAt(9, 45, 20);
    if (c.picture)
      EXPECT_EQ(f.C("Image1").Picture, c.picture) << c.fullness << "/" << c.stamina;
    else
      EXPECT_NE(f.C("Image1").Picture, "ImageTukareH");
    EXPECT_EQ(p.Expression, 0) << "the tired face lasts one drawing";
  }
}

// A morning that finds つぎへ showing begins the day once, on the first tick
// of its minute, even when the new day draws the same wake-up minute again.
TEST_F(TickTest, AMorningWithNextShowingBeginsOneDayWhateverTheTicksOfItsMinute) {
  for (int ticks : {1, 2, 120}) {
    SCOPED_TRACE(ticks);
    p.DayCount = 3;
    p.Whereabouts = kHome;
    p.WakeHour = 7, p.WakeMinute = 25;
    ShowNext(g);
    fp.defaultDraw = 0;  // the new day wakes him at 7:25 again
    for (int t = 0; t < ticks; ++t) TickAt(7, 25, t / 2);
    EXPECT_EQ(p.DayCount, 4);
    EXPECT_EQ(p.WakeHour * 60 + p.WakeMinute, 7 * 60 + 25);
    TickAt(7, 26);
    EXPECT_EQ(p.DayCount, 4);
    // The next row is another run of the program.
    HideNext(g);
    p.LivedUntil = p.MorningBegunOn = -1;
  }
}

// A morning begins one day: when the day begun at the wake-up draws a wake-up
// later that same morning, that one is the next morning's, and つぎへ showing
// then begins no second day. The next morning begins its own.
TEST_F(TickTest, AWakeUpDrawnLaterThatMorningBeginsNoSecondDay) {
  for (bool asleep : {true, false}) {
    SCOPED_TRACE(asleep ? "woken" : "awake with つぎへ");
    p.DayCount = 3;
    p.Whereabouts = asleep ? kAsleep : kHome;
    p.WakeHour = 7, p.WakeMinute = 25;
    if (!asleep) ShowNext(g);
    fp.defaultDraw = 5;  // the new day wakes him at 7:30
    TickAt(7, 25);
    ASSERT_EQ(p.DayCount, 4);
    ASSERT_EQ(p.WakeHour * 60 + p.WakeMinute, 7 * 60 + 30);
    ShowNext(g);  // a line waits for つぎへ
    TickAt(7, 30);
    EXPECT_EQ(p.DayCount, 4);
    ++today;
    TickAt(7, 30);
    EXPECT_EQ(p.DayCount, 5);
    ++today;  // the next row is another morning
    HideNext(g);
  }
}

// A day begun earlier that morning some other way draws his wake-up later
// that same morning too: got up by the user, or home from the castle (after
// the journey's own day at seven, or before it). つぎへ showing at that
// wake-up begins no second day; the next morning begins its own.
TEST_F(TickTest, ADayBegunEarlierThatMorningKeepsItsWakeUpForTheNext) {
  struct Case {
    const char* name;
    bool wokenEarly;  // else on the journey, home at stageAt
    int stageAt;      // minutes past midnight
    int dayCount;     // after the wake-up at 7:30
  } cases[] = {
      {"got up at six by the user", true, 0, 4},
      {"home from the castle at 6:40", false, 6 * 60 + 40, 4},
      {"home from the castle at 7:10, after its day at seven", false, 7 * 60 + 10, 5},
  };
  fp.defaultDraw = 5;  // every new day wakes him at 7:30
  today = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    today += 7;  // each row a Monday of its own
    p.DayCount = 3;
    p.Stamina = 30;  // too tired for the sea
    if (c.wokenEarly) {
      p.Whereabouts = kAsleep;
      HideCareBar(g);
      f.Show("OkosuButton");
      p.WakeUps = 5;
      TickAt(6, 0);
      f.Click("OkosuButton");
      ShowNext(g);  // a line waits for つぎへ
    } else {
      p.Journey = 2, p.JourneyStage = 1, p.JourneyDayFlag = 0;
      p.Whereabouts = kOuting;
      HideCareBar(g);
      p.StageHour = c.stageAt / 60, p.StageMinute = c.stageAt % 60;
      for (int m = 6 * 60 + 30; m <= c.stageAt; ++m) TickAt(m / 60, m % 60);
      ASSERT_EQ(p.Journey, 0);
      ASSERT_TRUE(NextShowing(g)) << "his way home waits for つぎへ";
    }
    ASSERT_EQ(p.Whereabouts, kHome);
    ASSERT_EQ(p.WakeHour * 60 + p.WakeMinute, 7 * 60 + 30);
    const int begun = p.DayCount;
    TickAt(7, 30);
    EXPECT_EQ(p.DayCount, c.dayCount);
    EXPECT_EQ(p.DayCount, begun) << "that morning's day has begun";
    ++today;
    TickAt(7, 30);
    EXPECT_EQ(p.DayCount, c.dayCount + 1) << "the next morning begins its own";
    HideNext(g);
  }
}

}  // namespace
}  // namespace mofu
