/*
 * Runs the friends' diary window, which tells whether a friend visits today, who it is and when.
 * FormShow either shows the nobody-comes note or the sentence labels. For a visit it counts at
 * most one reading a day and then words the time at the resulting level, so a reading that raises
 * the level already shows the finer wording. The level icons show levels 1 to 3. A visitor whose
 * progress counter in Pet is still zero is shown as the unknown stranger.
 */
#include "world/friend_nikki.h"

#include "core/game.h"

namespace mofu {

namespace {

constexpr int kTimeLeft = 60;
constexpr int kLateNightLeft = 52;  // "夜中に" is wider

struct Visitor {
  const char* picture;
  const char* name;
  // The Pet counter that FormShow reads; while it is zero, the friend appears as the stranger
  // "(だれか)".
  int32_t Pet::*progress;
};

// By friend number 1..6.
constexpr Visitor kVisitors[] = {
    {"IQCHAN", "(キュンちゃん)", &Pet::QchanVisits},   {"IJINNIN", "(ジンニン君)", &Pet::JinninVisits},
    {"ITAMA", "(エッグちゃん)", &Pet::TamagoVisits},   {"ISABON", "(サボンちゃん)", &Pet::SabonVisits},
    {"IKOKKO", "(コッコおじさん)", &Pet::KokkoVisits}, {"IONION", "(オニオン君)", &Pet::OnionVisits},
};
constexpr const char* kStranger = "IUNNON";

constexpr const char* kSentence[] = {"Label1", "LabelTime", "Label4", "WelName", "Label3"};

struct Step {
  int level, moreUsesThan;
};
// A level rises when the uses pass its mark, one step a day at most.
constexpr Step kSteps[] = {{2, 14}, {1, 5}, {0, 1}};

}  // namespace

std::string FriendDiaryTime(int level, int hour, int minute) {
  switch (level) {
    case 0:
      return hour > 11 ? "午後に" : "午前中に";
    case 1:
      if (hour >= 0 && hour <= 3) return "夜中に";
      if (hour <= 11) return "朝に";
      if (hour <= 14) return "昼に";
      if (hour <= 18) return "夕方に";
      return "夜に";
    case 2:
      return std::to_string(hour) + "時すぎに";
    default: {
      // Told a little late so that "ごろ" is never early.
      int m = minute + 4, h = hour;
      if (m >= 60) {
        m -= 60;
        h += 1;
      }
      // From 23:56 on, the added minutes reach hour 24, which wraps to 0.
      if (h == 24) h = 0;
      m -= m % 10;
      return std::to_string(h) + (m == 0 ? "時ごろ" : "時" + std::to_string(m) + "分ごろ");
    }
  }
}

void CountFriendDiaryUse(Pet& p) {
  if (p.FriendDiaryUsedToday) return;
  p.FriendDiaryUsedToday = 1;
  p.FriendDiaryUses += 1;
  // Once at level 3 the count stops growing and stays pinned at 15.
  if (p.FriendDiaryLevel >= 3) {
    p.FriendDiaryUses = 15;
    return;
  }
  for (const Step& s : kSteps) {
    if (p.FriendDiaryLevel == s.level && p.FriendDiaryUses > s.moreUsesThan) {
      p.FriendDiaryLevel = s.level + 1;
      return;
    }
  }
}

TFNikki::TFNikki(Game& g) : Form("TFNikki", "ともだちにっき", 200, 140), g_(g) {
  EscapeCloses = true;
  AddPicture("Image1", 0, 0, 200, 140, "FNikkiBack");
  AddLabel("Label1", 4, 10, "きょうは");
  AddLabel("LabelTime", kTimeLeft, 10, "");
  for (const Visitor& v : kVisitors) AddPicture(v.picture, 12, 34, 64, 64, v.picture).Visible = false;
  AddPicture(kStranger, 12, 34, 64, 64, kStranger).Visible = false;
  AddLabel("WelName", 84, 44, "");
  AddLabel("Label4", 84, 66, "が");
  AddLabel("Label3", 100, 66, "くるみたいです。");
  AddLabel("Label2", 40, 14, "").Visible = false;
  const char* hints[] = {"ともだちにっきレベル１", "ともだちにっきレベル２", "ともだちにっきレベル３"};
  for (int i = 0; i < 3; ++i) {
    auto& level =
        AddPicture("NLevel" + std::to_string(i + 1), 140 + 18 * i, 114, 16, 16, "NLevel" + std::to_string(i + 1));
    level.Hint = hints[i];
    level.Visible = false;
  }
  AddButton("SpeedButton1", 8, 112, 60, 22, "とじる");
}

void TFNikki::ShowLevel() {
  const int level = g_.pet.FriendDiaryLevel;
  SetVisible("NLevel1", level >= 1);
  SetVisible("NLevel2", level >= 2);
  SetVisible("NLevel3", level >= 3);
}

void TFNikki::FormShow() {
  Pet& p = g_.pet;
  g_.CenterOnMain(*this);
  SetCaption("Label2", p.Whereabouts == kAsleep && p.Hour != 0
                           ? "この時間は\n だれもこない\n  みたいです\n\n　ざんねん…"
                           : "きょうはだれも\nこないようです\n\n　ざんねん…");
  ShowLevel();
  for (const Visitor& v : kVisitors) Hide(v.picture);
  Hide(kStranger);
  // VisitHour -1 means nobody comes today, so the reading is not counted and the level cannot
  // rise.
  if (p.VisitHour == -1) {
    Show("Label2");
    for (const char* c : kSentence) Hide(c);
    return;
  }
  Hide("Label2");
  for (const char* c : kSentence) Show(c);
  SetCaption("Label3", "くるみたいです。");

  CountFriendDiaryUse(p);
  ShowLevel();

  const int level = p.FriendDiaryLevel;
  SetCaption("LabelTime", FriendDiaryTime(level, p.VisitHour, p.VisitMinute));
  // Only the level-1 wording "夜中に" is wider, so only then does the time label start further left.
  const bool lateNight = level == 1 && p.VisitHour >= 0 && p.VisitHour <= 3;
  MoveComponent("LabelTime", lateNight ? kLateNightLeft : kTimeLeft, C("LabelTime").Top);

  const int who = p.TodayVisitor;
  if (who >= 1 && who <= 6 && p.*kVisitors[who - 1].progress != 0) {
    Show(kVisitors[who - 1].picture);
    SetCaption("WelName", kVisitors[who - 1].name);
  } else {
    Show(kStranger);
    SetCaption("WelName", "(だれか)");
  }
}

void TFNikki::Click(const std::string& component) {
  if (component == "SpeedButton1") g_.CloseForm(*this);
}

void TFNikki::FormClose() {
  if (g_.pet.AlwaysOnTop) g_.ApplyTopMost();
}

void ItemFriendClick(Game& g) {
  g.PlaySe(kSeBeep);
  g.ShowForm(*g.friendNikki);
}

}  // namespace mofu
