/*
 * Runs the pet's trip to a friend's computer. TripGroup walks the dialog by message code: 260
 * asks, 261 offers to bring an item, 262/263 open the comparison panel, a panel click leads to
 * 269, 265/269 ask to leave, and 264 leaves. Leave marks the pet out, saves, and opens the おでかけ
 * password window. TripHome handles coming home with 175 and the tale with 176. KurabeFlags
 * carries the choices across these steps: bit 0x40 asks for an item, and the low four bits hold
 * the category. FriendTrip holds the address slot plus one while away, 0 when no trip is under
 * way, and -1 after a return.
 */
#include "world/trip.h"

#include "core/game.h"
#include "exchange/adrbook.h"
#include "exchange/passwordwin.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {

namespace {

struct KurabeButton {
  const char* name;
  const char* caption;
  // Index is the category, so rows and button names must follow the order the routes and the panel
  // use.
  const char* contest;  // as the pet names it when he tells the result
};

// Category = index.
constexpr KurabeButton kKurabe[kCategories] = {
    {"GoButton1", "なかよし", "なかよしくらべ"},    {"Button3", "スタミナ", "スタミナくらべ"},
    {"Button4", "かしこさ", "かしこさくらべ"},      {"Button5", "パワー", "ちからくらべ"},
    {"Button6", "アイテム", "アイテムくらべ"},      {"Button7", "のりこみ", "のりこみ回数くらべ"},
    {"Button8", "みちのり", "みちのりくらべ"},      {"Button9", "トランプ", "トランプ回数くらべ"},
    {"Button10", "？？？", "全部のバランスくらべ"}, {"Button12", "お花", "お花が咲いた回数"},
};

struct Gift {
  int bit;
  const char* name;
  const char* notice;
  // Row index is the password's item code minus one.
  const char* picture;  // nullptr: the forecast
  int diary;
};

// Item code 1..3 of a return password.
constexpr Gift kGifts[] = {
    {kItemScope, "モフスコープ", "「モフスコープ」をてにいれた！", "ImageItem1", 21},
    {kItemCrystal, "すいしょう", "「すいしょう」をてにいれた！", "ImageItem4", 24},
    {kItemParasol, "お天気パラソル", "「お天気パラソル」をてにいれた！", nullptr, 25},
};

// One of the three is picked at random for each refusal.
constexpr const char* kNotHome[] = {"あれ、行かないの？", "あれ、やめちゃうの？", "行かないの？ざんねん。"};

std::string Friend(const Game& g) { return CurrentFriendName(g); }

void Leave(Game& g) {
  Pet& p = g.pet;
  g.PushDiary(56);
  p.TripToday = 1;
  HideCareBar(g);
  HideAnswers(g);
  CloseOpenMiniGame(g);
  // Leave counts the trip against the friend's slot. FriendTrip stores slot+1 so that 0 can still
  // mean "no trip".
  int slot = g.AddressCurrent;
  SlotTrips(g, slot) += 1;
  p.FriendTrip = slot + 1;
  p.Whereabouts = kOuting;
  ShowTripMenus(g, true);
  // The friend may have the password before this window is closed.
  g.AutoSave();
  g.passWord->Open(TInputPassWord::kShowOuting);
  p.QuestionOpen = false;
  SayCode(g, 87);
}

void CalledOff(Game& g) {
  Pet& p = g.pet;
  g.PushDiary(57);
  Say(g, Friend(g) + "さんの家ってどこだっけ？\nわかんないから帰ってきちゃいました。");
  ChangeParam(g, kParamKashikosa, -2);
  // Leave's trip count is undone only when FriendTrip names slot 1..3.
  if (p.FriendTrip >= 1 && p.FriendTrip <= 3) SlotTrips(g, p.FriendTrip - 1) -= 1;
  RestoreCareBar(g);
  ShowTripMenus(g, false);
  p.Whereabouts = kHome;
  p.FriendTrip = 0;
  g.AutoSave();
}

// 176: what the pet brought home, or how the contest went.
void TellTripResult(Game& g) {
  Pet& p = g.pet;
  Form& f = *g.form1;
  BlankNotices(g);
  const ReturnFields& r = g.passWord->tripResult;
  std::string text;
  // When an item was asked for and the password carries item code 1..3, the gift is the whole tale
  // and no contest result is told. Otherwise a "no item" line comes before the contest.
  if (p.KurabeFlags & 0x40) {
    if (r.ItemCode >= 1 && r.ItemCode <= 3) {
      const Gift& gift = kGifts[r.ItemCode - 1];
      g.PlaySe(kSeParamUp);
      p.Items |= gift.bit;
      if (gift.picture)
        f.Show(gift.picture);
      else
        ShowForecast(g);
      g.PushDiary(gift.diary);
      ShowNotice(g, Notice::Up, gift.notice);
      p.Expression = kFaceHappy;
      Say(g, std::string("ねえねえ！\n") + gift.name + "をもらったよ！うれしい～！");
      return;
    }
    text = "いいアイテムは持ってなかったみたい。\n";
  }
  // The category comes from the low four bits; values 10..15 leave the contest name empty.
  int category = p.KurabeFlags & 15;
  text += std::string(category < kCategories ? kKurabe[category].contest : "") + "はぼく";
  // Result 1 is a win (なかよし +1), 0 is a loss (なかよし −8, angry face), and any other value is a draw.
  if (r.Result == 1) {
    text += "のかちだったよ！";
    ChangeParam(g, kParamNakayoshi, 1);
  } else if (r.Result == 0) {
    text += "のまけだったよ。\nム～。";
    p.Expression = kFaceAngry;
    ChangeParam(g, kParamNakayoshi, -8);
  } else {
    text += "と同じだったよ。";
  }
  Say(g, text);
}

}  // namespace

void BuildKurabePanel(Form& f) {
  for (int c = 0; c < kCategories; ++c) {
    // Five buttons per row: category 7 sits at x 2+60×2=122, y 21.
    auto& b =
        f.AddButton(kKurabe[c].name, 2 + 60 * (c % 5), 1 + 20 * (c / 5), 60, 19, kKurabe[c].caption, "KurabePanel");
    b.FontSize = 9;
  }
}

void KurabeButtonClick(Game& g, int category) {
  // A click is ignored unless the panel is showing. The category is ORed in; 261 cleared
  // KurabeFlags, so only bit 0x40 can already be set.
  if (!g.form1->IsVisible("KurabePanel")) return;
  g.PlaySe(kSeBeep);
  g.form1->Hide("KurabePanel");
  g.pet.KurabeFlags |= category;
  SayCode(g, 269);
}

std::string OwnOutingPassword(const Game& g) {
  const Pet& p = g.pet;
  if (p.FriendTrip < 1 || p.FriendTrip > 3) return {};
  return MakeOutingPassword(p, p.NameCode, g.AddressSlots[p.FriendTrip - 1], p.FriendTrip);
}

void TripGroup(Game& g, int code) {
  Pet& p = g.pet;
  Form& f = *g.form1;
  switch (code) {
    case 260:
      // A nonzero SlotMismatch asks more doubtfully. Yes leads to 261; no and the third answer
      // both lead to 280.
      Ask(g,
          Friend(g) + (SlotMismatch(g, g.AddressCurrent) != 0 ? "さんのところに\n遊びに行くけど…ほんとにいいかな？"
                                                              : "さんのところに\n遊びに行く準備をするよ。いいかな？"),
          261, 280, 280);
      return;
    case 261:
      p.KurabeFlags = 0;
      Ask(g, Friend(g) + "さんに\nなにかアイテムをもらってこようか？", 262, 263, 79);
      return;
    case 262:
    case 263:
      // Yes at 262 sets the item bit, while 263 skips it; both go on to the panel.
      if (code == 262) p.KurabeFlags |= 0x40;
      Say(g, "くらべっこをしたいんだけどどれがいい？");
      f.Show("KurabePanel");
      HideCareBar(g);
      ShowWorkButton(g, false);
      HideAnswers(g);
      p.QuestionOpen = false;
      return;
    case 264:
      Leave(g);
      return;
    case 265:
    case 269:
      RestoreCareBar(g);
      Ask(g, "じゃあ、いってきます。", 264, 280, 280);
      return;
    case 280:
      p.QuestionOpen = false;
      Say(g, kNotHome[g.Rand(3)]);
      return;
    case 281:
      CalledOff(g);
      return;
    case 282:
      Say(g, "またきてね。");
      return;
    case 283:
      Say(g, "またきてね。\n…もうこないかな？");
      return;
    default:
      return;
  }
}

void TripHome(Game& g, int code) {
  Pet& p = g.pet;
  if (code == 175) {
    g.PushDiary(58);
    ShowWorkButton(g, false);
    if (p.TripMismatch) {
      Say(g, "ただいま。\n" + Friend(g) + "さんとはあわないみたい。\n行かないほうがよかったよ。ム～。");
      ChangeParam(g, kParamNakayoshi, -2);
      p.Expression = kFaceAngry;
    } else {
      std::string line = "ただいま！\n" + Friend(g) + "さんとはうまくいきそうだよ。";
      // A waiting present is handed over only once, guarded by PresentReceived.
      if (p.PresentWaiting == 1 && p.PresentReceived == 0) {
        line += "\nプレゼントをもらっちゃった！！！";
        p.PresentReceived = 1;
        ShowPresentButton(g, true);
      }
      Say(g, line);
      p.Expression = kFaceHappy;
    }
    ShowTripMenus(g, false);
    p.Whereabouts = kHome;
    // −1, not 0, marks a trip that came home, apart from one never taken.
    p.FriendTrip = -1;
    // The friend's password is used up: the pet must not be away again after a crash.
    g.AutoSave();
    return;
  }
  if (code != 176) return;
  TellTripResult(g);
  p.UntoldTrip = 0;
  // What the friend gave or the contest brought is kept at once, like the return itself.
  g.AutoSave();
}

void ShowTripMenus(Game& g, bool away) {
  Form& f = *g.form1;
  f.SetVisible("AddressMenu", !away);
  f.SetVisible("PassMenu", away);
  f.SetCaption("OmukaeMenu", away ? "モフッタくんをおむかえ" : "ともだちをおむかえ");
}

void AddressMenuClick(Game& g) { g.ShowForm(*g.adrbook); }

void PassMenuClick(Game& g) {
  // While away it opens the おでかけ view; otherwise it opens the おかえり view.
  g.passWord->Open(g.pet.FriendTrip > 0 ? TInputPassWord::kShowOuting : TInputPassWord::kShowReturn);
}

void OmukaeMenuClick(Game& g) {
  const Pet& p = g.pet;
  // While a trip is under way (FriendTrip nonzero), the asleep and not-home checks are skipped, so
  // the pet can be fetched from the outing.
  if (p.FriendTrip == 0 && p.Whereabouts == kAsleep) return g.Exclaim("モフッタくんが寝ているため\n実行できません");
  if (p.FriendTrip == 0 && p.Whereabouts != kHome) return g.Exclaim("モフッタくんがいないため\n実行できません");
  if (p.AtWork) return g.Exclaim("「おしごと」中は実行できません");
  // One guest at a time: a second one would take over the first one's window and lines.
  if (p.FriendTrip == 0 && p.Visitor != 0) return g.Exclaim(kGuestHere);
  g.passWord->Open(TInputPassWord::kEnter);
}

}  // namespace mofu
