// The pet at a glance: the record in his world's words.
#include "talk/glance.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_platform.h"
#include "program/program.h"
#include "program/tform1.h"
#include "state/pet.h"

namespace mofu {
namespace {

// Day 23, at home, fed and rested.
Pet Day23() {
  Pet p;
  p.DayCount = 23;
  p.Fullness = 10;
  p.Stamina = p.Nakayoshi = p.Kashikosa = p.Power = p.Weight = 50;
  p.BackHour = 15, p.BackMinute = 5;
  p.WakeHour = 7, p.WakeMinute = 30;
  // Fullness 10 and Stamina 50 sit above the hungry and tired limits the cases probe.
  p.StartupState = kStartRunning;
  return p;
}

TEST(Glance, SaysWhereHeIsAndWhatHeNeeds) {
  // Fullness 2 is hungry and 3 is not, and Stamina 9 is tired; at most one need line follows the
  // place, and cases that also set Fullness 0 show their own line taking hunger's place.
  struct Case {
    const char* name;
    std::function<void(Pet&)> set;
    const char* want;
  } cases[] = {
      {"at home", [](Pet&) {}, "23にちめ　おうちにいるよ"},
      {"hungry", [](Pet& p) { p.Fullness = 2; }, "23にちめ　おうちにいるよ\nおなかがすいたみたい"},
      {"just fed enough", [](Pet& p) { p.Fullness = 3; }, "23にちめ　おうちにいるよ"},
      {"tired", [](Pet& p) { p.Stamina = 9; }, "23にちめ　おうちにいるよ\nつかれているみたい"},
      {"sleepless", [](Pet& p) { p.Insomnia = 2; }, "23にちめ　おうちにいるよ\nねむれないみたい"},
      {"a present", [](Pet& p) { p.PresentWaiting = 1; }, "23にちめ　おうちにいるよ\nプレゼントがとどいているよ"},
      {"asking", [](Pet& p) { p.QuestionOpen = true, p.Fullness = 0; },
       "23にちめ　おうちにいるよ\nへんじをまっているよ"},
      {"a friend here", [](Pet& p) { p.Visitor = 1, p.Fullness = 0; },
       "23にちめ　おうちにいるよ\nキュンちゃんがあそびにきているよ"},
      {"a friend's pet here", [](Pet& p) { p.Visitor = 99; },
       "23にちめ　おうちにいるよ\nともだちのペットがあそびにきているよ"},
      {"work mode at home", [](Pet& p) { p.AtWork = 1, p.Fullness = 0; },
       "23にちめ　おうちにいるよ\nなにかあったらよんでね"},
      {"out", [](Pet& p) { p.Whereabouts = kOuting; }, "23にちめ　おでかけ中（１５時ごろもどる）"},
      {"out and hungry: nothing to do for him", [](Pet& p) { p.Whereabouts = kOuting, p.Fullness = 0; },
       "23にちめ　おでかけ中（１５時ごろもどる）"},
      {"back late in the hour", [](Pet& p) { p.Whereabouts = kOuting, p.BackHour = 23, p.BackMinute = 50; },
       "23にちめ　おでかけ中（０時ごろもどる）"},
      {"a day without an outing's return", [](Pet& p) { p.Whereabouts = kOuting, p.BackHour = -1; },
       "23にちめ　おでかけ中"},
      {"asleep", [](Pet& p) { p.Whereabouts = kAsleep, p.Fullness = 0; }, "23にちめ　ねている（７時すぎにおきる）"},
      {"asleep till nine", [](Pet& p) { p.Whereabouts = kAsleep, p.WakeHour = 9, p.WakeMinute = 2; },
       "23にちめ　ねている（９時ごろにおきる）"},
      {"walking the dog", [](Pet& p) { p.Whereabouts = kWalk; }, "23にちめ　コロとさんぽ中"},
      {"on the journey", [](Pet& p) { p.Journey = 3, p.Whereabouts = kOuting; }, "23にちめ　パラゴン城へ旅の途中"},
      {"at a friend's", [](Pet& p) { p.FriendTrip = 2, p.Whereabouts = kOuting; },
       "23にちめ　ともだちのところへおでかけ中"},
      // ジンニン君 is in his place: the tip plays along and only hints.
      {"the prank day", [](Pet& p) { p.PrankDay = 3, p.Whereabouts = kOuting; },
       "23にちめ　おうちにいるよ\nなんだかようすがへん…？"},
      {"the impostor", [](Pet& p) { p.Impostor = 1, p.Whereabouts = kOuting; },
       "23にちめ　おうちにいるよ\nなんだかようすがへん…？"},
  };
  // Worked times: a return at 15:05 reads 15時ごろ and one at 23:50 reads 0時ごろ; waking at 7:30 reads
  // 7時すぎ and at 9:02 reads 9時ごろ; a BackHour of -1 drops the time. Journey, FriendTrip, PrankDay
  // and Impostor each replace the plain kOuting wording.
  for (const Case& c : cases) {
    Pet p = Day23();
    c.set(p);
    EXPECT_EQ(Glance(p), c.want) << c.name;
  }
}

TEST(Glance, GoesOnHisPictureAndTheTrayAsTheTickRuns) {
  FakePlatform fp;
  fp.defaultDraw = 0;
  Program g(fp);
  g.pet = Day23();
  g.pet.IdleCountdown = 20;
  g.pet.Fullness = 1;
  // One Timer1 firing writes the same text as Image1's hint and, after a モフっぴ line, as the tray
  // tip; Fullness 1 brings the hungry line.
  g.Main().TimerFired("Timer1");
  EXPECT_EQ(g.form1->C("Image1").Hint, "23にちめ　おうちにいるよ\nおなかがすいたみたい");
  EXPECT_EQ(fp.trayTip, "モフっぴ\n23にちめ　おうちにいるよ\nおなかがすいたみたい");
}

}  // namespace
}  // namespace mofu
