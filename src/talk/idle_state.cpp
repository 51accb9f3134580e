// Hunger remarks, the start-up greetings, the watering answers and the pet
// who feels ignored (groups 3, 6 and 19).
#include <string>

#include "core/game.h"
#include "talk/groups.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// Rows are for codes 30, 31 and 32; Group3 picks one of the two columns at random.
constexpr const char* kHunger[3][2] = {
    {"そろそろおなかすいてきたみたい。", "そろそろごはんかな？"},
    {"おなかすいた…", "おなかすいたよ～"},
    {"ごはんまだかな…", "ごはんまだ～？"},
};

// The order matters: these values index kHello, kHelloAgain and kLongAbsence, with evening first.
enum TimeOfDay { kEvening, kAfternoon, kMorning };

TimeOfDay GreetingTime(const Pet& p) {
  // Night wins over the hour. Otherwise hours up to 10 are morning, so Hour 10 greets おはよう and 11
  // greets こんにちは.
  if (p.Night != 0) return kEvening;
  return p.Hour > 10 ? kAfternoon : kMorning;
}

constexpr const char* kHello[3] = {"こんばんは。\n", "こんにちは。\n", "おはようございます。\n"};
constexpr const char* kHelloAgain[3] = {"ひさしぶりにこんばんは。\n", "ひさしぶりにこんにちは。\n",
                                        "おはようございます。\n"};
// Greeting 39 without a withered flower: hungry (Fullness < 4) or not.
constexpr const char* kLongAbsence[3][2] = {
    {"ひさしぶりにこんばんは。\nおなかすいたよ～", "こんばんは。\nひさしぶりだね。"},
    {"ひさしぶりにこんにちは。\nおなかすいたよ～", "こんにちは。\nひさしぶりだね。"},
    {"おはようございます。\nおなかすいたよ～", "おはようございます。\nひさしぶりだね。"},
};
// By LastFlowerStage 1..3.
constexpr const char* kWithered[4] = {"", "僕のお花、芽がでてたのにかれちゃったよ～",
                                      "僕のお花、葉っぱがでてたのにかれちゃった…",
                                      "僕のきれいなお花がかれちゃったよ～"};

// month1 counts from 1 while the record's Month counts from 0, so December 25 checks Month 11.
bool IsDate(const Pet& p, int month1, int day) { return p.Month == month1 - 1 && p.Day == day; }

// The flower that withered while the user was away: the pet is sad, and
// losing flowers again and again keeps him awake at night.
std::string Withered(Game& g, std::string text, bool withDiary) {
  Pet& p = g.pet;
  const int stage = p.LastFlowerStage;
  // Stages outside 1..3 add no sentence but still go through the rest.
  text += stage >= 1 && stage <= 3 ? kWithered[stage] : "";
  // Points add up by stage, so losing an open flower counts 3; a total of 5 or more starts
  // insomnia and resets the points. For example, stages 2 then 3 make 5.
  p.WitherPoints += stage;
  if (p.WitherPoints > 4) {
    p.WitherPoints = 0;
    p.Insomnia = 5;
    HideNext(g);
    ShowNotice(g, Notice::Down, "不眠症になった！");
    g.form1->Show("Fumin");
    // Only greeting 38 writes the diary entry; greeting 39 passes false.
    if (withDiary) g.PushDiary(64);
  }
  // Cleared so the same withered flower is mourned only once.
  p.LastFlowerStage = 0;
  p.Expression = kFaceSad;
  return text;
}

void Greeting38(Game& g) {
  Pet& p = g.pet;
  const TimeOfDay t = GreetingTime(p);
  std::string text = kHello[t];
  // With a withered flower the holiday greetings are kept but the hunger remark is dropped, and
  // Withered leaves the face sad.
  if (p.LastFlowerStage != 0) {
    g.PushDiary(63);
    if (IsDate(p, 12, 25)) text += "メリークリスマス！\n";
    if (IsDate(p, 12, 24)) text += "今日はクリスマスイブだね！\n";
    if (IsDate(p, 1, 1)) text += "あけましておめでとうございます。\n";
    Say(g, Withered(g, text, true));
    return;
  }
  if (IsDate(p, 1, 1)) {
    text += "あけましておめでとうございます。\n";
    p.Expression = kFaceHappyStill;
  }
  // At Fullness 3 or less he asks for food instead of giving the Christmas wishes; the New Year
  // greeting above is said either way.
  if (p.Fullness > 3) {
    if (IsDate(p, 12, 25)) {
      text += "メリークリスマス！";
      p.Expression = kFaceHappyStill;
    }
    if (IsDate(p, 12, 24)) {
      text += "今日はクリスマスイブだね！";
      p.Expression = kFaceHappyStill;
    }
  } else {
    text += "おなかすいたよ～。";
  }
  Say(g, text);
}

void Greeting39(Game& g) {
  Pet& p = g.pet;
  const TimeOfDay t = GreetingTime(p);
  if (p.LastFlowerStage != 0) {
    Say(g, Withered(g, kHelloAgain[t], false));
    return;
  }
  // Fullness below 4 picks column 0, the hungry line.
  Say(g, kLongAbsence[t][p.Fullness < 4 ? 0 : 1]);
}

}  // namespace

void Group3(Game& g, int code) {
  switch (code) {
    case 30:
    case 31:
    case 32:
      Say(g, kHunger[code - 30][g.Rand(2)]);
      break;
    case 38:
      Greeting38(g);
      break;
    case 39:
      Greeting39(g);
      break;
    // Codes 33 to 37 reaching here say nothing.
    default:  // 34..37: the castle departure dialogue
      break;
  }
}

void Watering(Game& g, int code) {
  Pet& p = g.pet;
  // Both answers close the question and record that the flower was asked about.
  p.QuestionOpen = false;
  p.FlowerAsked = 1;
  // Code 69 is the answer that waters nothing, so no notice, sound or count follows.
  if (code == 69) {
    Say(g, "あんまり水をあげてると\nかれちゃうかな…？");
    return;
  }
  if (p.FlowerStage == 3) {
    // From 22 through 4 the open flower is hoped to bloom tomorrow; at other hours he hopes it
    // stays.
    Say(g, p.Hour >= 22 || p.Hour <= 4 ? "明日はお花が開いてくれるかな？" : "このままずっときれいなお花をつけててね。");
    ShowNotice(g, Notice::Up, "花に水をあげました");
  } else {
    Say(g, "早くきれいなお花をさかせてね。");
    // Stage 0 is the seed, so the notice names たね.
    ShowNotice(g, Notice::Up, p.FlowerStage == 0 ? "たねに水をあげました" : "花に水をあげました");
  }
  g.PlaySe(kSeParamUp);
  // More than two waterings in one half of the day drown the flower.
  if (p.Night != 0)
    p.NightWaterings += 1;
  else
    p.DayWaterings += 1;
}

void Listening(Game& g, int code) {
  Pet& p = g.pet;
  switch (code) {
    case 194:
      AskYesOnly(g, "ねえねえ、" + p.UserName + "、\n僕の話、ちゃんと聞いてる？", 195, 195, 196);
      break;
    case 195:
      p.QuestionOpen = false;
      Say(g, "ム～。\nいるんだったら返事してよ。");
      p.Expression = kFaceAngry;
      // Answering at last starts the ignore count over.
      p.IgnoreCount = 0;
      ChangeParam(g, kParamNakayoshi, -1);
      break;
    case 196:
      AskYesOnly(g, p.UserName + "！\nねえ " + p.UserName + "ってば！", 195, 195, 197);
      break;
    case 197:
      p.QuestionOpen = false;
      Say(g, g.Rand(2) == 0 ? "ム～！！！\n何も言わないでどこかに行っちゃうなんて！！"
                            : "ム～！！！\nほったらかしでどこかに行っちゃうなんて！！");
      p.IgnoreCount = 0;
      p.Expression = kFaceAngry;
      // Going off without a word costs ten friendship points, ten times the cost at 195.
      ChangeParam(g, kParamNakayoshi, -10);
      break;
    case 198:
      p.QuestionOpen = false;
      Say(g, "…ざんねんだけど、\nがまんするね。ム～。");
      p.Expression = kFaceSad;
      ChangeParam(g, kParamNakayoshi, -1);
      break;
    case 199: {
      p.QuestionOpen = false;
      g.PushDiary(67);
      Say(g, "わ～、大きいパインだ！\nうれしー！！！");
      p.Expression = kFaceHappyStill;
      ShowNotice(g, Notice::Up, "すべてがたくさんあがった！");
      g.PlaySe(kSeParamUp);
      // Each of the four parameters rises by 8 and is held at 100: 95 becomes 100 and 50 becomes
      // 58.
      for (int32_t* v : {&p.Nakayoshi, &p.Stamina, &p.Power, &p.Kashikosa}) *v = *v + 8 > 100 ? 100 : *v + 8;
      // The big pineapple is paid for out of the pocket money.
      p.PocketMoney -= 13;
      break;
    }
    default:
      break;
  }
}

}  // namespace mofu
