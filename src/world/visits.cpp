/*
 * Runs a friend's visit from arrival to departure, driving the friend window through shared fields
 * of the Pet. StartVisit sets Visitor and a first MessageCode, and then each VisitStep either
 * walks the home script line by line (HomeScriptCode choosing the script, HomeVisitGroup saying
 * one line) or plays the waiting lines for a pet who is out (AwayVisitGroup). When a visit ends,
 * the next visit time is set and, after a home visit, the next visitor is drawn. Message codes
 * carry the friend and the line: at home 580 + 10 × friend + line, away AwayBase + line.
 */
#include "world/visits.h"

#include <algorithm>

#include "core/game.h"
#include "sim/calendar.h"
#include "talk/heads_up.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/diary_pages.h"
#include "world/friends.h"
#include "world/friendwin.h"
#include "world/visit_script.h"

namespace mofu {

namespace {

// A home visit needs the pet at home or asleep and not on a journey; anything else gives the away
// path.
bool InHisRoom(const Pet& p) { return (p.Whereabouts == kHome || p.Whereabouts == kAsleep) && p.Journey == 0; }

// Friends 1..5 map to 90, 100, …, 130 and friend 6 to 150, matching the away ranges in the header.
int AwayBase(int friendNo) { return friendNo == 6 ? 150 : friendNo * 10 + 80; }

// The follow-up of a visit never falls in the small hours.
int NextVisitHour(int hour) {
  // Any hour of 24 or more wraps to 0, and 1..5 gives -1, so 23 + 2 → 0 but 3 + 1 → -1.
  if (hour >= 24) hour = 0;
  return hour >= 1 && hour <= 5 ? -1 : hour;
}

void AfterAwayVisit(Game& g) {
  Pet& p = g.pet;
  // After an away visit the next one comes about an hour later, at minute 20 plus g.Rand(30).
  p.VisitHour = NextVisitHour(p.VisitHour + 1);
  p.VisitMinute = 20 + g.Rand(30);
}

void AfterHomeVisit(Game& g) {
  Pet& p = g.pet;
  // A home visit moves the next one two hours on and also draws who comes next.
  p.VisitHour = NextVisitHour(p.VisitHour + 2);
  p.VisitMinute = 20 + g.Rand(30);
  DrawNextVisitor(g);
}

const Script* FindScript(int code) {
  // Early codes are searched before late ones; a code found in neither table gives null, which
  // HomeVisitGroup treats as the end of the script.
  for (auto scripts : {EarlyFriendScripts(), LateFriendScripts()})
    for (const Script& s : scripts)
      if (s.code == code) return &s;
  return nullptr;
}

}  // namespace

void DrawNextVisitor(Game& g) {
  Pet& p = g.pet;
  // A hand-edited index must not read outside the rotation.
  if (p.VisitorIndex < 0 || p.VisitorIndex > 19) p.VisitorIndex = 0;
  // The rotation has 20 entries, matching the 0..19 range kept by the line before.
  p.TodayVisitor = kVisitorRotation[p.VisitorIndex];
  // Friend 6 replaces the rotation's choice only at positions 8 and 16, and only once all five
  // other visit counters are nonzero.
  if (p.QchanVisits && p.JinninVisits && p.TamagoVisits && p.SabonVisits && p.KokkoVisits &&
      (p.VisitorIndex == 8 || p.VisitorIndex == 16))
    p.TodayVisitor = 6;
  p.VisitorIndex += 1;
  if (p.VisitorIndex == 20) p.VisitorIndex = 0;
}

void StartVisit(Game& g, int friendNo) {
  Pet& p = g.pet;
  const Friend* who = FriendNo(friendNo);
  if (!who) return;
  g.PlaySe(kSeFriend);
  p.VisitTicks = 0;
  // During work the talk button is hidden; a home arrival ends the work and shows the talk button
  // again, while away the work just stays paused.
  if (p.AtWork == 1) {
    ShowTalkButton(g, false);
    if (p.Whereabouts == kHome) {
      // The visit ends the work.
      ResetTalkHint(g);
      p.AtWork = 0;
      ShowTalkButton(g, true);
    }
  } else {
    ShowWorkButton(g, false);
  }
  p.Visitor = friendNo;
  // The away opening line is the default; the home branch below replaces it.
  p.MessageCode = AwayBase(friendNo);
  p.VisitLines = 0;
  p.VisitStep = 0;
  if (InHisRoom(p)) {
    if (p.InTray) {
      p.InTray = 0;
      g.plat.RestoreFromTray();
    }
    p.QuestionOpen = false;
    HideAnswers(g);
    // For friend 3 this is 610, a code ending in 0, which HomeVisitGroup treats as the arrival
    // greeting; the default VisitAltCode 614 is replaced by HomeScriptCode for every friend except
    // 2 and 5.
    p.MessageCode = friendNo * 10 + 580;
    p.VisitAltCode = p.MessageCode + 4;
    ShowVisitBar(g);
    g.PushDiary(who->arrivalDiary);
    // From his third visit on, Jinnin's script is one of 603..605, held in VisitAltCode because
    // HomeScriptCode returns it for him.
    if (friendNo == 2 && p.JinninVisits >= 2) p.VisitAltCode = 603 + g.Rand(3);
    if (friendNo == 5) {
      if (p.Cleared == 0 || (p.FriendSeen & 0x10)) {
        p.VisitAltCode = 631 + g.Rand(3);
        if (!(p.Items & kItemStudyKun) && p.KokkoVisits > 2 && g.Rand(3) == 0) p.VisitAltCode = 634;
      } else {
        p.VisitAltCode = 635;
      }
    }
  }
  g.ShowForm(*g.friendWin);
  // An asleep pet turns the code's last digit to 9, so HomeVisitGroup gives the asleep line
  // instead of the greeting.
  if (p.Whereabouts == kAsleep) p.MessageCode = friendNo * 10 + 589;
  Talk(g);
  LetKnow(g, DiaryText[who->arrivalDiary]);
}

void VisitStep(Game& g) {
  // A friend's pet keeps its own pace.
  if (g.pet.FriendArrival != 0 || g.pet.Visitor == 99) return;
  if (InHisRoom(g.pet))
    VisitStepHome(g);
  else
    VisitStepAway(g);
}

void VisitStepAway(Game& g) {
  Pet& p = g.pet;
  // Two VisitStep counts per away line; the first waiting line follows only once VisitStep exceeds
  // 1.
  if (p.VisitStep <= 1) return;
  p.VisitStep = 0;
  p.VisitLines += 1;
  if (p.VisitLines < 5 && p.Visitor != 9) {
    p.MessageCode = AwayBase(p.Visitor) + 1 + g.Rand(8);
  } else if (p.Visitor != 9) {
    p.MessageCode = AwayBase(p.Visitor) + 9;
    p.Visitor = 9;
  } else {
    AfterAwayVisit(g);
    p.Visitor = 0;
    g.CloseForm(*g.friendWin);
    // The notice the main window showed before comes back.
    p.MessageCode = p.Whereabouts == kWalk ? 82 : p.Impostor ? 89 : 80;
    if (p.Journey) p.MessageCode = 84;
    if (p.AtWork == 1) {
      p.MessageCode = p.Whereabouts == kHome ? 46 : p.Whereabouts == kAsleep ? 49 : 48;
      ShowTalkButton(g, true);
    } else if (!p.Impostor) {
      ShowWorkButton(g, true);
    }
  }
  Talk(g);
}

void VisitStepHome(Game& g) {
  Pet& p = g.pet;
  // Any VisitStep above 0 is enough for one home line.
  if (p.VisitStep <= 0) return;
  p.VisitStep = 0;
  // HomeVisitGroup marks the last line by setting VisitLine; after the increment below, the next
  // step ends the visit here, with the care bar restored only when the pet is awake.
  if (p.VisitLine == -1) {
    if (p.Whereabouts != kAsleep) RestoreCareBar(g);
    AfterHomeVisit(g);
    g.CloseForm(*g.friendWin);
    p.VisitLine = 0;
    p.Visitor = 0;
    return;
  }
  p.MessageCode = HomeScriptCode(g);
  Talk(g);
  p.VisitLine = static_cast<int8_t>(p.VisitLine + 1);
}

int HomeScriptCode(Game& g) {
  Pet& p = g.pet;
  // The script is chosen when it begins and kept to its end: a line that
  // hands something over must not switch the visit to another script.
  if (p.VisitLine != 0 && FindScript(p.VisitAltCode)) return p.VisitAltCode;
  const bool afterVictory = p.Cleared != 0;
  int code = 0;
  switch (p.Visitor) {
    case 1:
      // Before the clear, or once bit 0x01 is set, the script is 591 plus QchanVisits clamped to
      // 0..2, e.g. 1 → 592.
      code = afterVictory && !(p.FriendSeen & 0x01) ? 594 : 591 + std::clamp(p.QchanVisits, 0, 2);
      break;
    case 2:
      // Jinnin's first two visits are fixed by count; later ones use the code StartVisit drew.
      code = p.JinninVisits <= 0 ? 601 : p.JinninVisits == 1 ? 602 : p.VisitAltCode;
      break;
    case 3:
      if (afterVictory && !(p.FriendSeen & 0x04))
        code = 615;
      else
        code = p.TamagoVisits >= 3 ? 614 : 611 + std::max(p.TamagoVisits, 0);
      break;
    case 4:
      if (afterVictory && !(p.FriendSeen & 0x08))
        code = 625;
      else if (p.SabonVisits == 1)
        code = (p.Items & kItemMap) ? 624 : p.FarthestStage < 4 ? 622 : 623;
      else
        code = 621;
      break;
    case 5:
      // Capping keeps KokkoVisits at 3 however many counting scripts he runs; StartVisit already
      // chose his code.
      if (p.KokkoVisits > 3) p.KokkoVisits = 3;
      code = p.VisitAltCode;
      break;
    case 6:
      if (afterVictory && !(p.FriendSeen & 0x20)) {
        code = 645;
      } else {
        // 641..643 are the only scripts of his story.
        p.OnionVisits = std::clamp(p.OnionVisits, 0, 2);
        code = 641 + p.OnionVisits;
      }
      break;
    default:
      break;
  }
  // The choice made at the first line is stored, so later lines take the early return above.
  if (p.VisitLine == 0) p.VisitAltCode = code;
  return code;
}

void HomeVisitGroup(Game& g, int code) {
  Pet& p = g.pet;
  // The friend comes from the tens: 613 → 61 − 58 = 3.
  const int friendNo = code / 10 - 58;
  const Friend* who = FriendNo(friendNo);
  if (!who) return;
  switch (code % 10) {
    case 0:
      FriendSays(g, who->arrival);
      Say(g, p.Night ? who->greetNight : who->greetDay);
      p.Expression = kFaceHappy;
      return;
    case 9:
      FriendSays(g, who->asleep);
      // The asleep line is the whole visit, so the script is marked finished at once.
      p.VisitLine = 254;
      return;
    default:
      break;
  }
  const Script* s = FindScript(code);
  // Past the last line (or no such script) the visit is over.
  if (!s || p.VisitLine < 0 || p.VisitLine >= static_cast<int>(s->lines.size())) {
    p.VisitLine = 254;
    return;
  }
  const ScriptLine& line = s->lines[p.VisitLine];
  // A pick function wins over text, so a line with both says the computed words.
  const std::string text = line.pick ? line.pick(p) : std::string(line.text);
  if (line.friendSpeaks)
    FriendSays(g, text);
  else
    Say(g, text);
  // The effect runs after the words are shown, so a handed-over item appears on the line that
  // mentions it.
  if (line.effect) line.effect(g);
  // Reaching the last line marks the script finished, so VisitStepHome closes the window on its
  // next step rather than asking for a missing line.
  if (p.VisitLine + 1 == static_cast<int>(s->lines.size())) p.VisitLine = 254;
}

void AwayVisitGroup(Game& g, int code) {
  // Codes from 150 belong to friend 6; otherwise the tens give the friend, e.g. 123 → 12 − 8 = 4.
  const int friendNo = code >= 150 ? 6 : code / 10 - 8;
  const Friend* who = FriendNo(friendNo);
  if (!who) return;
  const int n = code % 10;
  if (n == 0)
    FriendSays(g, g.pet.Night ? who->awayNight : who->awayDay);
  else if (n == 9)
    FriendSays(g, who->farewell);
  else
    FriendSays(g, who->waiting[n - 1]);
}

void FriendSlipsAway(Game& g) {
  Pet& p = g.pet;
  // Nothing happens without a visitor or while FriendArrival is set.
  if (p.Visitor == 0 || p.FriendArrival != 0) return;
  p.Visitor = 0;
  p.VisitLine = 0;
  g.CloseForm(*g.friendWin);
  // The work button his visit took comes back, as at a visit's own end.
  if (p.AtWork == 0 && !p.Impostor) ShowWorkButton(g, true);
}

}  // namespace mofu
