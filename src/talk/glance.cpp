#include "talk/glance.h"

#include "core/game.h"
#include "talk/groups.h"
#include "world/friends.h"

namespace mofu {

namespace {

bool ValidHour(int h) { return h >= 0 && h <= 23; }

// A time as the pet would say it: "１５時ごろ", "７時すぎ".
std::string About(int hour, int minute) {
  if (minute >= 45) return std::string(HourNames[(hour + 1) % 24]) + "時ごろ";
  return std::string(HourNames[hour]) + (minute < 15 ? "時ごろ" : "時すぎ");
}

// ジンニン君 plays the pet: the tip plays along, and only hints.
bool Impostor(const Pet& p) { return p.Impostor != 0 || (p.PrankDay != 0 && p.Whereabouts == kOuting); }

std::string WhereHeIs(const Pet& p) {
  if (Impostor(p)) return "おうちにいるよ";
  if (p.Journey != 0) return "パラゴン城へ旅の途中";
  if (p.FriendTrip >= 1 && p.FriendTrip <= 3) return "ともだちのところへおでかけ中";
  switch (p.Whereabouts) {
    case kOuting:
      if (!ValidHour(p.BackHour)) return "おでかけ中";
      return "おでかけ中（" + About(p.BackHour, p.BackMinute) + "もどる）";
    case kAsleep:
      if (!ValidHour(p.WakeHour)) return "ねている";
      return "ねている（" + About(p.WakeHour, p.WakeMinute) + "におきる）";
    case kWalk:
      return "コロとさんぽ中";
    default:
      return "おうちにいるよ";
  }
}

// What he needs, most pressing first; only while he is at home and awake.
std::string WhatHeNeeds(const Pet& p) {
  if (Impostor(p)) return "なんだかようすがへん…？";
  if (p.Journey != 0 || p.FriendTrip != 0 || p.Whereabouts != kHome) return {};
  if (p.QuestionOpen) return "へんじをまっているよ";
  if (p.Visitor == 99) return "ともだちのペットがあそびにきているよ";
  if (const Friend* f = FriendNo(p.Visitor)) return std::string(f->name) + "があそびにきているよ";
  if (p.AtWork) return "なにかあったらよんでね";
  if (p.Fullness < 3) return "おなかがすいたみたい";
  if (p.Stamina < 10) return "つかれているみたい";
  if (p.Insomnia != 0) return "ねむれないみたい";
  if (p.PresentWaiting) return "プレゼントがとどいているよ";
  return {};
}

}  // namespace

std::string Glance(const Pet& p) {
  std::string text = std::to_string(p.DayCount) + "にちめ　" + WhereHeIs(p);
  if (std::string need = WhatHeNeeds(p); !need.empty()) text += "\n" + need;
  return text;
}

void ShowGlance(Game& g) {
  if (g.pet.StartupState != kStartRunning) return;
  const std::string text = Glance(g.pet);
  if (g.form1->C("Image1").Hint == text) return;
  g.form1->SetHint("Image1", text);
  g.plat.SetTrayTip(std::string(kCaption) + "\n" + text);
}

}  // namespace mofu
