// The name entry, the user information, the address book, the password
// window in its modes, the comparison panel and a friend's pet's visit.
#include <string>

#include "app/gallery.h"
#include "core/game.h"
#include "core/sjis.h"
#include "exchange/adrbook.h"
#include "exchange/nameinput.h"
#include "exchange/passwordwin.h"
#include "exchange/userwindow.h"
#include "sim/tick.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/friendpet.h"
#include "world/friendwin.h"
#include "world/trip.h"

namespace mofu {

namespace {

// A friend registered in slot `slot` from a name.
void AddFriend(Game& g, int slot, const char* utf8) {
  UserPasswordFields f;
  int i = 0;
  if (ReadUserPassword(NameCodeText(MakeNameCode(*ToSjis(utf8), [&] { return i++; })), f) != Verdict::Ok) return;
  g.AddressSlots[slot] = MakeFriendSlot(f);
  SlotTrips(g, slot) = 1;
}

void OnTrip(Game& g) {
  AddFriend(g, 0, "はなこ");
  g.pet.FriendTrip = 1;
  g.pet.KurabeFlags = 2;
  g.CurrentFriendPassword = g.AddressSlots[0];
}

// The pet gone to a friend's, as he leaves it: no care buttons, the menus of a trip.
void Away(Game& g) {
  OnTrip(g);
  g.pet.Whereabouts = kOuting;
  HideCareBar(g);
  ShowTripMenus(g, true);
  SayCode(g, 87);
  Redraw(g);
}

Scene PasswordScene(std::string name, int mode, void (*setUp)(Game&)) {
  return Scene{std::move(name),
               At(15, 0),
               [=](Game& g) {
                 setUp(g);
                 g.passWord->mode = mode;
                 g.passWord->FormShow();
               },
               [](Game& g) -> Form& { return *g.passWord; },
               nullptr,
               true};
}

// A friend's pet here since `steps` steps, its questions answered with `answer`.
Scene GuestScene(std::string name, ClockFields clock, int steps, const char* answer) {
  return Scene{std::move(name), clock,
               [=](Game& g) {
                 g.form1->SetPosition(240 * g.plat.DisplaySize(), 0);
                 VisitRecord& r = g.passWord->record;
                 r.Name = *ToSjis("はなこ");
                 r.TripCount = 2;
                 r.CategoryWord = 2;
                 r.Kashikosa = 90;
                 g.pet.FriendArrival = 1;
                 g.ShowForm(*g.friendWin);
                 FriendPetArrives(g);
                 for (int i = 0; i < steps; ++i) {
                   g.pet.VisitStep = 1;
                   FriendPetStep(g);
                   if (answer && g.pet.QuestionOpen) g.form1->Click(answer);
                 }
               },
               MainWindow, [](Game& g) -> Form* { return g.friendWin; }};
}

const SceneShelf kShelf{
    30, [] {
      std::vector<Scene> s;
      s.push_back(Scene{"nameinput", At(22, 0), [](Game& g) { g.nameInput->EditChanged("Edit1", "たろう"); },
                        [](Game& g) -> Form& { return *g.nameInput; }});
      s.push_back(Scene{"userwindow", At(12, 5), [](Game& g) { g.userWindow->FormShow(); },
                        [](Game& g) -> Form& { return *g.userWindow; }});
      auto book = [](Game& g) -> Form& { return *g.adrbook; };
      s.push_back(Scene{"adrbook-empty", At(12, 5), [](Game& g) { g.adrbook->FormShow(); }, book, nullptr, true});
      s.push_back(Scene{"adrbook-full", At(12, 5),
                        [](Game& g) {
                          AddFriend(g, 0, "はなこ");
                          AddFriend(g, 1, "ﾀﾛｳ");
                          AddFriend(g, 2, "Alexander");
                          g.adrbook->FormShow();
                        },
                        book, nullptr, true});
      // A button's name shows when the pointer rests on it.
      Scene bookTip{"adrbook-tip", At(12, 5),
                    [](Game& g) {
                      AddFriend(g, 0, "はなこ");
                      g.adrbook->FormShow();
                    },
                    book};
      bookTip.tipOn = "AsobiButton1";
      s.push_back(bookTip);
      s.push_back(PasswordScene("password-register", TInputPassWord::kRegister, [](Game&) {}));
      s.push_back(PasswordScene("password-outing", TInputPassWord::kShowOuting, OnTrip));
      s.push_back(PasswordScene("password-enter", TInputPassWord::kEnter, [](Game&) {}));
      s.push_back(PasswordScene("password-return-enter", TInputPassWord::kEnter, OnTrip));
      s.push_back(PasswordScene("password-return", TInputPassWord::kShowReturn, [](Game& g) {
        g.passWord->record.Name = *ToSjis("はなこ");
        g.passWord->record.Result = 1;
      }));
      s.push_back(Scene{"kurabe-panel", At(15, 0),
                        [](Game& g) {
                          AddFriend(g, 0, "はなこ");
                          g.CurrentFriendPassword = g.AddressSlots[0];
                          SayCode(g, 263);
                        },
                        MainWindow});
      s.push_back(Scene{"trip-away", At(15, 0), Away, MainWindow});
      // The ともだち menu pulled down: at home, with the pet away at a friend's,
      // and after a friend's pet has gone home (its password can be shown again).
      auto friendMenu = [](std::string name, void (*setUp)(Game&)) {
        Scene scene{std::move(name), At(15, 0), setUp, MainWindow};
        scene.openMenu = "FriendMenu";
        return scene;
      };
      s.push_back(friendMenu("friendmenu-home", [](Game&) {}));
      s.push_back(friendMenu("friendmenu-away", Away));
      s.push_back(friendMenu("friendmenu-after-visit", [](Game& g) { g.form1->Show("PassMenu"); }));
      s.push_back(GuestScene("friendpet-arrives", At(13, 0), 0, nullptr));
      s.push_back(GuestScene("friendpet-displeased-night", At(20, 0), 1, "NoCheck"));
      s.push_back(GuestScene("friendpet-compares", At(13, 0), 3, "YesCheck"));
      return s;
    }};

}  // namespace

}  // namespace mofu
