/*
 * Runs the journey to パラゴン城 one minute at a time. At each scheduled time, JourneyTick runs the
 * next stage's test through StageTest and sets the following time with ScheduleStage. A nonzero
 * reason ends the journey: reasons 1..10 send the pet home through message 159+reason, and reason
 * 11 hands over to the battle. While the scope is held and the pet is not at work, JourneyReport
 * and DrawJourney give the line and picture for the stage ahead. These functions share state
 * through the Pet's JourneyStage, StageHour/StageMinute, JourneyFail and Journey fields.
 */
#include "world/journey.h"

#include "core/game.h"
#include "sim/calendar.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/visits.h"

namespace mofu {

namespace {

// Reason 11 sits just past the ten homecoming reasons. StageTest returns it both when stage 5 is
// passed and when the medal is held.
constexpr int kBattle = 11;

// Stage 5's sum must reach this (lower with the crystal's barrier).
int Threshold(const Pet& p) { return p.WeeklyPick * 2 + ((p.Items & kItemCrystal) ? 245 : 275); }

// The diary line of a stage passed.
constexpr int kPassedDiary[6] = {0, 13, 15, 17, 49, 19};

// The scope only reports while the pet is not at work.
bool Watching(const Pet& p) { return (p.Items & kItemScope) && p.AtWork == 0; }

void EndJourney(Game& g) {
  Pet& p = g.pet;
  // He is coming home: a friend who waits for him goes, as after an outing.
  FriendSlipsAway(g);
  if (p.AtWork == 1) {
    p.AtWork = 0;
    RestoreCareBar(g);
    EndWorkBar(g);
  }
  p.JourneyDayFlag = 0;
  p.BackHour = -1;
  p.OutHour = -1;
  // Reason 11 pauses on the battle's first step instead of saying a homecoming line. Reasons 1..10
  // give codes 160..169; for example, reason 4 gives code 163.
  if (p.JourneyFail == kBattle) {
    p.Paused = 1;
    BattleStep(g);
  } else {
    SayCode(g, 159 + p.JourneyFail);
  }
  // Home again: the day starts afresh. Coming home is no morning out, so an
  // eleventh day begun here has no prank: Jinnin takes a morning outing.
  NewDay(g);
  p.PrankDay = 0;
  RescheduleVisit(g);
  p.Whereabouts = kHome;
  p.Journey = 0;
}

}  // namespace

void ScheduleStage(Game& g) {
  Pet& p = g.pet;
  // Worked example: at 22:45 with Rand giving 20, the minute is 45+30+20=95, which becomes 35 with
  // the hour 26, and 26 wraps to 2, so the stage is due at 02:35.
  p.StageHour = p.Hour + 3;
  p.StageMinute = p.Minute + 30 + g.Rand(29);
  if (p.StageMinute >= 60) {
    p.StageMinute -= 60;
    p.StageHour += 1;
  }
  // A stage is never scheduled at minute zero.
  if (p.StageMinute == 0) p.StageMinute = 1;
  if (p.StageHour > 23) p.StageHour -= 24;
}

int StageTest(Pet& p, int stage) {
  if (p.FarthestStage < stage) p.FarthestStage = stage;
  int reason = 0;
  // Within a stage, the later check overwrites the earlier one. In stage 1, for example, a stamina
  // below 40 reports reason 2 even on a rainy day. Stages outside 1..5 always pass.
  switch (stage) {
    case 1:
      if (p.RainTomorrow == 1) reason = 1;
      if (p.Stamina < 40) reason = 2;
      break;
    case 2:
      if (p.Weight > 50) reason = 3;
      if (p.Kashikosa < 40) reason = 4;
      break;
    case 3:
      if (p.Power < 60) reason = 5;
      if (p.Kashikosa < 60) reason = 6;
      break;
    case 4:
      if (!(p.Items & kItemMap)) reason = 7;
      if (p.Kashikosa < 70) reason = 8;
      break;
    // The medal goes straight to the battle. Otherwise any of the three values below 70 gives
    // reason 9, and a sum below Threshold gives reason 10; with WeeklyPick 10 and no crystal, the
    // sum must reach 295.
    case 5:
      if (p.Items & kItemMedal)
        reason = kBattle;
      else if (p.Kashikosa < 70 || p.Power < 70 || p.Stamina < 70)
        reason = 9;
      else if (p.Kashikosa + p.Power + p.Stamina < Threshold(p))
        reason = 10;
      else
        reason = kBattle;
      break;
    default:
      break;
  }
  return reason;
}

void JourneyTick(Game& g) {
  Pet& p = g.pet;
  // Clearing the flag at 6:59 lets the 7:00 check fire once per day, even if the tick runs several
  // times in that minute.
  if (p.JourneyDayFlag && p.Hour == 6 && p.Minute == 59) p.JourneyDayFlag = 0;
  if (!p.JourneyDayFlag && p.Hour == 7 && p.Minute == 0) {
    // On a journey the day changes at seven.
    p.JourneyDayFlag = 1;
    NewDay(g);
  }
  if (p.JourneyStage > 4) p.VisitHour = -1;

  if (p.Hour == p.StageHour && p.Minute == p.StageMinute) {
    ScheduleStage(g);
    // The stage is read before the increment, so afterwards JourneyStage names the stage ahead,
    // which the report and the picture describe.
    const int stage = p.JourneyStage;
    p.JourneyStage += 1;
    p.JourneyFail = StageTest(p, stage);
    // The battle counts as passing stage 5 for the diary.
    if ((p.JourneyFail == 0 || p.JourneyFail == kBattle) && stage >= 1 && stage <= 5) g.PushDiary(kPassedDiary[stage]);
    if (Watching(p)) JourneyReport(g);
    if (p.JourneyFail != 0) EndJourney(g);
  }

  // Journey 1 marks a journey just begun. Setting it to 2 makes the departure line show only once.
  if (p.Journey == 1) {
    p.Journey = 2;
    if (Watching(p))
      JourneyReport(g);
    else
      Say(g, "　　　　　―――　外出中　―――\n―――　パラゴン城へ向かってます　―――");
  }
}

void JourneyReport(Game& g) {
  const Pet& p = g.pet;
  const char* line = nullptr;
  switch (p.JourneyStage) {
    case 1:
      line = p.RainTomorrow == 1 ? "なんだか\nロケットの調子が悪いよ～" : "わりと快調！…かな？";
      break;
    case 2:
      line = "いやな洞窟だなあ…";
      break;
    case 3:
      line = "これがパラゴン城か…";
      break;
    case 4:
      line = (p.Items & kItemMap) ? "マップがあるから\nなんとかなりそう…かな？" : "迷路になってて\nよくわかんないよ～";
      break;
    case 5:
      line = (p.Items & kItemCrystal) ? "水晶の力でバリアーがついてるよ！\nパラゴン！いくぞ～！！！"
                                      : "パラゴンだ！\nいくぞ～！！！";
      break;
    default:
      return;
  }
  Say(g, line);
}

void DrawJourney(Game& g) {
  const Pet& p = g.pet;
  if (p.Journey == 0 || !Watching(p)) return;
  const char* picture = nullptr;
  switch (p.JourneyStage) {
    case 1:
      picture = p.RainTomorrow == 1 ? "ImagePara1B" : "ImagePara1A";
      break;
    case 2:
      picture = "ImagePara2";
      break;
    case 3:
      picture = "ImagePara3";
      break;
    case 4:
      picture = (p.Items & kItemMap) ? "ImagePara4A" : "ImagePara4B";
      break;
    case 5:
      picture = (p.Items & kItemCrystal) ? "ImagePara5B" : "ImagePara5";
      break;
    default:
      return;
  }
  // The stage picture replaces the main window's Image1.
  g.form1->SetPicture("Image1", picture);
}

}  // namespace mofu
