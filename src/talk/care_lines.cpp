// What the care bar makes the pet say: refusals, the work notes, being
// woken, and the present.
#include "core/game.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "talk/care.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {

namespace {

// The bar of an awake pet at home (おしごと stays as it is); with a friend
// here it is the visit's until he goes.
void ShowAwakeBar(Game& g) {
  ShowWakeButton(g, false);
  if (g.pet.Visitor != 0) {
    ShowVisitBar(g);
    ShowTalkButton(g, true);
    return;
  }
  ShowCareBar(g);
}

// Ten minutes from now, on the clock.
void BedInTenMinutes(Pet& p) {
  p.BedHour = p.Hour;
  p.BedMinute = p.Minute + 10;
  if (p.BedMinute >= 60) {
    p.BedMinute -= 60;
    p.BedHour += 1;
    if (p.BedHour == 24) p.BedHour = 0;
  }
}

struct WokenLine {
  int code;
  const char* lines[2];  // the second only for the codes that get him up
};

constexpr WokenLine kWoken[] = {
    {140, {"ムニャムニャ…\n眠いです…", nullptr}},
    {141, {"グーグー…\n起きたくないです…", nullptr}},
    {142, {"グーグー…\n眠いってば…", nullptr}},
    {143, {"ムー…\nもう少し寝かせてよ…", nullptr}},
    {144, {"グーグー…\nこの時間はみんな寝てるよ…", nullptr}},
    {145, {"グーグー…\n朝になるまでまってよ…", nullptr}},
    {146, {"ムー…\n眠いよ～…", nullptr}},
    {147, {"ムー！\nせっかく気持ちよく寝てたのに！", "ムー！\n何の用？！眠いっていってるじゃんか！"}},
    {149,
     {"ムー！こんな時間におきたら\nもう寝られないよ！",
      "ムー！こんな朝早くに何の用？\nもう今日は寝られないじゃんか！"}},
};

// Up in the night: he stays up, and goes to bed a little later from now on.
void UpAtNight(Game& g) {
  Pet& p = g.pet;
  g.PushDiary(54);
  ChangeParam(g, kParamNakayoshi, -3);
  p.Expression = kFaceAngry;
  if ((p.BedHour >= 0 && p.BedHour <= 4) || p.BedHour == 22 || p.BedHour == 23) BedInTenMinutes(p);
  p.StayUpLate = p.Hour < 22 ? p.Hour + 1 : 1;
  ShowNotice(g, Notice::Up, "夜型になった！");
  g.PushDiary(55);
  ShowAwakeBar(g);
  p.Whereabouts = kHome;
}

// Up too early to sleep again: the day starts now.
void UpEarly(Game& g) {
  Pet& p = g.pet;
  g.PushDiary(54);
  NewDay(g);
  ChangeParam(g, kParamNakayoshi, -3);
  p.Expression = kFaceAngry;
  ShowAwakeBar(g);
  p.Whereabouts = kHome;
}

struct CareLine {
  int code;
  const char* line;
  const char* friendlyLine;  // when Nakayoshi >= 70, if it differs
  int nakayoshi;             // ChangeParam (0, n) when not 0
  bool angry;
};

// The dashes are U+2015 and the spaces beside them U+3000.
constexpr CareLine kCareLines[] = {
    {44, "そんなに勉強ばかりしたら疲れちゃうよ。", nullptr, -1, true},
    {45, "今日は雨だからその気にならないです。", nullptr, 0, false},
    {46, "    ―――　何かあったらよんでね　―――", "    ―――　おしごとがんばってね　―――\n    ―――　何かあったらよんでね　―――",
     0, false},
    {47, "そんなにうんどうばかりしたら\n疲れちゃうよ。", nullptr, -1, true},
    {48, "      ―――　るすにしています　―――", "    ―――　おしごとがんばってね　―――\n      ―――　るすにしています　―――", 0,
     false},
    {49, "         ―――　ねています　―――", "    ―――　おしごとがんばってね　―――\n         ―――　ねています　―――", 0,
     false},
    {190, "こんな時間に勉強なんか\nしたくないよ！ム～！！！", nullptr, -3, true},
    {191, "こんな眠いのにパラゴン城になんて\n行けないよ！ム～！！！", nullptr, -3, true},
    {192, "こんな眠いのにうんどうなんて\nできるわけないじゃんか！ム～！！！", nullptr, -3, true},
};

}  // namespace

void CareReplyGroup(Game& g, int code) {
  Pet& p = g.pet;
  for (const CareLine& c : kCareLines) {
    if (c.code != code) continue;
    Say(g, (c.friendlyLine && p.Nakayoshi >= 70) ? c.friendlyLine : c.line);
    if (c.nakayoshi != 0) ChangeParam(g, kParamNakayoshi, c.nakayoshi);
    if (c.angry) p.Expression = kFaceAngry;
    return;
  }
}

void WokenGroup(Game& g, int code) {
  for (const WokenLine& w : kWoken) {
    if (w.code != code) continue;
    if (!w.lines[1]) return Say(g, w.lines[0]);
    Say(g, w.lines[g.Rand(2)]);
    if (code == 147)
      UpAtNight(g);
    else
      UpEarly(g);
    return;
  }
}

void PresentGroup(Game& g, int code) {
  Pet& p = g.pet;
  if (p.PresentWaiting == 0) return;
  switch (code) {
    case 200:
      Ask(g, "プレゼントをあけるよ。\nあけるとなくなっちゃうけどいい？", 201, 202, 202);
      break;
    case 201: {
      p.QuestionOpen = false;
      g.PushDiary(67);
      Say(g, "わ～、すごい大きいパインだ～！\nうれしー！！！");
      p.Expression = kFaceHappyStill;
      ShowNotice(g, Notice::Up, "すべてがたくさんあがった！");
      g.PlaySe(kSeParamUp);
      for (int32_t* v : {&p.Nakayoshi, &p.Stamina, &p.Power, &p.Kashikosa}) *v = *v + 8 >= 100 ? 100 : *v + 8;
      ShowPresentButton(g, false);
      p.PresentWaiting = 0;
      break;
    }
    case 202:
      p.QuestionOpen = false;
      Say(g, "あけるのはもったいない…かな？");
      break;
    default:
      break;
  }
}

}  // namespace mofu
