/*
 * Builds the version window: icon, name, version text and an OK button that is the default, with
 * Escape also closing. OK closes the window, showing centres it on the main window, and closing
 * reapplies topmost when AlwaysOnTop is set.
 */
#include "program/tform2.h"

#include "core/game.h"
#include "program/program.h"

namespace mofu {

TForm2::TForm2(Game& g) : Form("TForm2", "ﾊﾞｰｼﾞｮﾝ情報", 220, 110), g_(g) {
  AddPicture("ProgramIcon", 16, 16, 48, 48, "mofuppi");
  AddLabel("ProductName", 84, 20, "モフっぴ").FontSize = 16;
  AddLabel("Version", 84, 46, "Version 1.05");
  AddButton("OKButton", 80, 76, 60, 24, "OK");
  DefaultButton = "OKButton";
  EscapeCloses = true;
}

void TForm2::Click(const std::string& component) {
  if (component == "OKButton") g_.CloseForm(*this);
}

void TForm2::FormShow() { g_.CenterOnMain(*this); }

void TForm2::FormClose() {
  // Reapplied after closing so that the main window goes back on top.
  if (g_.pet.AlwaysOnTop) g_.ApplyTopMost();
}

}  // namespace mofu
