#include "world/journey.h"

namespace mofu {

// The journey cannot start yet (Journey and Paused stay 0 until the castle
// button can send the pet), so there is nothing to advance.
void JourneyTick(Game&) {}
void BattleStep(Game&) {}

}  // namespace mofu
