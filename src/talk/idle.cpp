// Groups 1, 2 and 18: remarks that reflect the pet's day and state.
#include <string>

#include "core/game.h"
#include "talk/groups.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// One remark per code: the first line when the condition holds.
struct Remark {
  // Tested against the pet record; its result picks the yes or the no line.
  bool (*holds)(const Pet&);
  // Said when holds is true; nullptr, set only for code 11, makes Group1 build the line itself.
  const char* yes;
  const char* no;
};

// Indexed by code - 10, so code 10 is the weather remark and code 19 the flower; entry 1 holds
// while the outing hour is still ahead today.
constexpr Remark kGroup1[10] = {
    {[](const Pet& p) { return p.RainToday == 0; }, "今日はいい天気だなあ。", "雨の日はイヤだなあ。"},
    {[](const Pet& p) { return p.OutHour > p.Hour && p.OutHour < 24; }, nullptr, "僕はパインが大好きで～す。"},
    {[](const Pet& p) { return p.QchanVisits != 0; }, "キュンちゃん遊びに来ないかなあ。", "あそびにいこうかな～"},
    {[](const Pet& p) { return p.HolidayTomorrow != 0; }, "明日は休日だから\n今日は遅くまで起きてます。",
     "早く休日が来ないかな～。"},
    {[](const Pet& p) { return p.HolidayToday != 0; }, "今日は休日だね。\nうれしいな～♪。", "早く休みが来ないかな～。"},
    {[](const Pet& p) { return p.TamagoVisits != 0; }, "エッグちゃん遊びに来ないかなあ。",
     "誰かあそびにきてくれないかな～"},
    {[](const Pet& p) { return p.KokkoVisits != 0; }, "コッコおじさんが遊びに来ないかなあ。",
     "誰かあそびにこないかな～"},
    {[](const Pet& p) { return p.JinninVisits != 0; }, "ジンニン君が遊びに来たらイヤだなあ。",
     "だれか友達こないかな～"},
    {[](const Pet& p) { return p.SabonVisits != 0; }, "サボンちゃん遊びに来ないかなあ。",
     "どこかにあそびにいこうかな～"},
    {[](const Pet& p) { return p.FlowerStage == 3; }, "このままずっと\nお花が咲いていてほしいな～",
     "早くお花が咲かないかな～"},
};

using Rule = std::string (*)(const Pet&);

// Group 2 needs live values in its text, so each entry is a function that returns the line,
// indexed by code - 20.
const Rule kGroup2[10] = {
    [](const Pet& p) -> std::string {
      return p.PocketMoney >= 18 ? "だんだんおこづかいがたまってきたよ。\n大きいパインが食べたいな～。"
                                 : "がんばっておこづかいをためて\n大きいパインを食べるのが夢です。";
    },
    [](const Pet& p) -> std::string {
      return p.Kashikosa < 70 ? "べんきょうは\nあまり好きじゃないです。" : "べんきょうは\nわりと好きです。";
    },
    [](const Pet& p) -> std::string {
      // The medal is checked first, so once it is held the castle remark looks back, whatever
      // Power is.
      if (p.Items & kItemMedal) return "パラゴンはすっごく強かったよ～。";
      if (p.Power < 60) return "早く強くなってパラゴン城に行きたいな～。";
      return "ねえ、" + p.UserName + "。\nそろそろパラゴン城に行きたいんだけど…";
    },
    [](const Pet& p) -> std::string {
      return p.Weight > 50 ? "最近ちょっと太ってきちゃったかな。"
                           : "食事があまいものばかりだと\n太っちゃうから気をつけてね。";
    },
    [](const Pet& p) -> std::string {
      if (p.CardBalance == 0) return "トランプやりたいな～。";
      // The wording credits CardWins to 君 and CardLosses to 僕.
      return "今のところトランプは君が " + std::to_string(p.CardWins) + "勝で\n僕が " + std::to_string(p.CardLosses) +
             "勝です。";
    },
    [](const Pet& p) -> std::string {
      // CardBalance is read as a streak: negative counts the pet's wins in a row and positive the
      // user's. For example, -3 says 僕が 3連勝中 and 2 says 君の 2連勝中.
      if (p.CardBalance == 0) return "トランプっておもしろいよね。";
      if (p.CardBalance == -1) return "この前のトランプは僕が勝ってます。\nこのまま勝ちつづけたいな～";
      if (p.CardBalance < -1)
        return "トランプは僕が " + std::to_string(-p.CardBalance) + "連勝中です。\nこのまま勝ちつづけたいな～";
      if (p.CardBalance == 1) return "この前のトランプは君が勝ってます。\n次は負けないよ。";
      return "トランプは君の " + std::to_string(p.CardBalance) + "連勝中です。\nぼくもなんとかしなくちゃ。";
    },
    [](const Pet& p) -> std::string {
      if (p.Items & kItemMap) return "パラゴン城って迷路になってるんだよ。\nでもマップを持ってるから平気かな？";
      if (p.Kashikosa > 50) return "パラゴン城って迷路になってるんだって。";
      return "パラゴン城って迷路になってるんだって。\n迷いそうだなあ・・・";
    },
    [](const Pet& p) -> std::string {
      const bool rain = p.RainToday != 0;
      // Hours 7..20 speak of tonight's walk; any other hour speaks of going to bed, with or
      // without rain.
      if (p.Hour >= 7 && p.Hour <= 20)
        return rain ? "今日は雨なのでコロのさんぽは\n行かないことにします。"
                    : "今日も夜にコロのさんぽに\nいってきます。";
      return rain ? "今日はもう寝ようかな…" : "さんぽも行ったし\nもう寝ようかな…";
    },
    [](const Pet& p) -> std::string {
      return p.Weight > 50 ? "最近体がちょっと重いです。\nいいものを食べすぎてるかな？"
                           : "体が重いときはサラダで\nダイエットできるかな？";
    },
    [](const Pet& p) -> std::string {
      return p.Power > 75 ? "なんか最近パワーがついたみたい。\n絶好調…かも？" : "もっとパワーをつけたいな～";
    },
};

// A sleepy line, and whether saying it turns the face angry.
struct Sleepy {
  const char* line;
  bool angry;
};

// Indexed by code - 180; three of the ten entries set the angry face.
constexpr Sleepy kGroup18[10] = {
    {"眠いなあ。もう。", true},
    {"いいゆめを見てたのに～\n", false},
    {"うーん…眠いよ～", false},
    {"ムー…", true},
    {"「ね」のつくことば…\nねむい、ねる。ム～。", true},
    {"早く朝にならないかな…", false},
    {"ねえねえ。\n…やっぱりいいや。", false},
    {"夜はひまだなあ。", false},
    {"明日眠くなりそうだな～。", false},
    {"…こんな時間じゃ誰もこないよね。", false},
};

}  // namespace

void Group1(Game& g, int code) {
  const Pet& p = g.pet;
  // The code must be 10..19, as the routes give it, or the index leaves the table.
  const Remark& r = kGroup1[code - 10];
  if (!r.holds(p)) {
    Say(g, r.no);
  } else if (r.yes) {
    Say(g, r.yes);
  } else {  // 11: the outing hour is still ahead
    // holds has already checked OutHour < 24, so the index names a valid hour: OutHour 15 says
    // 今日は１５時ごろ.
    Say(g, std::string("今日は") + HourNames[p.OutHour] + "時ごろ\n遊びに行って来ます。");
  }
}

// The code must be 20..29; the chosen rule reads the pet record and its string is said.
void Group2(Game& g, int code) { Say(g, kGroup2[code - 20](g.pet)); }

void Group18(Game& g, int code) {
  const Sleepy& s = kGroup18[code - 180];
  // Only the angry entries touch the face; the others keep whatever expression he had.
  if (s.angry) g.pet.Expression = kFaceAngry;
  Say(g, s.line);
}

}  // namespace mofu
