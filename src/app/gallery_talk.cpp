// The main window: the pet at home, out and asleep, asking, the notices, the care bar, his faces.
#include <string>

#include "app/gallery.h"
#include "core/game.h"
#include "talk/care.h"
#include "talk/glance.h"
#include "talk/meals.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// Uses MainWindow from the shared helpers and no beside picker, so each of these shots is the main
// window alone.
Scene MainScene(std::string name, ClockFields clock, std::function<void(Game&)> setUp) {
  return Scene{std::move(name), clock, std::move(setUp), MainWindow};
}

// Rank 10 is the lowest shelf rank here, so these main-window scenes lead the gallery list.
const SceneShelf kShelf{
    10, [] {
      std::vector<Scene> s;
      s.push_back(MainScene("main-day", At(12, 5), [](Game& g) { Say(g, "いい天気だね！\nおさんぽに行きたいな。"); }));
      // Pointed at, his picture tells how he is.
      Scene tip = MainScene("main-tip", At(12, 5), [](Game& g) {
        // Fullness is set to 2 and the picture redrawn before the glance is shown, so the glance
        // reports that low value.
        g.pet.Fullness = 2;
        Redraw(g);
        ShowGlance(g);
        Say(g, "おなかすいたなあ。");
      });
      // With tipOn set, main grabs the window with the tip of Image1 open instead of making a
      // plain grab.
      tip.tipOn = "Image1";
      s.push_back(tip);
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
      s.push_back(MainScene("main-question", At(16, 0),
                            [](Game& g) { Ask(g, "ねえねえ、きょうは\nいっしょにあそんでくれる？", 60, 61, 79); }));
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
        SelectFood(g, 3);
        g.pet.Fullness = 2;
        GohanButtonClick(g);
        Redraw(g);
      }));
      s.push_back(MainScene("main-work", At(13, 0), [](Game& g) {
        SigotoButtonClick(g);
        Redraw(g);
      }));
      // The status line while a game window is open, the longest the speech
      // panel has, on a pet past his thousandth day.
      const std::pair<const char*, bool Pet::*> games[] = {
          {"main-studying", &Pet::StudyOpen}, {"main-playing", &Pet::CardsOpen}, {"main-running", &Pet::ExerciseOpen}};
      // Each pair names a scene and a pointer to one Pet flag; g.pet.*open sets that flag, so one
      // loop gives a scene for each open game window.
      for (auto [name, open] : games)
        s.push_back(MainScene(name, At(14, 30), [open](Game& g) {
          g.pet.*open = true;
          // DayCount 3675 gives a four-digit count, and the AllDay caption is set by hand so the
          // counter shows it before the redraw.
          g.pet.DayCount = 3675;
          g.form1->SetCaption("AllDay", std::to_string(g.pet.DayCount));
          Redraw(g);
        }));
      s.push_back(MainScene("main-sleepy", At(14, 0), [](Game& g) {
        // WakeUps is raised to 5 before Talk, so the talk runs with that count.
        g.pet.WakeUps = 5;
        Talk(g);
      }));
      s.push_back(MainScene("main-present", At(16, 30), [](Game& g) {
        g.pet.PresentWaiting = 1;
        ShowPresentButton(g, true);
        PresentButtonClick(g);
      }));
      // faces[0] is blank so that faces[e] names Expression e; for example, 5 gives
      // main-face-surprised.
      const char* faces[] = {"", "eating", "tired", "angry", "happy", "surprised", "sad"};
      for (int e = 1; e <= 6; ++e)
        s.push_back(MainScene(std::string("main-face-") + faces[e], At(15, 20), [e](Game& g) {
          g.pet.Expression = e;
          Redraw(g);
          // Set again after Redraw, so the pet state keeps face e even if the tick changed it.
          g.pet.Expression = e;
        }));
      return s;
    }};

}  // namespace

}  // namespace mofu
