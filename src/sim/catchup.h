#pragma once
// The replay of the time the program was closed, minute by minute.
namespace mofu {

class Game;

void CatchUp(Game& g);

}  // namespace mofu
