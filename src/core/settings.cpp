// Settings menu, clock labels, music and sound effects, and the そのた menu.
#include "core/game.h"
#include "core/handlers.h"
#include "core/tform1.h"
#include "core/tform2.h"
#include "exchange/nameinput.h"
#include "exchange/userwindow.h"
#include "talk/care.h"
#include "talk/conversation.h"
#include "world/opening.h"

namespace mofu {

namespace {
// Indexed by Se; PlaySe accepts only 0..7, the eight entries here.
constexpr const char* kSoundFiles[8] = {"Beep.wav",     "Button.wav", "ParamUp.wav", "ParamDw.wav",
                                        "Question.wav", "Tranp.wav",  "Over.wav",    "Friend.wav"};
// Index 0 by day, 1 at night, 2 for a sleeping pet, as BgmCheckClick picks them.
constexpr const char* kMusicFiles[3] = {"Day.mid", "Night.mid", "Sleep.mid"};
}  // namespace

void Game::PlaySe(Se n) {
  if (!pet.SeOn || n < 0 || n > 7) return;
  plat.PlayWave(kSoundFiles[n]);
}

// index must be 0..2. On success CurrentMusic records it so MusicEnded can loop the same file; a
// missing or unplayable file instead turns music off and clears the menu check.
void Game::StartMusic(int index) {
  if (plat.AssetExists(kMusicFiles[index]) && plat.PlayMidi(kMusicFiles[index])) {
    CurrentMusic = index;
    return;
  }
  plat.MessageBox("ＢＧＭファイルが見つかりません\nＢＧＭをＯＦＦにします", kCaption, MsgIcon::Warning,
                  MsgButtons::Ok);
  pet.BgmOn = 0;
  form1->SetChecked("BgmCheck", false);
}

void Game::MusicEnded(bool normally) {
  // An asleep pet's music is not restarted; otherwise the same file loops.
  if (!pet.BgmOn || pet.Whereabouts == kAsleep || !normally || CurrentMusic < 0) return;
  plat.PlayMidi(kMusicFiles[CurrentMusic]);
}

void Game::ApplyTopMost() {
  bool on = pet.AlwaysOnTop != 0;
  // The main window is skipped in the loop and given the setting after every other window.
  for (Form* f : Forms()) {
    // The first-start windows stay out of the top-most layer.
    if (f == form1.get() || f == static_cast<Form*>(eventWin.get()) || f == static_cast<Form*>(nameInput.get()))
      continue;
    plat.SetTopMost(*f, on);
  }
  plat.SetTopMost(*form1, on);
}

void BgmCheckClick(Game& g) {
  Pet& p = g.pet;
  if (p.BgmOn) {
    g.form1->SetChecked("BgmCheck", false);
    p.BgmOn = 0;
    g.plat.StopMidi();
    return;
  }
  g.form1->SetChecked("BgmCheck", true);
  p.BgmOn = 1;
  // Night and asleep gives 2, night and awake 1, day 0.
  g.StartMusic(!p.Night ? 0 : (p.Whereabouts == kAsleep ? 2 : 1));
}

void SeCheckClick(Game& g) {
  g.pet.SeOn = !g.pet.SeOn;
  g.form1->SetChecked("SeCheck", g.pet.SeOn);
}

void Cnf1Click(Game& g) {
  Pet& p = g.pet;
  p.Clock12 = !p.Clock12;
  g.form1->SetChecked("Cnf1", p.Clock12);
  g.form1->SetVisible("AmPm", p.Clock12);
  // In 12-hour mode an hour of 15 shows as 3.
  g.form1->SetCaption("Label4", std::to_string(p.Clock12 ? p.Hour % 12 : p.Hour));
}

void Cnf2Click(Game& g) {
  g.pet.AlwaysOnTop = !g.pet.AlwaysOnTop;
  g.form1->SetChecked("Cnf2", g.pet.AlwaysOnTop);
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
  g.plat.MessageBox("モフっぴ秘密ページ\nhttps://mofuppi.example.jp/himitsu/", "アクセスして見てね！",
                    MsgIcon::Information, MsgButtons::Ok);
}

void OwariMenuClick(Game& g) { g.CloseForm(*g.form1); }

void MinimizeToTray(Game& g) {
  // Out of sight, the pet is left alone as if the user had gone to work.
  if (g.pet.Visitor == 0) SigotoButtonClick(g);
  g.pet.InTray = 1;
  // TrayAvailable decides between hiding into the tray and a plain minimise.
  g.plat.MinimizeToTray(g.plat.TrayAvailable());
}

void RestoreFromTray(Game& g) {
  g.pet.InTray = 0;
  g.plat.RestoreFromTray();
  g.plat.FocusForm(*g.form1, "");
  // With the main window focused, a conversation starts as if its button had been pressed.
  KaiwaButtonClick(g);
}

void ExitClick(Game& g) {
  // Only acts while the pet is in the tray; otherwise the click does nothing.
  if (g.pet.InTray) RestoreFromTray(g);
}

}  // namespace mofu
