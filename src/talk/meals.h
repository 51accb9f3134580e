#pragma once
// The ごはん button.
namespace mofu {

class Game;

void GohanButtonClick(Game& g);

// Codes 40 (full) and 41 (eat).
void MealGroup(Game& g, int code);

// True while a study, card or running window is open: the care bar then
// ignores clicks.
bool MiniGameOpen(const Game& g);

}  // namespace mofu
