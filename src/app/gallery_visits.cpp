// The friends' visits beside the main window, the finds and the prank day.
#include <string>

#include "app/gallery.h"
#include "core/game.h"
#include "sim/tick.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/friendwin.h"
#include "world/visits.h"

namespace mofu {

namespace {

// Returned as the scene's beside picker, so main syncs and checks this window too and draws both
// with SideBySide at their screen places.
Form* FriendWindow(Game& g) { return g.friendWin; }

// A friend's visit in the pet's room, `steps` lines after the arrival. With
// the main window far enough right the friend window stands to its left.
Scene VisitScene(std::string name, ClockFields clock, int friendNo, int steps, void (*setUp)(Pet&), bool left) {
  return Scene{std::move(name), clock,
               [=](Game& g) {
                 // The shift is 240 times the display size, so the main window moves the same
                 // distance relative to its size at 2x and 3x as at 1x.
                 g.form1->SetPosition(left ? 240 * g.plat.DisplaySize() : 0, 0);
                 setUp(g.pet);
                 // Checked after setUp, so the sleeping dress-up happens only when setUp put the
                 // pet to sleep, as friend-asleep does.
                 if (g.pet.Whereabouts == kAsleep) {
                   HideCareBar(g);
                   ShowWakeButton(g, true);
                   SayCode(g, 81);
                 }
                 StartVisit(g, friendNo);
                 for (int i = 0; i < steps; ++i) {
                   // VisitStep is reset to 1 before every call, so each of the `steps` calls
                   // starts from step 1. Zero steps leaves the friend just arrived.
                   g.pet.VisitStep = 1;
                   VisitStepHome(g);
                 }
                 // A tick with the countdown at 30 redraws the room after the visit steps are
                 // done.
                 g.pet.IdleCountdown = 30;
                 Timer1Timer(g);
               },
               MainWindow, FriendWindow};
}

// A setUp that leaves the pet as loaded.
void Nothing(Pet&) {}

Scene FindScene(std::string name, int code, ClockFields clock) {
  // Only the find's line is said, by its code, and the main window is shot alone.
  return Scene{std::move(name), clock, [code](Game& g) { SayCode(g, code); }, MainWindow};
}

}  // namespace

const SceneShelf kShelf{
    70, [] {
      std::vector<Scene> s;
      const char* stems[] = {"qchan", "jinnin", "tamago", "sabon", "kokko", "onion"};
      // stems is indexed from 0 while friends are numbered 1 to 6, so n = 4 gives friend-sabon and
      // visits friend 4. Day visits stand the friend on the left with no steps; night visits keep
      // the main window at the left and play one step.
      for (int n = 1; n <= 6; ++n) {
        s.push_back(VisitScene(std::string("friend-") + stems[n - 1] + "-day", At(12, 30), n, 0, Nothing, true));
        s.push_back(VisitScene(std::string("friend-") + stems[n - 1] + "-night", At(20, 30), n, 1, Nothing, false));
      }
      s.push_back(VisitScene(
          "friend-sabon-map", At(14, 30), 4, 4,
          [](Pet& p) {
            p.SabonVisits = 1;
            p.FarthestStage = 4;
          },
          true));
      s.push_back(VisitScene(
          "friend-tamago-diary", At(14, 30), 3, 2, [](Pet& p) { p.TamagoVisits = 2; }, true));
      s.push_back(VisitScene(
          "friend-asleep", At(23, 30), 1, 0, [](Pet& p) { p.Whereabouts = kAsleep; }, true));
      s.push_back(Scene{"friend-away-waiting", At(14, 30),
                        [](Game& g) {
                          // Friend 5 arrives while the pet is out until 16, and VisitStepAway runs
                          // from step 2 instead of the home steps.
                          g.form1->SetPosition(240 * g.plat.DisplaySize(), 0);
                          g.pet.Whereabouts = kOuting;
                          g.pet.BackHour = 16;
                          HideCareBar(g);
                          SayCode(g, 80);
                          StartVisit(g, 5);
                          g.pet.VisitStep = 2;
                          VisitStepAway(g);
                          g.pet.IdleCountdown = 30;
                          Timer1Timer(g);
                        },
                        MainWindow, FriendWindow});
      s.push_back(FindScene("find-scope", 171, At(15, 10)));
      s.push_back(FindScene("find-crystal", 172, At(16, 0)));
      s.push_back(FindScene("find-parasol", 173, At(21, 30)));
      s.push_back(FindScene("find-mofudiary", 174, At(19, 0)));
      // The prank day: Jinnin in the pet's place, his name in the title.
      for (int line : {1, 3}) {
        Scene prank{"prank-line" + std::to_string(line), At(10, 0),
                    [line](Game& g) {
                      g.pet.PrankDay = 1;
                      g.pet.Whereabouts = kOuting;
                      g.pet.BackHour = 20;
                      HideCareBar(g);
                      g.pet.UserName = "たろう";
                      Timer1Timer(g);
                      for (int i = 1; i < line; ++i) MesNextButtonClick(g);
                    },
                    MainWindow};
        // captioned makes main draw the caption strip above the client area, so the name in the
        // title shows in the shot.
        prank.captioned = true;
        s.push_back(std::move(prank));
      }
      return s;
    }};

}  // namespace mofu
