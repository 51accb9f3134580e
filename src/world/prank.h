#pragma once
// The prank day: every eleventh day ジンニン君 takes the pet's place.
namespace mofu {

class Game;

// The impostor's next line (message 178), by how far the prank has got.
void PrankLine(Game& g);

}  // namespace mofu
