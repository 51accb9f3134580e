#include "sim/growth.h"

#include <utility>

#include "core/game.h"
#include "state/growth.h"
#include "world/seichou_kiroku.h"

namespace mofu {

void NoteGrowth(Game& g) {
  AddGrowthDay(g.Growth, GrowthDayOf(g.pet));
  g.GrowthUnsaved = true;
}

void KeepGrowthFile(Game& g) {
  if (!g.GrowthUnsaved) return;
  // An open chart takes in the days just begun, the replay's all at once.
  if (g.seichouKiroku && g.seichouKiroku->Visible()) g.seichouKiroku->ShowSpan(g.seichouKiroku->Span());
  // A pet without a name yet is not kept, and neither is his record.
  if (g.pet.StartupState != kStartRunning) return;
  g.GrowthUnsaved = false;
  // What could not be read is kept as it was before the record is written over.
  if (g.GrowthDamaged) {
    if (!KeepDamagedGrowth(g.SaveDir)) return;
    g.GrowthDamaged = false;
  }
  WriteGrowthFile(g.SaveDir, g.Growth);
}

void LoadGrowth(Game& g) {
  GrowthRead r = ReadGrowthFile(g.SaveDir, g.pet.DayCount);
  g.Growth = std::move(r.Days);
  g.GrowthDamaged = r.Damaged;
  g.GrowthUnsaved = false;
}

void ForgetGrowth(Game& g) {
  g.Growth.clear();
  g.GrowthUnsaved = false;
  g.GrowthDamaged = false;
}

}  // namespace mofu
