// The pet's replies to the user's answers (and to silence).
#include "core/game.h"
#include "talk/conversation.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// A kind outside the parameter kinds, marking a Change that Apply skips. A default Change, the {}
// in the table, carries this kind with amount 0.
constexpr auto kNoChange = static_cast<ParamKind>(-1);

struct Change {
  ParamKind kind = kNoChange;
  int amount = 0;
};
// Short builders for the table: N(1) raises Nakayoshi by one, K(-1) lowers Kashikosa by one, and
// P(1) raises Power by one.
constexpr Change N(int a) { return {kParamNakayoshi, a}; }
constexpr Change K(int a) { return {kParamKashikosa, a}; }
constexpr Change P(int a) { return {kParamPower, a}; }

// A face that leaves the pet's current Expression as it is.
constexpr int kNoFace = -1;

using Cond = bool (*)(const Pet&);

// Rows of one code are tried in order; the first whose condition holds (or
// that has none) is said.
struct Reply {
  int code;
  Cond when;
  const char* line;
  // Two changes per row, applied in order. Only code 61 uses the second one, raising Nakayoshi and
  // lowering Kashikosa together.
  Change first, second;
  int face;
};

// Friendly means strictly above 50, while FriendlyEnough means 50 or more. At Nakayoshi 50, code
// 62 falls through to its scolding row, but code 74 takes its gentle one.
bool Friendly(const Pet& p) { return p.Nakayoshi > 50; }
bool FriendlyEnough(const Pet& p) { return p.Nakayoshi >= 50; }
bool VeryFriendly(const Pet& p) { return p.Nakayoshi >= 70; }
bool Cold(const Pet& p) { return p.Nakayoshi < 10; }
bool Dry(const Pet& p) { return p.RainToday == 0; }
bool Clever(const Pet& p) { return p.Kashikosa > 50; }
bool LikesStudy(const Pet& p) { return p.Kashikosa >= 70; }
bool LikesExercise(const Pet& p) { return p.Stamina >= 70; }
// Codes 302 and 303 test for a tie first. After that, 302 needs CardWins below CardLosses and 303
// needs it above, so a tie never reaches their last rows.
bool CardsEven(const Pet& p) { return p.CardWins == p.CardLosses; }
bool PetAhead(const Pet& p) { return p.CardWins < p.CardLosses; }
bool UserAhead(const Pet& p) { return p.CardWins > p.CardLosses; }
// Either three or more BloomDays or a FlowerGrowth of exactly 3 is enough.
bool GoodWithFlowers(const Pet& p) { return p.BloomDays >= 3 || p.FlowerGrowth == 3; }

// Every code here ends with a row that has no condition, so a listed code always says something.
// For code 64 with Nakayoshi 40 on a rainy day, Friendly and Dry both fail and the last row is
// said.
constexpr Reply kReplies[] = {
    {60, nullptr, "今度ぼくにも面白いゲーム教えてね。\n", N(1), {}, kFaceHappyStill},
    {61, nullptr, "あれ？そうだったっけ？\nウーン・・・", N(1), K(-1), kFaceSurprised},
    {62, Friendly, "僕も行きたいな・・・", {}, {}, kNoFace},
    {62, nullptr, "ずるいなあ。\n僕も行きたいよ！", N(-1), {}, kFaceAngry},
    {63, nullptr, "僕もパイン大好き！", N(1), {}, kFaceHappy},
    {64, Friendly, "ザンネンでした。\nロケットはメンテナンス中で～す。", N(1), {}, kNoFace},
    {64, Dry, "雨の日に見せてあげるね。", N(1), {}, kNoFace},
    {64, nullptr, "晴れの日に見せてあげるね。", N(1), {}, kNoFace},
    {65, nullptr, "あれ？間違ってた？\nありがとう！", K(1), {}, kFaceHappy},
    {66, Clever, "仕事がんばってね。", {}, {}, kNoFace},
    {66, nullptr, "あ、仕事サボってるんだね。\n僕も見習おうっと！", K(-1), {}, kNoFace},
    {67, nullptr, "あれ？間違ってた？\nありがとう！", K(1), {}, kNoFace},
    {71, nullptr, "最近は面白いものがないのかな？", {}, {}, kNoFace},
    {72, nullptr, "きょうは {day}日だったね。\nありがとう！", K(1), {}, kFaceHappy},
    {73, nullptr, "りょうかいです。", N(1), {}, kNoFace},
    {74, FriendlyEnough, "そうなんだ。\nザンネン・・・", {}, {}, kNoFace},
    {74, nullptr, "僕たちあんまり合わないね。\nフン！", N(-1), {}, kFaceAngry},
    {75, nullptr, "へえ。", N(1), {}, kNoFace},
    {76, nullptr, "ＯＫ！ありがとう！", K(1), {}, kFaceHappy},
    {77, nullptr, "あ、適当に答えたね！\nムー！", N(-1), {}, kFaceAngry},
    {78, Cold, "君にわかるわけないか・・・", N(-1), {}, kNoFace},
    {78, nullptr, "・・・・・", {}, {}, kNoFace},
    {79, nullptr, "・・・・・", {}, {}, kNoFace},

    {300, LikesStudy, "ぼくもわりと好きです。", N(1), {}, kNoFace},
    {300, nullptr, "ぼくはあんまり好きじゃないです。", N(-1), {}, kNoFace},
    {301, LikesStudy, "ぼくはわりと好きです。", N(-1), {}, kNoFace},
    {301, nullptr, "ぼくもあんまり好きじゃないです。", N(1), {}, kNoFace},
    {302, CardsEven, "あれ？\nおんなじなんだね。", {}, {}, kNoFace},
    {302, PetAhead, "どうもです。", N(1), {}, kNoFace},
    {302, nullptr, "え？そうだったっけ？\nウーン・・・", N(-1), {}, kNoFace},
    {303, CardsEven, "あれ？\nおんなじなんだね。", {}, {}, kNoFace},
    {303, UserAhead, "どうもです。", N(1), {}, kNoFace},
    {303, nullptr, "え？そうだったっけ？\nウーン・・・", N(-1), {}, kNoFace},
    {304, nullptr, "そんなわけないじゃんか。\nム～！", N(-1), {}, kFaceAngry},
    {305, nullptr, "ごめんね。\nあたりまえのことをきいちゃったね。", N(1), {}, kNoFace},
    {306, nullptr, "ぼくもがんばって強くなんなくちゃ。", P(1), {}, kNoFace},
    {307, nullptr, "ム～。\nじゃあ君がたおしにいきなよ。", N(-1), {}, kFaceAngry},
    {308, nullptr, "ありがとう！", N(1), {}, kFaceHappy},
    {309, nullptr, "なんだか、ぼくらあんまりあわないね。", N(-1), {}, kFaceAngry},
    {310, nullptr, "適当に歌ったのにひどいなあ。", N(-1), {}, kFaceAngry},
    {311, nullptr, "適当に歌ってみました。", N(1), {}, kNoFace},

    {410, LikesExercise, "ぼくもわりと好きです。", N(1), {}, kNoFace},
    {410, nullptr, "ぼくはあんまり好きじゃないです。", N(-1), {}, kNoFace},
    {411, LikesExercise, "ぼくはわりと好きです。", N(-1), {}, kNoFace},
    {411, nullptr, "ぼくもあんまり好きじゃないです。", N(1), {}, kNoFace},
    {412, nullptr, "あたり！\nすごいすごい！", N(1), {}, kNoFace},
    {413, nullptr, "はずれです。", N(-2), {}, kNoFace},
    {414, nullptr, "僕はあんまり好きじゃないです。", N(-2), {}, kNoFace},
    {415, nullptr, "僕もあんまり好きじゃないです。", N(1), {}, kNoFace},
    {416, nullptr, "ム～。\n静かにしてっていったのに～。", N(-2), {}, kFaceAngry},
    {417, nullptr, "どうもです。", N(1), {}, kNoFace},
    {418, nullptr, "ム～。\nじっとしててっていったのに～。", N(-2), {}, kFaceAngry},

    {520, GoodWithFlowers, "ありがとう。\n僕もお花大好き！", N(1), {}, kFaceHappy},
    {520, nullptr, "ウーン。\nそうかなあ…", N(-1), {}, kNoFace},
    {521, GoodWithFlowers, "ウーン。\nそうかなあ…", N(-2), {}, kNoFace},
    {521, nullptr, "がんばってお花をさかせようね！", N(1), {}, kFaceHappy},
    {522, nullptr, "僕もスパゲティ大好き！\nやっぱりミートソースだよね！", N(1), {}, kFaceHappy},
    {523, nullptr, "パインの黄色はおいしい色～♪\n大きいパインが食べたいな～♪", N(1), {}, kNoFace},
    {524, VeryFriendly, "コロとはとってもなかよしで～す。\n{name}もなかよしで～す。", N(2), {}, kFaceHappy},
    {524, nullptr, "コロとはとってもなかよしで～す。", N(1), {}, kFaceHappy},
    {525, nullptr, "ム～。そんなことないよ。", N(-1), {}, kFaceAngry},
    {526, nullptr, "何を言うか忘れちゃった。\nごめんね。", N(1), {}, kFaceHappy},
};

// Only a row's set changes reach ChangeParam.
void Apply(Game& g, Change c) {
  if (c.kind != kNoChange) ChangeParam(g, c.kind, c.amount);
}

}  // namespace

// A code with no row returns without touching the pet, QuestionOpen included. Otherwise the first
// matching row closes the question, is said with its placeholders filled, and then applies its
// changes and its face.
void AnswerGroup(Game& g, int code) {
  Pet& p = g.pet;
  for (const Reply& r : kReplies) {
    if (r.code != code || (r.when && !r.when(p))) continue;
    p.QuestionOpen = false;
    Say(g, FillLine(p, r.line));
    Apply(g, r.first);
    Apply(g, r.second);
    // No surprised face on a rainy day.
    if (r.face != kNoFace && !(r.face == kFaceSurprised && p.RainToday != 0)) p.Expression = r.face;
    return;
  }
}

}  // namespace mofu
