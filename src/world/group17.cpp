// Group 17: the greeting, and the pet coming home with a find.
#include <string>

#include "core/game.h"
#include "sim/calendar.h"
#include "talk/groups.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/groups.h"
#include "world/journey.h"
#include "world/prank.h"
#include "world/trip.h"

namespace mofu {

namespace {

// One find: its message code, the pet's line, the notice text, the item bit, the picture to show
// and the diary code.
struct Find {
  int code;
  const char* line;
  const char* item;
  int bit;
  const char* component;
  int diary;
};

constexpr Find kFinds[] = {
    {171, "ただいま！\n面白いものを見つけてきたよ！", "「モフスコープ」をてにいれた！", kItemScope, "ImageItem1", 21},
    {172, "つかれたけど面白いものを見つけてきたよ！", "「すいしょう」をてにいれた！", kItemCrystal, "ImageItem4", 24},
    {173, "ただいま！\nそこにこんなのが落ちてたよ。", "「お天気パラソル」をてにいれた！", kItemParasol, nullptr, 25},
    {174, "いつもいろいろ教えてもらってるから\nぼくのひみつも教えてあげるよ。", "「モフッタ日記」をてにいれた！",
     kItemMofuDiary, "ItemMofuman", 27},
};

}  // namespace

void Group17(Game& g, int code) {
  Pet& p = g.pet;
  Form& f = *g.form1;
  ShowNext(g);
  // 170 is the first greeting, which also raises Nakayoshi by 1.
  if (code == 170) {
    Say(g, p.UserName + "さん、はじめまして！\nがんばってパラゴンをたおそうね！");
    p.Expression = kFaceHappy;
    ChangeParam(g, kParamNakayoshi, 1);
    return;
  }
  for (const Find& find : kFinds) {
    if (find.code != code) continue;
    Say(g, find.line);
    ShowNotice(g, Notice::Up, find.item);
    p.Items |= find.bit;
    // The find without a component, the parasol, calls ShowForecast instead of showing a picture.
    if (find.component)
      f.Show(find.component);
    else
      ShowForecast(g);
    // Each find is logged in the diary, the level-up sound plays and the pet looks happy.
    g.PushDiary(find.diary);
    g.PlaySe(kSeParamUp);
    p.Expression = kFaceHappy;
    return;
  }
  if (code == 175 || code == 176) {
    TripHome(g, code);
    return;
  }
  if (code == 178) {
    PrankLine(g);
    return;
  }
  if (code == 179) return Victory(g);
  // 177 reschedules the visit and clears Impostor; any other code unmatched above does nothing
  // beyond ShowNext.
  if (code == 177) {
    Say(g, "ねえねえ。\nさっき、ジンニン君がコソコソと\n帰っていったけど、なんだったのかな？");
    RescheduleVisit(g);
    p.Impostor = 0;
  }
}

}  // namespace mofu
