// Settings menu, clock labels, the そのた menu and the tray.
#include "program/settings.h"

#include "core/game.h"
#include "exchange/userwindow.h"
#include "program/tform2.h"
#include "talk/care.h"
#include "talk/conversation.h"
#include "world/seichou_kiroku.h"

namespace mofu {

namespace {

// Each entry names a component and the handler its click runs. The clock labels Label4, Label5,
// Label8 and AmPm all toggle the 12-hour clock, just as Cnf1 does, and the tray's N3 ends the
// program the way OwariMenu does.
constexpr ClickRoute kClicks[] = {
    {"BgmCheck", BgmCheckClick},
    {"SeCheck", SeCheckClick},
    {"Cnf1", Cnf1Click},
    {"Cnf2", Cnf2Click},
    {"Cnf3", Cnf3Click},
    {"Label4", Cnf1Click},
    {"Label5", Cnf1Click},
    {"Label8", Cnf1Click},
    {"AmPm", Cnf1Click},
    {"K1", K1Click},
    {"HelpMenu", HelpMenuClick},
    {"VersionMenu", VersionMenuClick},
    {"N5", N5Click},
    {"KirokuMenu", KirokuMenuClick},
    {"OwariMenu", OwariMenuClick},
    {"AutostartMenu", AutostartMenuClick},
    {"OshiraseCheck", OshiraseCheckClick},
    {"SizeMenu1", [](Game& g) { ChooseDisplaySize(g, 1); }},
    {"SizeMenu2", [](Game& g) { ChooseDisplaySize(g, 2); }},
    {"SizeMenu3", [](Game& g) { ChooseDisplaySize(g, 3); }},
    {"Exit", ExitClick},
    {"N3", OwariMenuClick},
};

}  // namespace

// Only clicks are routed from this file; the other two tables are empty.
const Routes kProgramRoutes{kClicks, {}, {}};

void BgmCheckClick(Game& g) {
  Pet& p = g.pet;
  // Turning BGM off stops the MIDI at once. Turning it on picks piece 0 by day; at night it picks
  // 2 when the pet is asleep and 1 otherwise.
  if (p.BgmOn) {
    g.form1->SetChecked("BgmCheck", false);
    p.BgmOn = 0;
    g.plat.StopMidi();
    return;
  }
  g.form1->SetChecked("BgmCheck", true);
  p.BgmOn = 1;
  g.StartMusic(!p.Night ? 0 : (p.Whereabouts == kAsleep ? 2 : 1));
}

void SeCheckClick(Game& g) {
  g.pet.SeOn = !g.pet.SeOn;
  g.form1->SetChecked("SeCheck", g.pet.SeOn);
  // The waves are prepared only when sound effects are turned on.
  if (g.pet.SeOn) g.plat.PrepareWaves();
}

void Cnf1Click(Game& g) {
  Pet& p = g.pet;
  p.Clock12 = !p.Clock12;
  g.form1->SetChecked("Cnf1", p.Clock12);
  g.form1->SetVisible("AmPm", p.Clock12);
  // Only the hour label is redrawn: in 12-hour mode 15 shows as 3, and 12 or 0 show as 0.
  g.form1->SetCaption("Label4", std::to_string(p.Clock12 ? p.Hour % 12 : p.Hour));
}

void Cnf2Click(Game& g) {
  g.pet.AlwaysOnTop = !g.pet.AlwaysOnTop;
  g.form1->SetChecked("Cnf2", g.pet.AlwaysOnTop);
  // Applied right after the flag so the window follows the new setting.
  g.ApplyTopMost();
}

void Cnf3Click(Game& g) {
  g.pet.NoCatchUp = !g.pet.NoCatchUp;
  g.form1->SetChecked("Cnf3", g.pet.NoCatchUp);
}

void K1Click(Game& g) { g.ShowForm(*g.userWindow); }
void HelpMenuClick(Game& g) { g.plat.ShowHelp(); }
void VersionMenuClick(Game& g) { g.ShowForm(*g.form2); }

void N5Click(Game& g) {
  // The page ships with the program, so that it opens offline.
  const std::string address = g.plat.PageAddress("himitsu/index.html");
  g.Box("モフっぴ秘密ページ\n" + address, "アクセスして見てね！", MsgIcon::Information, MsgButtons::Ok);
  g.plat.OpenPage(address);
}

void OwariMenuClick(Game& g) { g.CloseForm(*g.form1); }

void ShowDesktopSettings(Game& g) {
  g.form1->SetChecked("AutostartMenu", g.plat.AutostartOn());
  g.form1->SetChecked("OshiraseCheck", g.plat.NotificationsOn());
  const int size = g.plat.DisplaySize();
  // Exactly the item matching the desktop's size gets checked; a size outside 1 to 3 leaves none
  // checked.
  for (int n = 1; n <= 3; ++n) g.form1->SetChecked("SizeMenu" + std::to_string(n), n == size);
}

void AutostartMenuClick(Game& g) {
  // The marks are read back from the desktop whether or not the change worked, so the menu shows
  // the real state.
  if (!g.plat.SetAutostart(!g.plat.AutostartOn())) g.Warn("ログイン時に起動する設定を変えられませんでした。");
  ShowDesktopSettings(g);
}

void OshiraseCheckClick(Game& g) {
  g.plat.SetNotificationsOn(!g.plat.NotificationsOn());
  ShowDesktopSettings(g);
}

void ChooseDisplaySize(Game& g, int size) {
  g.plat.SetDisplaySize(size);
  ShowDesktopSettings(g);
}

void MinimizeToTray(Game& g) {
  // Out of sight, the pet is left alone as if the user had gone to work.
  if (g.pet.Visitor == 0) SigotoButtonClick(g);
  g.pet.InTray = 1;
  g.plat.MinimizeToTray(g.plat.TrayAvailable());
}

void RestoreFromTray(Game& g) {
  g.pet.InTray = 0;
  g.plat.RestoreFromTray();
  g.plat.FocusForm(*g.form1, "");
  // The pet starts a conversation as it comes back.
  KaiwaButtonClick(g);
}

void ExitClick(Game& g) {
  // よぶ only brings the pet back from the tray; otherwise it does nothing.
  if (g.pet.InTray) RestoreFromTray(g);
}

}  // namespace mofu
