// How long せいちょうきろく takes to open with ten years of the growth record:
// from the menu's click to the window drawn, at each display size.
//   QT_QPA_PLATFORM=offscreen build/chart_open_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <memory>

#include "program/program.h"
#include "program/tform1.h"
#include "state/growth.h"
#include "state/namecode.h"
#include "state/savefile.h"
#include "ui/assets.h"
#include "ui/formwidget.h"
#include "ui/qtplatform.h"
#include "world/seichou_kiroku.h"

namespace mofu {
namespace {

GrowthDays TenYears() {
  GrowthDays days;
  for (int d = 1; d <= static_cast<int>(kGrowthDaysKept); ++d)
    AddGrowthDay(days, {2026, 1, 1, d, 25 + d % 70, 30 + d % 50, 25 + d / 50, 25 + d % 60, 20 + d % 30});
  return days;
}

constexpr ClockFields kEvening{0, 0, 21, 16, 11, 126, 3};

// A named pet saved just now, so the start goes straight to his window.
QString SavedPet(const QTemporaryDir& dir) {
  QtPlatform plat(1);
  plat.fixedClock = kEvening;
  Program seed(plat, dir.path().toStdString());
  seed.InitNewPet();
  seed.pet.NameCode = MakeNameCode("a", [] { return 0; });
  WriteSaveFile(dir.path().toStdString(), seed.EncodeCurrent());
  return dir.path();
}

struct Desk {
  QTemporaryDir dir;
  QtPlatform plat;
  Program game;
  explicit Desk(int scale) : plat(scale), game(plat, SavedPet(dir).toStdString()) {
    plat.fixedClock = kEvening;
    plat.Attach(game.Forms());
    game.FirstShow();
    plat.SyncAll();
    game.Growth = TenYears();
  }
  // The click, then everything the window shows drawn once.
  void Open(GrowthSpan span) {
    game.Main().Click("KirokuMenu");
    game.seichouKiroku->ShowSpan(span);
    plat.SyncAll();
    FormWidget* w = plat.WidgetFor(*game.seichouKiroku);
    benchmark::DoNotOptimize(w->grab());
  }
  void Close() {
    game.CloseForm(*game.seichouKiroku);
    plat.SyncAll();
  }
};

// The first opening builds the window's widgets.
void BM_FirstOpen(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto desk = std::make_unique<Desk>(scale);
    state.ResumeTiming();
    desk->Open(GrowthSpan::All);
    state.PauseTiming();
    desk.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstOpen)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_OpenAgain(benchmark::State& state) {
  Desk desk(static_cast<int>(state.range(0)));
  desk.Open(GrowthSpan::All);
  desk.Close();
  for (auto _ : state) {
    desk.Open(GrowthSpan::All);
    state.PauseTiming();
    desk.Close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenAgain)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mofu

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  mofu::AddAssetRoot(MOFUPPI_TREE_ASSETS);
  QFont font = mofu::PetFont(12);
  app.setFont(font);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
