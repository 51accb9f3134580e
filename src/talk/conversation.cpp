// Conversation: the かいわ button with its per-minute limit, the end of work
// mode, and the pet's own questions with the two that can preempt them.
#include "talk/conversation.h"

#include <string>

#include "core/game.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "talk/meals.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {

namespace {

struct Question {
  int code;
  const char* text;
  const char* seedText;  // when the flower is still a seed, if it differs
  int yes, no, silent;
};

constexpr Question kQuestions[] = {
    {50, "ねえねえ。\n最近ゲームやってる？", nullptr, 60, 71, 79},
    {51, "あれ？\nきょうは {wrongday}日だっけ？", nullptr, 61, 72, 79},
    {52, "きょう出かける予定ある？", nullptr, 62, 73, 79},
    {53, "ねえ、{name}。\nパイナップルって好き？", nullptr, 63, 74, 79},
    {54, "ねえねえ。\n僕がロケットを使って飛ぶところ見たい？", nullptr, 64, 79, 79},
    {55, "ねえねえ。やっぱりアレだよね？", nullptr, 77, 77, 79},
    {56, "ねえ、{name}\nいま仕事中？", nullptr, 66, 75, 79},
    {57, "ねえねえ、質問質問。\n２分の１の５分の１って１２分の１？", nullptr, 61, 65, 78},
    {58, "ねえねえ、質問。\n９月って３１日までだよね？", nullptr, 61, 67, 78},
    {250, "ねえねえ。\nべんきょうって好き？", nullptr, 300, 301, 79},
    {251, "あれ？\nきょうは {day}日だっけ？", nullptr, 72, 61, 79},
    {252, "トランプの通算成績って\nぼくが勝ってるんだっけ？", nullptr, 302, 303, 79},
    {253, "ぼくは寝ないでも平気だとおもう？", nullptr, 304, 305, 79},
    {254, "ねえねえ。\nパラゴンって強いと思う？", nullptr, 306, 307, 79},
    {255, "ぼくは食事をしなくても\n平気だとおもう？", nullptr, 304, 305, 79},
    {256, "ランララ～♪\nぼくって歌うまいかな？", nullptr, 308, 309, 79},
    {257, "グゴー♪ガー♪！！！\nぼくって歌うまいかな？", nullptr, 310, 311, 79},
    {258, "ねえねえ。きのうのあしたのあしたの\nおとといのあしたって今日のこと？", nullptr, 76, 61, 78},
    {259, "ねえねえ。きのうのあしたのおとといの\nあしたって今日のこと？", nullptr, 61, 76, 78},
    {400, "ねえねえ。\nうんどうって好き？", nullptr, 410, 411, 79},
    {401, "クイズです。\n「らりらるらるりろらりるれろるりろら」\n「ら」より「り」のほうが多いかな？", nullptr, 413, 412,
     79},
    {402, "クイズです。\n「らりれりれろるりらるりれろらりろら」\n「ら」より「り」のほうが多いかな？", nullptr, 412, 413,
     79},
    {403, "ねえねえ。\nメロンって好き？", nullptr, 414, 415, 79},
    {404, "ねえねえ。\nしばらく静かにしててくれる？", nullptr, 416, 416, 417},
    {405, "ねえねえ。\nそのままじっとしててくれる？", nullptr, 418, 418, 417},
    {406, "ねえねえ。\nトマトって好き？", nullptr, 414, 415, 79},
    {407, "ねえねえ。\n２００１年５月２１日って水曜日？", nullptr, 413, 412, 79},
    {408, "ねえねえ。\n２００１年５月２１日って月曜日？", nullptr, 412, 413, 79},
    {409, "ねえねえ。\nもっとお花に水をあげてもいい？", "ねえねえ。\nもっとお花のたねに水をあげてもいい？", 68, 69, 79},
    {500, "ねえねえ。教えて教えて。\n「鯉」って「たい」って読むんだよね？", nullptr, 61, 65, 79},
    {501, "ねえねえ。\n僕ってお花咲かせるのうまいと思う？", nullptr, 520, 521, 79},
    {502, "あれ？\n今日は{weekday}曜日だっけ？", nullptr, 76, 61, 79},
    {503, "あれ？\n今日は{nextweekday}曜日だっけ？", nullptr, 61, 76, 79},
    {504, "ねえねえ。\nスパゲティって好き？", nullptr, 522, 74, 79},
    {505, "クイズクイズ！\n１月って３０日までだっけ？", nullptr, 413, 412, 79},
    {506, "ねえねえ。\n７月２１日って祝日だよね？", nullptr, 61, 67, 79},
    {507, "ねえねえ。\n僕が作ったパインの歌を聞きたい？", nullptr, 523, 74, 79},
    {508, "ねえねえ。\nコロと僕ってなかよしだと思う？", nullptr, 524, 525, 79},
    {509, "ねえねえ。\nあれ？なんだっけ？", nullptr, 77, 77, 526},
};

constexpr const char* kWeekdays[7] = {"日", "月", "火", "水", "木", "金", "土"};

// A day that is surely not today, and still a real day of the month.
int WrongDay(int day) {
  if (day == 30) return 29;
  if (day == 31) return 1;
  return day + 1;
}

// Watering the flower and the big pineapple come before the pet's own
// question; true when one of them was asked instead.
bool Preempted(Game& g) {
  Pet& p = g.pet;
  if (p.FlowerAsked == 0) {
    if (p.RainToday != 0) {
      p.FlowerAsked = 1;  // the rain waters it
    } else {
      Ask(g, p.FlowerStage == 0 ? "ねえねえ。\nお花のたねに水をあげてもいい？" : "ねえねえ。\nお花に水をあげてもいい？",
          68, 69, 79);
      return true;
    }
  }
  if (p.PocketMoney >= 23 && p.BigPineAsked == 0) {
    Ask(g, "ねえねえ。ためたおこづかいで\n大きいパインを買って食べてもいい？", 199, 198, 79);
    p.BigPineAsked = 1;
    return true;
  }
  return false;
}

void EndWorkMode(Game& g) {
  Pet& p = g.pet;
  p.AtWork = 0;
  ShowFlower(g);
  // The button is かいわ again wherever the pet is; it shows again when he is back.
  EndWorkBar(g);
  if (p.Whereabouts == kHome) {
    ShowCareBar(g);
    SayCode(g, 193);
    return;
  }
  ShowTalkButton(g, false);
  if (p.Whereabouts == kAsleep) ShowWakeButton(g, true);
  int code = p.Whereabouts + 79;
  if (p.Journey != 0) code = 84;
  if (p.FriendTrip != 0) code = 87;
  if (p.Impostor != 0) {
    code = 89;
    ShowWorkButton(g, false);
  }
  SayCode(g, code);
}

// The button's own draw: like the idle chooser, but a hungry pet that does not
// complain keeps the remark it drew.
int DrawRemark(Game& g) {
  const Pet& p = g.pet;
  int c = RemarkForDraw(g, g.Rand(kRemarkDraws));
  if (p.Fullness <= 5 && g.Rand(5) <= 1) c = p.Fullness <= 3 ? 30 + g.Rand(3) : 30;
  return c;
}

constexpr const char* kCalled[3] = {"よんだ？", "さんじょう！\nなんてね。", "ふっかつです。"};

}  // namespace

std::string FillLine(const Pet& p, std::string_view line) {
  struct Token {
    std::string_view name;
    std::string value;
  };
  const Token tokens[] = {
      {"{name}", p.UserName},
      {"{day}", std::to_string(p.Day)},
      {"{wrongday}", std::to_string(WrongDay(p.Day))},
      {"{weekday}", kWeekdays[((p.Weekday % 7) + 7) % 7]},
      {"{nextweekday}", kWeekdays[(((p.Weekday + 1) % 7) + 7) % 7]},
  };
  std::string out;
  size_t i = 0;
  while (i < line.size()) {
    bool replaced = false;
    if (line[i] == '{') {
      for (const Token& t : tokens) {
        if (line.substr(i, t.name.size()) == t.name) {
          out += t.value;
          i += t.name.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += line[i++];
  }
  return out;
}

void KaiwaButtonClick(Game& g) {
  Pet& p = g.pet;
  p.IgnoreCount = 0;
  if (MiniGameOpen(g) || NextShowing(g)) return;

  if (p.Visitor != 0) {
    // The friend's next line comes at once: the tick's next count makes it due.
    p.VisitTicks = 19;
    p.IdleCountdown = 0;
    Timer1Timer(g);
    p.IdleCountdown = 30;
    return;
  }

  g.PlaySe(kSeBeep);
  if (p.AtWork == 1) {
    EndWorkMode(g);
    return;
  }

  HideAnswers(g);
  int code;
  bool frown = false;
  if (p.TalkCount >= 2) {
    code = 42;
  } else if (p.QuestionOpen) {
    code = 43;
    frown = true;
  } else {
    code = DrawRemark(g);
  }
  if (p.WakeUps >= 5) code = p.TalkCount >= 2 ? 86 : 180 + g.Rand(10);

  p.TalkCount += 1;
  p.QuestionOpen = false;
  SayCode(g, code);
  if (frown) p.Expression = kFaceAngry;
}

void TalkReplyGroup(Game& g, int code) {
  Pet& p = g.pet;
  switch (code) {
    case 42:
      if (p.TalkCount <= 3) {
        Say(g, "そんなにいっぺんに話さないでよ。\n");
      } else {
        Say(g, "たくさん話しすぎて疲れちゃったみたい・・・");
        ChangeParam(g, kParamStamina, -1);
      }
      break;
    case 43:
      Say(g, "ムー。\n僕が聞いてるのにー！");
      ChangeParam(g, kParamNakayoshi, -1);
      p.Expression = kFaceAngry;
      break;
    case 193:
      Say(g, kCalled[g.Rand(3)]);
      break;
    default:
      break;
  }
}

void QuestionGroup(Game& g, int code) {
  const Pet& p = g.pet;
  if (code / 10 != 50 && Preempted(g)) return;
  for (const Question& q : kQuestions) {
    if (q.code != code) continue;
    const char* text = (q.seedText && p.FlowerStage == 0) ? q.seedText : q.text;
    Ask(g, FillLine(p, text), q.yes, q.no, q.silent);
    return;
  }
}

}  // namespace mofu
