#include "world/friendwin.h"

#include <string>

#include "core/game.h"

namespace mofu {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// The main window's outer height: the friend window sits just below it.
constexpr int kMainHeight = 212;
constexpr int kSideBySide = 202;

constexpr const char* kStems[7] = {nullptr, "Qchan", "Jinnin", "Tamago", "Sabon", "Kokko", "Onion"};

}  // namespace

const char* FriendStem(int friendNo) { return friendNo >= 1 && friendNo <= 6 ? kStems[friendNo] : nullptr; }

TFriendWin::TFriendWin(Game& g) : Form("TFriendWin", "ともだち", 192, 120), g_(g) {
  CloseBox = false;
  AddPicture("Image2", 0, 0, 64, 64, "ImageKumoA");
  AddPicture("Image1", 64, 0, 64, 64, "ImageQchanH");
  AddPicture("Image3", 128, 0, 64, 64, "ImageKumoB");
  auto& msg = AddLabel("Fmsg", 0, 64, "");
  msg.Width = 193;
  msg.Height = 56;
  msg.Color = kWhite;
  msg.Transparent = false;
}

void TFriendWin::DrawGuest() {
  const Pet& p = g_.pet;
  const bool night = p.Night != 0;
  std::string guest;
  if (p.FriendArrival != 0)
    guest = "ImageMofuF";
  else if (const char* stem = FriendStem(p.Visitor))
    guest = std::string("Image") + stem;
  if (!guest.empty()) SetPicture("Image1", guest + (night ? "N" : "H"));
  SetPicture("Image2", night ? "ImageYoruA" : "ImageKumoA");
  SetPicture("Image3", night ? (p.Whereabouts == kWalk ? "ImageYoruC" : "ImageYoruB") : "ImageKumoB");
}

void TFriendWin::FormShow() {
  PlaceFriendWindow(g_);
  DrawGuest();
}

void TFriendWin::FormClose() {
  if (g_.pet.AlwaysOnTop) g_.ApplyTopMost();
}

void PlaceFriendWindow(Game& g) {
  const Form& main = *g.form1;
  int left = main.Left(), top = main.Top();
  if (left >= kSideBySide)
    left -= kSideBySide;
  else if (top < g.plat.ScreenSize().height / 2)
    top += kMainHeight;
  else
    top -= TFriendWin::kHeight;
  g.friendWin->SetPosition(left, top);
}

void FriendSays(Game& g, std::string_view text) { g.friendWin->SetCaption("Fmsg", text); }

}  // namespace mofu
