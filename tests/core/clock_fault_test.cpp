// The machine's clock going wrong: set back, set forward, across leap days and
// year ends, while the pet runs and while the program is closed.
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "life_harness.h"
#include "program/program.h"
#include "sim/tick.h"
#include "state/namecode.h"
#include "state/savefile.h"

namespace mofu {
namespace {

struct ClockFault {
  const char *what;
  int year, month, day, hour, minute;  // where the clock stands before the fault
  long long jumpSeconds;
  bool clock12;
};

constexpr long long kHour = 3600, kDay = 24 * kHour;

const ClockFault kFaults[] = {
    {"back three hours", 2026, 6, 15, 14, 20, -3 * kHour, false},
    {"back three hours across noon", 2026, 6, 15, 13, 5, -3 * kHour, true},
    {"back two days", 2026, 6, 15, 10, 0, -2 * kDay, false},
    {"back a day and a half across midnight", 2026, 6, 15, 7, 45, -36 * kHour, true},
    {"forward ten years", 2026, 6, 15, 10, 0, 3653 * kDay, false},
    {"forward ten years and five hours across noon", 2026, 6, 15, 9, 0, 3653 * kDay + 5 * kHour, true},
    {"forward past February 29", 2028, 2, 28, 23, 58, 26 * kHour, false},
    {"onto February 29", 2028, 2, 28, 23, 59, 90, true},
    {"past December 31", 2027, 12, 31, 23, 59, 75, false},
    {"back across a year's end", 2028, 1, 1, 0, 10, -kHour, true},
    {"forward a week across a year's end", 2027, 12, 28, 16, 0, 7 * kDay + 19 * kHour, true},
};

std::string HourLabel(int hour, bool clock12) { return std::to_string(clock12 ? hour % 12 : hour); }
std::string MinuteLabel(int minute) { return (minute < 10 ? "0" : "") + std::to_string(minute); }

// A pet that has lived a while, saved and loaded in its own folder.
void WritePet(const SaveFolder &folder, FakePlatform &fp, bool clock12) {
  Program g(fp, folder.dir);
  g.InitNewPet();
  g.pet.NameCode = MakeNameCode("mofu", [] { return 1; });
  g.pet.DaysSinceStart = 1;
  g.pet.Clock12 = clock12;
  g.pet.StartupState = 2;
  ASSERT_TRUE(WriteAtomically(folder.file(), g.EncodeCurrent()));
}

void ExpectClockShown(const Game &g, const FakePlatform &fp, bool clock12) {
  const Form &f = *g.form1;
  EXPECT_EQ(f.Text("Label4"), HourLabel(fp.clock.Hour, clock12));
  EXPECT_EQ(f.Text("Label8"), MinuteLabel(fp.clock.Minute));
  if (clock12) {
    EXPECT_EQ(f.Text("AmPm"), fp.clock.Hour < 12 ? "AM" : "PM");
  }
  EXPECT_EQ(g.pet.Day, fp.clock.Day);
  EXPECT_EQ(g.pet.Month, fp.clock.Month);
  EXPECT_EQ(g.pet.Year, fp.clock.Year);
}

// After any fault the pet's days go on: a clock that skipped his bedtime costs
// him one night at most, so within two days he wakes to a new one. A clock set
// back lives nothing twice: his days resume once it has caught up again.
void ExpectDaysGoOn(Game &g, FakePlatform &fp, long long jumpSeconds) {
  const int before = g.pet.DayCount;
  const long long caughtUp = jumpSeconds < 0 ? -jumpSeconds / 60 : 0;
  LiveMinutes(g, fp, static_cast<int>(50 * 60 + caughtUp));
  EXPECT_GT(g.pet.DayCount, before);
  EXPECT_EQ(Joined(BrokenInvariants(g)), "");
}

TEST(ClockFaults, WhileRunningTheClockShowsTheNewTimeAndDaysGoOn) {
  for (const ClockFault &c : kFaults) {
    SCOPED_TRACE(c.what);
    SaveFolder folder("clock");
    SeededPlatform fp(5);
    fp.At(c.year, c.month, c.day, c.hour, c.minute);
    WritePet(folder, fp, c.clock12);
    Program g(fp, folder.dir);
    g.FirstShow();
    LiveMinutes(g, fp, 2);
    AdvanceClock(fp, c.jumpSeconds);
    Timer1Timer(g);
    Timer1Timer(g);
    ExpectClockShown(g, fp, c.clock12);
    ExpectDaysGoOn(g, fp, c.jumpSeconds);
  }
}

TEST(ClockFaults, WhileClosedTheReplayEndsAndTheClockShowsTheNewTime) {
  for (const ClockFault &c : kFaults) {
    SCOPED_TRACE(c.what);
    SaveFolder folder("clock-closed");
    SeededPlatform fp(9);
    fp.At(c.year, c.month, c.day, c.hour, c.minute);
    WritePet(folder, fp, c.clock12);
    {
      Program g(fp, folder.dir);
      g.FirstShow();
      LiveMinutes(g, fp, 3);
      ASSERT_TRUE(g.SavePetFile());
    }
    AdvanceClock(fp, c.jumpSeconds);
    Program g(fp, folder.dir);
    g.FirstShow();
    Timer1Timer(g);
    EXPECT_EQ(g.pet.StartupState, 2);
    ExpectClockShown(g, fp, c.clock12);
    ExpectDaysGoOn(g, fp, c.jumpSeconds);
  }
}

}  // namespace
}  // namespace mofu
