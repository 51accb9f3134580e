#pragma once
// Message groups: each receives the full code and says its line.
namespace mofu {

class Game;

void Group17(Game& g, int code);  // back from an outing with a find, the greeting

}  // namespace mofu
