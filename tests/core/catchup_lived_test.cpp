// Time lived at once (a start after a pause, a machine waking from sleep)
// ends where the same time lived minute by minute ends: the user sees the
// same pet, the same buttons and the same line, and can go on and close. A
// start that finds つぎへ showing waits for it instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "load_fixture.h"
#include "state/savefile.h"
#include "talk/speech.h"
#include "world/visits.h"

namespace mofu {
namespace {

const char* const kButtons[] = {"KaiwaButton",   "OkosuButton", "GohanButton",  "AsobiButton",
                                "BenkyouButton", "UndouButton", "SigotoButton", "ParagonButton",
                                "YesCheck",      "NoCheck",     "MesNextButton"};

// What the user sees, and the day the pet goes on with.
struct Seen {
  std::vector<std::string> buttons;  // those in sight
  std::string speech, cleverness;    // the third bar's name: いたずら while Jinnin plays the pet
  int whereabouts, dayCount, prankDay, impostor;
  int out, back, bed;  // hour * 60 + minute
};

Seen Look(const Program& g) {
  Seen s;
  for (const char* b : kButtons)
    if (g.form1->IsVisible(b)) s.buttons.push_back(b);
  s.speech = g.form1->Text("Label3");
  s.cleverness = g.form1->Text("Label7");
  const Pet& p = g.pet;
  s.whereabouts = p.Whereabouts;
  s.dayCount = p.DayCount;
  s.prankDay = p.PrankDay;
  s.impostor = p.Impostor;
  s.out = p.OutHour * 60 + p.OutMinute;
  s.back = p.BackHour * 60 + p.BackMinute;
  s.bed = p.BedHour * 60 + p.BedMinute;
  return s;
}

void ExpectSame(const Seen& lived, const Seen& other, bool speech) {
  EXPECT_EQ(other.buttons, lived.buttons);
  if (speech) {
    EXPECT_EQ(other.speech, lived.speech);
  }
  EXPECT_EQ(other.whereabouts, lived.whereabouts);
  EXPECT_EQ(other.dayCount, lived.dayCount);
  EXPECT_EQ(other.prankDay, lived.prankDay);
  EXPECT_EQ(other.impostor, lived.impostor);
  EXPECT_EQ(other.cleverness, lived.cleverness);
  EXPECT_EQ(other.out, lived.out);
  EXPECT_EQ(other.back, lived.back);
  EXPECT_EQ(other.bed, lived.bed);
}

// June 2026, day `day`, at hour:minute, as seconds since 1970 (UTC, as the
// fake clock keeps it).
time_t JuneAt(int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = 126, t.tm_mon = 5, t.tm_mday = day, t.tm_hour = hour, t.tm_min = minute;
  return timegm(&t);
}

void SetClock(FakePlatform& fp, time_t s) {
  std::tm m{};
  gmtime_r(&s, &m);
  fp.At(m.tm_year + 1900, m.tm_mon + 1, m.tm_mday, m.tm_hour, m.tm_min, m.tm_sec);
}

// A named pet saved in `dir` at `saved`, set up by `shape`.
void SavePet(const std::filesystem::path& dir, time_t saved, const std::function<void(Pet&)>& shape) {
  FakePlatform fp;
  Program g(fp, dir);
  SetClock(fp, saved);
  ScriptFirstStart(fp, g, "a");
  RunStartup(fp, g);
  shape(g.pet);
  ASSERT_TRUE(g.QuietSave());
}

// The saved pet started at `from`; every draw is 0, so that all lives draw alike.
struct Life {
  FakePlatform fp;
  Program g;
  Life(const std::filesystem::path& dir, time_t from) : g(fp, dir) {
    fp.defaultDraw = 0;
    SetClock(fp, from);
    g.FirstShow();
  }
  // Two ticks a minute, up to and with `to`.
  void LiveUntil(time_t to) {
    for (time_t s = ClockSeconds() + 30; s <= to; s += 30) {
      SetClock(fp, s);
      Timer1Timer(g);
    }
  }
  // The machine sleeps; it wakes at `to` and the tick runs.
  void SleepUntil(time_t to) {
    SetClock(fp, to);
    Timer1Timer(g);
  }
  time_t ClockSeconds() const {
    std::tm t{};
    t.tm_year = fp.clock.Year, t.tm_mon = fp.clock.Month, t.tm_mday = fp.clock.Day;
    t.tm_hour = fp.clock.Hour, t.tm_min = fp.clock.Minute, t.tm_sec = fp.clock.Second;
    return timegm(&t);
  }
  // Whatever shows, the user can go on and close the program.
  void GoOnAndClose() {
    // A told trip's result takes a second press.
    for (int i = 0; i < 3 && NextShowing(g); ++i) g.form1->Click("MesNextButton");
    EXPECT_FALSE(NextShowing(g));
    EXPECT_TRUE(g.MainCloseQuery());
  }
};

// Home from a journey that failed late on the 15th, つぎへ still showing
// through the night: the day he wakes to at 7:25 is the prank day (the
// eleventh). Lived, with つぎへ showing at ten he stays in, and at eight in the
// evening the prank is given up, つぎへ with it, and his buttons come back. It
// rains, so no friend comes.
const time_t kOnTheWayHome = JuneAt(15, 22, 0);
void HomeFromTheJourneyToAPrankDay(Pet& p) {
  p.Journey = 2, p.Whereabouts = kOuting;
  p.JourneyStage = 1, p.StageHour = 22, p.StageMinute = 40;
  p.RainToday = 1, p.RainTomorrow = 1;  // the rocket fails in the rain
  p.Stamina = p.Kashikosa = p.Power = 90;
  p.Fullness = 30;
  p.DayCount = 9;
  p.BedHour = 23, p.BedMinute = 50;
  p.WakeHour = 7, p.WakeMinute = 30;
  p.OutHour = p.BackHour = -1;
  p.NightOutMinute = p.NightBackMinute = -1;
  p.VisitHour = -1;
  p.WeatherHour = 4, p.WeatherMinute = 10;
}

TEST(CatchUpLived, APrankDayWokenToWithNextShowingEndsAsLivedAcrossASleep) {
  struct Case {
    const char* name;
    int sleepHour;          // when the machine went to sleep (16 June)
    int day, hour, minute;  // the end (June 2026)
    bool speech;            // the line is the lived one (no greeting, no idle talk yet)
  } cases[] = {
      {"sleep through eight in the evening", 19, 16, 20, 5, true},
      {"sleep into the night", 19, 17, 3, 0, false},
      {"sleep into the next morning", 19, 17, 9, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const time_t saved = kOnTheWayHome, end = JuneAt(c.day, c.hour, c.minute);
    SavePet(dir.path, saved, HomeFromTheJourneyToAPrankDay);

    Life lived(dir.path, saved);
    lived.LiveUntil(JuneAt(16, 10, 0));
    ASSERT_EQ(lived.g.pet.Journey, 0);
    ASSERT_EQ(lived.g.pet.DayCount, 11) << "the prank day begun with つぎへ showing";
    ASSERT_EQ(lived.g.pet.PrankDay, 1);
    ASSERT_EQ(lived.g.pet.Whereabouts, kHome);
    lived.LiveUntil(end);

    Life slept(dir.path, saved);
    slept.LiveUntil(JuneAt(16, c.sleepHour, 50));
    slept.SleepUntil(end);
    ExpectSame(Look(lived.g), Look(slept.g), c.speech);
    slept.GoOnAndClose();
  }
}

// Started later, the replay waits for つぎへ: the morning it finds with つぎへ
// showing begins a day with no outing, so no prank, and nothing more happens
// until the user has read on; then he goes on and can close.
TEST(CatchUpLived, APrankMorningFoundAtAStartWithNextShowingHasNoOutingAndNoPrank) {
  const struct {
    const char* name;
    int day, hour, minute;  // the start (June 2026)
  } cases[] = {
      {"before ten", 16, 9, 0},
      {"just after eight in the evening", 16, 20, 5},
      {"the next morning", 17, 9, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    SavePet(dir.path, kOnTheWayHome, HomeFromTheJourneyToAPrankDay);
    Life started(dir.path, JuneAt(c.day, c.hour, c.minute));
    const Pet& p = started.g.pet;
    EXPECT_TRUE(NextShowing(started.g));
    EXPECT_EQ(p.Whereabouts, kHome);
    EXPECT_EQ(p.DayCount, 11);
    EXPECT_EQ(p.PrankDay, 0);
    EXPECT_EQ(p.OutHour, -1);
    EXPECT_EQ(p.BackHour, -1);
    started.GoOnAndClose();
  }
}

// An ordinary Tuesday: out from 13:00 to 14:00, the dog from 21:00 to 21:15,
// and キュンちゃん, when `visitHour` is set, at visitHour:35.
std::function<void(Pet&)> AnOrdinaryDay(int visitHour) {
  return [visitHour](Pet& p) {
    p.Whereabouts = kHome;
    p.RainToday = p.RainTomorrow = 0;
    p.Fullness = 30;
    p.OutHour = 13, p.OutMinute = 0;
    p.BackHour = 14, p.BackMinute = 0;
    p.NightOutMinute = 0, p.NightBackMinute = 15;
    p.BedHour = 23, p.BedMinute = 50;
    p.WakeHour = 7, p.WakeMinute = 30;
    p.VisitHour = visitHour, p.VisitMinute = 35;
    p.TodayVisitor = 1;
    p.WeatherHour = 4, p.WeatherMinute = 10;
  };
}

TEST(CatchUpLived, AMachineSleepThroughAVisitsEndLeavesTheLineAndButtonsLived) {
  struct Case {
    const char* name;
    int visitHour;               // -1: nobody comes
    int sleepHour, sleepMinute;  // when the machine went to sleep
    int wakeHour, wakeMinute;    // and when it woke
  } cases[] = {
      {"a friend here when he went out and came home", 12, 12, 40, 14, 5},
      {"nobody here when he went out and came home", -1, 12, 40, 14, 5},
      {"a friend here when he went out, still out", 12, 12, 40, 13, 30},
      {"a friend here when he walked the dog and came home", 20, 20, 40, 21, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const time_t saved = JuneAt(16, 11, 0), end = JuneAt(16, c.wakeHour, c.wakeMinute);
    SavePet(dir.path, saved, AnOrdinaryDay(c.visitHour));

    Life lived(dir.path, saved), slept(dir.path, saved);
    lived.LiveUntil(end);
    slept.LiveUntil(JuneAt(16, c.sleepHour, c.sleepMinute));
    if (c.visitHour >= 0) {
      ASSERT_NE(slept.g.pet.Visitor, 0) << "the friend is here when the machine sleeps";
    }
    slept.SleepUntil(end);
    const Seen seen = Look(lived.g);
    ExpectSame(seen, Look(slept.g), true);
    EXPECT_EQ(slept.g.pet.Visitor, 0);
    // Without a guest he can be sent to work again, home or away.
    EXPECT_NE(std::find(seen.buttons.begin(), seen.buttons.end(), "SigotoButton"), seen.buttons.end());
    slept.GoOnAndClose();
  }
}

// Jinnin's prank under way (his lines wait for つぎへ while the pet is out)
// ends at eight in the evening also when the machine sleeps through that
// minute: Jinnin slips away, the pet comes home and tells of it, as minute by
// minute, instead of staying out until the next evening.
TEST(CatchUpLived, APrankUnderWayEndsAsLivedThoughTheMachineSleptThroughEightPm) {
  struct Case {
    const char* name;
    int wakeHour, wakeMinute;  // the machine slept from noon
  } cases[] = {
      {"woken just after eight", 20, 5},
      {"woken late in the evening", 22, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const time_t saved = JuneAt(16, 9, 0), end = JuneAt(16, c.wakeHour, c.wakeMinute);
    SavePet(dir.path, saved, [](Pet& p) {
      AnOrdinaryDay(-1)(p);
      p.OutHour = 10, p.OutMinute = 0;
      p.BackHour = 20, p.BackMinute = 0;
      p.DayCount = 11;
    });
    Life lived(dir.path, saved), slept(dir.path, saved);
    // The eleventh day began while the program ran.
    lived.g.pet.PrankDay = slept.g.pet.PrankDay = 1;
    lived.LiveUntil(end);
    slept.LiveUntil(JuneAt(16, 12, 0));
    ASSERT_GE(slept.g.pet.PrankDay, 2) << "Jinnin's lines wait for つぎへ";
    slept.SleepUntil(end);
    ExpectSame(Look(lived.g), Look(slept.g), true);
    slept.GoOnAndClose();
  }
}

// A machine asleep for days while つぎへ still shows (he came home from the
// journey and nobody pressed it) begins every morning as the running tick
// does: the day count goes on, and each day keeps its outing for after つぎへ.
TEST(CatchUpLived, MorningsSleptThroughWithNextShowingBeginAsLived) {
  struct Case {
    const char* name;
    int wakeDay;
  } cases[] = {
      {"one morning", 17},
      {"two mornings", 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const time_t saved = kOnTheWayHome, end = JuneAt(c.wakeDay, 12, 0);
    SavePet(dir.path, saved, [](Pet& p) {
      HomeFromTheJourneyToAPrankDay(p);
      p.DayCount = 3;  // no prank day in sight
    });
    Life lived(dir.path, saved), slept(dir.path, saved);
    lived.LiveUntil(end);
    slept.LiveUntil(JuneAt(16, 9, 0));
    ASSERT_TRUE(NextShowing(slept.g));
    slept.SleepUntil(end);
    // The buttons are left out: minute by minute the lesson button of the
    // hour shows at six and at six in the evening, beside つぎへ, on its own.
    const Seen a = Look(lived.g), b = Look(slept.g);
    EXPECT_EQ(b.dayCount, a.dayCount);
    EXPECT_EQ(b.out, a.out);
    EXPECT_EQ(b.back, a.back);
    EXPECT_EQ(b.bed, a.bed);
    EXPECT_EQ(b.whereabouts, a.whereabouts);
    EXPECT_EQ(b.speech, a.speech);
    EXPECT_TRUE(NextShowing(lived.g) && NextShowing(slept.g));
    slept.GoOnAndClose();
  }
}

// Home from the castle at dawn, つぎへ still showing: that homecoming began the
// day of the morning, lived or across a machine sleep, and the wake-up it drew
// (7:25) begins none. The next morning begins its own.
TEST(CatchUpLived, HomeFromTheCastleAtDawnBeginsThatMorningsDayLivedOrSlept) {
  for (int endDay : {16, 17}) {
    SCOPED_TRACE(endDay);
    TempDir dir;
    const time_t saved = JuneAt(16, 5, 0), end = JuneAt(endDay, 12, 0);
    SavePet(dir.path, saved, [](Pet& p) {
      HomeFromTheJourneyToAPrankDay(p);
      p.StageHour = 6, p.StageMinute = 40;
      p.DayCount = 3;
    });
    Life lived(dir.path, saved), slept(dir.path, saved);
    lived.LiveUntil(end);
    slept.LiveUntil(JuneAt(16, 6, 0));
    slept.SleepUntil(end);
    EXPECT_EQ(lived.g.pet.DayCount, endDay == 16 ? 4 : 5);
    EXPECT_EQ(slept.g.pet.DayCount, lived.g.pet.DayCount);
    EXPECT_TRUE(NextShowing(lived.g) && NextShowing(slept.g));
    slept.GoOnAndClose();
  }
}

// A line waits for つぎへ through the morning, and his wake-up is 7:20: the day
// begun then wakes him at 7:25 (every draw is 0), later that same morning.
// Asleep he is woken at 7:20 as on any morning; awake, つぎへ begins his day,
// unless it is a friend's trip that waits to be told: until then the pet
// keeps no schedule. The start tells that trip with つぎへ.
std::function<void(Pet&)> AMorningWithNextShowing(bool asleep, int wakeMinute, bool tripToTell = false) {
  return [asleep, wakeMinute, tripToTell](Pet& p) {
    AnOrdinaryDay(-1)(p);
    p.DayCount = 3;
    p.Whereabouts = asleep ? kAsleep : kHome;
    p.WakeHour = 7, p.WakeMinute = wakeMinute;
    if (tripToTell) p.UntoldTrip = PackUntoldTrip(0, 1);
  };
}

// Lived minute by minute or across a machine sleep, a morning begins one day
// however the day it begins draws the next wake-up, and a pet asleep while
// つぎへ shows is woken at his wake-up either way.
TEST(CatchUpLived, AMorningWithNextShowingBeginsOneDayLivedOrSlept) {
  struct Case {
    const char* name;
    bool asleep;
    int wakeMinute;  // 20: the new day draws 7:25, later that morning
    int endDay;      // at noon (June 2026)
    int dayCount;    // after that noon
    bool tripToTell;
  } cases[] = {
      {"awake, a later wake-up drawn", false, 20, 16, 4, false},
      {"awake, a later wake-up drawn, and the next morning", false, 20, 17, 5, false},
      {"asleep, a later wake-up drawn", true, 20, 16, 4, false},
      {"asleep, a later wake-up drawn, and the next morning", true, 20, 17, 5, false},
      {"asleep, an earlier wake-up drawn", true, 30, 16, 4, false},
      {"awake, a trip waiting to be told", false, 20, 16, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const time_t saved = JuneAt(16, 5, 0), end = JuneAt(c.endDay, 12, 0);
    SavePet(dir.path, saved, AMorningWithNextShowing(c.asleep, c.wakeMinute, c.tripToTell));
    Life lived(dir.path, saved), slept(dir.path, saved);
    ShowNext(lived.g);
    ShowNext(slept.g);
    lived.LiveUntil(end);
    slept.LiveUntil(JuneAt(16, 6, 30));
    slept.SleepUntil(end);
    EXPECT_EQ(lived.g.pet.DayCount, c.dayCount);
    ExpectSame(Look(lived.g), Look(slept.g), true);
    EXPECT_TRUE(NextShowing(lived.g) && NextShowing(slept.g));
    slept.GoOnAndClose();
  }
}

// Closed between the wake-up that began his day and the later wake-up it
// drew, and started again before that one: the morning has begun, and a line
// waiting for つぎへ at the later minute begins no second day. The next
// morning begins its own.
TEST(CatchUpLived, AStartBetweenTheWakeUpAndALaterOneBeginsNoSecondDay) {
  struct Case {
    const char* name;
    bool asleep;  // at the wake-up; awake, つぎへ showed from the night
    int endDay;   // at noon (June 2026)
    int dayCount;
  } cases[] = {
      {"woken", true, 16, 4},
      {"up with つぎへ", false, 16, 4},
      {"woken, and the next morning", true, 17, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    SavePet(dir.path, JuneAt(16, 5, 0), AMorningWithNextShowing(c.asleep, 25));
    {
      Life before(dir.path, JuneAt(16, 5, 0));
      before.fp.defaultDraw = 5;  // the new day wakes him at 7:30
      if (!c.asleep) ShowNext(before.g);
      before.LiveUntil(JuneAt(16, 7, 27));
      ASSERT_EQ(before.g.pet.DayCount, 4);
      ASSERT_EQ(before.g.pet.WakeHour * 60 + before.g.pet.WakeMinute, 7 * 60 + 30);
      before.GoOnAndClose();
    }
    Life after(dir.path, JuneAt(16, 7, 28));
    ShowNext(after.g);  // a line waits for つぎへ
    after.LiveUntil(JuneAt(c.endDay, 12, 0));
    EXPECT_EQ(after.g.pet.DayCount, c.dayCount);
    after.GoOnAndClose();
  }
}

// Closed and started again on a morning, the pet goes on with the day count
// of the same morning lived with the program open: his day has begun when he
// woke to it, was got up early or came home from the castle before the close,
// and not when he was saved asleep or before his bedtime. A line then waits
// for つぎへ from a minute after the start through his wake-up; each new day
// draws 7:25 (every draw is 0).
TEST(CatchUpLived, AStartOnAMorningGoesOnWithTheDayCountLived) {
  struct Case {
    const char* name;
    time_t saved;                   // the pet as shaped below
    std::function<void(Pet&)> pet;  // at `saved`
    int pressWakeAt;                // おこす, hour * 60 + minute on the 16th; -1 none
    time_t closed, started;
    int dayCount;  // at noon on the 16th
  } cases[] = {
      {"closed before his bedtime, started before his wake-up", JuneAt(15, 22, 0), AMorningWithNextShowing(false, 20),
       -1, JuneAt(15, 22, 30), JuneAt(16, 6, 30), 4},
      {"closed asleep, started before his wake-up", JuneAt(16, 1, 0), AMorningWithNextShowing(true, 20), -1,
       JuneAt(16, 5, 0), JuneAt(16, 6, 30), 4},
      {"got up early at six, closed at ten past", JuneAt(16, 5, 0),
       [](Pet& p) {
         AMorningWithNextShowing(true, 20)(p);
         p.WakeUps = 5;
       },
       6 * 60, JuneAt(16, 6, 10), JuneAt(16, 6, 20), 4},
      {"home from the castle at 6:40, closed at 6:50", JuneAt(16, 5, 0),
       [](Pet& p) {
         HomeFromTheJourneyToAPrankDay(p);
         p.StageHour = 6, p.StageMinute = 40;
         p.DayCount = 3;
       },
       -1, JuneAt(16, 6, 50), JuneAt(16, 7, 0), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir livedDir, startedDir;
    SavePet(livedDir.path, c.saved, c.pet);
    SavePet(startedDir.path, c.saved, c.pet);
    const auto untilTheClose = [&](Life& life) {
      if (c.pressWakeAt >= 0) {
        life.LiveUntil(JuneAt(16, c.pressWakeAt / 60, c.pressWakeAt % 60));
        ASSERT_EQ(life.g.pet.Whereabouts, kAsleep);
        life.g.form1->Click("OkosuButton");
        ASSERT_EQ(life.g.pet.Whereabouts, kHome);
      }
      life.LiveUntil(c.closed);
      // What showed at the close was read on.
      for (int i = 0; i < 3 && NextShowing(life.g); ++i) life.g.form1->Click("MesNextButton");
    };
    const auto fromTheStart = [&](Life& life) {
      life.LiveUntil(c.started + 60);
      ShowNext(life.g);  // a line waits for つぎへ
      life.LiveUntil(JuneAt(16, 12, 0));
    };
    Life lived(livedDir.path, c.saved);
    untilTheClose(lived);
    fromTheStart(lived);
    {
      Life before(startedDir.path, c.saved);
      untilTheClose(before);
      ASSERT_TRUE(before.g.MainCloseQuery());
    }
    Life started(startedDir.path, c.started);
    fromTheStart(started);
    EXPECT_EQ(lived.g.pet.DayCount, c.dayCount);
    EXPECT_EQ(started.g.pet.DayCount, lived.g.pet.DayCount);
    EXPECT_EQ(started.g.pet.Whereabouts, lived.g.pet.Whereabouts);
    const Seen a = Look(lived.g), b = Look(started.g);
    EXPECT_EQ(b.out, a.out);
    EXPECT_EQ(b.back, a.back);
    EXPECT_EQ(b.bed, a.bed);
    started.GoOnAndClose();
  }
}

}  // namespace
}  // namespace mofu
