#pragma once
// The main window's settings menu, clock labels, そのた menu and tray.
#include "core/routes.h"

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
void AutostartMenuClick(Game& g);
void OshiraseCheckClick(Game& g);
void ChooseDisplaySize(Game& g, int size);
// Check marks of the desktop settings, as the desktop has them.
void ShowDesktopSettings(Game& g);
void ExitClick(Game& g);
void MinimizeToTray(Game& g);
void RestoreFromTray(Game& g);

// The clicks above, by component.
extern const Routes kProgramRoutes;

}  // namespace mofu
