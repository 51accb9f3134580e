#include "talk/glance.h"

#include "core/game.h"
#include "talk/groups.h"
#include "world/friends.h"

namespace mofu {

namespace {

bool ValidHour(int h) { return h >= 0 && h <= 23; }

// A time as the pet would say it: "１５時ごろ", "７時すぎ".
void AppendAbout(std::string& out, int hour, int minute) {
  if (minute >= 45) {
    out.append(HourNames[(hour + 1) % 24]).append("時ごろ");
    return;
  }
  out.append(HourNames[hour]).append(minute < 15 ? "時ごろ" : "時すぎ");
}

// ジンニン君 plays the pet: the tip plays along, and only hints.
bool Impostor(const Pet& p) { return p.Impostor != 0 || (p.PrankDay != 0 && p.Whereabouts == kOuting); }

void AppendWhereHeIs(std::string& out, const Pet& p) {
  if (Impostor(p)) {
    out.append("おうちにいるよ");
  } else if (p.Journey != 0) {
    out.append("パラゴン城へ旅の途中");
  } else if (p.FriendTrip >= 1 && p.FriendTrip <= 3) {
    out.append("ともだちのところへおでかけ中");
  } else if (p.Whereabouts == kOuting) {
    out.append("おでかけ中");
    if (!ValidHour(p.BackHour)) return;
    out.append("（");
    AppendAbout(out, p.BackHour, p.BackMinute);
    out.append("もどる）");
  } else if (p.Whereabouts == kAsleep) {
    out.append("ねている");
    if (!ValidHour(p.WakeHour)) return;
    out.append("（");
    AppendAbout(out, p.WakeHour, p.WakeMinute);
    out.append("におきる）");
  } else if (p.Whereabouts == kWalk) {
    out.append("コロとさんぽ中");
  } else {
    out.append("おうちにいるよ");
  }
}

// What he needs, most pressing first, on a line of its own; only while he is
// at home and awake.
void AppendNeed(std::string& out, const Pet& p) {
  auto need = [&out](const char* words) { out.append("\n").append(words); };
  if (Impostor(p)) return need("なんだかようすがへん…？");
  if (p.Journey != 0 || p.FriendTrip != 0 || p.Whereabouts != kHome) return;
  if (p.QuestionOpen) return need("へんじをまっているよ");
  if (p.Visitor == 99) return need("ともだちのペットがあそびにきているよ");
  if (const Friend* f = FriendNo(p.Visitor)) {
    need(f->name);
    out.append("があそびにきているよ");
    return;
  }
  if (p.AtWork) return need("なにかあったらよんでね");
  if (p.Fullness < 3) return need("おなかがすいたみたい");
  if (p.Stamina < 10) return need("つかれているみたい");
  if (p.Insomnia != 0) return need("ねむれないみたい");
  if (p.PresentWaiting) return need("プレゼントがとどいているよ");
}

}  // namespace

void Glance(const Pet& p, std::string& out) {
  out.clear();
  out.append(std::to_string(p.DayCount)).append("にちめ　");
  AppendWhereHeIs(out, p);
  AppendNeed(out, p);
}

std::string Glance(const Pet& p) {
  std::string text;
  Glance(p, text);
  return text;
}

void ShowGlance(Game& g) {
  if (g.pet.StartupState != kStartRunning) return;
  // Built every tick into one reused buffer: the idle tick allocates nothing
  // unless the words changed.
  static std::string text;
  Glance(g.pet, text);
  if (g.form1->C("Image1").Hint == text) return;
  g.form1->SetHint("Image1", text);
  g.plat.SetTrayTip(std::string(kCaption) + "\n" + text);
}

}  // namespace mofu
