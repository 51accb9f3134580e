// The castle journey, the battle, the ending and both diaries.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/gallery.h"
#include "core/game.h"
#include "sim/tick.h"
#include "state/diary.h"
#include "talk/care.h"
#include "talk/speech.h"
#include "talk/talk.h"
#include "world/ending.h"
#include "world/friend_nikki.h"
#include "world/journey.h"
#include "world/mofuman_nikki.h"
#include "world/opening.h"
#include "world/seichou_kiroku.h"

namespace mofu {

namespace {

// The pet on his way, just before the test of `stage`, due now.
void OnTheWay(Game& g, int stage, int items) {
  // StageHour and StageMinute take the pet's current time, so the stage test is due at once. Items
  // is replaced, not added to.
  Pet& p = g.pet;
  p.Items = items;
  p.Journey = 2;
  p.Whereabouts = kOuting;
  p.JourneyStage = stage;
  p.StageHour = p.Hour;
  p.StageMinute = p.Minute;
  HideCareBar(g);
}

// Plays the battle up to `line`.
void BattleTo(Game& g, int line, int items) {
  Pet& p = g.pet;
  // All three values are set to 95 before the stage-5 test, and the map and crystal bits are
  // always added to whatever items the caller passes.
  p.Kashikosa = p.Power = p.Stamina = 95;
  OnTheWay(g, 5, items | kItemMap | kItemCrystal);
  g.pet.IdleCountdown = 30;
  Timer1Timer(g);
  for (int i = 1; i < line; ++i) MesNextButtonClick(g);
}

// A diary of `days` days, the last one full, written as the pet lives them.
void WriteDiary(Pet& p, int days) {
  // Every log byte is set to 0xFF and the length to 0 before writing, so no entry of the loaded
  // pet survives.
  p.DiaryLog.fill(0xFF);
  p.DiaryLength = 0;
  static constexpr int kDay[] = {47, 37, 2, 32, 3, 40, 4, 50, 46};
  for (int d = 0; d < days; ++d) {
    p.DiaryToday = 0;
    // Days with d divisible by 3 get 9 entries, the others 4, and the last day 15. For 6 days that
    // is 9, 4, 4, 9, 4, 15.
    const int entries = d == days - 1 ? 15 : (d % 3 == 0 ? 9 : 4);
    for (int e = 0; e < entries; ++e) {
      // A day's first nine entries cycle through kDay starting at index d, and entries 9 to 14 get
      // codes 14 to 19. Entry e of day d carries 7 + e and (7e + d) mod 60 as its last two stamp
      // fields; e = 2, d = 1 gives 9 and 15.
      const int code = e < 9 ? kDay[(e + d) % 9] : 5 + e;
      PushDiaryAt(p, DiaryStamp{126, 11, 1 + d, (1 + d) % 7, d % 4 == 1, 7 + e, (e * 7 + d) % 60}, code);
    }
  }
}

Scene DiaryScene(std::string name, int days, int page) {
  return Scene{std::move(name), At(21, 0),
               [days, page](Game& g) {
                 WriteDiary(g.pet, days);
                 g.pet.Items |= kItemMofuDiary;
                 ItemMofumanClick(g);
                 // A negative page keeps the page the diary opens on. Otherwise the bar is moved
                 // and ValueChanged is fired by hand, so the window turns to that page as if the
                 // bar had been dragged.
                 if (page >= 0) {
                   g.mofumanNikki->SetValue("NikkiBar", page);
                   g.mofumanNikki->ValueChanged("NikkiBar", page);
                 }
               },
               [](Game& g) -> Form& { return *g.mofumanNikki; }};
}

Scene FriendDiaryScene(std::string name, int level, int visitHour, int visitMinute, int visitor) {
  return Scene{std::move(name), At(9, 30),
               [=](Game& g) {
                 Pet& p = g.pet;
                 // The level, the used-today mark, today's visit time and the visitor are all set
                 // before ItemFriendClick opens the window. VisitHour -1 is the case with no
                 // visit.
                 p.FriendDiaryLevel = level;
                 p.FriendDiaryUsedToday = 1;
                 p.VisitHour = visitHour;
                 p.VisitMinute = visitMinute;
                 p.TodayVisitor = visitor;
                 p.KokkoVisits = 1;
                 ItemFriendClick(g);
               },
               [](Game& g) -> Form& { return *g.friendNikki; }};
}

// `days` days of a growing pet in the growth record, the last one today.
void GrowFor(Game& g, int days) {
  // The record is emptied first, so a scene shows only the days made here.
  g.Growth.clear();
  auto wave = [](int d, double rise, double days, double swing, double period) {
    // Each value starts at 25, rises toward 25 + rise with time constant days, and sways by swing
    // along a sine of d / period, then is clamped to 5..100 and rounded. For d = 1 with 60, 120,
    // 6, 40 that is 25 + 0.50 + 0.15 = 25.65, stored as 26.
    const double v = 25 + rise * (1 - std::exp(-d / days)) + swing * std::sin(d / period);
    return static_cast<int>(std::lround(std::clamp(v, 5.0, 100.0)));
  };
  for (int d = 1; d <= days; ++d) {
    // back counts days before today, so the last day has back 0. The year drops every 365 days
    // back, the month steps back every 30 and wraps by 12, and the day runs from 1 to 28; back =
    // 400 gives month 11, day 9, one year earlier.
    const int back = days - d;
    AddGrowthDay(g.Growth, GrowthDay{2026 - back / 365, 12 - (back / 30) % 12, 1 + back % 28, d,
                                     wave(d, 60, 120, 6, 40), wave(d, 45, 60, 10, 25), wave(d, 70, 400, 3, 90),
                                     wave(d, 50, 300, 5, 60), wave(d, 20, 200, 8, 140)});
  }
}

// Back after a long absence: his values have met and stay level.
void GrowAfterAbsence(Game& g) {
  GrowFor(g, 20);
  // Days 21 to 45 all repeat one stamp and the values 50, 50, 50, 50, 25, so every line runs flat
  // after day 20.
  for (int d = 21; d <= 45; ++d) AddGrowthDay(g.Growth, GrowthDay{2026, 12, 16, d, 50, 50, 50, 50, 25});
}

Scene GrowthScene(std::string name, std::function<void(Game&)> grow, GrowthSpan span) {
  return Scene{std::move(name), At(21, 0),
               [grow, span](Game& g) {
                 grow(g);
                 // KirokuMenuClick opens the record, and then ShowSpan chooses the span to draw.
                 KirokuMenuClick(g);
                 g.seichouKiroku->ShowSpan(span);
               },
               [](Game& g) -> Form& { return *g.seichouKiroku; }};
}

Scene GrowthScene(std::string name, int days, GrowthSpan span) {
  // With 0 days the loop in GrowFor adds nothing, which gives the growth-empty scene.
  return GrowthScene(
      std::move(name), [days](Game& g) { GrowFor(g, days); }, span);
}

}  // namespace

// Rank 60 puts the journey, battle, ending and diaries after the game windows (50) and before the
// visits (70).
const SceneShelf kJourneyShelf{
    60, [] {
      std::vector<Scene> s;
      s.push_back(Scene{"journey-question", At(10, 0), [](Game& g) { ParagonButtonClick(g); }, MainWindow});
      struct Stage {
        const char* name;
        int stage, items, rain;
      } stages[] = {
          {"journey-stage1", 1, 0, 0},
          {"journey-stage1-rain", 1, 0, 1},
          {"journey-stage2", 2, 0, 0},
          {"journey-stage3", 3, 0, 0},
          {"journey-stage4-map", 4, kItemMap, 0},
          {"journey-stage4-lost", 4, 0, 0},
          {"journey-stage5", 5, 0, 0},
          {"journey-stage5-crystal", 5, kItemCrystal, 0},
      };
      for (const Stage& st : stages)
        s.push_back(Scene{st.name, At(13, 0),
                          [st](Game& g) {
                            // OnTheWay's due-now stage time and journey value 2 are then
                            // overwritten with -1 and 1, and tomorrow's rain comes from the row.
                            // Every row also holds the scope.
                            OnTheWay(g, st.stage, kItemScope | st.items);
                            g.pet.StageHour = -1;
                            g.pet.Journey = 1;
                            g.pet.RainTomorrow = st.rain;
                            g.pet.IdleCountdown = 30;
                            Timer1Timer(g);
                          },
                          MainWindow});
      // Kashikosa 55 and Power 80 are set around OnTheWay at stage 3 with only the scope. The tick
      // runs without the countdown reset that the other scenes use.
      s.push_back(Scene{"journey-failed", At(15, 30),
                        [](Game& g) {
                          g.pet.Kashikosa = 55;
                          OnTheWay(g, 3, kItemScope);
                          g.pet.Power = 80;
                          Timer1Timer(g);
                        },
                        MainWindow});
      for (int line : {1, 6, 11, 13})
        s.push_back(Scene{"battle-line" + std::to_string(line), At(18, 30), [line](Game& g) { BattleTo(g, line, 0); },
                          MainWindow});
      s.push_back(Scene{"battle-victory", At(18, 30),
                        [](Game& g) {
                          BattleTo(g, 14, 0);
                          MesNextButtonClick(g);
                        },
                        MainWindow});
      s.push_back(Scene{"battle-empty-castle", At(18, 30), [](Game& g) { BattleTo(g, 3, kItemMedal); }, MainWindow});
      s.push_back(Scene{"ending", At(18, 40),
                        [](Game& g) {
                          g.pet.Items |= kItemMedal;
                          ItemGoldClick(g);
                        },
                        [](Game& g) -> Form& { return *g.ending; }});

      // The three six-day scenes differ only in the page: 0, 3, or the page the diary opens on.
      s.push_back(DiaryScene("diary-one-day", 1, -1));
      s.push_back(DiaryScene("diary-first-page", 6, 0));
      s.push_back(DiaryScene("diary-busy-page", 6, 3));
      s.push_back(DiaryScene("diary-last-page", 6, -1));
      // All of these but friends-diary-stranger have visitor 5; friends-diary-nobody has VisitHour
      // -1.
      s.push_back(FriendDiaryScene("friends-diary-level0", 0, 13, 57, 5));
      s.push_back(FriendDiaryScene("friends-diary-level1-night", 1, 2, 10, 5));
      s.push_back(FriendDiaryScene("friends-diary-level2", 2, 16, 20, 5));
      s.push_back(FriendDiaryScene("friends-diary-level3", 3, 13, 57, 5));
      s.push_back(FriendDiaryScene("friends-diary-stranger", 3, 13, 28, 3));
      s.push_back(FriendDiaryScene("friends-diary-nobody", 2, -1, 0, 5));
      // 3653 days gives about ten years of record, so the month, year and all spans each have full
      // data.
      s.push_back(GrowthScene("growth-month", 3653, GrowthSpan::Month));
      s.push_back(GrowthScene("growth-year", 3653, GrowthSpan::Year));
      s.push_back(GrowthScene("growth-all", 3653, GrowthSpan::All));
      s.push_back(GrowthScene("growth-first-days", 3, GrowthSpan::Month));
      s.push_back(GrowthScene("growth-one-day", 1, GrowthSpan::All));
      s.push_back(GrowthScene("growth-after-absence", GrowAfterAbsence, GrowthSpan::Month));
      s.push_back(GrowthScene("growth-empty", 0, GrowthSpan::Month));
      return s;
    }};

// The story a new pet's owner is told.
const SceneShelf kOpeningShelf{20, [] {
                                 // Rank 20 places the opening pages right after the main-window
                                 // scenes at rank 10.
                                 std::vector<Scene> s;
                                 // Each page is reached by showing the window and clicking Next
                                 // once, 6 times or 15 times.
                                 s.push_back(Scene{"opening-page1", At(22, 0),
                                                   [](Game& g) {
                                                     g.eventWin->FormShow();
                                                     g.eventWin->NextButtonClick();
                                                   },
                                                   [](Game& g) -> Form& { return *g.eventWin; }});
                                 s.push_back(Scene{"opening-page6", At(22, 0),
                                                   [](Game& g) {
                                                     g.eventWin->FormShow();
                                                     for (int i = 0; i < 6; ++i) g.eventWin->NextButtonClick();
                                                   },
                                                   [](Game& g) -> Form& { return *g.eventWin; }});
                                 s.push_back(Scene{"opening-page15", At(22, 0),
                                                   [](Game& g) {
                                                     g.eventWin->FormShow();
                                                     for (int i = 0; i < 15; ++i) g.eventWin->NextButtonClick();
                                                   },
                                                   [](Game& g) -> Form& { return *g.eventWin; }});
                                 return s;
                               }};

}  // namespace mofu
