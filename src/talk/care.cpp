// The care buttons: their limits and the states they start.
#include "talk/care.h"

#include "core/game.h"
#include "games/minigames.h"
#include "sim/calendar.h"
#include "talk/meals.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// While a game window is open or a sequence waits for つぎへ the bar is inert.
bool Busy(const Game& g) { return MiniGameOpen(g) || NextShowing(g); }

void DropQuestion(Game& g) {
  HideAnswers(g);
  g.pet.QuestionOpen = false;
}

}  // namespace

void AsobiButtonClick(Game& g) {
  Pet& p = g.pet;
  p.IgnoreCount = 0;
  if (Busy(g)) return;
  DropQuestion(g);
  g.PlaySe(kSeBeep);
  if (p.Fullness < 3) return SayCode(g, 83);
  p.PlayCount += 1;
  if (p.PlayCount < (p.Nakayoshi >= 80 ? 4 : 3)) return OpenCards(g);
  SayCode(g, 85);
}

void BenkyouButtonClick(Game& g) {
  Pet& p = g.pet;
  p.IgnoreCount = 0;
  if (Busy(g)) return;
  // A sleepy pet only grumbles; the question he asked stays open.
  if (p.WakeUps >= 5) return SayCode(g, 190);
  g.PlaySe(kSeBeep);
  DropQuestion(g);
  if (p.Fullness < 3) return SayCode(g, 83);
  if (p.StudyToday < (p.Kashikosa > 70 ? 3 : 2)) {
    p.StudyToday += 1;
    OpenStudy(g);
    HideNotices(g);
    return;
  }
  SayCode(g, 44);
}

void UndouButtonClick(Game& g) {
  Pet& p = g.pet;
  p.IgnoreCount = 0;
  if (Busy(g)) return;
  if (p.WakeUps >= 5) return SayCode(g, 192);
  g.PlaySe(kSeBeep);
  DropQuestion(g);
  if (p.Fullness < 3) return SayCode(g, 83);
  if (p.RainToday != 0) return SayCode(g, 45);
  if (p.ExerciseToday < (p.Stamina > 70 ? 3 : 2)) {
    p.ExerciseToday += 1;
    OpenRunning(g);
    HideNotices(g);
    return;
  }
  SayCode(g, 47);
}

void SigotoButtonClick(Game& g) {
  Pet& p = g.pet;
  p.IgnoreCount = 0;
  // On Jinnin's day the pet is not there to work; work mode would also keep
  // the return at 20:00 from ending the prank.
  if (Busy(g) || p.Impostor) return;
  DropQuestion(g);
  // A comparison being chosen for a trip (only minimising reaches here then)
  // is dropped: he stays home rather than leave from work mode.
  g.form1->Hide("KurabePanel");
  g.PlaySe(kSeBeep);
  p.AtWork = 1;
  for (const char* flower : kFlowerPictures) g.form1->Hide(flower);
  ShowWorkBar(g);
  SayCode(g, p.Whereabouts == kHome ? 46 : p.Whereabouts == kAsleep ? 49 : 48);
  HideNotices(g);
}

void ParagonButtonClick(Game& g) {
  Pet& p = g.pet;
  p.IgnoreCount = 0;
  if (Busy(g)) return;
  g.PlaySe(kSeBeep);
  if (p.WakeUps >= 5) return SayCode(g, 191);
  p.QuestionOpen = false;
  SayCode(g, 59);
}

void OkosuButtonClick(Game& g) {
  Pet& p = g.pet;
  p.IgnoreCount = 0;
  g.PlaySe(kSeBeep);
  int code;
  if (p.WakeUps <= 0)
    code = 140 + g.Rand(2);
  else if (p.WakeUps <= 4)
    code = 142 + g.Rand(5);
  else
    code = (p.Hour <= 4 || p.Hour >= 22) ? 147 : 149;
  p.WakeUps += 1;
  SayCode(g, code);
}

void PresentButtonClick(Game& g) {
  if (Busy(g)) return;
  g.PlaySe(kSeBeep);
  SayCode(g, 200);
}

}  // namespace mofu
