// The replay of the time the program was closed.
#include "sim/catchup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/game.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "talk/speech.h"

namespace mofu {
namespace {

// One diary record as the tests compare it: the month and day come from the most recent header
// record, and the hour, minute and code are the entry's own three bytes. The defaulted equality
// lets whole vectors of entries be compared in one EXPECT_EQ.
struct Entry {
  int month, day, hour, minute, code;
  bool operator==(const Entry&) const = default;
};

// The diary entries written from byte `from` on, each with its day header.
std::vector<Entry> DiaryFrom(const Pet& p, int from = 0) {
  // Collects the entries in log order. Month and day start at -1, so an entry that comes before
  // any header carries -1 for both.
  std::vector<Entry> out;
  int month = -1, day = -1;
  // Records are three bytes long. The `i + 2 < DiaryLength` bound stops before a trailing partial
  // record, and a DiaryLength of 0 yields an empty vector.
  for (int i = 0; i + 2 < p.DiaryLength; i += 3) {
    const uint8_t* b = &p.DiaryLog[i];
    // A first byte with the top bit set marks a header. Headers update month and day even when
    // they lie before `from`, so entries past `from` still carry their own day. For example,
    // {0xC5, 15, 0x11, 13, 0, 2} gives the single entry {5, 15, 13, 0, 2}.
    if (b[0] & 0x80) {
      month = b[0] & 0x0F;
      day = b[1];
    } else if (i >= from) {
      out.push_back({month, day, b[0], b[1], b[2]});
    }
  }
  return out;
}

// A platform whose draws follow a fixed generator, for long replays.
struct SeededPlatform : FakePlatform {
  // Each new platform starts from state 1, so two platforms given the same state make the same
  // draws in the same order.
  uint32_t state = 1;
  // Rand counts every call in randCalls. Tests compare that count between replays, so it must rise
  // once per draw.
  int Rand() override {
    ++randCalls;
    // A linear congruential step on 32-bit unsigned state. The wraparound on overflow is defined
    // and is part of the sequence.
    state = state * 1103515245u + 12345u;
    // Keeps bits 16 to 30 of the state, so each draw lies in 0..32767.
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

// A pet home in the middle of an ordinary day, with nothing due.
Pet OrdinaryPet() {
  Pet p;
  // Starts the whole log at 0xFF. The hand-worked cases do the same, so a comparison of the
  // encoded record sees only the bytes the replay wrote.
  p.DiaryLog.fill(0xFF);
  p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 50;
  p.Weight = 30;
  p.Fullness = 20;
  p.BedHour = 23, p.BedMinute = 50;
  p.WakeHour = 7, p.WakeMinute = 30;
  // The -1 values, together with VisitHour below, leave no outing, night walk or visit scheduled,
  // so only hunger and the clock can change the pet.
  p.OutHour = p.BackHour = -1;
  p.NightOutMinute = -1, p.NightBackMinute = -1;
  p.VisitHour = -1;
  p.WeatherHour = 4, p.WeatherMinute = 10;
  p.StartupState = 2;
  return p;
}

// Stamps the save time from the fake clock. Year and month are copied from the clock fields in the
// form the pet stores them, for example 126 and 5 for June 2026. Day, hour and minute are passed
// through unchanged.
void SavedAt(Game& g, FakePlatform& fp, int y, int mo, int d, int h, int mi) {
  fp.At(y, mo, d, h, mi);
  g.pet.SaveYear = fp.clock.Year;
  g.pet.SaveMonth = fp.clock.Month;
  g.pet.SaveDay = d;
  g.pet.SaveHour = h;
  g.pet.SaveMinute = mi;
  // The weekday also comes from the clock, so it always matches the date just set.
  g.pet.SaveWeekday = fp.clock.Weekday;
}

// The clock at load time, as the first show reads it.
void StartAt(Game& g, FakePlatform& fp, int y, int mo, int d, int h, int mi) {
  fp.At(y, mo, d, h, mi);
  // ReadClock copies the fake clock into the pet before the night flag is set by hand below.
  g.ReadClock();
  // The flag is 1 for hours 18..23 and 0..5. For example, 22:30 gives 1 and 12:00 gives 0.
  g.pet.Night = (h >= 18 || h <= 5) ? 1 : 0;
}

// Members are initialised in declaration order. fp must come before g, which is built on it, and p
// binds to g.pet only once g exists.
class CatchUpTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;

  // Assigning through p replaces the program's own pet, so every test starts from the ordinary
  // pet.
  CatchUpTest() { p = OrdinaryPet(); }
  void SavedAt(int y, int mo, int d, int h, int mi) { mofu::SavedAt(g, fp, y, mo, d, h, mi); }
  void StartAt(int y, int mo, int d, int h, int mi) { mofu::StartAt(g, fp, y, mo, d, h, mi); }
  // Label3 is where the replay's closing greeting or status text ends up.
  const std::string& Speech() const { return g.form1->Text("Label3"); }
};

// A zero-minute gap: nothing is replayed, no draw is made, no diary byte is written and fullness
// stays at 20. Only the greeting for the present hour is shown.
TEST_F(CatchUpTest, SameMinuteReplaysNothingAndGreetsWith38) {
  SavedAt(2026, 6, 15, 12, 0);
  StartAt(2026, 6, 15, 12, 0);
  CatchUp(g);
  EXPECT_EQ(fp.randCalls, 0);
  EXPECT_EQ(p.DiaryLength, 0);
  EXPECT_EQ(p.Fullness, 20);
  EXPECT_EQ(Speech(), "こんにちは。\n");
}

TEST_F(CatchUpTest, TheHalfHourPassedOverResetsThePlayCount) {
  // Saved at 10:10 after two games: the count lasts until the half hour.
  struct Case {
    // Each case pairs a start time with the play count expected after the replay.
    int hour, minute, playCount;
  } cases[] = {{10, 20, 2}, {10, 29, 2}, {10, 30, 0}, {10, 45, 0}, {11, 5, 0}};
  for (const Case& c : cases) {
    // Both walks must agree. 10:29 keeps the count of 2, while any start from 10:30 on has crossed
    // the half hour and sees 0.
    for (ReplayWalk walk : {ReplayWalk::SkipQuietMinutes, ReplayWalk::EveryMinute}) {
      // A fresh platform and program for every case and walk, so draws and counters never carry
      // over from one run into the next.
      FakePlatform fp2;
      Program g2(fp2);
      g2.pet = OrdinaryPet();
      g2.pet.PlayCount = 2;
      mofu::SavedAt(g2, fp2, 2026, 6, 15, 10, 10);
      mofu::StartAt(g2, fp2, 2026, 6, 15, c.hour, c.minute);
      CatchUp(g2, walk);
      EXPECT_EQ(g2.pet.PlayCount, c.playCount) << c.hour << ":" << c.minute;
    }
  }
}

// Saved on the 15th at noon. Noon on the 17th has crossed two midnights and gives the ordinary
// hungry greeting, while 9:00 on the 18th has crossed three and gives the long-absence one.
TEST_F(CatchUpTest, ThreeMidnightsAwayBringTheLongAbsenceGreeting) {
  struct Case {
    int startDay, startHour;
    const char* greeting;
  } cases[] = {
      {17, 12, "こんにちは。\nおなかすいたよ～。"},       // two midnights: 38
      {18, 9, "おはようございます。\nおなかすいたよ～"},  // three midnights: 39
  };
  for (const Case& c : cases) {
    FakePlatform fp2;
    fp2.defaultDraw = 0;  // the days' drawn times are not looked at
    Program g2(fp2);
    g2.pet = OrdinaryPet();
    // With bed at 3:00 the pet is up at both noon and 9:00, so the greeting is the awake one.
    g2.pet.BedHour = 3;  // awake at the start time
    mofu::SavedAt(g2, fp2, 2026, 6, 15, 12, 0);
    mofu::StartAt(g2, fp2, 2026, 6, c.startDay, c.startHour, 0);
    CatchUp(g2);
    EXPECT_EQ(g2.form1->Text("Label3"), c.greeting) << "start day " << c.startDay;
  }
}

// Saved asleep at 23:30 and started at 10:00 next day, so the replay must pass one wake-up at 7:30
// and one scheduled outing.
TEST_F(CatchUpTest, AsleepAt2330WakesAt0730AndIsOutAt1000) {
  p.Whereabouts = 2;
  p.DayCount = 5;
  p.Fullness = 30;
  SavedAt(2026, 6, 15, 23, 30);  // Monday
  StartAt(2026, 6, 16, 10, 0);
  // Every draw 0: the new day sends him out at 10:00, back at 11:00.
  fp.defaultDraw = 0;
  CatchUp(g);
  // Two entries are expected: the wake-up, code 47, at 7:30 and the outing, code 2, at 10:00. Both
  // fall under the header for month 5, which is June in the diary's 0-based months, day 16.
  const auto diary = DiaryFrom(p);
  ASSERT_EQ(diary.size(), 2u);
  EXPECT_EQ(diary[0], (Entry{5, 16, 7, 30, 47}));
  EXPECT_EQ(diary[1], (Entry{5, 16, 10, 0, 2}));
  // One morning passed, so DayCount goes from 5 to 6. Whereabouts 1 is the out state, whose speech
  // names the return hour of 11.
  EXPECT_EQ(p.DayCount, 6);
  EXPECT_EQ(p.Whereabouts, 1);
  EXPECT_EQ(Speech(), "　　　　　―――　外出中　―――\n―　もどるのは１１時ぐらいになりそうです　―");
  // While out, the feeding button is hidden and the work button is shown.
  EXPECT_FALSE(g.form1->IsVisible("GohanButton"));
  EXPECT_TRUE(g.form1->IsVisible("SigotoButton"));
}

// Saved at 23:00 on 28 February, started at 8:00 on 1 March. The 7:30 wake-up lands on 29 February
// only in a leap year.
TEST_F(CatchUpTest, FebruaryTwentyNinthIsLivedThroughInALeapYear) {
  struct Case {
    int year;
    int wakeMonth, wakeDay;  // month 0..11 as the diary stores it
  } cases[] = {{2028, 1, 29}, {2027, 2, 1}, {2100, 2, 1}};
  for (const Case& c : cases) {
    FakePlatform fp2;
    fp2.defaultDraw = 0;  // the new days' drawn times are not looked at
    Program g2(fp2);
    g2.pet = OrdinaryPet();
    g2.pet.Whereabouts = 2;
    g2.pet.Fullness = 30;
    mofu::SavedAt(g2, fp2, c.year, 2, 28, 23, 0);
    mofu::StartAt(g2, fp2, c.year, 3, 1, 8, 0);
    CatchUp(g2);
    const auto diary = DiaryFrom(g2.pet);
    ASSERT_FALSE(diary.empty()) << c.year;
    EXPECT_EQ(diary[0], (Entry{c.wakeMonth, c.wakeDay, 7, 30, 47})) << c.year;
  }
}

// MinutesBetween takes years since 1900 and 0-based months, the same form the pet stores. 128, 200
// and 100 are 2028, 2100 and 2000.
TEST_F(CatchUpTest, GapsAreCountedAcrossLeapYearsAndCenturies) {
  // 28 February to 1 March spans two days when 29 February exists.
  EXPECT_EQ(MinutesBetween(128, 1, 28, 0, 0, 128, 2, 1, 0, 0), 2 * 1440);
  // A century year not divisible by 400 has no 29 February, so the span is one day.
  EXPECT_EQ(MinutesBetween(200, 1, 28, 0, 0, 200, 2, 1, 0, 0), 1440);      // 2100
  EXPECT_EQ(MinutesBetween(100, 1, 28, 0, 0, 100, 2, 1, 0, 0), 2 * 1440);  // 2000
  // One minute across a year boundary. Day 31 of month 11 rolls into day 1 of month 0.
  EXPECT_EQ(MinutesBetween(126, 11, 31, 23, 59, 127, 0, 1, 0, 0), 1);
  // With the arguments reversed the result is negative, which is what lets a clock set back be
  // told apart from an absence.
  EXPECT_EQ(MinutesBetween(127, 0, 1, 0, 0, 126, 11, 31, 23, 59), -1);
}

// Ten hours pass from 12:00 to 22:00 with fullness 5. At home it runs down to 0, while with
// FriendTrip 1 it stays at 5.
TEST_F(CatchUpTest, HungerStopsAtAFriendsHome) {
  struct Case {
    int friendTrip, fullness;
  } cases[] = {{0, 0}, {1, 5}};
  for (const Case& c : cases) {
    FakePlatform fp2;
    Program g2(fp2);
    g2.pet = OrdinaryPet();
    g2.pet.Fullness = 5;
    g2.pet.FriendTrip = c.friendTrip;
    g2.pet.Whereabouts = c.friendTrip ? 1 : 0;
    // A 13:00 to 15:00 outing falls inside the gap. At home it ends with him back in, while at a
    // friend's he stays out.
    g2.pet.OutHour = 13, g2.pet.OutMinute = 0, g2.pet.BackHour = 15, g2.pet.BackMinute = 0;
    mofu::SavedAt(g2, fp2, 2026, 6, 15, 12, 0);
    mofu::StartAt(g2, fp2, 2026, 6, 15, 22, 0);
    CatchUp(g2);
    EXPECT_EQ(g2.pet.Fullness, c.fullness) << "trip " << c.friendTrip;
    // At a friend's the day's outing does not bring him home.
    EXPECT_EQ(g2.pet.Whereabouts, c.friendTrip ? 1 : 0);
  }
}

// Saved at 12:59 and started at 13:00, so exactly one hour boundary passes and an empty stomach is
// charged once per row.
TEST_F(CatchUpTest, HungerCostsParametersInAChain) {
  struct Case {
    int kashikosa, nakayoshi, weight, stamina, power;
    // The expected values are listed as N, W, S, P, K, the same order the vectors below compare.
    int wantN, wantW, wantS, wantP, wantK;
  } cases[] = {
      // Not clever: weight and stamina first; at the stamina floor friendship goes.
      {40, 50, 30, 50, 50, 50, 29, 49, 50, 40},
      {40, 50, 30, 5, 50, 49, 29, 5, 50, 40},
      {40, 5, 30, 5, 50, 5, 29, 5, 49, 40},
      {40, 5, 20, 5, 5, 5, 20, 5, 5, 39},
      // Clever: friendship first, down to 15; then weight and stamina.
      {60, 50, 30, 50, 50, 49, 30, 50, 50, 60},
      {60, 15, 30, 50, 50, 15, 29, 49, 50, 60},
      {60, 15, 30, 5, 50, 15, 29, 5, 49, 60},
      {60, 15, 20, 5, 5, 15, 20, 5, 5, 59},
      // Already below a floor: the decrease ends at the floor and the chain goes on.
      {60, 10, 12, 50, 50, 15, 20, 49, 50, 60},
      {40, 3, 10, 2, 50, 5, 20, 5, 49, 40},
      {40, 50, 30, 6, 50, 50, 29, 5, 50, 40},
  };
  for (const Case& c : cases) {
    FakePlatform fp2;
    Program g2(fp2);
    Pet& q = g2.pet;
    q = OrdinaryPet();
    q.Fullness = 0;
    q.Kashikosa = c.kashikosa, q.Nakayoshi = c.nakayoshi, q.Weight = c.weight, q.Stamina = c.stamina;
    q.Power = c.power;
    mofu::SavedAt(g2, fp2, 2026, 6, 15, 12, 59);
    mofu::StartAt(g2, fp2, 2026, 6, 15, 13, 0);  // one hour turns
    CatchUp(g2);
    EXPECT_EQ((std::vector<int>{q.Nakayoshi, q.Weight, q.Stamina, q.Power, q.Kashikosa}),
              (std::vector<int>{c.wantN, c.wantW, c.wantS, c.wantP, c.wantK}))
        << "K " << c.kashikosa << " N " << c.nakayoshi << " W " << c.weight << " S " << c.stamina;
    // The charge takes parameters, never fullness, which stays at 0.
    EXPECT_EQ(q.Fullness, 0);
  }
}

// Fullness 1 with 5 in pocket over three minutes: the draws {0, 1, 0} are consumed one a minute
// from 12:01.
TEST_F(CatchUpTest, AHungryPetWithMoneyBuysASnackUnlessAsleep) {
  struct Case {
    int whereabouts;
    bool snack;
  } cases[] = {{0, true}, {2, false}};
  for (const Case& c : cases) {
    FakePlatform fp2;
    Program g2(fp2);
    Pet& q = g2.pet;
    q = OrdinaryPet();
    q.Whereabouts = c.whereabouts;
    q.Fullness = 1, q.PocketMoney = 5, q.Weight = 30, q.Nakayoshi = 6;
    mofu::SavedAt(g2, fp2, 2026, 6, 15, 12, 0);
    mofu::StartAt(g2, fp2, 2026, 6, 15, 12, 3);
    fp2.draws = {0, 1, 0};  // the second minute's draw buys it
    CatchUp(g2);
    // Awake, the draw of 1 at 12:02 buys the snack and stops further draws, giving 2 calls.
    // Asleep, all three minutes still draw, giving 3 calls, but nothing is bought.
    EXPECT_EQ(fp2.randCalls, c.snack ? 2 : 3) << "a draw every minute until he buys, asleep or not";
    // A snack adds 10 to fullness (1 to 11), spends 3 (5 to 2), adds 2 to weight (30 to 32) and
    // costs 1 of friendship (6 to 5).
    EXPECT_EQ(q.Fullness, c.snack ? 11 : 1);
    EXPECT_EQ(q.PocketMoney, c.snack ? 2 : 5);
    EXPECT_EQ(q.Weight, c.snack ? 32 : 30);
    EXPECT_EQ(q.Nakayoshi, c.snack ? 5 : 6);
    const auto diary = DiaryFrom(q);
    if (c.snack) {
      ASSERT_EQ(diary.size(), 1u);
      // The purchase is logged at 12:02 with code 53 under the day's header.
      EXPECT_EQ(diary[0], (Entry{5, 15, 12, 2, 53}));
    } else {
      EXPECT_TRUE(diary.empty());
    }
  }
}

// The visit at hh:30 is missed between the save at hh:00 and the start at hh:45, so it is moved.
TEST_F(CatchUpTest, AMissedVisitComesBackAnHourLater) {
  struct Case {
    int visitHour, want;
  } cases[] = {{13, 14}, {23, 0}, {0, -1}, {4, -1}, {5, 6}};
  for (const Case& c : cases) {
    FakePlatform fp2;
    Program g2(fp2);
    Pet& q = g2.pet;
    q = OrdinaryPet();
    q.Fullness = 30;
    q.BedHour = 12, q.BedMinute = 0;  // awake the whole time
    q.VisitHour = c.visitHour, q.VisitMinute = 30;
    mofu::SavedAt(g2, fp2, 2026, 6, 15, c.visitHour, 0);
    mofu::StartAt(g2, fp2, 2026, 6, 15, c.visitHour, 45);
    // With the single draw 7, the rescheduled minute comes out as 27 in every case.
    fp2.draws = {7};
    CatchUp(g2);
    EXPECT_EQ(q.VisitHour, c.want) << c.visitHour;
    EXPECT_EQ(q.VisitMinute, 27);
  }
}

// The start time is a day before the save, so the replay is skipped: no draws, fullness and day
// count as saved. The weekday is still refreshed from the clock.
TEST_F(CatchUpTest, TheClockSetBackSkipsTheReplay) {
  SavedAt(2026, 6, 15, 12, 0);
  StartAt(2026, 6, 14, 12, 0);
  const Pet before = p;
  CatchUp(g);
  EXPECT_EQ(fp.randCalls, 0);
  EXPECT_EQ(p.Fullness, before.Fullness);
  EXPECT_EQ(p.DayCount, before.DayCount);
  EXPECT_EQ(p.Weekday, fp.clock.Weekday);
  EXPECT_EQ(Speech(), "こんにちは。\n");
}

TEST_F(CatchUpTest, ASaveStampThatIsNoDateSkipsTheReplay) {
  // Each save field in turn is spoiled while the others stay valid. 77 is out of range as a month,
  // day, hour or minute, and the year is pushed far negative.
  for (auto bad : {&Pet::SaveMonth, &Pet::SaveDay, &Pet::SaveHour, &Pet::SaveMinute, &Pet::SaveYear}) {
    FakePlatform fp2;
    Program g2(fp2);
    g2.pet = OrdinaryPet();
    mofu::SavedAt(g2, fp2, 2026, 6, 15, 12, 0);
    g2.pet.*bad = bad == &Pet::SaveYear ? -2000000000 : 77;
    mofu::StartAt(g2, fp2, 2026, 6, 20, 12, 0);
    CatchUp(g2);
    EXPECT_EQ(fp2.randCalls, 0);
    // Five days would otherwise empty the stomach, so an unchanged 20 shows that nothing was
    // replayed.
    EXPECT_EQ(g2.pet.Fullness, 20);
  }
}

// With NoCatchUp set, a three-day gap changes nothing in the encoded record and draws nothing. The
// buttons and labels are still set up to fit the saved state.
TEST_F(CatchUpTest, NoCatchUpResumesExactlyAsSavedWithTheButtonsThatFit) {
  struct Case {
    const char* name;
    std::function<void(Pet&)> set;
    std::vector<const char*> shown, hidden;
  } cases[] = {
      {"asleep", [](Pet& p) { p.Whereabouts = kAsleep; }, {"OkosuButton", "SigotoButton"}, {"GohanButton"}},
      {"home on a rainy day with a withered flower, close to insomnia",
       [](Pet& p) {
         p.RainToday = 1;
         p.LastFlowerStage = 3;
         p.WitherPoints = 4;
         p.FoodChoice = 5;
       },
       {"GohanButton", "KaiwaButton"},
       {"OkosuButton", "Fumin"}},
      {"at work, out", [](Pet& p) { p.AtWork = 1, p.Whereabouts = kOuting; }, {"KaiwaButton"}, {"GohanButton"}},
      {"played by ジンニン while out",
       [](Pet& p) { p.Impostor = 1, p.Whereabouts = kOuting, p.VisitHour = 15; },
       {},
       {"KaiwaButton", "SigotoButton", "GohanButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform fp2;
    Program g2(fp2);
    g2.pet = OrdinaryPet();
    g2.pet.NoCatchUp = 1;
    c.set(g2.pet);
    mofu::SavedAt(g2, fp2, 2026, 6, 15, 23, 55);
    mofu::StartAt(g2, fp2, 2026, 6, 18, 12, 0);
    // Comparing the whole encoding covers every field and every diary byte at once.
    const auto before = g2.EncodeCurrent();
    CatchUp(g2);
    // Not a word of the record or the diary changed, and nothing was said.
    EXPECT_EQ(g2.EncodeCurrent(), before);
    EXPECT_EQ(g2.form1->Text("Label3"), "");
    EXPECT_EQ(fp2.randCalls, 0);
    for (const char* b : c.shown) EXPECT_TRUE(g2.form1->IsVisible(b)) << b;
    for (const char* b : c.hidden) EXPECT_FALSE(g2.form1->IsVisible(b)) << b;
    // The food label follows FoodChoice: the miso-soup label for 5, the furikake label otherwise.
    EXPECT_EQ(g2.form1->Text("GohanName"), g2.pet.FoodChoice == 5 ? "(みそしる)" : "(ふりかけ)");
    if (g2.pet.Impostor) {
      EXPECT_EQ(g2.form1->Text("Label7"), "いたずら");
    }
  }
}

// Ten years replayed with real draws from the seeded generator. It checks the day count, that the
// weekday is taken from the clock, and that the diary ends up at kDiaryClosed.
TEST_F(CatchUpTest, ADecadeAwayEndsWithTheDaysLived) {
  SeededPlatform sp;
  Program g2(sp);
  g2.pet = OrdinaryPet();
  g2.pet.Whereabouts = 2;
  // Waking at 9:01 against a start at 9:00 leaves the last morning's wake-up just unreached, hence
  // the one-day range below.
  g2.pet.WakeHour = 9, g2.pet.WakeMinute = 1;
  mofu::SavedAt(g2, sp, 2016, 3, 1, 9, 0);
  mofu::StartAt(g2, sp, 2026, 3, 1, 9, 0);
  CatchUp(g2);
  // One new day per morning: 3653 days, give or take the last wake-up.
  EXPECT_GE(g2.pet.DayCount, 3652);
  EXPECT_LE(g2.pet.DayCount, 3653);
  EXPECT_EQ(g2.pet.Weekday, sp.clock.Weekday);
  EXPECT_EQ(g2.pet.DiaryLength, kDiaryClosed);
}

TEST_F(CatchUpTest, SkippingQuietMinutesGivesThePetAPlainReplayGives) {
  // Random pets and random gaps, replayed both ways from the same draws.
  uint32_t seed = 12345;
  // The test's own generator, separate from the platforms' draws, picks the pets and gaps. It
  // returns bits 8 and up modulo n, so next(31) lies in 0..30.
  auto next = [&](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  for (int round = 0; round < 12; ++round) {
    SeededPlatform a, b;
    Program ga(a), gb(b);
    // Both platforms get the same seed per round, and this is overwritten again after NewDay
    // below.
    a.state = b.state = 777 + round;
    Pet start = p;
    start.Fullness = next(31);
    start.PocketMoney = next(12);
    start.Kashikosa = next(101), start.Nakayoshi = next(101), start.Stamina = next(101);
    start.Power = next(101), start.Weight = next(101);
    start.Insomnia = next(3) == 0 ? 5 : 0;
    start.FlowerStage = next(4), start.DayWaterings = next(2), start.NightWaterings = next(2);
    start.FriendTrip = next(6) == 0 ? 1 : 0;
    start.Whereabouts = next(4);
    start.DayCount = next(40);
    // Every third pet is on the journey, at any stage, with any items; its own
    // draws leave the other pets as they were.
    uint32_t js = 99991u * (round + 1);
    // A separate generator for the journey pets, so their extra picks do not shift what next()
    // gives the other rounds.
    auto jnext = [&](int n) {
      js = js * 1664525u + 1013904223u;
      return static_cast<int>((js >> 8) % static_cast<uint32_t>(n));
    };
    // Rounds 1, 4, 7 and 10 are journey pets. They are set out and not at a friend's, with stage
    // 1..5 and stats of 40..100.
    if (round % 3 == 1) {
      start.Journey = 2, start.Whereabouts = 1, start.FriendTrip = 0;
      start.JourneyStage = 1 + jnext(5);
      start.StageHour = jnext(24), start.StageMinute = jnext(60);
      start.Items = jnext(256);
      start.Kashikosa = 40 + jnext(61), start.Power = 40 + jnext(61), start.Stamina = 40 + jnext(61);
    }
    // The others bring the friends, the finds and the prank days in: a day
    // count about to turn into a prank day, Jinnin already in the pet's
    // place, items and counters that decide what is found.
    uint32_t vs = 7919u * (round + 1);
    auto vnext = [&](int n) {
      vs = vs * 1103515245u + 12345u;
      return static_cast<int>((vs >> 8) % static_cast<uint32_t>(n));
    };
    if (round % 3 != 1) {
      // One or two days short of a multiple of 11. For example, vnext(3) = 1 and vnext(2) = 0 give
      // 11 * 2 - 1 = 21, and the full set is 9, 10, 20, 21, 31, 32.
      start.DayCount = 11 * (1 + vnext(3)) - 1 - vnext(2);
      start.Impostor = vnext(3) == 0 ? 1 : 0;
      start.ImpostorCount = vnext(4);
      start.Items = vnext(256);
      start.JinninVisits = vnext(4), start.QchanVisits = vnext(3), start.TamagoVisits = vnext(4);
      start.SabonVisits = vnext(2), start.KokkoVisits = vnext(4), start.OnionVisits = vnext(3);
      start.CardWins = vnext(20), start.CardLosses = vnext(30), start.CardBalance = vnext(8);
      start.VisitorIndex = vnext(20);
    }
    // Days 1..28 exist in every month, so any picked month is a valid date.
    const int y = 2020 + next(8), mo = 1 + next(12), d = 1 + next(28), h = next(24), mi = next(60);
    a.At(y, mo, d, h, mi);
    start.SaveYear = a.clock.Year, start.SaveMonth = a.clock.Month, start.SaveDay = d;
    start.SaveHour = h, start.SaveMinute = mi, start.SaveWeekday = a.clock.Weekday;
    ga.pet = start;
    ga.ReadClock();
    // NewDay draws from platform a. Copying the pet and then a's generator state into b makes both
    // replays begin from identical pets and identical future draws.
    NewDay(ga);  // a schedule drawn on the save day
    gb.pet = ga.pet;
    b.state = a.state;
    // One round in three takes a gap of up to 399 days, the rest up to 4 days, plus under a day of
    // minutes.
    const int gapDays = next(3) == 0 ? next(400) : next(5);
    const long long gap = gapDays * 1440LL + next(1440);
    ClockFields now = a.clock;
    // Walk the clock forward by the gap with the library's own calendar.
    std::tm t{};
    // The clock fields are already in tm form, with years since 1900 and months from 0, so they go
    // in unconverted.
    t.tm_year = now.Year, t.tm_mon = now.Month, t.tm_mday = now.Day, t.tm_hour = h, t.tm_min = mi;
    // timegm and gmtime_r work in UTC, so adding the gap in seconds meets no local time shifts.
    time_t s = timegm(&t) + gap * 60;
    std::tm out{};
    gmtime_r(&s, &out);
    for (FakePlatform* fp2 : {static_cast<FakePlatform*>(&a), static_cast<FakePlatform*>(&b)})
      fp2->At(out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min);
    ga.ReadClock();
    gb.ReadClock();
    // Zeroed so that only the replay's own draws are compared.
    a.randCalls = b.randCalls = 0;
    CatchUp(ga, ReplayWalk::SkipQuietMinutes);
    CatchUp(gb, ReplayWalk::EveryMinute);
    // Equal draw counts and equal encodings show that skipping quiet minutes neither adds nor
    // drops a draw or a change.
    EXPECT_EQ(a.randCalls, b.randCalls) << "round " << round;
    EXPECT_EQ(ga.EncodeCurrent(), gb.EncodeCurrent()) << "round " << round;
    EXPECT_EQ(ga.form1->Text("Label3"), gb.form1->Text("Label3")) << "round " << round;
    EXPECT_EQ(ga.pet.PrankDay, gb.pet.PrankDay) << "round " << round;
    EXPECT_EQ(ga.form1->Text("Label7"), gb.form1->Text("Label7")) << "round " << round;
    EXPECT_EQ(ga.form1->Caption(), gb.form1->Caption()) << "round " << round;
    EXPECT_EQ(a.title, b.title) << "round " << round;
  }
}

TEST_F(CatchUpTest, TheGreetingFitsWhereThePetIsNow) {
  struct Case {
    const char* name;
    // setup changes the ordinary pet before the save stamp; check reads the outcome and receives
    // the platform, whose window title it may inspect.
    void (*setup)(Game&);
    void (*check)(Game&, FakePlatform&);
  } cases[] = {
      {"at work at home", [](Game& g) { g.pet.AtWork = 1; },
       [](Game& g, FakePlatform&) {
         EXPECT_TRUE(g.form1->IsVisible("KaiwaButton"));
         EXPECT_EQ(g.form1->C("KaiwaButton").Hint, "よぶ");
         for (const char* b : {"AsobiButton", "GohanButton", "ParagonButton", "SigotoButton"})
           EXPECT_FALSE(g.form1->IsVisible(b)) << b;
       }},
      {"walking the dog", [](Game& g) { g.pet.Whereabouts = 3; },
       [](Game& g, FakePlatform&) {
         EXPECT_EQ(g.form1->Text("Label3"), "―――　コロとさんぽに行ってます　―――");
         EXPECT_FALSE(g.form1->IsVisible("KaiwaButton"));
         EXPECT_TRUE(g.form1->IsVisible("SigotoButton"));
         EXPECT_FALSE(g.form1->IsVisible("OkosuButton"));
       }},
      {"Jinnin came home in his place",
       [](Game& g) {
         g.pet.Impostor = 1;
         g.pet.RainToday = 0;
       },
       [](Game& g, FakePlatform&) {
         EXPECT_EQ(g.form1->Text("Label3"),
                   "ねえねえ。\nさっき、ジンニン君がコソコソと\n帰っていったけど、なんだったのかな？");
         EXPECT_EQ(g.pet.Impostor, 0);
         // The impostor's return clears the flag and leaves a visit booked for 13:00.
         EXPECT_EQ(g.pet.VisitHour, 13);
       }},
      {"Jinnin is out in his place",
       [](Game& g) {
         g.pet.Impostor = 1;
         g.pet.Whereabouts = 1;
         g.pet.BackHour = 20;
       },
       [](Game& g, FakePlatform& fp) {
         EXPECT_EQ(g.form1->Text("Label3"), "　　　　―――　でかけてるぞ　―――\nいつ戻ってくるかは考えろ  by ジンニン");
         // The platform title ends with a space, while the form caption does not.
         EXPECT_EQ(fp.title, "ジンニっぴ ");
         EXPECT_EQ(g.form1->Caption(), "ジンニっぴ");
         EXPECT_EQ(g.form1->Text("Label7"), "いたずら");
         EXPECT_EQ(g.form1->C("ProgressBar2").Value, 22);
         EXPECT_EQ(g.form1->C("ProgressBar3").Value, 100);
         // While the impostor is out in the pet's place, no visit stays scheduled.
         EXPECT_EQ(g.pet.VisitHour, -1);
         EXPECT_FALSE(g.form1->IsVisible("SigotoButton"));
         EXPECT_FALSE(g.form1->IsVisible("KaiwaButton"));
       }},
      {"Jinnin's day ended while the pet slept",
       [](Game& g) {
         g.pet.Impostor = 1;
         g.pet.Whereabouts = 2;
       },
       [](Game& g, FakePlatform& fp) {
         EXPECT_EQ(g.pet.Impostor, 0);
         EXPECT_EQ(g.form1->Text("Label7"), "かしこさ");
         EXPECT_NE(fp.title, "ジンニっぴ ");
       }},
      {"at a friend's computer",
       [](Game& g) {
         g.pet.Whereabouts = 1;
         g.pet.FriendTrip = 2;
         const char name[] = "\x82\xbd\x82\xeb\x82\xa4";  // たろう in Shift_JIS
         // Copies the name bytes without the trailing NUL; the bound `i + 1 < sizeof name` stops
         // before it.
         for (size_t i = 0; i + 1 < sizeof name; ++i) g.CurrentFriendPassword[i] = static_cast<uint8_t>(name[i]);
       },
       [](Game& g, FakePlatform&) {
         EXPECT_EQ(g.form1->Text("Label3"), "　　　　　―――　外出中　―――\n- たろうさんのところに行ってます -");
       }},
      {"a rainy day has watered the flower", [](Game& g) { g.pet.RainToday = 1; },
       [](Game& g, FakePlatform&) {
         // Rain counts as both the day's and the night's watering.
         EXPECT_EQ(g.pet.DayWaterings, 1);
         EXPECT_EQ(g.pet.NightWaterings, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform fp2;
    fp2.defaultDraw = 0;  // a rescheduled visit's minute is not looked at
    Program g2(fp2);
    g2.pet = OrdinaryPet();
    // FoodChoice 3 gives the hamburger label, which every case checks after the replay.
    g2.pet.FoodChoice = 3;
    c.setup(g2);
    mofu::SavedAt(g2, fp2, 2026, 6, 15, 12, 0);
    // Saved and started in the same minute, so only the start-up greeting path runs.
    mofu::StartAt(g2, fp2, 2026, 6, 15, 12, 0);
    CatchUp(g2);
    c.check(g2, fp2);
    EXPECT_EQ(g2.form1->Text("GohanName"), "(ハンバーグ)");
  }
}

TEST_F(CatchUpTest, TheDayHeaderCarriesTomorrowsWeatherAsWritten) {
  // つぎへ left showing (a journey's end): the first wake-up only draws a new
  // day, whose flower sprouts and opens the diary day.
  g.form1->Show("MesNextButton");
  p.Whereabouts = 0;
  p.Fullness = 30;
  p.RainTomorrow = 1;
  p.DayWaterings = p.NightWaterings = 1;
  SavedAt(2026, 6, 15, 23, 0);
  StartAt(2026, 6, 16, 9, 0);
  fp.defaultDraw = 0;  // every draw 0: tomorrow is dry
  CatchUp(g);
  // Six bytes are two records: the day header and one entry.
  ASSERT_EQ(p.DiaryLength, 6);
  // The low four bits of the header's third byte carry the weather. All draws are 0 here, so it
  // reads 0 even though RainTomorrow was 1 at the save.
  EXPECT_EQ(p.DiaryLog[2] & 0x0F, 0);
  // The entry's third byte, its code, is 60.
  EXPECT_EQ(p.DiaryLog[5], 60);
  // No outing or return is scheduled for the new day, and he stays home.
  EXPECT_EQ(p.OutHour, -1);
  EXPECT_EQ(p.BackHour, -1);
  EXPECT_EQ(p.Whereabouts, 0);
}

// On the journey from 12:00 to 15:30, the 13:00 return and 14:00 bedtime pass without effect. The
// draws offered for a snack go unused although he has money.
TEST_F(CatchUpTest, OnTheJourneyOnlyTheJourneyAndHungerGoOn) {
  p.Journey = 2;
  p.Whereabouts = 1;
  p.Fullness = 2;
  p.PocketMoney = 10;
  p.BackHour = 13, p.BackMinute = 0;
  p.BedHour = 14, p.BedMinute = 0;
  SavedAt(2026, 6, 15, 12, 0);
  StartAt(2026, 6, 15, 15, 30);
  fp.draws = {1, 1, 1, 1};
  CatchUp(g);
  EXPECT_EQ(fp.randCalls, 0) << "no snack on the way to the castle";
  // Hunger still runs, taking fullness from 2 to 0 over the hours.
  EXPECT_EQ(p.Fullness, 0);
  EXPECT_EQ(p.Whereabouts, 1);
  EXPECT_EQ(p.DiaryLength, 0);
  EXPECT_EQ(Speech(), "　　　　　―――　外出中　―――\n―――　パラゴン城へ向かってます　―――");
}

TEST_F(CatchUpTest, AJourneyGoesOnThroughTheReplayAsItWouldLive) {
  // The same pet, once replayed at start-up and once lived tick by tick.
  struct Case {
    const char* name;
    int stage, stageHour, stageMinute, items, rain;
    int saveDay, saveHour, nowDay, nowHour;
    int journey, paused;  // at the end
  } cases[] = {
      {"rain at the sea before dawn", 1, 6, 40, 0, 1, 15, 5, 15, 10, 0, 0},
      {"lost inside without the map, past midnight", 4, 23, 50, 0, 0, 15, 20, 16, 1, 0, 0},
      {"the battle waits for つぎへ", 5, 3, 10, kItemCrystal | kItemMap, 0, 15, 22, 16, 4, 0, 1},
      {"a new day at seven and two stages passed", 2, 10, 0, kItemMap, 0, 15, 5, 15, 20, 2, 0},
  };
  for (const Case& c : cases) {
    FakePlatform lf, rf;
    lf.defaultDraw = rf.defaultDraw = 0;  // both lives draw alike
    Program live(lf), replay(rf);
    Pet start = OrdinaryPet();
    start.Journey = 2, start.Whereabouts = 1;
    start.JourneyStage = c.stage, start.StageHour = c.stageHour, start.StageMinute = c.stageMinute;
    start.Items = c.items, start.RainTomorrow = c.rain;
    // High stats on both sides, so the replay and the live run face the same checks.
    start.Kashikosa = start.Power = start.Stamina = 90;
    start.Fullness = 30;
    start.DayCount = 5;
    live.pet = start;
    mofu::SavedAt(live, lf, 2026, 6, c.saveDay, c.saveHour, 0);
    live.ReadClock();
    // The shown time starts at the save minute, as it would after a load.
    live.pet.ShownHour = live.pet.Hour, live.pet.ShownMinute = live.pet.Minute;
    HideCareBar(live);
    replay.pet = live.pet;
    HideCareBar(replay);

    std::tm t{};
    // Year 126 and month 5 are June 2026 in tm form. The minute is left at 0 by the zero
    // initialisation.
    t.tm_year = 126, t.tm_mon = 5, t.tm_mday = c.saveDay, t.tm_hour = c.saveHour;
    const time_t from = timegm(&t);
    t.tm_mday = c.nowDay, t.tm_hour = c.nowHour;
    const time_t to = timegm(&t);
    // Every minute after the save up to and including the start minute is lived once, the same
    // span the replay walks.
    for (time_t s = from + 60; s <= to; s += 60) {
      std::tm m{};
      gmtime_r(&s, &m);
      lf.At(m.tm_year + 1900, m.tm_mon + 1, m.tm_mday, m.tm_hour, m.tm_min);
      // One timer tick per minute, the way the running program lives it.
      Timer1Timer(live);
    }
    mofu::StartAt(replay, rf, 2026, 6, c.nowDay, c.nowHour, 0);
    CatchUp(replay);

    const Pet& a = live.pet;
    const Pet& b = replay.pet;
    EXPECT_EQ(b.Journey, c.journey) << c.name;
    EXPECT_EQ(b.Paused, c.paused) << c.name;
    EXPECT_EQ(a.Journey, b.Journey) << c.name;
    EXPECT_EQ(a.Paused, b.Paused) << c.name;
    EXPECT_EQ(a.JourneyStage, b.JourneyStage) << c.name;
    EXPECT_EQ(a.FarthestStage, b.FarthestStage) << c.name;
    // Compared as minutes since midnight, so an equal time counts as equal however it is split.
    EXPECT_EQ(a.StageHour * 60 + a.StageMinute, b.StageHour * 60 + b.StageMinute) << c.name;
    EXPECT_EQ(a.DayCount, b.DayCount) << c.name;
    EXPECT_EQ(a.Whereabouts, b.Whereabouts) << c.name;
    EXPECT_EQ(a.Stamina, b.Stamina) << c.name;
    EXPECT_EQ(a.Kashikosa, b.Kashikosa) << c.name;
    EXPECT_EQ(DiaryFrom(a), DiaryFrom(b)) << c.name;
    // Under way the start-up greeting has the last word; at the end, the journey.
    if (c.journey == 0) {
      EXPECT_EQ(live.form1->Text("Label3"), replay.form1->Text("Label3")) << c.name;
    }
    EXPECT_EQ(live.form1->IsVisible("MesNextButton"), replay.form1->IsVisible("MesNextButton")) << c.name;
  }
}

}  // namespace
}  // namespace mofu

namespace mofu {
namespace {

// Absences worked out by hand, minute by minute, so that a fault shared by
// both walks of the replay still shows. Every field is spelled out.
struct HandCase {
  // Both walks are checked against this single hand-worked result.
  const char* name;
  Pet before, after;
  // saved and now use the calendar year and 1-based month, while the pets use years since 1900 and
  // months from 0.
  int saved[5], now[5];  // year, month 1..12, day, hour, minute
  // Draws handed out in order; the test also requires exactly this many to be taken.
  std::vector<int> draws;
  // Diary bytes written over the front of the expected log, with the rest left at 0xFF.
  std::vector<uint8_t> diary;
  const char* greeting;
};

HandCase OutBackWalkAndBed() {
  // Monday 2026-06-15, home at noon; the program is started again at 22:30.
  Pet b;
  // The stamp is the pet's own form of 2026-06-15 12:00, Monday.
  b.SaveYear = 126, b.SaveMonth = 5, b.SaveDay = 15, b.SaveHour = 12, b.SaveMinute = 0, b.SaveWeekday = 1;
  b.BirthYear = 126, b.BirthMonth = 5, b.BirthDay = 3, b.DayCount = 12;
  b.BedHour = 22, b.BedMinute = 10, b.WakeHour = 7, b.WakeMinute = 20;
  b.OutHour = 13, b.OutMinute = 0, b.BackHour = 15, b.BackMinute = 0;
  b.NightOutMinute = 5, b.NightBackMinute = 40;
  b.VisitHour = 17, b.VisitMinute = 40, b.TodayVisitor = 3;
  b.RainToday = 0, b.RainTomorrow = 1, b.WeatherHour = 16, b.WeatherMinute = 20;
  b.Nakayoshi = 30, b.Kashikosa = 40, b.Stamina = 8, b.Power = 12, b.Weight = 22;
  b.Fullness = 4, b.PocketMoney = 2, b.PlayCount = 3, b.FlowerAsked = 1, b.FlowerStage = 1;
  b.FoodChoice = 2, b.LastFood = 1, b.CardPace = 20, b.WeeklyPick = 4, b.DaysSinceStart = 1;
  b.DiaryLog.fill(0xFF);

  // The after-pet starts as a copy, so only the fields set below are expected to change.
  Pet a = b;
  a.PlayCount = 0;    // reset at every half hour
  a.Fullness = 0;     // 3 2 1 0 at 13..16, then hungry from 17:00
  a.Weight = 20;      // 21 at 17, 20 at 18, held at its floor after
  a.Stamina = 5;      // 7 6 5 at 17..19; at its floor from 20:00 on
  a.Nakayoshi = 27;   // 29 28 27 at 20..22, once stamina is at its floor
  a.RainToday = 1;    // 16:20
  a.FlowerAsked = 0;  // 18:00
  a.Whereabouts = 2;  // out 13:00, back 15:00, walk 21:05..21:40, bed 22:10
  a.VisitHour = 23;   // 17:40 -> 18:25 -> 19:29 -> 20:20 -> 21:30 -> 22:22 -> 23:24
  a.VisitMinute = 24;
  a.DiaryLength = 18;
  a.DiaryToday = 5;
  a.DayWaterings = a.NightWaterings = 1;  // a rainy day waters the flower
  // Six draws are consumed in order between 12:00 and 22:30.
  return {"out, back, the evening walk and bed",
          b,
          a,
          {2026, 6, 15, 12, 0},
          {2026, 6, 15, 22, 30},
          {5, 9, 0, 10, 2, 4},
          {0xC5, 15, 0x11,  // header: (126-98)&7, June; Monday, tomorrow's rain
           13, 0, 2, 15, 0, 3, 21, 5, 4, 21, 40, 50, 22, 10, 46},
          "       ―――　おやすみなさい　―――\n―――　あしたは７時すぎにおきます　―――"};
}

HandCase AsleepIntoTheNewYear() {
  // Thursday 2026-12-31, home at 23:00; started again at 2:15 on New Year's Day.
  Pet b;
  // 2026-12-31 23:00, with month 11 as the pet stores December.
  b.SaveYear = 126, b.SaveMonth = 11, b.SaveDay = 31, b.SaveHour = 23, b.SaveMinute = 0, b.SaveWeekday = 4;
  b.DayCount = 40;
  b.BedHour = 23, b.BedMinute = 30, b.WakeHour = 7, b.WakeMinute = 0;
  b.OutHour = b.BackHour = -1, b.NightOutMinute = b.NightBackMinute = -1, b.VisitHour = -1;
  b.WeatherHour = 4, b.WeatherMinute = 0, b.RainTomorrow = 0;
  b.Nakayoshi = 16, b.Kashikosa = 60, b.Stamina = 30, b.Power = 30, b.Weight = 25;
  b.Fullness = 1, b.PocketMoney = 0, b.DiaryToday = 0;
  b.DiaryLog.fill(0xFF);

  // Asleep from 23:30, so no draws are expected.
  Pet a = b;
  a.Whereabouts = 2;
  a.Fullness = 0;    // 0:00
  a.Nakayoshi = 15;  // 1:00; at 2:00 it would fall below 15 and stays there,
  a.Weight = 24;     // so weight and stamina pay
  a.Stamina = 29;
  a.DiaryLength = 6;
  a.DiaryToday = 0;  // midnight
  return {"asleep into the new year",
          b,
          a,
          {2026, 12, 31, 23, 0},
          {2027, 1, 1, 2, 15},
          {},
          {0xCB, 31, 0x40, 23, 30, 46},
          "       ―――　おやすみなさい　―――\n―――　きょうは７時すぎにおきます　―――"};
}

// Each hand case runs under both walks with a fresh platform and program.
TEST(CatchUpByHand, TheRecordComesOutAsWorkedOut) {
  for (const HandCase& c : {OutBackWalkAndBed(), AsleepIntoTheNewYear()}) {
    for (ReplayWalk walk : {ReplayWalk::SkipQuietMinutes, ReplayWalk::EveryMinute}) {
      SCOPED_TRACE(c.name);
      FakePlatform fp;
      Program g(fp);
      g.pet = c.before;
      // Set here because the hand-built pets do not set it themselves.
      g.pet.StartupState = 2;
      fp.At(c.now[0], c.now[1], c.now[2], c.now[3], c.now[4]);
      g.ReadClock();
      // The start hours are 22 and 2, both night.
      g.pet.Night = (c.now[3] >= 18 || c.now[3] <= 5) ? 1 : 0;
      fp.draws.assign(c.draws.begin(), c.draws.end());
      CatchUp(g, walk);
      EXPECT_EQ(fp.randCalls, static_cast<int>(c.draws.size()));

      Pet want = c.after;
      std::copy(c.diary.begin(), c.diary.end(), want.DiaryLog.begin());
      const auto got = g.EncodeCurrent();
      // The window position is taken from the form itself and the second argument is left empty,
      // so any difference comes from the pet alone.
      const auto expected = EncodeSave(want, {}, WindowPos{g.form1->Left(), g.form1->Top()});
      // Compares word by word first, so a failure names the field through kWordNames before the
      // whole encodings are compared.
      for (int n = 0; n < kFieldWords; ++n) EXPECT_EQ(g.pet.Word(n), want.Word(n)) << kWordNames[n];
      EXPECT_EQ(got, expected);
      EXPECT_EQ(g.form1->Text("Label3"), c.greeting);
    }
  }
}

}  // namespace
}  // namespace mofu
