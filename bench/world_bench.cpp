// The journey through a long replay, and opening the pet's diary on a full log.
#include <benchmark/benchmark.h>

#include <ctime>

#include "core/game.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/catchup.h"
#include "sim/tick.h"
#include "state/diary.h"
#include "world/mofuman_nikki.h"

namespace mofu {
namespace {

struct WorldBenchPlatform : FakePlatform {
  uint32_t state = 1;
  int Rand() override {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

// Ten years away, leaving on the journey at the save: the replay walks every
// minute until the journey ends, then skips the quiet ones.
void BM_CatchUpJourney10Years(benchmark::State& state) {
  WorldBenchPlatform fp;
  Program g(fp);
  Pet& p = g.pet;
  p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 90;
  p.Weight = 30;
  p.Fullness = 20;
  p.PocketMoney = 10;
  p.DayCount = 1;
  p.StartupState = 2;
  p.Items = kItemMap | kItemCrystal | kItemScope;
  fp.At(2016, 3, 1, 9, 0);
  g.ReadClock();
  NewDay(g);
  p.Journey = 2, p.Whereabouts = 1, p.JourneyStage = 1, p.StageHour = 12, p.StageMinute = 30;
  p.SaveYear = p.Year, p.SaveMonth = p.Month, p.SaveDay = p.Day;
  p.SaveHour = p.Hour, p.SaveMinute = p.Minute, p.SaveWeekday = p.Weekday;
  const Pet saved = p;
  std::tm t{};
  t.tm_year = 116, t.tm_mon = 2, t.tm_mday = 1 + 3653, t.tm_hour = 9;
  time_t s = timegm(&t);
  std::tm now{};
  gmtime_r(&s, &now);
  for (auto _ : state) {
    state.PauseTiming();
    g.pet = saved;
    g.form1->Hide("MesNextButton");
    fp.state = 1;
    fp.At(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, 9, 0);
    g.ReadClock();
    state.ResumeTiming();
    CatchUp(g);
    benchmark::DoNotOptimize(g.pet.DayCount);
  }
  state.counters["battle_waiting"] = g.pet.Paused;
  state.counters["days_lived"] = g.pet.DayCount - saved.DayCount;
}
BENCHMARK(BM_CatchUpJourney10Years)->Unit(benchmark::kMillisecond);

// Opening the diary reads the whole log and lays out the newest page.
void BM_OpenFullDiary(benchmark::State& state) {
  FakePlatform fp;
  Program g(fp);
  Pet& p = g.pet;
  p.Year = 126;
  p.DiaryLog.fill(0xFF);
  p.DiaryLength = 0;
  for (int day = 0; p.DiaryLength != kDiaryClosed; ++day) {
    p.DiaryToday = 0;
    for (int e = 0; e < 15 && p.DiaryLength != kDiaryClosed; ++e)
      PushDiaryAt(p, DiaryStamp{126, day / 28 % 12, day % 28 + 1, day % 7, 0, 6 + e, e * 3}, 2 + e);
  }
  for (auto _ : state) {
    g.mofumanNikki->FormShow();
    benchmark::DoNotOptimize(g.mofumanNikki->Days());
  }
  state.counters["days"] = g.mofumanNikki->Days();
}
BENCHMARK(BM_OpenFullDiary)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mofu
