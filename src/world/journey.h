#pragma once
// The castle journey and the battle. Not built yet: the tick and the つぎへ
// button call these where the journey plugs in.
namespace mofu {

class Game;

// One step of the journey, from the tick and from the catch-up.
void JourneyTick(Game& g);
// The next line of the battle, from つぎへ.
void BattleStep(Game& g);

}  // namespace mofu
