// How fast the pet lives: the start-up replay, one idle tick, the save.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "core/game.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/catchup.h"
#include "sim/tick.h"
#include "state/growth.h"
#include "state/savefile.h"

// Every allocation in the program is counted, so a benchmark can show that
// its loop allocates nothing.
namespace {
std::atomic<long> gAllocations{0};
}

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace mofu {
namespace {

// Draws from a plain generator, as rand() would give them.
struct BenchPlatform : FakePlatform {
  uint32_t state = 1;
  int Rand() override {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFF);
  }
};

// A pet saved at home on a weekday morning, with today's schedule drawn.
Pet SavedPet(BenchPlatform& fp, Game& g) {
  Pet& p = g.pet;
  p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 50;
  p.Weight = 30;
  p.Fullness = 20;
  p.PocketMoney = 10;
  p.DayCount = 1;
  p.StartupState = 2;
  fp.At(2016, 3, 1, 9, 0);
  g.ReadClock();
  NewDay(g);
  p.SaveYear = p.Year, p.SaveMonth = p.Month, p.SaveDay = p.Day;
  p.SaveHour = p.Hour, p.SaveMinute = p.Minute, p.SaveWeekday = p.Weekday;
  return p;
}

void CatchUpFor(benchmark::State& state, int days, ReplayWalk walk) {
  BenchPlatform fp;
  Program g(fp);
  const Pet saved = SavedPet(fp, g);
  fp.At(2016, 3, 1, 9, 0);
  // Now is `days` days after the save.
  const long long minutes = days * 1440LL;
  std::tm t{};
  t.tm_year = 116, t.tm_mon = 2, t.tm_mday = 1 + days, t.tm_hour = 9;
  time_t s = timegm(&t);
  std::tm now{};
  gmtime_r(&s, &now);
  for (auto _ : state) {
    state.PauseTiming();
    g.pet = saved;
    g.Growth.clear();  // the replay's days go into the growth record
    fp.state = 1;
    fp.At(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, 9, 0);
    g.ReadClock();
    state.ResumeTiming();
    CatchUp(g, walk);
    benchmark::DoNotOptimize(g.pet.DayCount);
  }
  state.counters["per_sim_minute"] = benchmark::Counter(
      static_cast<double>(minutes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["per_sim_day"] = benchmark::Counter(
      static_cast<double>(days), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["days_lived"] = g.pet.DayCount - saved.DayCount;
}
void BM_CatchUp(benchmark::State& state, int days) { CatchUpFor(state, days, ReplayWalk::SkipQuietMinutes); }
// The same replay stepping through every minute, for comparison.
void BM_CatchUpEveryMinute(benchmark::State& state, int days) { CatchUpFor(state, days, ReplayWalk::EveryMinute); }

BENCHMARK_CAPTURE(BM_CatchUp, 1day, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CatchUp, 1month, 30)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CatchUp, 1year, 365)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CatchUp, 10years, 3653)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CatchUpEveryMinute, 10years, 3653)->Unit(benchmark::kMillisecond);

// The tick of a pet idling at home, between two remarks, with nothing due.
void BM_IdleTick(benchmark::State& state) {
  BenchPlatform fp;
  Program g(fp);
  Pet& p = g.pet;
  SavedPet(fp, g);
  // The tick keeps the growth record beside the save: not in the working folder.
  g.SaveDir = std::filesystem::temp_directory_path() / "mofu-bench-idle";
  std::filesystem::create_directories(g.SaveDir);
  fp.At(2016, 3, 1, 9, 0, 17);
  p.OutHour = 15, p.OutMinute = 0, p.BackHour = 16, p.BackMinute = 0;
  p.VisitHour = 14;
  p.Whereabouts = 0;
  Timer1Timer(g);  // the first tick shows the hour, the minute and the bars
  long before = gAllocations.load();
  for (auto _ : state) {
    p.IdleCountdown = 20;
    g.form1->TimerFired("Timer1");  // as the window's timer runs it, the tip included
  }
  state.counters["allocations_per_tick"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleTick);

// The tick while a friend stands in the friend window, between two of his
// lines: the visit's count and the window kept beside the main one.
void BM_IdleTickWithFriend(benchmark::State& state) {
  BenchPlatform fp;
  Program g(fp);
  Pet& p = g.pet;
  SavedPet(fp, g);
  fp.At(2016, 3, 1, 9, 0, 17);
  p.OutHour = 15, p.OutMinute = 0, p.BackHour = 16, p.BackMinute = 0;
  p.VisitHour = 9, p.VisitMinute = 0;
  p.TodayVisitor = 3;
  p.Whereabouts = 0;
  Timer1Timer(g);  // the friend arrives and says hello
  long before = gAllocations.load();
  for (auto _ : state) {
    p.VisitTicks = 5;
    Timer1Timer(g);
  }
  state.counters["allocations_per_tick"] =
      benchmark::Counter(static_cast<double>(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
  state.counters["visitor"] = p.Visitor;
}
BENCHMARK(BM_IdleTickWithFriend);

// Ten years of the growth record written out, as at the first tick after a
// long replay: the text and the atomic write (with its flush to the disk).
void BM_GrowthFileTenYears(benchmark::State& state) {
  GrowthDays days;
  for (int d = 1; d <= static_cast<int>(kGrowthDaysKept); ++d) AddGrowthDay(days, {2026, 1, 1, d, 50, 50, 50, 50, 50});
  const auto dir = std::filesystem::temp_directory_path() / "mofu-bench-growth";
  std::filesystem::create_directories(dir);
  for (auto _ : state) benchmark::DoNotOptimize(WriteGrowthFile(dir, days));
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / kGrowthName));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GrowthFileTenYears)->Unit(benchmark::kMillisecond);

void BM_SaveLoad(benchmark::State& state) {
  BenchPlatform fp;
  Program g(fp);
  SavedPet(fp, g);
  for (auto _ : state) {
    std::vector<uint8_t> bytes = g.EncodeCurrent();
    Decoded d = DecodeSave(bytes);
    benchmark::DoNotOptimize(d.Contents.Words[9]);
  }
}
BENCHMARK(BM_SaveLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mofu
