#pragma once
// Handlers of the main window's components and menus, by subsystem.
#include "core/form.h"

namespace mofu {

class Game;

// Settings menu and clock labels.
void BgmCheckClick(Game& g);
void SeCheckClick(Game& g);
void Cnf1Click(Game& g);
void Cnf2Click(Game& g);
void Cnf3Click(Game& g);

// そのた menu and the tray's pop-up menu.
void K1Click(Game& g);
void HelpMenuClick(Game& g);
void VersionMenuClick(Game& g);
void N5Click(Game& g);
void OwariMenuClick(Game& g);
void ExitClick(Game& g);
void MinimizeToTray(Game& g);
void RestoreFromTray(Game& g);

// Food menu and the food label.
void SelectFood(Game& g, int food);
void GohanNameMouseDown(Game& g, MouseButton button);

// Answer buttons.
void YesCheckClick(Game& g);
void NoCheckClick(Game& g);
void MesNextButtonClick(Game& g);

}  // namespace mofu
