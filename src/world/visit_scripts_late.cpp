// What サボンちゃん, コッコおじさん and オニオン様 say on a visit at home.
#include "core/game.h"
#include "talk/talk.h"
#include "world/visit_script.h"

namespace mofu {

namespace {

using L = ScriptLine;
constexpr bool F = true;   // the friend
constexpr bool P = false;  // the pet

// サボンちゃん

const L kSabonForgot[] = {
    {F, "ムキュー。\nモフッタくんに言いたいことが\nあってきたんだけど…"},
    {P, "なあに？"},
    {F, "…わすれちゃった。\nムキュー。"},
    {P, "ええ～っ！"},
    {F, "思い出したらまたくるね。\nムキュー。"},
    {P, "うん、またきてね。", nullptr, [](Game& g) { g.pet.SabonVisits += 1; }},
};

// Code 622: SabonVisits is 1, there is no map yet and FarthestStage is below 4.
const L kSabonNotYet[] = {
    {F, "ムキュー。\nモフッタくんは、もう\nパラゴン城の中に入った？"},
    {P, "ううん、まだだよ。"},
    {F, "そっか～。それじゃあ…\nあれ？なに言おうとしたんだっけ。\nムキュー。"},
    {P, "またわすれちゃったの？"},
    {F, "思い出したらまたくるね。\nムキュー。"},
    {P, "うん、またきてね。"},
};

// Code 623, once FarthestStage reaches 4 without the map; the map is given on the pet's line, so
// later visits move on to 624.
const L kSabonMap[] = {
    {F, "ムキュー。\nモフッタくんは、もう\nパラゴン城の中に入った？"},
    {P, "うん。でも中が迷路になってて\nまいごになっちゃったよ。"},
    {F, "あっ、思い出した！\nこれを渡しにきたんだった。\nムキュー。"},
    {P, "これは…地図？", nullptr,
     [](Game& g) { HandOver(g, kItemMap, "ImageItem2", "「パラゴン城マップ」をもらった！", 22); }},
    {F, "パラゴン城のマップだよ。\nこれがあれば迷わないよ。\nムキュー。"},
    {P, "ありがとう！\nたすかるよ！"},
    {F, "がんばってね。\nムキュー。"},
    {P, "うん、またきてね！"},
};

// Code 624, chosen on every later visit once kItemMap is in Items.
const L kSabonWeakPoint[] = {
    {F, "ムキュー。\nパラゴンのことで\nきいたことがあるよ。"},
    {P, "え、なになに？"},
    {F, "パラゴンにはね、\nじゃくてんがあるんだって。\nムキュー。"},
    {P, "じゃくてん？"},
    {F, "あるものがあると、\nそのじゃくてんが\nわかるらしいよ。ムキュー。"},
    {P, "あるものって…\nなんだろう？"},
    {F, "それはわからないの。\nまたね。ムキュー。"},
    {P, "うん、またきてね。"},
};

// Her congratulations run until this line sets bit 0x08, after which HomeScriptCode returns to her
// usual choice.
const L kSabonVictory[] = {
    {F, "ムキュー！\nパラゴンをやっつけたんだね！"},
    {P, "うん、やったよ！"},
    {F, "すごいね～。\nムキュー。"},
    {P, "サボンちゃんも\nおうえんしてくれて\nありがとう！"},
    {F, "またあそびにくるね。\nムキュー。"},
    {P, "うん、またきてね！", nullptr, [](Game& g) { g.pet.FriendSeen |= 0x08; }},
};

// コッコおじさん

void KokkoCounts(Game& g) { g.pet.KokkoVisits += 1; }

// StartVisit draws one of 631..633 for him, so this script, the journey one and the health one
// come in random order; each adds to KokkoVisits, which HomeScriptCode caps at 3.
const L kKokkoCastle[] = {
    {F, "モフ君、パラゴン城の\nこうりゃくは\nうまくいってるかい？"},
    {P, "うーん、まだまだかな。"},
    {F, "そうか。\nあせらずに、しっかり\nじゅんびするといい。"},
    {P, "はい、がんばります。"},
    {F, "では、また来るよ。"},
    {P, "さようなら～。", nullptr, KokkoCounts},
};

const L kKokkoJourney[] = {
    {F, nullptr,
     [](const Pet& p) -> std::string {
       return p.JourneyCount > 0 ? "パラゴン城に\n向かったんだってね。" : "まだパラゴン城へは\n向かってないんだね。";
     }},
    {P, nullptr,
     [](const Pet& p) -> std::string {
       return p.JourneyCount > 0 ? "はい。でも\nまだまだたいへんです。" : "はい。まだじゅんび中です。";
     }},
    {F, "むりはしないように\nするんだよ。"},
    {P, "はい！"},
    {F, "では、また来るよ。"},
    {P, "さようなら～。", nullptr, KokkoCounts},
};

// The four stats must sum to 160 or more to count as well: four 40s give exactly 160 and are not
// weak, four 39s give 156 and are.
bool Weak(const Pet& p) { return p.Nakayoshi + p.Kashikosa + p.Stamina + p.Power < 160; }

const L kKokkoHealth[] = {
    {F, "元気にすごしてるかな？"},
    {P, nullptr, [](const Pet& p) -> std::string { return Weak(p) ? "あまり元気じゃないです。" : "まずまずです。"; }},
    {F, nullptr,
     [](const Pet& p) -> std::string {
       return Weak(p) ? "それはいけないね。\nよく食べて、よく休むんだよ。\nでは、また来るよ。"
                      : "それはよかった。\nでは、また来るよ。";
     }},
    {P, "さようなら～。", nullptr, KokkoCounts},
};

// Code 634, chosen by StartVisit only without the pencil, with KokkoVisits above 2 and on one draw
// in three; it does not count a visit.
const L kKokkoPencil[] = {
    {F, "モフ君、勉強は\nがんばってるかい？"},
    {P, "はい、まあまあです。"},
    {F, "それなら、これをあげよう。\n勉強のときに\n役に立つはずだよ。"},
    {P, "わあ、えんぴつだ！", nullptr,
     [](Game& g) { HandOver(g, kItemStudyKun, "ImageItem3", "「スタディー君」をもらった！", 23); }},
    {F, "では、また来るよ。"},
    {P, "ありがとうございました！\nさようなら～。"},
};

// Chosen as 635 only when the game is cleared and bit 0x10 is still unset; its last line sets the
// bit.
const L kKokkoVictory[] = {
    {F, "モフ君、パラゴンを\nたおしたそうだね。\nおめでとう。"},
    {P, "ありがとうございます！"},
    {F, "りっぱになったものだ。\nわたしもうれしいよ。"},
    {P, "えへへ…"},
    {F, "では、また来るよ。"},
    {P, "さようなら～。", nullptr, [](Game& g) { g.pet.FriendSeen |= 0x10; }},
};

// オニオン様

void OnionSoup(Game& g) {
  // Raises every parameter by 1 through ChangeParam and shows the happy face; used by both soup
  // scripts.
  ChangeParam(g, kParamAll, 1);
  g.pet.Expression = kFaceHappy;
}

// His scripts are 641 + OnionVisits: this one lifts the count 0 → 1, the item one 1 → 2, and the
// soup one sets it to 2, so 643 repeats from then on.
const L kOnionName[] = {
    {F, "オイ！オレさまは\nガーリックじゃない！\nオニオン様だ！！"},
    {P, "あ、ごめんなさい…"},
    {F, "まったく。\nまあいい、きょうは\nいいことを教えにきてやった。"},
    {P, "え、なになに？"},
    {F, "…と思ったが、\nきょうはいそがしい！\nまた来るぜ！"},
    {P, "ええ～っ！", nullptr, [](Game& g) { g.pet.OnionVisits += 1; }},
};

const L kOnionItem[] = {
    {F, "オイ、モフッタ！\nいいことを教えてやる。"},
    {P, "あ、オニオン様。"},
    {F, "パラゴンをたおすにはな、\nあるアイテムが\nひつようなんだぜ。"},
    {P, "どんなアイテム？"},
    {F, "それはな…"},
    {P, "それは…？"},
    {F, "…おっと、もうこんな時間か！\nまた来るぜ！"},
    {P, "ええ～っ！\nまたきてね…", nullptr, [](Game& g) { g.pet.OnionVisits += 1; }},
};

const L kOnionSoup[] = {
    {F, "オイ、モフッタ！\nこのまえの話のつづきだが…"},
    {P, "うん、アイテムのことだよね？"},
    {F, "…なんだっけ？"},
    {P, "ええ～っ！\nわすれちゃったの？"},
    {F, "う、うるさい！\nかわりにこれをやる！"},
    {P, "なあに、これ？"},
    {F, "オレさまとくせいの\nオニオングラタンスープだ！\nありがたく飲め！"},
    {P, "いただきます！\n…おいしい！", nullptr, OnionSoup},
    {F, "フフン、あたりまえだ。\nまた来るぜ！"},
    {P, "ありがとう！\nまたきてね！", nullptr, [](Game& g) { g.pet.OnionVisits = 2; }},
};

// Code 645 after the clear; there is no 644, and HomeScriptCode never asks for it.
const L kOnionVictory[] = {
    {F, "オイ、モフッタ！\nパラゴンをたおしたそうだな！"},
    {P, "うん！"},
    {F, "ほめてやる！\nごほうびにこれをやろう！"},
    {P, "オニオングラタンスープだ！\n…おいしい！", nullptr, OnionSoup},
    {F, "フフン。\nまた来るぜ！"},
    {P, "またきてね！", nullptr, [](Game& g) { g.pet.FriendSeen |= 0x20; }},
};

// Codes run 621..645 here and 591..615 in the early table, so each code divided by 10 minus 58
// gives the friend's number.
const Script kScripts[] = {
    {621, kSabonForgot}, {622, kSabonNotYet},  {623, kSabonMap},    {624, kSabonWeakPoint}, {625, kSabonVictory},
    {631, kKokkoCastle}, {632, kKokkoJourney}, {633, kKokkoHealth}, {634, kKokkoPencil},    {635, kKokkoVictory},
    {641, kOnionName},   {642, kOnionItem},    {643, kOnionSoup},   {645, kOnionVictory},
};

}  // namespace

std::span<const Script> LateFriendScripts() { return kScripts; }

}  // namespace mofu
