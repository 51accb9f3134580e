#include "sim/catchup.h"

#include "core/game.h"
#include "core/handlers.h"
#include "core/tform1.h"
#include "sim/calendar.h"
#include "talk/talk.h"

namespace mofu {

// The greeting after the replay: what the pet is doing now.
void CatchUp(Game& g) {
  Pet& p = g.pet;
  TForm1& f = *g.form1;
  if (!f.IsVisible("MesNextButton")) {
    if (p.Whereabouts == 1) SayCode(g, p.FriendTrip != 0 ? 87 : (p.Impostor ? 89 : 80));
    if (p.Whereabouts == 2) SayCode(g, 81);
    if (p.Whereabouts == 3) SayCode(g, 82);
    if (p.Journey != 0) SayCode(g, 84);
    if (p.Whereabouts == 0) SayCode(g, 38);
  }
  SelectFood(g, p.FoodChoice & 7);
  if (p.AlwaysOnTop) g.ApplyTopMost();
  ShowFlower(g);
}

}  // namespace mofu
