/*
 * Builds the whole gallery list in one function. Each Scene carries a name, a fixed clock, a setUp
 * that acts on a freshly loaded Game, and a picker for the form to shoot. Main-window scenes come
 * first, then the opening pages, the name input, user and version windows, then the game windows,
 * and last the scenes from WorldScenes and VisitScenes. The list's order is the order main shoots
 * them in, and each setUp runs once per display scale on its own new Program.
 */
#include <string>

#include "app/gallery.h"
#include "core/game.h"
#include "core/tform1.h"
#include "core/tform2.h"
#include "exchange/nameinput.h"
#include "exchange/userwindow.h"
#include "games/cards.h"
#include "games/minigames.h"
#include "games/running.h"
#include "games/study.h"
#include "sim/tick.h"
#include "talk/care.h"
#include "core/handlers.h"
#include "talk/meals.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/opening.h"

namespace mofu {

namespace {

// Only hour, minute and weekday vary between scenes. Seconds are 0 and the remaining fields are
// fixed, so every scene falls on the same day and two runs give the same pictures. Weekday
// defaults to 3.
ClockFields At(int hour, int minute, int weekday = 3) { return ClockFields{0, minute, hour, 16, 11, 126, weekday}; }

Form& Main(Game& g) { return *g.form1; }

// Redraws the pet's picture for the state a scene has set.
void Redraw(Game& g) {
  // The countdown is set to 30 before the single tick, so the tick starts from the same value
  // whatever the loaded pet held.
  g.pet.IdleCountdown = 30;
  g.Tick();
}

Scene MainScene(std::string name, ClockFields clock, std::function<void(Game&)> setUp) {
  // No beside picker is given, so main shoots the main window alone.
  return Scene{std::move(name), clock, std::move(setUp), Main};
}

}  // namespace

std::vector<Scene> GalleryScenes() {
  std::vector<Scene> s;
  s.push_back(MainScene("main-day", At(12, 5), [](Game& g) { Say(g, "いい天気だね！\nおさんぽに行きたいな。"); }));
  s.push_back(MainScene("main-night", At(20, 30), [](Game& g) { Say(g, "夜は星がきれいだね。"); }));
  s.push_back(MainScene("main-rain", At(13, 40), [](Game& g) {
    g.pet.RainToday = 1;
    Redraw(g);
    Say(g, "雨がふってるね。");
  }));
  s.push_back(MainScene("main-asleep", At(23, 50), [](Game& g) {
    g.pet.Whereabouts = kAsleep;
    HideCareBar(g);
    ShowWakeButton(g, true);
    SayCode(g, 81);
    // Redraw comes last, so the tick sees the sleeping state, the hidden care bar and the wake
    // button already in place.
    Redraw(g);
  }));
  s.push_back(MainScene("main-out", At(14, 10), [](Game& g) {
    g.pet.Whereabouts = kOuting;
    HideCareBar(g);
    SayCode(g, 80);
    Redraw(g);
  }));
  s.push_back(MainScene("main-walk", At(21, 12), [](Game& g) {
    g.pet.Whereabouts = kWalk;
    HideCareBar(g);
    SayCode(g, 82);
    Redraw(g);
  }));
  s.push_back(MainScene("main-question", At(16, 0), [](Game& g) {
    Ask(g, "ねえねえ、きょうは\nいっしょにあそんでくれる？", 60, 61, 79);
  }));
  s.push_back(MainScene("main-next", At(10, 0), [](Game& g) {
    SayCode(g, 170);
    Redraw(g);
  }));
  s.push_back(MainScene("main-notices", At(15, 0), [](Game& g) {
    Say(g, "おいしかった！");
    ChangeParam(g, kParamStamina, 2);
    ChangeParam(g, kParamNakayoshi, -6);
  }));
  s.push_back(MainScene("main-items", At(11, 0), [](Game& g) {
    // 0xFF turns on all eight low item bits; the item controls are then shown by name rather than
    // through a tick.
    g.pet.Items = 0xFF;
    g.pet.FlowerStage = 3;
    g.pet.Insomnia = 2;
    for (const char* item : {"ImageItem1", "ImageItem2", "ImageItem3", "ImageItem4", "ImageHare", "ItemFriend",
                             "ItemMofuman", "ItemGold", "Fumin"})
      g.form1->Show(item);
    ShowPresentButton(g, true);
    g.form1->Show("FlowerH5");
    Say(g, "たからものがいっぱい！");
  }));
  s.push_back(MainScene("main-meal", At(12, 30), [](Game& g) {
    // Food 3 is chosen and Fullness lowered to 2 before the click, so the meal is served in that
    // state.
    SelectFood(g, 3);
    g.pet.Fullness = 2;
    GohanButtonClick(g);
    Redraw(g);
  }));
  s.push_back(MainScene("main-work", At(13, 0), [](Game& g) {
    SigotoButtonClick(g);
    Redraw(g);
  }));
  s.push_back(MainScene("main-sleepy", At(14, 0), [](Game& g) {
    g.pet.WakeUps = 5;
    Talk(g);
  }));
  s.push_back(MainScene("main-present", At(16, 30), [](Game& g) {
    g.pet.PresentWaiting = 1;
    // The present button is shown before it is clicked, as it would stand on screen while a
    // present waits.
    ShowPresentButton(g, true);
    PresentButtonClick(g);
  }));
  // faces[0] is blank so that index e matches Expression e: e = 3 gives the scene main-face-angry.
  const char* faces[] = {"", "eating", "tired", "angry", "happy", "surprised", "sad"};
  for (int e = 1; e <= 6; ++e)
    s.push_back(MainScene(std::string("main-face-") + faces[e], At(15, 20), [e](Game& g) {
      g.pet.Expression = e;
      g.pet.IdleCountdown = 30;
      g.Tick();
      // Expression is written again after the tick, so the pet keeps face e whatever the tick set.
      g.pet.Expression = e;
    }));
  // The opening pages are reached by showing the window and then clicking Next: once for page1,
  // and 6 and 15 times for the others.
  s.push_back(Scene{"opening-page1", At(22, 0),
                    [](Game& g) {
                      g.eventWin->FormShow();
                      g.eventWin->NextButtonClick();
                    },
                    [](Game& g) -> Form& { return *g.eventWin; }});
  s.push_back(Scene{"opening-page6", At(22, 0),
                    [](Game& g) {
                      g.eventWin->FormShow();
                      for (int i = 0; i < 6; ++i) g.eventWin->NextButtonClick();
                    },
                    [](Game& g) -> Form& { return *g.eventWin; }});
  s.push_back(Scene{"opening-page15", At(22, 0),
                    [](Game& g) {
                      g.eventWin->FormShow();
                      for (int i = 0; i < 15; ++i) g.eventWin->NextButtonClick();
                    },
                    [](Game& g) -> Form& { return *g.eventWin; }});
  // EditChanged feeds the name as if typed into Edit1, so the form reacts to it as it would to
  // input.
  s.push_back(Scene{"nameinput", At(22, 0), [](Game& g) { g.nameInput->EditChanged("Edit1", "たろう"); },
                    [](Game& g) -> Form& { return *g.nameInput; }});
  s.push_back(Scene{"userwindow", At(12, 5), [](Game& g) { g.userWindow->FormShow(); },
                    [](Game& g) -> Form& { return *g.userWindow; }});
  s.push_back(Scene{"version", At(12, 5), [](Game&) {}, [](Game& g) -> Form& { return *g.form2; }});

  // The game windows: before the start, under way, at the end.
  auto study = [](Game& g) -> Form& { return *g.study; };
  auto cards = [](Game& g) -> Form& { return *g.cards; };
  auto running = [](Game& g) -> Form& { return *g.running; };
  s.push_back(Scene{"study", At(19, 0), [](Game& g) { OpenStudy(g); }, study});
  s.push_back(Scene{"study-studykun", At(19, 0),
                    [](Game& g) {
                      g.pet.Items |= kItemStudyKun;
                      OpenStudy(g);
                    },
                    study});
  for (int ticks : {0, 60, 400})
    s.push_back(Scene{"cards-" + std::to_string(ticks), At(15, 0),
                      [ticks](Game& g) {
                        OpenCards(g);
                        // Timer fires stop once CardsOpen drops, so the 400-tick scene shows the
                        // state the game ended in rather than firing at a closed game.
                        for (int i = 0; i < ticks && g.pet.CardsOpen; ++i) g.cards->TimerFired("Timer1");
                      },
                      cards});
  for (int steps : {0, 8, 40})
    s.push_back(Scene{"running-" + std::to_string(steps), At(15, 0),
                      [steps](Game& g) {
                        OpenRunning(g);
                        if (steps == 0) return;
                        g.running->Click("SpeedButton1");
                        for (int i = 0; i < steps && g.pet.ExerciseOpen; ++i) g.running->TimerFired("Timer1");
                      },
                      running});
  // The world and visit scenes are moved in one by one at the end, keeping their own order.
  for (Scene& w : WorldScenes()) s.push_back(std::move(w));
  for (Scene& w : VisitScenes()) s.push_back(std::move(w));
  return s;
}

}  // namespace mofu
