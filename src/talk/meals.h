#pragma once
// The ごはん button and the choice of food.
#include "core/form.h"

namespace mofu {

class Game;

void GohanButtonClick(Game& g);

// The たべもの menu and the food label under the buttons.
void SelectFood(Game& g, int food);
// The menu's check mark and the label for the chosen food, as they stand.
void ShowFoodChoice(Game& g);
void GohanNameMouseDown(Game& g, MouseButton button);

// Codes 40 (full) and 41 (eat).
void MealGroup(Game& g, int code);

// True while a study, card or running window is open: the care bar then
// ignores clicks.
bool MiniGameOpen(const Game& g);

}  // namespace mofu
