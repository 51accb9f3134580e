// Save files that pass the checksum but hold values the program never writes:
// each is loaded, lived through a day, closed, and reopened ten years later.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/game.h"
#include "life_harness.h"
#include "program/program.h"
#include "sim/tick.h"
#include "state/namecode.h"
#include "state/savefile.h"

namespace mofu {
namespace {

// An ordinary pet of a few weeks, as a clean close writes it.
Pet HomePet(FakePlatform &fp) {
  // The Program exists only to take InitNewPet's defaults. The pet is copied out, and the Program
  // is gone when the function returns.
  Program g(fp);
  g.InitNewPet();
  Pet p = g.pet;
  // The tests check that UserName reads "mofu" after loading, so the name has to come back out of
  // this code.
  p.NameCode = MakeNameCode("mofu", [] { return 4; });
  p.DayCount = 30;
  p.DaysSinceStart = 1;
  p.Nakayoshi = 60, p.Kashikosa = 40, p.Stamina = 70, p.Power = 50, p.Weight = 30;
  return p;
}

// The label goes into SCOPED_TRACE. The change is applied before EncodeSave, so the checksum
// covers the hostile values and the file passes it.
struct Hostile {
  const char *what;
  std::function<void(Pet &)> change;
};

const Hostile kHostile[] = {
    {"negative parameters",
     [](Pet &p) { p.Nakayoshi = -50, p.Kashikosa = -1, p.Stamina = -100, p.Power = -7, p.Weight = -3; }},
    {"huge parameters",
     [](Pet &p) { p.Nakayoshi = INT_MAX, p.Kashikosa = 1000, p.Stamina = INT_MAX - 1, p.Power = 101, p.Weight = 999; }},
    {"lowest parameters", [](Pet &p) { p.Nakayoshi = p.Kashikosa = p.Stamina = p.Power = p.Weight = INT_MIN; }},
    {"fullness past both ends", [](Pet &p) { p.Fullness = INT_MIN + 1, p.SameFoodCount = INT_MAX; }},
    {"fullness huge", [](Pet &p) { p.Fullness = INT_MAX; }},
    {"hours 99",
     [](Pet &p) {
       // Hour 99 is set on every clock field at once, including the save time the program reads
       // back.
       p.BedHour = p.WakeHour = p.OutHour = p.BackHour = p.VisitHour = p.WeatherHour = p.StageHour = 99;
       p.SaveHour = 99;
     }},
    {"minutes 99 and -5",
     [](Pet &p) {
       p.BedMinute = p.WakeMinute = p.OutMinute = p.BackMinute = p.VisitMinute = 99;
       p.NightOutMinute = p.NightBackMinute = -5, p.SaveMinute = 99;
     }},
    {"asleep with a wake-up that never comes", [](Pet &p) { p.Whereabouts = 2, p.WakeHour = 99; }},
    {"month 12 and day 0",
     [](Pet &p) {
       // Months are stored counting from 0, so 12 is one past December. Day 0 comes before the
       // first day of any month.
       p.SaveMonth = p.BirthMonth = 12;
       p.SaveDay = p.BirthDay = 0;
     }},
    {"dates from the far past and future",
     [](Pet &p) {
       p.SaveYear = INT_MIN, p.BirthYear = INT_MAX, p.BirthMonth = -1, p.BirthDay = 99, p.SaveWeekday = 9;
     }},
    {"diary length past the log", [](Pet &p) { p.DiaryLength = 9000, p.DiaryToday = 3; }},
    {"diary length negative", [](Pet &p) { p.DiaryLength = -300, p.DiaryToday = -1; }},
    {"diary entries counted past the day", [](Pet &p) { p.DiaryToday = INT_MAX; }},
    {"visitor index 20 and friend 7", [](Pet &p) { p.VisitorIndex = 20, p.TodayVisitor = 7; }},
    {"visitor index negative and friend 0", [](Pet &p) { p.VisitorIndex = -4, p.TodayVisitor = 0; }},
    {"a visit due with its steps run wild",
     [](Pet &p) { p.VisitHour = 12, p.VisitMinute = 1, p.VisitStep = 999, p.VisitLines = -9; }},
    {"journey 7", [](Pet &p) { p.Journey = 7, p.JourneyStage = 2; }},
    {"journey stages out of range",
     [](Pet &p) { p.Journey = 1, p.JourneyStage = 9, p.FarthestStage = 77, p.StageHour = 12, p.StageMinute = 2; }},
    {"journey stage negative", [](Pet &p) { p.Journey = 2, p.JourneyStage = -3, p.FarthestStage = -1; }},
    {"whereabouts 9", [](Pet &p) { p.Whereabouts = 9; }},
    {"whereabouts negative", [](Pet &p) { p.Whereabouts = -1; }},
    {"items 255 on a new pet",
     [](Pet &p) { p.Items = 255, p.DayCount = 1, p.Cleared = 0, p.FriendDiaryLevel = 0, p.PresentWaiting = 1; }},
    {"items past a byte", [](Pet &p) { p.Items = -1; }},
    {"food choice and last food out of the menu", [](Pet &p) { p.FoodChoice = 42, p.LastFood = -77; }},
    {"flower stages out of range",
     [](Pet &p) {
       p.FlowerStage = 9, p.LastFlowerStage = -4, p.FlowerGrowth = INT_MAX, p.BloomDays = INT_MAX, p.DryDays = -2;
     }},
    {"insomnia and wither points huge", [](Pet &p) { p.Insomnia = INT_MAX, p.WitherPoints = INT_MAX; }},
    {"weekly pick, quiz seed and run distance out of range",
     [](Pet &p) { p.WeeklyPick = 11, p.QuizSeed = -5, p.RunDistance = 9, p.CardPace = 0; }},
    {"card counters at their limits",
     [](Pet &p) { p.CardBalance = INT_MAX, p.CardWins = INT_MAX, p.CardLosses = INT_MIN, p.CardPace = -1; }},
    {"friend diary level 9 and trip slot 5",
     [](Pet &p) {
       // The friend diary is added to the items the pet already has rather than replacing them.
       p.FriendDiaryLevel = 9, p.FriendDiaryUses = INT_MAX, p.FriendTrip = 5, p.Items |= kItemFriendDiary;
     }},
    {"prank day mode 5", [](Pet &p) { p.Impostor = 5, p.ImpostorCount = INT_MAX; }},
    {"stay-up hours huge", [](Pet &p) { p.StayUpLate = INT_MAX, p.WakeUps = INT_MAX, p.StayUpToggle = 7; }},
    {"stay-up hours and insomnia the lowest", [](Pet &p) { p.StayUpLate = INT_MIN, p.Insomnia = INT_MIN; }},
    {"stay-up hours and insomnia just past a bedtime", [](Pet &p) { p.StayUpLate = -30, p.Insomnia = 6; }},
    {"rain flags 7 and -3", [](Pet &p) { p.RainToday = 7, p.RainTomorrow = -3; }},
    {"tomorrow's rain 2 about to fall",
     [](Pet &p) { p.RainToday = 0, p.RainTomorrow = 2, p.WeatherHour = 12, p.WeatherMinute = 5; }},
    {"counters at their limits",
     [](Pet &p) {
       p.DayCount = INT_MAX, p.PocketMoney = INT_MAX, p.StudyToday = INT_MAX, p.ExerciseToday = INT_MAX;
       p.PlayCount = INT_MAX, p.JourneyCount = INT_MAX, p.OnionVisits = INT_MAX, p.KokkoVisits = INT_MIN;
       p.SlotTrips1 = INT_MAX, p.DayWaterings = INT_MAX, p.NightWaterings = INT_MIN;
     }},
    {"every word -1",
     [](Pet &p) {
       // Every index from 0 to kFieldWords - 1 is written through Word, instead of naming fields
       // one by one.
       for (int n = 0; n < kFieldWords; ++n) p.Word(n) = -1;
     }},
    {"every word the lowest",
     [](Pet &p) {
       for (int n = 0; n < kFieldWords; ++n) p.Word(n) = INT_MIN;
     }},
    {"every word the highest",
     [](Pet &p) {
       for (int n = 0; n < kFieldWords; ++n) p.Word(n) = INT_MAX;
     }},
};

void WriteSave(const SaveFolder &folder, const Pet &p, WindowPos pos = {100, 100}) {
  // A failed write stops only this helper; the calling test goes on.
  ASSERT_TRUE(WriteAtomically(folder.file(), EncodeSave(p, {}, pos)));
}

// Loads whatever the folder holds and lets the program start.
void Start(Program &g) {
  g.FirstShow();
  // Four timer ticks run after FirstShow, so the checks see the program after its first ticks, not
  // just after loading.
  for (int i = 0; i < 4; ++i) Timer1Timer(g);
}

TEST(HostileSave, LivesADayAndADecadeWithoutLeavingItsRanges) {
  for (const Hostile &h : kHostile) {
    SCOPED_TRACE(h.what);
    SaveFolder folder("hostile");
    SeededPlatform fp(7);
    fp.At(2026, 3, 1, 11, 58);
    Pet p = HomePet(fp);
    h.change(p);
    WriteSave(folder, p);

    {
      Program g(fp, folder.dir);
      Start(g);
      // The pet from the file, not a new one.
      EXPECT_EQ(g.pet.StartupState, 2);
      EXPECT_EQ(g.pet.UserName, "mofu");
      // Joined puts every broken rule into one string, so a failure shows all of them together.
      EXPECT_EQ(Joined(BrokenInvariants(g)), "") << "after loading";
      LiveMinutes(g, fp, 24 * 60);
      EXPECT_EQ(Joined(BrokenInvariants(g)), "") << "after a day";
      // Close whatever is open, then save as a close does.
      for (Form *f : g.Forms())
        if (f != g.form1) g.CloseForm(*f);
      EXPECT_TRUE(g.SavePetFile());
    }
    auto afterDay = ReadBytes(folder.file());
    ASSERT_TRUE(afterDay);
    // The file this program wrote, whatever the hostile values turned into, must decode with an Ok
    // status.
    ASSERT_EQ(DecodeSave(*afterDay).Status, DecodeStatus::Ok);

    // 3653 days × 86400 seconds is 315,619,200 seconds: ten years across the leap days of 2028,
    // 2032 and 2036.
    AdvanceClock(fp, 3653LL * 24 * 3600);
    {
      Program g(fp, folder.dir);
      Start(g);
      EXPECT_EQ(g.pet.StartupState, 2);
      EXPECT_EQ(g.pet.UserName, "mofu");
      EXPECT_EQ(Joined(BrokenInvariants(g)), "") << "after ten years away";
      LiveMinutes(g, fp, 60);
      EXPECT_EQ(Joined(BrokenInvariants(g)), "") << "an hour later";
    }
  }
}

// A hostile file loaded straight into a decade of catch-up, with nothing lived
// before.
TEST(HostileSave, ADecadeAwayStraightFromTheFile) {
  for (const Hostile &h : kHostile) {
    SCOPED_TRACE(h.what);
    SaveFolder folder("hostile10");
    SeededPlatform fp(11);
    // A late-evening save on 2016-02-28 makes the replay begin with a leap day and cross two more,
    // in 2020 and 2024.
    fp.At(2016, 2, 28, 22, 10);
    Pet p = HomePet(fp);
    h.change(p);
    WriteSave(folder, p);
    // The clock moves only after the file is written, so loading runs about ten years of catch-up
    // at once, with nothing lived before.
    fp.At(2026, 3, 1, 9, 0);
    Program g(fp, folder.dir);
    Start(g);
    EXPECT_EQ(g.pet.StartupState, 2);
    EXPECT_EQ(Joined(BrokenInvariants(g)), "");
    LiveMinutes(g, fp, 30);
    EXPECT_EQ(Joined(BrokenInvariants(g)), "");
  }
}

// Window positions from any screen keep the window where it can be reached.
TEST(HostileSave, WindowPositionsAtTheLimitsStayOnAReachableScreen) {
  // Both integer limits and off-screen positions in every direction are tried.
  const WindowPos cases[] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {5000, -20}, {-400, 99999}};
  for (WindowPos pos : cases) {
    SCOPED_TRACE(std::to_string(pos.Left) + "," + std::to_string(pos.Top));
    SaveFolder folder("window");
    SeededPlatform fp(3);
    Pet p = HomePet(fp);
    WriteSave(folder, p, pos);
    Program g(fp, folder.dir);
    Start(g);
    Size s = fp.ScreenSize();
    // Together these checks ask for the window to overlap the screen: its left and top edges lie
    // before the screen's far edges, and its right and bottom edges lie past zero.
    EXPECT_LT(g.form1->Left(), s.width);
    EXPECT_LT(g.form1->Top(), s.height);
    EXPECT_GT(g.form1->Left() + g.form1->ClientWidth(), 0);
    EXPECT_GT(g.form1->Top() + g.form1->ClientHeight(), 0);
    // Windows centred on the main one still come out as numbers the shell can
    // place.
    for (Form *f : g.Forms()) {
      if (f == g.form1) continue;
      // Centring uses the main window's position after loading, and each centred window must come
      // out at non-negative coordinates.
      g.CenterOnMain(*f);
      EXPECT_GE(f->Left(), 0);
      EXPECT_GE(f->Top(), 0);
    }
  }
}

}  // namespace
}  // namespace mofu
