// Counters at the ends of their 32-bit words in a save that passes its
// checks: every window opens on such a pet, and what it draws stays within
// a pet's life.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "life_harness.h"
#include "state/namecode.h"
#include "state/record_ranges.h"
#include "world/seichou_kiroku.h"

namespace mofu {
namespace {

struct Counter {
  const char* name;
  int32_t Pet::*field;
  int lo, hi;  // where a pet's life keeps it
};

const Counter kCounters[] = {
    {"DayCount", &Pet::DayCount, 1, kLongestLife},
    {"PocketMoney", &Pet::PocketMoney, 0, kLongestLife + 11},
    {"BloomDays", &Pet::BloomDays, 0, kLongestLife},
    {"JourneyCount", &Pet::JourneyCount, 0, kLongestLife},
    {"ImpostorCount", &Pet::ImpostorCount, 0, kLongestLife},
    {"FriendDiaryUses", &Pet::FriendDiaryUses, 0, kLongestLife},
    {"QchanVisits", &Pet::QchanVisits, 0, kLongestLife},
    {"JinninVisits", &Pet::JinninVisits, 0, kLongestLife},
    {"TamagoVisits", &Pet::TamagoVisits, 0, kLongestLife},
    {"SabonVisits", &Pet::SabonVisits, 0, kLongestLife},
    {"KokkoVisits", &Pet::KokkoVisits, 0, kLongestLife},
    {"OnionVisits", &Pet::OnionVisits, 0, kLongestLife},
    {"CardWins", &Pet::CardWins, 0, kMostMatches},
    {"CardLosses", &Pet::CardLosses, 0, kMostMatches},
    {"CardBalance", &Pet::CardBalance, -kMostMatches, kMostMatches},
};

const int32_t kEnds[] = {INT_MIN, -1, 0, kLongestLife, INT_MAX - 1, INT_MAX};

// The numbers a text shows, with their signs.
std::vector<long long> NumbersIn(const std::string& text) {
  std::vector<long long> out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    const bool minus = i > 0 && text[i - 1] == '-';
    long long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      n = std::min(n * 10 + (text[i] - '0'), LLONG_MAX / 20);
    // "-2-" is a page's number, not a negative one.
    const bool pageMark = i < text.size() && text[i] == '-';
    out.push_back(minus && !pageMark ? -n : n);
  }
  return out;
}

// What a window shows that no pet's life can: a negative number, one past the
// longest life, a bar beyond its ends.
std::vector<std::string> Impossible(const Form& f) {
  std::vector<std::string> out;
  for (const Component& c : f.Components()) {
    if (!c.Visible) continue;
    for (long long n : NumbersIn(c.Caption))
      if (n < 0 || n > kLongestLife) out.push_back(f.Name() + "." + c.Name + " shows " + c.Caption);
    if ((c.kind == Kind::ProgressBar || c.kind == Kind::ScrollBar) && (c.Value < c.Min || c.Value > c.Max))
      out.push_back(f.Name() + "." + c.Name + " at " + std::to_string(c.Value));
  }
  if (const ChartData* chart = f.ChartFor("Chart"))
    for (int day : chart->days)
      if (day < 1 || day > kLongestLife) out.push_back(f.Name() + " charts day " + std::to_string(day));
  return out;
}

TEST(WindowCounters, EveryWindowOpensWithEachCounterAtEitherEnd) {
  for (const Counter& k : kCounters) {
    for (int32_t end : kEnds) {
      SCOPED_TRACE(std::string(k.name) + " " + std::to_string(end));
      SaveFolder folder("counters");
      SeededPlatform fp(5);
      // Saved at noon the day before: the catch-up begins a day.
      fp.At(2026, 6, 15, 12, 0);
      Pet p;
      {
        Program seed(fp, folder.dir);
        seed.InitNewPet();
        p = seed.pet;
      }
      p.NameCode = MakeNameCode("mofu", [] { return 4; });
      p.DaysSinceStart = 1;
      p.DayCount = 40;
      p.*k.field = end;
      ASSERT_TRUE(WriteSaveFile(folder.dir, EncodeSave(p, {}, {100, 100})));
      fp.At(2026, 6, 16, 12, 0);

      Program g(fp, folder.dir);
      g.FirstShow();
      for (int i = 0; i < 4; ++i) Timer1Timer(g);
      ASSERT_EQ(g.pet.StartupState, kStartRunning);
      const int32_t now = g.pet.*k.field;
      EXPECT_GE(now, k.lo);
      EXPECT_LE(now, k.hi);
      EXPECT_GE(g.pet.DayCount, 1);
      EXPECT_LE(g.pet.DayCount, kLongestLife);
      EXPECT_EQ(Joined(BrokenInvariants(g)), "");

      for (Form* f : g.Forms()) {
        if (f == g.form1) continue;
        SCOPED_TRACE(f->Name());
        g.ShowForm(*f);
        EXPECT_EQ(Joined(Impossible(*g.form1)), "");
        EXPECT_EQ(Joined(Impossible(*f)), "");
        if (f->Visible()) g.CloseForm(*f);
      }
      // The chart's every span.
      g.ShowForm(*g.seichouKiroku);
      for (const char* span : {"SpanMonth", "SpanYear", "SpanAll"}) {
        g.seichouKiroku->Click(span);
        EXPECT_EQ(Joined(Impossible(*g.seichouKiroku)), "") << span;
      }
    }
  }
}

}  // namespace
}  // namespace mofu
