#include "world/friendwin.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/game.h"

namespace mofu {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
// Between the friend window and the pet's window when side by side, at 1x.
constexpr int kGap = 10;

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
  msg.Live = true;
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

namespace {
bool Overlap(const Rect& a, const Rect& b) {
  return int64_t{a.left} < int64_t{b.left} + b.width && int64_t{b.left} < int64_t{a.left} + a.width &&
         int64_t{a.top} < int64_t{b.top} + b.height && int64_t{b.top} < int64_t{a.top} + a.height;
}
}  // namespace

void PlaceFriendWindow(Game& g) {
  // Measured as drawn, so that at every display size it keeps clear of the pet.
  Form& main = *g.form1;
  Form& own = *g.friendWin;
  const Size mainSize = g.plat.FrameSize(main), size = g.plat.FrameSize(own);
  const Rect pet{main.Left(), main.Top(), mainSize.width, mainSize.height};
  const Rect screen = g.PetsScreen();
  const int gap = kGap * g.plat.DisplaySize();
  const int onTheLeft = pet.left - size.width - gap, onTheRight = pet.left + pet.width + gap;
  const int below = pet.top + pet.height, above = pet.top - size.height;
  // On the left where there is room; else below the pet in the upper half of
  // the screen, above him in the lower half.
  const bool leftHasRoom = pet.left - screen.left >= size.width + gap;
  const bool upperHalf = pet.top - screen.top < screen.height / 2;
  const std::pair<int, int> usual = leftHasRoom ? std::pair{onTheLeft, pet.top}
                                    : upperHalf ? std::pair{pet.left, below}
                                                : std::pair{pet.left, above};
  // Pulled onto the screen it may cover him (a large display size): then any
  // side where it does not, else the usual one. Worked out before the window
  // moves, so it moves once, and only when its place changes.
  const auto onScreen = [&](std::pair<int, int> at) { return KeptOnScreen(at.first, at.second, size, screen); };
  Rect at = onScreen(usual);
  if (Overlap(at, pet)) {
    for (auto candidate : {std::pair{onTheLeft, pet.top}, std::pair{pet.left, below}, std::pair{pet.left, above},
                           std::pair{onTheRight, pet.top}}) {
      if (const Rect there = onScreen(candidate); !Overlap(there, pet)) {
        at = there;
        break;
      }
    }
  }
  own.SetPosition(at.left, at.top);
}

void FriendSays(Game& g, std::string_view text) { g.friendWin->SetCaption("Fmsg", text); }

}  // namespace mofu
