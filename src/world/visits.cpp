#include "world/visits.h"

#include "core/game.h"
#include "sim/calendar.h"

namespace mofu {

// Until the friends can come, a visit that falls due is put off to the next
// day's draw, as one that nobody could watch would be.
void StartVisit(Game& g, int) { g.pet.VisitHour = -1; }
void VisitStep(Game& g) { g.pet.Visitor = 0; }
void PlaceFriendWindow(Game&) {}

}  // namespace mofu
