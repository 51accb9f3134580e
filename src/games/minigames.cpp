#include "games/minigames.h"

#include "core/game.h"
#include "games/cards.h"
#include "games/running.h"
#include "games/study.h"

namespace mofu {

namespace {
// A window already on screen keeps its game; showing it again would start a
// second one over the first.
void Open(Game& g, Form& f) {
  if (!f.Visible()) g.ShowForm(f);
}
}  // namespace

void OpenStudy(Game& g) { Open(g, *g.study); }
void OpenCards(Game& g) { Open(g, *g.cards); }
void OpenRunning(Game& g) { Open(g, *g.running); }

}  // namespace mofu
