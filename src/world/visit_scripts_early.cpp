// What キュンちゃん, ジンニン君 and エッグちゃん say on a visit at home.
#include "core/game.h"
#include "talk/speech.h"
#include "world/visit_script.h"

namespace mofu {

namespace {

using L = ScriptLine;
// Each ScriptLine below starts with F or P for its friendSpeaks field; a null text with a pick
// function means the words are computed from the pet when the line is shown.
constexpr bool F = true;   // the friend
constexpr bool P = false;  // the pet

// キュンちゃん

const L kQchanFirst[] = {
    {F, "ねえねえ、モフッタくんは\nパラゴン城に行くんでしょ？"},
    {P, "うん。いつかパラゴンを\nやっつけるんだ！"},
    {F, "お城に行くとちゅうの森はね、\n雨がふるとぬかるんで\nすすめなくなっちゃうんだって～。"},
    {P, "へえ～、そうなんだ。"},
    {F, "だから行くときは\nお天気に気をつけてね～。\nじゃ、またね～！"},
    {P, "うん、ありがとう！\nまたきてね！", nullptr, [](Game& g) { g.pet.QchanVisits = 1; }},
};

// Code 592, chosen while QchanVisits is 1; it repeats on each of her visits until the pet owns the
// parasol, because only then does the last line move her on.
const L kQchanParasol[] = {
    {F, "ねえ、最近ジンニン君って\nあそびにきた？"},
    {P, nullptr,
     [](const Pet& p) -> std::string {
       // The answer depends on whether JinninVisits is still 0, so the friend's next line, which
       // tests the same field, always follows on from it.
       return p.JinninVisits == 0 ? "ううん、まだきてないよ。" : "うん、このあいだきたよ。";
     }},
    {F, nullptr,
     [](const Pet& p) -> std::string {
       return p.JinninVisits == 0 ? "そっか～。\nそのうちくると思うよ～。"
                                  : "やっぱり～。\nあちこち出歩いてるみたいね～。";
     }},
    {F, "ジンニン君ね、\n「ナントカパラソル」っていうのを\nだれかにあげるって言いふらしてるよ～。"},
    {P, "ナントカパラソル？\nなんだろう…"},
    {F, "あしたのお天気がわかる\nふしぎなカサなんだって～。\n夜のおさんぽのときにでも\n落としていきそうだよね～。"},
    {F, "じゃ、そろそろ帰るね～。"},
    {P, "またきてね～！", nullptr,
     [](Game& g) {
       // Without kItemParasol in Items, QchanVisits stays 1 and HomeScriptCode picks 591 + 1 = 592
       // again next time; with it, 591 + 2 = 593 (the fortune) follows.
       if (g.pet.Items & kItemParasol) g.pet.QchanVisits = 2;
     }},
};

const L kQchanFortune[] = {
    {F, "モフッタくん、\n最近ちょうしはどう？"},
    {P, nullptr,
     [](const Pet& p) -> std::string {
       // Weight above 50 chooses the heavy answer; Fullness of 2 or less adds a second line, so
       // both can appear together.
       std::string s = p.Weight > 50 ? "ちょっと太り気味だよ。\n体がおもいみたい。" : "まずまずってかんじかな。";
       if (p.Fullness <= 2) s += "\n今はおなかがすいてるよ。";
       return s;
     }},
    {F, "じゃあ、キュンちゃんが\nパラゴンのちょうしを\nうらなってあげる～。"},
    {F, nullptr,
     [](const Pet& p) -> std::string {
       if (p.Cleared) return "あれれ？パラゴンは\nもういなくなっちゃったみたい～。";
       static const char* const kSigns[5] = {
           "むむむ…パラゴンは\nかぜをひいてるみたい～。\nいまがチャンスかも～。",
           "むむむ…パラゴンは\nちょっとぐあいが\nわるいみたい～。",
           "むむむ…パラゴンは\nまあまあってかんじ～。",
           "むむむ…パラゴンは\nちょうしがいいみたい～。\n気をつけてね～。",
           "むむむ…パラゴンは\n絶好調みたい～！\nいまはやめておいたほうがいいかも～。",
       };
       // A WeeklyPick outside 0..4 falls back to index 2, so the array is never read out of range.
       return kSigns[p.WeeklyPick >= 0 && p.WeeklyPick <= 4 ? p.WeeklyPick : 2];
     }},
    {F, "うらないは今週いっぱい\nあたるからね～。じゃあね～。"},
    {P, "ありがとう！\nまたきてね！"},
};

// Code 594, chosen after the clear until its last line sets bit 0x01 of FriendSeen; from then on
// her visits go back to 591..593.
const L kQchanVictory[] = {
    {F, "モフッタくん！\nパラゴンをやっつけたんだって？"},
    {P, "うん！なんとかね。"},
    {F, "すご～い！\nおめでと～！！"},
    {P, "えへへ、ありがとう。"},
    {F, "ところでね、\nナイショの話があるの～。"},
    {P, "え、なになに？"},
    {F, "モフッタくんがお城に行ったとき、\nジンニン君がこっそり\nあとをついていってたんだって～。"},
    {P, "ええっ！？\nぜんぜん気がつかなかったよ。"},
    {F, "モフッタくんのことが\n心配だったのかもね～。"},
    {P, "ジンニン君が…？\nふーん…。"},
    {F, "じゃあ、キュンちゃんは帰るね～。\nほんとにおめでと～！"},
    {P, "ありがとう！\nまたきてね！", nullptr, [](Game& g) { g.pet.FriendSeen |= 0x01; }},
};

// ジンニン君

void JinninCounts(Game& g) { g.pet.JinninVisits += 1; }

// Code 601, for JinninVisits of 0 or less; JinninCounts at the end raises it to 1, so the next
// visit is 602, whose end raises it to 2.
const L kJinninFirst[] = {
    {F, "おまえがモフッタか。\nパラゴンをたおすんだってな。"},
    {P, "うん、そうだよ。"},
    {F, "フン、おまえなんかに\nできるかよ。"},
    {P, "やってみなくちゃ\nわからないよ！"},
    {F, "いいこと教えてやる。\nパラゴン城の入り口には\nカギがかかってるんだぜ。"},
    {P, "えっ、そうなの？"},
    {F, "せいぜいがんばるんだな。\nじゃあな！"},
    {P, "…またね。", nullptr, JinninCounts},
};

const L kJinninMocks[] = {
    {F, "よう、モフッタ。\nまだノンキにやってんのか？"},
    {P, "ノンキじゃないよ！"},
    {F, "そんなんじゃパラゴンに\nあっというまにやられちまうぞ。"},
    {P, "そんなことないもん。"},
    {F, "ヘヘン、どうだかな。\nオレさまならパラゴンなんか\nイチコロだけどな！"},
    {P, "じゃあジンニン君が\n行けばいいのに…"},
    {F, "う、うるさい！\nオレさまはいそがしいんだ！\nじゃあな！"},
    {P, "…またね。", nullptr, JinninCounts},
};

// From JinninVisits 2 on, StartVisit draws 603..605 at random and none of them counts, so the
// visit counter stays at 2.
const L kJinninBody[] = {
    {F, "オイ、モフッタ。\nちょっとこっちこい。"},
    {P, "なに？"},
    {F, nullptr,
     [](const Pet& p) -> std::string {
       // Weight 61 or more and 9 or less are the two extremes; anything from 10 to 60 gets the
       // middle line, and the pet's reply below uses the same thresholds.
       if (p.Weight >= 61) return "オイ、おまえ最近太ったな。";
       if (p.Weight <= 9) return "オイ、おまえ最近やつれてきたな。";
       return "相変わらずノンビリやってるか？";
     }},
    {P, nullptr,
     [](const Pet& p) -> std::string {
       if (p.Weight >= 61) return "そ、そうかな…";
       if (p.Weight <= 9) return "そうかな…\nちゃんと食べてるんだけどな。";
       return "ノンビリじゃないってば！";
     }},
    {F, "フン、そんなんじゃ\nパラゴンにはかてないぞ。"},
    {P, "よけいなおせわだよ～。"},
    {F, "まあせいぜいがんばれよ。\nじゃあな！"},
    {P, "…またね。"},
};

const L kJinninParagon[] = {
    {F, "よう、モフッタ。"},
    {P, "あ、ジンニン君。"},
    {F, nullptr,
     [](const Pet& p) -> std::string {
       return p.Cleared ? "パラゴンを倒したんだってな。\nどうせマグレだろ？"
                        : "なんだ、まだパラゴンを\n倒してないのか？早く倒せよな。";
     }},
    {P, nullptr, [](const Pet& p) -> std::string { return p.Cleared ? "マグレじゃないよ！" : "わかってるよ～。"; }},
    {F, nullptr,
     [](const Pet& p) -> std::string {
       return p.Cleared ? "フン、オレさまが行ってれば\nもっとはやく倒せたぞ。" : "オレさまが行けば\n一発なんだけどな。";
     }},
    {P, "はいはい…"},
    {F, "じゃあな！"},
    {P, "…またね。"},
};

const L kJinninCastle[] = {
    {F, "よう、モフッタ。"},
    {P, "あ、ジンニン君。"},
    {F, nullptr,
     [](const Pet& p) -> std::string {
       return p.JourneyCount == 0 ? "なんだ、まだパラゴン城に\n行ってもいないのか？早く行けよな。"
                                  : "パラゴン城に行ったんだってな。";
     }},
    {P, nullptr,
     [](const Pet& p) -> std::string {
       return p.JourneyCount == 0 ? "じゅんびができたら\n行くんだよ～。" : "うん、行ってきたよ。";
     }},
    {F, nullptr,
     [](const Pet& p) -> std::string {
       return p.JourneyCount == 0 ? "フン、こわいんだろ。" : "どうせ泣きながら\n帰ってきたんだろ？";
     }},
    {P, nullptr, [](const Pet& p) -> std::string { return p.JourneyCount == 0 ? "こわくないよ！" : "泣いてないよ！"; }},
    {F, "ヘヘン、じゃあな！"},
    {P, "…またね。"},
};

// エッグちゃん

void TamagoCounts(Game& g) { g.pet.TamagoVisits += 1; }

// Her scripts run in order by TamagoVisits: 0 → 611, 1 → 612, 2 → 613, and 3 or more → 614, since
// each of the first three ends with TamagoCounts.
const L kTamagoHat[] = {
    {F, "ねえねえ、見て見て！\nこのぼうし、かわいいでしょ？"},
    {P, "うん、すてきだね！"},
    {F, "おでかけ用の\nとっておきなの～。"},
    {P, "よくにあってるよ。"},
    {F, "ありがと～。\nそうだ、こんどモフッタくんに\nいいものもってきてあげるね。"},
    {P, "ほんと？たのしみだな！"},
    {F, "じゃあ、またね～。"},
    {P, "またきてね！", nullptr, TamagoCounts},
};

const L kTamagoForgot[] = {
    {F, "このまえ言ってた\nいいものなんだけど…"},
    {P, "うん、なになに？"},
    {F, "…あら？\nわすれてきちゃったみたい。\nごめんね～。"},
    {P, "ええ～っ。\nざんねん…"},
    {F, "こんどこそ\nもってくるからね。\nじゃあね～。"},
    {P, "うん、またきてね！", nullptr, TamagoCounts},
};

const L kTamagoDiary[] = {
    {F, "きょうはちゃんと\nもってきたわよ～。\nはい、どうぞ！"},
    {P, "わあ、ありがとう！", nullptr,
     [](Game& g) {
       // The diary is handed over on the pet's thanks line, before she explains it, so the picture
       // and notice appear while she speaks.
       HandOver(g, kItemFriendDiary, "ItemFriend", "「ともだちにっき」をもらった！", 26);
       g.pet.Expression = kFaceHappy;
     }},
    {F, "それは「ともだちにっき」。\nその日にだれがあそびに\nくるのかわかるのよ。"},
    {P, "へえ～、べんりだね！"},
    {F, "毎日見てみてね～。"},
    {P, "うん、そうするよ。"},
    {F, "じゃあ、またね～。"},
    {P, "ありがとう、\nまたきてね！", nullptr, TamagoCounts},
};

const L kTamagoAdvice[] = {
    {F, "きょうはモフッタくんの\nけんこうしんだんを\nしてあげる。"},
    {P, "え、ほんと？"},
    {F, "ごはんはね、\nいろんなものを食べるのが\nいちばんなのよ。"},
    {P, "うん、そうだね。"},
    {F, "おなじものばかり\n食べてちゃだめよ～。\nどれどれ…"},
    {P, "ドキドキ…"},
    {F, nullptr,
     [](const Pet& p) -> std::string {
       // The last finding that holds is the one she tells.
       const char* s = "うーん。\n特に問題ないみたい。\nすごいね～。";
       // Each later test overwrites the earlier one, so with Weight 45 and Power 30 the power
       // finding is the one she says; the weight findings only show when all three stats are 40 or
       // more.
       if (p.Weight > 40) s = "うーん。\nこってりしたものを\n食べすぎみたいね。";
       if (p.Weight < 20) s = "うーん。\nもっと栄養のあるものを\n食べたほうがいいわね。";
       if (p.Kashikosa < 40) s = "うーん。\nもうちょっとお勉強を\nしたほうがいいわね。";
       if (p.Power < 40) s = "うーん。\nもうちょっとパワーを\nつけたほうがいいわね。";
       if (p.Nakayoshi < 40) s = "うーん。\nもっとみんなとなかよく\nしたほうがいいわね。";
       return s;
     }},
    {P, "わかった。\n気をつけるね。"},
    {F, "また見てあげるからね。"},
    {P, "うん、ありがとう！"},
    {F, "じゃあ、またね～。"},
    {P, "またきてね！"},
};

const L kTamagoVictory[] = {
    {F, "モフッタくん、\nパラゴンをたおしたんだって？"},
    {P, "うん！がんばったよ。"},
    {F, "すご～い！\nおめでとう！"},
    {P, "ありがとう！"},
    {F, "あたし、ちょっと\n心配してたのよ～。\nでも、よかったわ。"},
    {P, "みんなのおかげだよ。"},
    {F, "うふふ。\nじゃあ、またね～。"},
    {P, "またきてね！", nullptr, [](Game& g) { g.pet.FriendSeen |= 0x04; }},
};

// FindScript scans this table and then the late one, taking the first entry whose code matches, so
// each code must appear only once across both.
const Script kScripts[] = {
    {591, kQchanFirst},   {592, kQchanParasol}, {593, kQchanFortune},  {594, kQchanVictory},  {601, kJinninFirst},
    {602, kJinninMocks},  {603, kJinninBody},   {604, kJinninParagon}, {605, kJinninCastle},  {611, kTamagoHat},
    {612, kTamagoForgot}, {613, kTamagoDiary},  {614, kTamagoAdvice},  {615, kTamagoVictory},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const Script> EarlyFriendScripts() { return kScripts; }

// Adds the item bit to Items, shows the named picture on form1, raises the notice, records the
// diary entry and plays the parameter sound, in that order.
void HandOver(Game& g, int bit, const char* component, const char* line, int diary) {
  g.pet.Items |= bit;
  g.form1->Show(component);
  ShowNotice(g, Notice::Up, line);
  g.PushDiary(diary);
  g.PlaySe(kSeParamUp);
}

}  // namespace mofu
