// What the pet brings home: each item's way in, with its line, picture,
// diary entry and sound, and the つぎへ that ends the announcement.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/quiet_day.h"
#include "diary_codes.h"
#include "fake_platform.h"
#include "games/cards.h"
#include "games/minigames.h"
#include "games/running.h"
#include "games/study.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {
namespace {

// A quiet day is prepared, with sound effects switched on so that the sounds played are recorded
// in fp.waves.
class OutingTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;
  Form& f = *g.form1;

  OutingTest() {
    QuietDay(p);
    p.SeOn = 1;
  }
  // Sets the clock to 15 June 2026 at h:m, sets the Night flag from the hour, and runs one timer
  // tick.
  void TickAt(int h, int m) {
    fp.At(2026, 6, 15, h, m);
    p.Night = (h >= 18 || h <= 5) ? 1 : 0;
    Timer1Timer(g);
  }
};

constexpr const char* kScopeFound = "ただいま！\n面白いものを見つけてきたよ！";
constexpr const char* kParasolFound = "ただいま！\nそこにこんなのが落ちてたよ。";

// The scope comes home from a day out (whereabouts 1) once 35 card games have been played, 15 won,
// or 6 games ahead: 14 + 20 = 34 games, 14 wins and balance 5 bring nothing. The parasol comes
// home from an evening walk (whereabouts 3) only after Jinnin's second visit, showing ImageAme if
// tomorrow is rainy and ImageHare otherwise. An item already held is never found again.
TEST_F(OutingTest, TheScopeAndTheParasolComeHomeUnderTheirConditions) {
  struct Case {
    const char* name;
    int whereabouts, hour, minute;
    std::function<void(Pet&)> setUp;
    const char* said;
    int items;
    std::vector<int> diary;
    const char* shown;  // the item's picture, or nullptr
  } cases[] = {
      {"no card game to speak of",
       1,
       15,
       10,
       [](Pet& p) { p.CardWins = 14, p.CardLosses = 20, p.CardBalance = 5; },
       "ただいま！",
       0,
       {3},
       nullptr},
      {"35 games played",
       1,
       15,
       10,
       [](Pet& p) { p.CardWins = 14, p.CardLosses = 21; },
       kScopeFound,
       0x01,
       {3, 21},
       "ImageItem1"},
      {"15 wins", 1, 15, 10, [](Pet& p) { p.CardWins = 15; }, kScopeFound, 0x01, {3, 21}, "ImageItem1"},
      {"6 ahead", 1, 15, 10, [](Pet& p) { p.CardBalance = 6; }, kScopeFound, 0x01, {3, 21}, "ImageItem1"},
      {"the scope is found once",
       1,
       15,
       10,
       [](Pet& p) {
         p.CardWins = 30;
         p.Items = 0x01;
       },
       "ただいま！",
       0x01,
       {3},
       nullptr},
      {"walk before Jinnin's second visit",
       3,
       21,
       30,
       [](Pet& p) { p.JinninVisits = 1; },
       "ただいま！",
       0,
       {50},
       nullptr},
      {"walk after it, fine tomorrow",
       3,
       21,
       30,
       [](Pet& p) { p.JinninVisits = 2; },
       kParasolFound,
       0x10,
       {50, 25},
       "ImageHare"},
      {"walk after it, rain tomorrow",
       3,
       21,
       30,
       [](Pet& p) {
         p.JinninVisits = 2;
         p.RainTomorrow = 1;
       },
       kParasolFound,
       0x10,
       {50, 25},
       "ImageAme"},
      {"the parasol is found once",
       3,
       21,
       30,
       [](Pet& p) {
         p.JinninVisits = 3;
         p.Items = 0x10;
       },
       "ただいま！",
       0x10,
       {50},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform fp2;
    // Each case gets a fresh program that copies the fixture's quiet pet, so no case sees what an
    // earlier case found.
    Program g2(fp2);
    g2.pet = p;
    // The care bar is hidden before the return, so the closing checks show that coming home brings
    // the care buttons back, with or without a find.
    HideCareBar(g2);
    g2.pet.Whereabouts = c.whereabouts;
    c.setUp(g2.pet);
    fp2.At(2026, 6, 15, c.hour, c.minute);
    g2.pet.Night = c.hour >= 18 ? 1 : 0;
    Timer1Timer(g2);
    Form& f2 = *g2.form1;
    // Label3 holds the pet's spoken line.
    EXPECT_EQ(f2.Text("Label3"), c.said);
    EXPECT_EQ(g2.pet.Items, c.items);
    EXPECT_EQ(DiaryCodes(g2.pet), c.diary);
    if (c.shown) {
      EXPECT_TRUE(f2.IsVisible(c.shown));
      EXPECT_TRUE(f2.IsVisible("MesNextButton"));
      // Exactly one sound plays, and it is ParamUp.wav.
      EXPECT_EQ(fp2.waves, std::vector<std::string>{"ParamUp.wav"});
      EXPECT_EQ(g2.pet.Expression, 1);
      // つぎへ ends the announcement and the care buttons are back.
      f2.Click("MesNextButton");
      EXPECT_FALSE(f2.IsVisible("MesNextButton"));
    }
    EXPECT_TRUE(f2.IsVisible("GohanButton"));
    EXPECT_TRUE(f2.IsVisible("KaiwaButton"));
  }
}

// Codes 171 to 174 each set their own item bit (0x01, 0x08, 0x10, 0x40), show the item's component
// and label, add diary codes 21, 24, 25 and 27, and play ParamUp.wav.
TEST_F(OutingTest, EveryFindIsAnnouncedWithItsItemLine) {
  struct Case {
    int code;
    const char* said;
    const char* item;
    int bit;
    const char* component;
    int diary;
  } cases[] = {
      {171, kScopeFound, "「モフスコープ」をてにいれた！", 0x01, "ImageItem1", 21},
      {172, "つかれたけど面白いものを見つけてきたよ！", "「すいしょう」をてにいれた！", 0x08, "ImageItem4", 24},
      {173, kParasolFound, "「お天気パラソル」をてにいれた！", 0x10, "ImageHare", 25},
      {174, "いつもいろいろ教えてもらってるから\nぼくのひみつも教えてあげるよ。", "「モフッタ日記」をてにいれた！",
       0x40, "ItemMofuman", 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Items, diary and recorded sounds are reset for each case, so every check sees only this
    // code's effects.
    p.Items = 0;
    p.DiaryLength = 0;
    fp.waves.clear();
    SayCode(g, c.code);
    EXPECT_EQ(f.Text("Label3"), c.said);
    EXPECT_EQ(f.Text("ParamUpLabel"), c.item);
    EXPECT_TRUE(f.IsVisible("ParamUpLabel"));
    EXPECT_EQ(p.Items, c.bit);
    EXPECT_TRUE(f.IsVisible(c.component));
    EXPECT_EQ(DiaryCodes(p), std::vector<int>{c.diary});
    EXPECT_EQ(fp.waves, std::vector<std::string>{"ParamUp.wav"});
    EXPECT_TRUE(f.IsVisible("MesNextButton"));
    // つぎへ ends each announcement before the next code is spoken.
    f.Click("MesNextButton");
  }
}

// A game window still open when the pet leaves (the day's outing, the evening
// walk) is closed by the departure and accounts nothing: no parameter, no
// diary line, no closing line. The departure's own notice stays.
TEST_F(OutingTest, AGameOpenAsThePetLeavesClosesAccountingNothing) {
  // How to open one mini-game, the Pet flag that marks it open, and how to reach its window.
  struct MiniGame {
    const char* name;
    void (*open)(Game&);
    bool Pet::*flag;
    Form* (*window)(Game&);
  } games[] = {
      {"study", OpenStudy, &Pet::StudyOpen, [](Game& g) -> Form* { return g.study; }},
      {"cards", OpenCards, &Pet::CardsOpen, [](Game& g) -> Form* { return g.cards; }},
      {"running", OpenRunning, &Pet::ExerciseOpen, [](Game& g) -> Form* { return g.running; }},
  };
  // A departure time with the whereabouts, diary code and notice it should produce.
  struct Departure {
    const char* name;
    int hour, minute, whereabouts, diary;
    const char* notice;
  } departures[] = {
      {"the day's outing", 13, 5, 1, 2, "　　　　　―――　外出中　―――\n―　もどるのは１５時ぐらいになりそうです　―"},
      {"the evening walk", 21, 10, 3, 4, "―――　コロとさんぽに行ってます　―――"},
  };
  // Every draw returns 0, so both departures happen at the same times for every game.
  fp.defaultDraw = 0;
  for (const Departure& d : departures) {
    for (const MiniGame& game : games) {
      SCOPED_TRACE(std::string(d.name) + ", " + game.name);
      QuietDay(p);
      p.LivedUntil = -1;
      p.Whereabouts = 0;
      // The tick one minute before departure sets the day up with the pet still at home, and only
      // then is the game opened.
      TickAt(d.hour, d.minute - 1);
      game.open(g);
      ASSERT_TRUE(p.*game.flag);
      Form* window = game.window(g);
      ASSERT_TRUE(window->Visible());
      // The snapshot is taken before the diary is cleared, so only the departure's single code (2
      // or 4) is counted afterwards.
      const Pet before = p;
      p.DiaryLength = 0, p.DiaryToday = 0;
      TickAt(d.hour, d.minute);
      EXPECT_EQ(p.Whereabouts, d.whereabouts);
      EXPECT_FALSE(window->Visible());
      EXPECT_FALSE(p.*game.flag);
      EXPECT_EQ(f.Text("Label3"), d.notice);
      EXPECT_EQ(DiaryCodes(p), std::vector<int>{d.diary});
      // None of the parameters, card results, daily counts or items changes when the game is
      // closed by the departure.
      for (int32_t Pet::*v :
           {&Pet::Nakayoshi, &Pet::Kashikosa, &Pet::Stamina, &Pet::Power, &Pet::Weight, &Pet::Fullness, &Pet::CardWins,
            &Pet::CardLosses, &Pet::CardBalance, &Pet::StudyToday, &Pet::ExerciseToday, &Pet::Items})
        EXPECT_EQ(p.*v, before.*v);
      // The next ticks keep the notice: no game line comes late.
      TickAt(d.hour, d.minute + 1);
      EXPECT_EQ(f.Text("Label3"), d.notice);
      EXPECT_FALSE(f.IsVisible("MesNextButton"));
    }
  }
}

}  // namespace
}  // namespace mofu
