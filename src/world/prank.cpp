#include "world/prank.h"

#include <string>

#include "core/game.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// Each line has a form for the odd pranks and one for the even ones, so a
// second visit of the impostor sounds like a second visit.
struct PrankText {
  const char* odd[2];  // before and after the user's name ("" when unnamed)
  const char* even[2];
  bool named;
};

constexpr PrankText kLines[4] = {
    {{"ウッス！ジンニン様だ！\nおまえがあんまりグズグズしてるから\nモフは家出したみたいだぞ。", ""},
     {"ウッス！またまたジンニン様だ！\nおまえがあんまりモタモタしてるから\nモフはもう帰ってこないと言っていたぞ。", ""},
     false},
    {{"へえ。\nおまえ ", "っていう\n名前か。変な名前だな。"},
     {"たしか ", "だったよな。\n変な名前だからおぼえてるぞ。\n感謝しろ。"},
     true},
    {{"今日からオレさまが主人公だ。\nその名も「ジンニっぴ」だ。よろしくな。", ""},
     {"今日からオレさまが主人公だ。\nその名も「ジンニっぴ」だ。よろしくな。", ""},
     false},
    {{"オレ様はちょっと出かけてくるからな。\n", "、しっかり留守番してろよ。"},
     {"オレ様はちょっと出かけてくるからな。\n", "、そうじでもしとけよ。"},
     true},
};

}  // namespace

void PrankLine(Game& g) {
  Pet& p = g.pet;
  Form& f = *g.form1;
  const int step = p.PrankDay;
  if (step < 1 || step > 4) return;
  if (step == 1) {
    g.PushDiary(59);
    p.ImpostorCount += 1;
    p.AtWork = 0;
    ShowWorkButton(g, false);
  }
  const PrankText& t = kLines[step - 1];
  const char* const* form = p.ImpostorCount % 2 == 1 ? t.odd : t.even;
  std::string text = form[0];
  if (t.named) text += p.UserName + form[1];
  Say(g, text);
  if (step == 3) {
    g.plat.SetAppTitle("ジンニっぴ ");
    f.SetFormCaption("ジンニっぴ");
    p.VisitHour = -1;
  }
  p.PrankDay += 1;
}

}  // namespace mofu
