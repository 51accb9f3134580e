// Asking to leave for the castle (59), asking once more (34), changing one's
// mind (35, 36) and the departure itself (37).
#include "core/game.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/journey.h"

namespace mofu {

namespace {

// Lines said after a no to the first question (35); kChangedMind holds the lines for a no to the
// second question (36). Each has three lines, one of which is picked with g.Rand(3).
constexpr const char* kTeased[] = {"あれ、ひやかしかな？", "なんだ、びっくりさせないでよ。", "おどかさないでよ。"};
constexpr const char* kChangedMind[] = {"あれ、気が変わったのかな？", "やっぱりまだ早いかな。",
                                        "やっぱりまだダメかな？"};

// Adds one to JourneyCount, which case 59 reads to choose its shorter wording next time. Closes
// the question and sets the journey to stage 1 before ScheduleStage runs.
void Depart(Game& g) {
  Pet& p = g.pet;
  g.PushDiary(12);
  p.QuestionOpen = false;
  p.Journey = 1;
  p.JourneyStage = 1;
  HideCareBar(g, false);
  p.JourneyCount += 1;
  ScheduleStage(g);
}

}  // namespace

void DepartureGroup(Game& g, int code) {
  Pet& p = g.pet;
  switch (code) {
    case 59:
      if (p.Cleared)
        Ask(g, "パラゴン城へ向かうよ。\nもうパラゴンはいないけどいいのかな？", 34, 35, 35);
      else if (p.JourneyCount > 0)
        Ask(g, "パラゴン城に向かうよ。いいのかな？", 34, 35, 35);
      else
        Ask(g, "いよいよ決戦に向かうときがきたね。\nパラゴン城に向かうよ。いいのかな？", 34, 35, 35);
      return;
    case 34:
      // The second question: yes (37) departs, and no (36) backs out like a no to the first
      // question.
      Ask(g, p.Cleared ? "じゃあ、いってきます。" : "じゃあ、いってきます。\nがんばってくるからね。", 37, 36, 36);
      return;
    case 35:
    case 36:
      p.QuestionOpen = false;
      if (p.Cleared)
        Say(g, "行っても何もない…からね。");
      else
        Say(g, (code == 35 ? kTeased : kChangedMind)[g.Rand(3)]);
      return;
    case 37:
      Depart(g);
      return;
    default:
      return;
  }
}

}  // namespace mofu
