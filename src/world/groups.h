#pragma once
// The world's message groups: each receives the full code and says its line.
namespace mofu {

class Game;

void Group8(Game& g, int code);   // where the pet is, and grumbles
void Group17(Game& g, int code);  // back from an outing with a find, the greeting

}  // namespace mofu
