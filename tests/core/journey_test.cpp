// The journey to パラゴン城: asking, the stage tests, the way home, the battle
// and the victory.
#include "world/journey.h"

#include <string>
#include <vector>

#include "care_fixture.h"
#include "life_harness.h"
#include "state/namecode.h"
#include "state/savefile.h"
#include "talk/speech.h"
#include "world/ending.h"
#include "world/friendwin.h"

namespace mofu {
namespace {

struct Params {
  int kashikosa, power, stamina, weight;
};

TEST(StageTest, ReasonsInOrderWithTheLaterOverriding) {
  struct Case {
    const char* name;
    int stage;
    Params params;
    int items, rain, weeklyPick;
    int reason;
  } cases[] = {
      {"sea, fine", 1, {50, 50, 40, 50}, 0, 0, 0, 0},
      {"sea, rain tomorrow whatever the strength", 1, {100, 100, 100, 20}, 0, 1, 0, 1},
      {"sea, rain and low stamina: the sea excuse", 1, {100, 100, 39, 20}, 0, 1, 0, 2},
      {"cave, heavy", 2, {40, 0, 0, 51}, 0, 0, 0, 3},
      {"cave, heavy and not clever: lost", 2, {39, 0, 0, 51}, 0, 0, 0, 4},
      {"cave, fine", 2, {40, 0, 0, 50}, 0, 0, 0, 0},
      {"door, weak", 3, {60, 59, 0, 0}, 0, 0, 0, 5},
      {"door, weak and not clever", 3, {59, 59, 0, 0}, 0, 0, 0, 6},
      {"inside without the map, however strong", 4, {100, 100, 100, 0}, 0, 0, 0, 7},
      {"inside without the map and not clever", 4, {69, 100, 100, 0}, 0, 0, 0, 8},
      {"inside with the map", 4, {70, 0, 0, 0}, kItemMap, 0, 0, 0},
      {"enemy, one below 70", 5, {100, 69, 100, 0}, 0, 0, 0, 9},
      {"enemy, 282 against 283", 5, {94, 94, 94, 0}, 0, 0, 4, 10},
      {"enemy, 283 wins", 5, {95, 94, 94, 0}, 0, 0, 4, 11},
      {"enemy with the crystal, 252", 5, {84, 84, 84, 0}, kItemCrystal, 0, 4, 10},
      {"enemy with the crystal, 253", 5, {85, 84, 84, 0}, kItemCrystal, 0, 4, 11},
      {"enemy, week 0 needs 275", 5, {92, 92, 91, 0}, 0, 0, 0, 11},
      {"enemy with the crystal, still 70 each", 5, {100, 100, 69, 0}, kItemCrystal, 0, 0, 9},
      {"empty castle with the medal", 5, {0, 0, 0, 100}, kItemMedal, 1, 0, 11},
  };
  for (const Case& c : cases) {
    Pet p;
    p.Kashikosa = c.params.kashikosa, p.Power = c.params.power, p.Stamina = c.params.stamina;
    p.Weight = c.params.weight;
    p.Items = c.items, p.RainTomorrow = c.rain, p.WeeklyPick = c.weeklyPick;
    p.FarthestStage = 3;
    EXPECT_EQ(StageTest(p, c.stage), c.reason) << c.name;
    EXPECT_EQ(p.FarthestStage, c.stage > 3 ? c.stage : 3) << c.name << ": never lowered";
  }
}

class JourneyTest : public CareTest {
 protected:
  JourneyTest() {
    p.UserName = "たろう";
    p.DayCount = 5;  // far from the eleventh day's prank
    p.Kashikosa = p.Power = p.Stamina = 80;
    p.Weight = 30;
  }
  // The clock moves on and the timer fires.
  void TickAt(int hour, int minute) {
    SetClock(2026, 6, 17, hour, minute);
    Timer1Timer(g);
  }
  // Leaves at the current time; the first test comes 3 h 30 min later.
  void Leave() {
    Press("ParagonButton");
    Draws({0});  // the stage time
    Press("YesCheck");
    Press("YesCheck");
    ASSERT_EQ(p.Journey, 1);
  }
  // Puts the pet just before stage `stage`, due now.
  void AtStage(int stage) {
    p.Journey = 2;
    p.Whereabouts = 1;
    HideCareBar(g);
    p.JourneyStage = stage;
    p.StageHour = p.Hour, p.StageMinute = p.Minute;
  }
  void Next() { Press("MesNextButton"); }
};

TEST_F(JourneyTest, TheQuestionDependsOnThePastJourneys) {
  struct Case {
    int cleared, count;
    const char* question;
    const char* again;
  } cases[] = {
      {0, 0, "いよいよ決戦に向かうときがきたね。\nパラゴン城に向かうよ。いいのかな？",
       "じゃあ、いってきます。\nがんばってくるからね。"},
      {0, 3, "パラゴン城に向かうよ。いいのかな？", "じゃあ、いってきます。\nがんばってくるからね。"},
      {1, 3, "パラゴン城へ向かうよ。\nもうパラゴンはいないけどいいのかな？", "じゃあ、いってきます。"},
  };
  for (const Case& c : cases) {
    p.Cleared = c.cleared, p.JourneyCount = c.count;
    Press("ParagonButton");
    EXPECT_EQ(Said(), c.question);
    Press("YesCheck");
    EXPECT_EQ(Said(), c.again);
    EXPECT_TRUE(f.IsVisible("NoCheck"));
    Draws({0});  // the line for changing his mind
    Press("NoCheck");
    EXPECT_EQ(p.Journey, 0);
    EXPECT_FALSE(p.QuestionOpen);
  }
}

TEST_F(JourneyTest, SayingNoTeasesOrRegrets) {
  struct Case {
    int cleared;
    bool twice;  // no to the second question
    int draw;
    const char* line;
  } cases[] = {
      {0, false, 0, "あれ、ひやかしかな？"},      {0, false, 2, "おどかさないでよ。"},
      {0, true, 1, "やっぱりまだ早いかな。"},     {0, true, 2, "やっぱりまだダメかな？"},
      {1, false, 0, "行っても何もない…からね。"}, {1, true, 0, "行っても何もない…からね。"},
  };
  for (const Case& c : cases) {
    p.Cleared = c.cleared;
    Press("ParagonButton");
    if (c.twice) Press("YesCheck");
    Draws({c.draw});
    Press("NoCheck");
    EXPECT_EQ(Said(), c.line);
    EXPECT_FALSE(f.IsVisible("YesCheck"));
  }
}

TEST_F(JourneyTest, TheCastleButtonReplacesAnOpenQuestion) {
  SayCode(g, 50);
  ASSERT_TRUE(p.QuestionOpen);
  Press("ParagonButton");
  Press("YesCheck");
  EXPECT_EQ(Said(), "じゃあ、いってきます。\nがんばってくるからね。");
}

TEST_F(JourneyTest, DepartureHidesTheBarAndSchedulesTheSea) {
  p.JourneyCount = 2;
  Leave();
  EXPECT_EQ(DiaryCodes(), std::vector<int>{12});
  EXPECT_EQ(p.JourneyCount, 3);
  EXPECT_EQ(p.JourneyStage, 1);
  EXPECT_EQ(p.StageHour, 15);
  EXPECT_EQ(p.StageMinute, 30);
  for (const char* b : {"KaiwaButton", "AsobiButton", "UndouButton", "GohanButton", "ParagonButton"})
    EXPECT_FALSE(f.IsVisible(b)) << b;
  EXPECT_TRUE(f.IsVisible("SigotoButton"));
  TickAt(12, 1);
  EXPECT_EQ(p.Journey, 2);
  EXPECT_EQ(p.Whereabouts, 1);
  EXPECT_EQ(Said(), "　　　　　―――　外出中　―――\n―――　パラゴン城へ向かってます　―――");
}

TEST(StageTiming, ThreeAndAHalfToFourHoursAhead) {
  struct Case {
    int hour, minute, draw;
    int stageHour, stageMinute;
  } cases[] = {
      {12, 0, 0, 15, 30},  {12, 1, 28, 15, 59}, {12, 2, 28, 16, 1}, {12, 30, 0, 16, 1},
      {22, 45, 28, 2, 43}, {20, 29, 0, 23, 59}, {20, 30, 0, 0, 1},
  };
  for (const Case& c : cases) {
    FakePlatform fp;
    Program g(fp);
    g.pet.Hour = c.hour, g.pet.Minute = c.minute;
    fp.draws = {c.draw};
    ScheduleStage(g);
    EXPECT_EQ(g.pet.StageHour, c.stageHour) << c.hour << ":" << c.minute << "+" << c.draw;
    EXPECT_EQ(g.pet.StageMinute, c.stageMinute) << c.hour << ":" << c.minute << "+" << c.draw;
  }
}

TEST_F(JourneyTest, TheScopeShowsEachStage) {
  struct Case {
    int stage, items, rain;
    const char* picture;
    const char* line;
  } cases[] = {
      {1, 0, 0, "ImagePara1A", "わりと快調！…かな？"},
      {1, 0, 1, "ImagePara1B", "なんだか\nロケットの調子が悪いよ～"},
      {2, 0, 0, "ImagePara2", "いやな洞窟だなあ…"},
      {3, 0, 0, "ImagePara3", "これがパラゴン城か…"},
      {4, kItemMap, 0, "ImagePara4A", "マップがあるから\nなんとかなりそう…かな？"},
      {4, 0, 0, "ImagePara4B", "迷路になってて\nよくわかんないよ～"},
      {5, kItemCrystal, 0, "ImagePara5B", "水晶の力でバリアーがついてるよ！\nパラゴン！いくぞ～！！！"},
      {5, 0, 0, "ImagePara5", "パラゴンだ！\nいくぞ～！！！"},
  };
  for (const Case& c : cases) {
    p.Items = kItemScope | c.items;
    p.RainTomorrow = c.rain;
    p.Journey = 1;
    p.JourneyStage = c.stage;
    p.StageHour = -1;
    TickAt(12, 10);
    EXPECT_EQ(f.C("Image1").Picture, c.picture) << c.stage;
    EXPECT_EQ(Said(), c.line) << c.stage;
    // The notice a visiting friend brings out says the same.
    SayCode(g, 84);
    EXPECT_EQ(Said(), c.line) << c.stage;
  }
  // At work the scope is not watched: the ordinary away picture.
  p.AtWork = 1;
  TickAt(12, 11);
  EXPECT_EQ(f.C("Image1").Picture.rfind("ImageIe", 0), 0u) << f.C("Image1").Picture;
}

TEST_F(JourneyTest, AFailedJourneyComesHomeToANewDay) {
  struct Case {
    int stage;
    Params params;
    int items, rain;
    int code;
    const char* line;
    int32_t Pet::*lost;
    int amount;
    int diary;
    // clang-format off
  } cases[] = {
      {1, {80, 80, 30, 30}, 0, 1, 161, "…ただいま。行っても行っても海ばっかりで\n疲れて帰ってきちゃいました。",
       &Pet::Stamina, 10, 14},
      {1, {80, 80, 80, 30}, 0, 1, 160, "…ただいま。雨でロケットの調子が\n悪かったから帰ってきちゃいました。",
       &Pet::Stamina, 10, 14},
      {2, {80, 80, 80, 60}, 0, 0, 162, "…ただいま。体が重くて思うように\n動けないんで帰ってきちゃいました。",
       &Pet::Power, 5, 48},
      {3, {80, 50, 80, 30}, 0, 0, 164,
       "…ただいま。パラゴン城の入り口の扉が\n重くて開かないんで帰ってきちゃいました。", &Pet::Stamina, 10, 16},
      {4, {80, 80, 80, 30}, 0, 0, 166,
       "…ただいま。パラゴン城の中で迷ったんで\n帰ってきちゃいました。マップがほしいなあ。", &Pet::Kashikosa, 10,
       18},
      {5, {80, 80, 80, 30}, kItemMap, 0, 169,
       "…ただいま。パラゴンにおしくも\n負けちゃいました。もうすこしだったのに～。", &Pet::Power, 10, 20},
  };
  // clang-format on
  plat.defaultDraw = 0;  // the stage times and the new day's times are not looked at
  for (const Case& c : cases) {
    p.Kashikosa = c.params.kashikosa, p.Power = c.params.power, p.Stamina = c.params.stamina;
    p.Weight = c.params.weight;
    p.Items = c.items;
    p.RainTomorrow = c.rain;
    p.DiaryLength = 0, p.DiaryToday = 0;
    p.DayCount = 5;  // not the eleventh day's prank
    SetClock(2026, 6, 17, 15, 30);
    AtStage(c.stage);
    const int before = p.*c.lost;
    Timer1Timer(g);
    EXPECT_EQ(Said(), c.line) << c.code;
    EXPECT_EQ(p.*c.lost, before - c.amount) << c.code;
    EXPECT_EQ(DiaryCodes(), std::vector<int>{c.diary}) << c.code;
    EXPECT_EQ(p.DayCount, 6) << c.code << ": a fresh day";
    EXPECT_EQ(p.Journey, 0);
    EXPECT_EQ(p.Whereabouts, 0);
    EXPECT_EQ(p.FarthestStage >= c.stage, true);
    // Home, and nothing else happens until つぎへ.
    EXPECT_TRUE(f.IsVisible("MesNextButton"));
    EXPECT_FALSE(g.MainCloseQuery());
    Next();
    EXPECT_FALSE(f.IsVisible("MesNextButton"));
    EXPECT_TRUE(f.IsVisible("GohanButton"));
    EXPECT_TRUE(f.IsVisible("ParagonButton"));
  }
}

// A friend who came while the pet was away and is still waiting when the
// journey ends goes home: the pet's return is no visit at home. Both as the
// tick lives the minute and when a clock jump replays it; after the jump the
// journey's own line stays, with the care buttons waiting for つぎへ.
struct WaitingFriendCase {
  const char* name;
  int stage;
  int items;
  int rain;
  std::vector<int> endsAt;  // the clock when the tick next runs
  const char* said;
};

class WaitingFriendTest : public JourneyTest, public ::testing::WithParamInterface<WaitingFriendCase> {};

TEST_P(WaitingFriendTest, GoesWhenThePetComesHome) {
  const WaitingFriendCase& c = GetParam();
  plat.defaultDraw = 0;  // the stage times and the new day's times are not looked at
  p.Items = c.items;
  p.Cleared = (c.items & kItemMedal) ? 1 : 0;
  p.RainTomorrow = c.rain;
  SetClock(2026, 6, 17, 15, 30);
  AtStage(c.stage);
  p.StageMinute = 31;
  p.TodayVisitor = 3;
  p.VisitHour = 15, p.VisitMinute = 30;
  Timer1Timer(g);
  ASSERT_EQ(p.Visitor, 3);
  ASSERT_EQ(g.friendWin->Text("Fmsg"), "こんにちは。エッグちゃんで～す！\nあら？留守かしら…");
  TickAt(c.endsAt[0], c.endsAt[1]);
  EXPECT_EQ(p.Journey, 0);
  EXPECT_EQ(Said(), c.said);
  // The care buttons wait for つぎへ.
  EXPECT_TRUE(f.IsVisible("MesNextButton"));
  EXPECT_FALSE(f.IsVisible("GohanButton"));
  EXPECT_EQ(p.Visitor, 0);
  EXPECT_FALSE(g.friendWin->Visible());
  // Nothing of the visit is left to play once the pet is free again.
  for (int i = 0; i < 20 && f.IsVisible("MesNextButton"); ++i) Next();
  for (int i = 0; i < 200; ++i) Timer1Timer(g);
  EXPECT_EQ(p.Visitor, 0);
  EXPECT_FALSE(g.friendWin->Visible());
  EXPECT_EQ(p.Whereabouts, kHome);
}

constexpr const char* kHomeInTheRain = "…ただいま。雨でロケットの調子が\n悪かったから帰ってきちゃいました。";
constexpr const char* kEmptyCastle = "パラゴンはいないけど…\nあれ？";

INSTANTIATE_TEST_SUITE_P(
    JourneyEnds, WaitingFriendTest,
    ::testing::Values(WaitingFriendCase{"HomeEarly", 1, 0, 1, {15, 31}, kHomeInTheRain},
                      WaitingFriendCase{"HomeEarlyAfterAClockJump", 1, 0, 1, {16, 40}, kHomeInTheRain},
                      WaitingFriendCase{"TheBattle", 5, kItemMedal | kItemMap, 0, {15, 31}, kEmptyCastle},
                      WaitingFriendCase{
                          "TheBattleAfterAClockJump", 5, kItemMedal | kItemMap, 0, {16, 40}, kEmptyCastle}),
    [](const ::testing::TestParamInfo<WaitingFriendCase>& info) { return std::string(info.param.name); });

TEST_F(JourneyTest, PassingAStageWritesItAndWaitsForTheNext) {
  p.Items = kItemMap;
  SetClock(2026, 6, 17, 15, 30);
  AtStage(1);
  Draws({5});
  Timer1Timer(g);
  EXPECT_EQ(p.Journey, 2);
  EXPECT_EQ(p.JourneyStage, 2);
  EXPECT_EQ(p.FarthestStage, 1);
  EXPECT_EQ(p.StageHour, 19);
  EXPECT_EQ(p.StageMinute, 5);
  EXPECT_EQ(DiaryCodes(), std::vector<int>{13});
  // A friend can visit until the castle is close; after stage 4, no more.
  p.VisitHour = 20;
  p.JourneyStage = 5;
  TickAt(16, 0);
  EXPECT_EQ(p.VisitHour, -1);
}

TEST_F(JourneyTest, TheDayChangesAtSevenOnTheWay) {
  plat.defaultDraw = 0;  // the new day's drawn times are not looked at
  p.Journey = 2, p.Whereabouts = 1, p.JourneyStage = 2, p.StageHour = 10, p.StageMinute = 0;
  p.WakeHour = 9, p.WakeMinute = 0;
  TickAt(6, 59);
  EXPECT_EQ(p.DayCount, 5);
  TickAt(7, 0);
  EXPECT_EQ(p.DayCount, 6);
  TickAt(7, 0);  // the same minute again
  EXPECT_EQ(p.DayCount, 6);
  TickAt(9, 0);  // the drawn wake-up passes unnoticed on the way
  EXPECT_EQ(p.DayCount, 6);
  EXPECT_EQ(p.Whereabouts, 1);
}

TEST_F(JourneyTest, TheFirstBattleLineByLine) {
  p.Items = kItemMap | kItemCrystal;
  p.Kashikosa = p.Power = p.Stamina = 90;
  p.Cleared = 0;
  plat.defaultDraw = 0;  // the stage times and the new day's times are not looked at
  SetClock(2026, 6, 17, 15, 30);
  AtStage(5);
  p.AtWork = 1;
  Timer1Timer(g);
  EXPECT_EQ(p.Paused, 1);
  EXPECT_EQ(p.AtWork, 0);
  EXPECT_EQ(DiaryCodes(), std::vector<int>{19});
  EXPECT_EQ(Said(), "パラゴン！\nこの星を破壊なんかさせない！");
  EXPECT_EQ(f.C("Image1").Picture, "ImagePara5B");
  for (const char* b : {"KaiwaButton", "GohanButton", "AsobiButton", "UndouButton", "SigotoButton", "ParagonButton",
                        "OkosuButton", "BenkyouButton"})
    EXPECT_FALSE(f.IsVisible(b)) << b;

  // While it waits the tick does nothing more and the window stays open.
  const std::string first = Said();
  p.OutHour = 15, p.OutMinute = 31;
  TickAt(15, 31);
  EXPECT_EQ(p.Whereabouts, 0);
  EXPECT_EQ(Said(), first);
  EXPECT_FALSE(g.MainCloseQuery());

  struct Step {
    int line;
    uint32_t ink;
    const char* picture;
    bool star;
    int starLeft, starTop;
  } steps[] = {
      {2, 0xFF0000, "ImagePara5B", false, 0, 0},
      {3, 0xFF0000, "ParaEnd1", false, 0, 0},
      {4, 0, "ParaEnd1", false, 0, 0},
      {5, 0xFF0000, "ParaEnd1", false, 0, 0},
      {6, 0xFF0000, "ParaEnd2", false, 0, 0},
      {7, 0xFF0000, "ParaEnd3", false, 0, 0},
      {8, 0xFF0000, "ParaEnd3", false, 0, 0},
      {9, 0xFF0000, "ParaEnd3", false, 0, 0},
      {10, 0xFF0000, "ImageYoruA", true, 12, 32},
      {11, 0xFF0000, "ImageYoruA", true, 28, 24},
      {12, 0xFF0000, "ImageYoruA", true, 44, 16},
      {13, 0, "ParaEnd4", false, 44, 16},
      {14, 0, "ParaEnd4", false, 44, 16},
  };
  std::string line9;
  for (const Step& s : steps) {
    const std::string before = Said();
    Next();
    EXPECT_EQ(p.Paused, s.line);
    EXPECT_EQ(f.C("Label3").FontColor, s.ink) << s.line;
    EXPECT_EQ(f.C("Image1").Picture, s.picture) << s.line;
    EXPECT_EQ(f.IsVisible("HosiB"), s.star) << s.line;
    if (s.star) {
      EXPECT_EQ(f.C("HosiB").Left, s.starLeft) << s.line;
      EXPECT_EQ(f.C("HosiB").Top, s.starTop) << s.line;
    }
    if (s.line >= 10 && s.line <= 12)
      EXPECT_EQ(Said(), before) << s.line << ": the label keeps line 9";
    else
      EXPECT_NE(Said(), before) << s.line;
    if (s.line == 8 || s.line == 9) {
      EXPECT_EQ(Said().back(), '\n') << s.line;
    }
  }
  EXPECT_EQ(Said(), "さあ家へ帰ろう！\nたろう、喜ぶぞ～。");

  Next();  // the victory
  EXPECT_EQ(p.Paused, 0);
  EXPECT_EQ(Said(), "たろう！パラゴンに勝ったよ！\n今まで本当にありがとう！！！");
  EXPECT_EQ(Up(), "「くんしょう」をてにいれた！");
  EXPECT_EQ(p.Cleared, 1);
  EXPECT_TRUE(p.Items & kItemMedal);
  EXPECT_TRUE(f.IsVisible("ItemGold"));
  EXPECT_TRUE(f.IsVisible("N5"));
  EXPECT_TRUE(f.IsVisible("Cnf3"));
  EXPECT_EQ(DiaryCodes(), (std::vector<int>{19, 28}));
  EXPECT_EQ(p.Expression, 1);
  EXPECT_TRUE(f.IsVisible("MesNextButton"));
  Next();
  EXPECT_FALSE(f.IsVisible("MesNextButton"));
  EXPECT_TRUE(f.IsVisible("ParagonButton"));
  plat.answers = {MsgResult::No};
  EXPECT_FALSE(g.MainCloseQuery());
  EXPECT_EQ(plat.boxes.back().text, "終了します。よろしいですか？") << "the close is asked, not refused";

  // The medal opens the ending, centred on the main window.
  Press("ItemGold");
  EXPECT_TRUE(g.ending->Visible());
  EXPECT_EQ(g.ending->Left(), f.Left() + (f.ClientWidth() - 192) / 2);
}

TEST_F(JourneyTest, AfterTheVictoryTheCastleIsEmpty) {
  p.Items = kItemMedal | kItemMap;
  p.Cleared = 1;
  p.Kashikosa = 20, p.Power = 20, p.Stamina = 20;  // no match for パラゴン, who is not there
  plat.defaultDraw = 0;                            // the stage times and the new day's times are not looked at
  SetClock(2026, 6, 17, 15, 30);
  AtStage(5);
  Timer1Timer(g);
  ASSERT_EQ(p.Paused, 1);
  EXPECT_EQ(Said(), "パラゴンはいないけど…\nあれ？");
  EXPECT_EQ(f.C("Image1").Picture, "ImageParaNin");
  std::vector<std::string> lines;
  for (int i = 2; i <= 14; ++i) {
    Next();
    lines.push_back(Said());
  }
  EXPECT_EQ(lines.back(), "よくわかんないけど、家に帰ろうっと。");
  EXPECT_EQ(lines[10], "？？？");
  EXPECT_EQ(f.C("Image1").Picture, "ParaEnd4");
  for (int i = 1; i <= 9; ++i)
    if (lines[i].rfind("ジンニン「", 0) == 0) {
      EXPECT_NE(lines[i].find("\n          "), std::string::npos) << lines[i];
    }
  EXPECT_EQ(f.C("Label3").FontColor, 0u);
  const int32_t items = p.Items;
  Next();
  EXPECT_EQ(Said(), "ただいま！\nやっぱりパラゴンはいなかったよ。");
  EXPECT_EQ(p.Items, items);
  EXPECT_EQ(DiaryCodes(), std::vector<int>{19});
  EXPECT_EQ(p.Cleared, 1);
}

// Whatever ends the program once the battle has begun (a log-out, SIGTERM,
// the periodic save and then a kill), the file holds the battle won, so that
// a build that knows nothing of the battle's line still reads the victory,
// and the next start goes on from the line that showed.
struct BattleCutCase {
  const char* name;
  int line;    // showing when the session ends
  bool again;  // the medal is owned: the empty castle
};

class BattleCutShortTest : public JourneyTest, public ::testing::WithParamInterface<BattleCutCase> {};

TEST_P(BattleCutShortTest, GoesOnFromItsLineAtTheNextStart) {
  const BattleCutCase& c = GetParam();
  p.NameCode = MakeNameCode("taro", [] { return 1; });
  p.UserName = "taro";
  p.DaysSinceStart = 1;
  p.Items = kItemMap | kItemCrystal | (c.again ? kItemMedal : 0);
  p.Cleared = c.again ? 1 : 0;
  p.Kashikosa = p.Power = p.Stamina = 90;
  p.DiaryLength = 0, p.DiaryToday = 0;
  plat.defaultDraw = 0;  // the stage times and the new day's times are not looked at
  SetClock(2026, 6, 17, 15, 30);
  AtStage(5);
  Timer1Timer(g);
  ASSERT_EQ(p.Paused, 1);
  for (int i = 1; i < c.line; ++i) Next();
  const std::string said = Said(), picture = f.C("Image1").Picture;
  const uint32_t ink = f.C("Label3").FontColor;

  SaveFolder folder("battle");
  g.SaveDir = folder.dir;
  g.EndFromOutside();
  auto bytes = ReadBytes(folder.file());
  ASSERT_TRUE(bytes);
  Decoded d = DecodeSave(*bytes);
  ASSERT_EQ(d.Status, DecodeStatus::Ok);
  Pet onDisk;
  ApplyRecord(onDisk, d.Contents);
  EXPECT_EQ(onDisk.Cleared, 1);
  EXPECT_TRUE(onDisk.Items & kItemMedal);
  EXPECT_EQ(onDisk.Journey, 0);
  EXPECT_EQ(mofu::DiaryCodes(onDisk), c.again ? std::vector<int>{19} : (std::vector<int>{19, 28}));

  FakePlatform later;
  later.defaultDraw = 0;
  later.At(2026, 6, 17, 18, 45);
  Program next(later, folder.dir);
  next.FirstShow();
  Form& f2 = *next.form1;
  EXPECT_EQ(next.pet.Paused, c.line);
  EXPECT_EQ(f2.Text("Label3"), said);
  EXPECT_EQ(f2.C("Image1").Picture, picture);
  EXPECT_EQ(f2.C("Label3").FontColor, ink);
  EXPECT_TRUE(f2.IsVisible("MesNextButton"));
  EXPECT_FALSE(f2.IsVisible("GohanButton"));
  for (int i = 0; i < 20 && next.pet.Paused != 0; ++i) f2.Click("MesNextButton");
  EXPECT_EQ(next.pet.Paused, 0);
  EXPECT_EQ(f2.Text("Label3"), c.again ? "ただいま！\nやっぱりパラゴンはいなかったよ。"
                                       : "taro！パラゴンに勝ったよ！\n今まで本当にありがとう！！！");
  EXPECT_EQ(next.pet.Cleared, 1);
  EXPECT_TRUE(next.pet.Items & kItemMedal);
  EXPECT_TRUE(f2.IsVisible("ItemGold"));
  EXPECT_EQ(mofu::DiaryCodes(next.pet), c.again ? std::vector<int>{19} : (std::vector<int>{19, 28}));
  f2.Click("MesNextButton");
  EXPECT_TRUE(f2.IsVisible("GohanButton"));
  EXPECT_EQ(next.pet.BattleLine, 0);
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleCutShortTest,
                         ::testing::Values(BattleCutCase{"FirstLine", 1, false}, BattleCutCase{"RedLine", 5, false},
                                           BattleCutCase{"TheStar", 11, false}, BattleCutCase{"LastLine", 14, false},
                                           BattleCutCase{"EmptyCastle", 3, true}),
                         [](const ::testing::TestParamInfo<BattleCutCase>& info) {
                           return std::string(info.param.name);
                         });

// A start that finds a line no battle has, or a battle said to wait while a
// journey is under way or before the last stage, goes on as saved and forgets
// the line.
TEST_F(JourneyTest, AStrayBattleLineIsForgotten) {
  struct Case {
    int line, journey, stage;
  } cases[] = {{15, 0, 6}, {100, 0, 6}, {115, 0, 6}, {-3, 0, 6}, {5, 2, 3}, {105, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SaveFolder folder("stray-battle");
    p.NameCode = MakeNameCode("taro", [] { return 1; });
    p.DaysSinceStart = 1;
    p.BattleLine = c.line;
    p.Journey = c.journey;
    p.JourneyStage = c.stage;
    p.StageHour = 20, p.StageMinute = 0;
    ASSERT_TRUE(WriteAtomically(folder.file(), g.EncodeCurrent()));
    FakePlatform later;
    later.defaultDraw = 0;
    later.At(2026, 6, 17, 12, 0);
    Program next(later, folder.dir);
    next.FirstShow();
    EXPECT_EQ(next.pet.Paused, 0);
    EXPECT_EQ(next.pet.BattleLine, 0);
    EXPECT_FALSE(next.form1->IsVisible("MesNextButton"));
  }
}

// A journey that ends on the eve of an eleventh day begins that day at home:
// no prank there. After the journey's last line and つぎへ he is home with
// his buttons, under his own name, and the day goes on.
TEST_F(JourneyTest, EndingOnTheEveOfAnEleventhDayBringsNoPrankHome) {
  struct Case {
    const char* name;
    int stage, items, hour;
  } cases[] = {
      {"home early in the afternoon", 1, 0, 15},
      {"home early before the morning outing", 1, 0, 8},
      {"the battle", 5, kItemMap | kItemCrystal, 15},
      {"the empty castle", 5, kItemMap | kItemMedal, 15},
  };
  plat.defaultDraw = 0;  // the stage times and the new day's times are not looked at
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.LivedUntil = -1;
    p.Items = c.items;
    p.Cleared = (c.items & kItemMedal) ? 1 : 0;
    p.Kashikosa = p.Power = p.Stamina = 90;
    p.RainTomorrow = c.stage == 1 ? 1 : 0;  // home early from the sea
    p.DayCount = 10;
    p.ImpostorCount = 0;
    SetClock(2026, 6, 17, c.hour, 30);
    AtStage(c.stage);
    Timer1Timer(g);
    ASSERT_EQ(p.Journey, 0);
    EXPECT_EQ(p.DayCount, 11);
    for (int i = 0; i < 20 && f.IsVisible("MesNextButton"); ++i) Next();
    EXPECT_FALSE(f.IsVisible("MesNextButton"));
    EXPECT_EQ(p.ImpostorCount, 0);
    EXPECT_EQ(p.Impostor, 0);
    EXPECT_NE(plat.title, "ジンニっぴ ");
    for (const char* b : {"GohanButton", "KaiwaButton", "AsobiButton", "ParagonButton"})
      EXPECT_TRUE(f.IsVisible(b)) << b;
    // The rest of the day is a day like any other.
    for (int hour = c.hour + 1; hour <= 20; ++hour) TickAt(hour, 45);
    EXPECT_EQ(p.Impostor, 0);
    EXPECT_EQ(p.ImpostorCount, 0);
    if (p.Whereabouts == kHome && !f.IsVisible("MesNextButton")) {
      EXPECT_TRUE(f.IsVisible("GohanButton"));
    }
  }
}

}  // namespace
}  // namespace mofu
