#include "sim/growth.h"

#include "core/game.h"
#include "state/growth.h"

namespace mofu {

void NoteGrowth(Game& g) {
  AddGrowthDay(g.Growth, GrowthDayOf(g.pet));
  g.GrowthUnsaved = true;
}

void KeepGrowthFile(Game& g) {
  // A pet without a name yet is not kept, and neither is his record.
  if (!g.GrowthUnsaved || g.pet.StartupState != kStartRunning) return;
  WriteGrowthFile(g.SaveDir, g.Growth);
  g.GrowthUnsaved = false;
}

void LoadGrowth(Game& g) {
  g.Growth = ReadGrowthFile(g.SaveDir, g.pet.DayCount);
  g.GrowthUnsaved = false;
}

void ForgetGrowth(Game& g) {
  g.Growth.clear();
  g.GrowthUnsaved = false;
}

}  // namespace mofu
