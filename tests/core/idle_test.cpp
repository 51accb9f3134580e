// What the pet says on his own: chatter, state remarks, greetings, the
// flower, the away notices and the big pineapple.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "diary_codes.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "talk/groups.h"
#include "talk/talk.h"

namespace mofu {
namespace {

class IdleTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;
  Form& f = *g.form1;

  // The pet has middling values and sound on, and the clock is noon on a plain weekday in June.
  IdleTest() {
    p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 50;
    p.Fullness = 20;
    p.SeOn = 1;
    p.UserName = "たろう";
    p.DiaryLog.fill(0xFF);
    fp.At(2026, 6, 15, 12, 0);
    // ReadClock follows fp.At here and in the greeting tests, so lines that depend on the date or
    // hour see the time just set.
    g.ReadClock();
  }
  // Label3 is the speech panel: each test reads what was said from its text.
  const std::string& Speech() const { return f.Text("Label3"); }
  // The given draws replace the fake's queue before each line. Each case gets only the random
  // results it supplies; the default is none.
  std::string Said(int code, std::deque<int> draws = {}) {
    fp.draws = std::move(draws);
    SayCode(g, code);
    return Speech();
  }
  std::vector<int> DiaryCodes() const { return mofu::DiaryCodes(p); }
};

// Characters per line, counting each UTF-8 character once.
std::vector<int> LineLengths(const std::string& s) {
  // The result starts with a count of 0 for the first line, and each '\n' starts a new count. A
  // trailing newline therefore yields a final 0.
  std::vector<int> out{0};
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n') {
      out.push_back(0);
    } else if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      ++out.back();
    }
  }
  return out;
}

TEST_F(IdleTest, EveryOrdinaryChatterLineFitsTheSpeechPanel) {
  for (int i = 0; i < 100; ++i) {
    const std::string line = ChatterTable[i];
    // Entries 83 to 89 must be empty. Every other entry in the first 100 must fit in two lines of
    // at most 19 characters.
    if (i >= 83 && i <= 89) {
      EXPECT_TRUE(line.empty()) << i;
      continue;
    }
    ASSERT_FALSE(line.empty()) << i;
    auto lengths = LineLengths(line);
    EXPECT_LE(lengths.size(), 2u) << i;
    for (int n : lengths) EXPECT_LE(n, 19) << i << ": " << line;
  }
}

TEST_F(IdleTest, ChatterSkipsTheTiredAndEmptyEntriesUnlessSleepless) {
  struct Case {
    int insomnia;
    std::deque<int> draws;
    int entry;
  } cases[] = {
      {0, {0}, 0}, {0, {79}, 79}, {0, {80}, 90}, {0, {89}, 99}, {5, {3, 42}, 42}, {5, {4, 0}, 80}, {5, {4, 1}, 81},
  };
  // A sleepless pet takes a first draw. A draw of 3 goes on to an ordinary draw, where 42 gives
  // entry 42. A draw of 4 opens entries 80 and up, where the second draw of 0 or 1 gives 80 or 81.
  // Without insomnia a single draw is used: 0 to 79 map straight across, and 80 to 89 map to 90 to
  // 99, skipping 80 to 89.
  for (const Case& c : cases) {
    p.Insomnia = c.insomnia;
    EXPECT_EQ(Said(1, c.draws), ChatterTable[c.entry]) << c.entry;
  }
}

TEST_F(IdleTest, WeatherVisitorsHolidaysAndTheFlower) {
  struct Case {
    int code;
    void (*set)(Pet&);
    const char* said;
  } cases[] = {
      {10, [](Pet&) {}, "今日はいい天気だなあ。"},
      {10, [](Pet& p) { p.RainToday = 1; }, "雨の日はイヤだなあ。"},
      {11, [](Pet& p) { p.Hour = 14, p.OutHour = 14; }, "僕はパインが大好きで～す。"},
      {11, [](Pet& p) { p.Hour = 9, p.OutHour = 15; }, "今日は１５時ごろ\n遊びに行って来ます。"},
      {12, [](Pet& p) { p.QchanVisits = 1; }, "キュンちゃん遊びに来ないかなあ。"},
      {13, [](Pet& p) { p.HolidayTomorrow = 1; }, "明日は休日だから\n今日は遅くまで起きてます。"},
      {14, [](Pet&) {}, "早く休みが来ないかな～。"},
      {17, [](Pet& p) { p.JinninVisits = 2; }, "ジンニン君が遊びに来たらイヤだなあ。"},
      {19, [](Pet& p) { p.FlowerStage = 3; }, "このままずっと\nお花が咲いていてほしいな～"},
      {19, [](Pet& p) { p.FlowerStage = 2; }, "早くお花が咲かないかな～"},
  };
  for (const Case& c : cases) {
    // Each case changes the fixture's pet and is undone afterwards, so no setting carries over
    // into the next case.
    Pet fresh = p;
    c.set(p);
    EXPECT_EQ(Said(c.code), c.said) << c.code;
    p = fresh;
  }
}

TEST_F(IdleTest, MoneyCardsCastleAndTheWalk) {
  struct Case {
    int code;
    void (*set)(Pet&);
    const char* said;
  } cases[] = {
      {20, [](Pet& p) { p.PocketMoney = 18; }, "だんだんおこづかいがたまってきたよ。\n大きいパインが食べたいな～。"},
      {22, [](Pet& p) { p.Power = 60; }, "ねえ、たろう。\nそろそろパラゴン城に行きたいんだけど…"},
      {22, [](Pet& p) { p.Power = 90, p.Items = kItemMedal; }, "パラゴンはすっごく強かったよ～。"},
      {24, [](Pet& p) { p.CardBalance = 2, p.CardWins = 12, p.CardLosses = 7; },
       "今のところトランプは君が 12勝で\n僕が 7勝です。"},
      {25, [](Pet& p) { p.CardBalance = -3; }, "トランプは僕が 3連勝中です。\nこのまま勝ちつづけたいな～"},
      {25, [](Pet& p) { p.CardBalance = -1; }, "この前のトランプは僕が勝ってます。\nこのまま勝ちつづけたいな～"},
      {25, [](Pet& p) { p.CardBalance = 1; }, "この前のトランプは君が勝ってます。\n次は負けないよ。"},
      {25, [](Pet& p) { p.CardBalance = 4; }, "トランプは君の 4連勝中です。\nぼくもなんとかしなくちゃ。"},
      {26, [](Pet& p) { p.Kashikosa = 50; }, "パラゴン城って迷路になってるんだって。\n迷いそうだなあ・・・"},
      {27, [](Pet& p) { p.Hour = 20; }, "今日も夜にコロのさんぽに\nいってきます。"},
      {27, [](Pet& p) { p.Hour = 21, p.RainToday = 1; }, "今日はもう寝ようかな…"},
      {27, [](Pet& p) { p.Hour = 7, p.RainToday = 1; }, "今日は雨なのでコロのさんぽは\n行かないことにします。"},
      {29, [](Pet& p) { p.Power = 76; }, "なんか最近パワーがついたみたい。\n絶好調…かも？"},
  };
  for (const Case& c : cases) {
    Pet fresh = p;
    c.set(p);
    EXPECT_EQ(Said(c.code), c.said) << c.code;
    p = fresh;
  }
}

TEST_F(IdleTest, SleepyTalkIsSometimesCross) {
  // Codes 180 and 184 leave a cross face (Expression 3), while 181 leaves 0.
  EXPECT_EQ(Said(180), "眠いなあ。もう。");
  EXPECT_EQ(p.Expression, 3);
  EXPECT_EQ(Said(181), "いいゆめを見てたのに～\n");
  EXPECT_EQ(p.Expression, 0);
  EXPECT_EQ(Said(184), "「ね」のつくことば…\nねむい、ねる。ム～。");
  EXPECT_EQ(p.Expression, 3);
}

TEST_F(IdleTest, HungerRemarksPickOneOfTwoLines) {
  // Each call queues one draw, which chooses between the code's two lines.
  EXPECT_EQ(Said(30, {1}), "そろそろごはんかな？");
  EXPECT_EQ(Said(31, {0}), "おなかすいた…");
  EXPECT_EQ(Said(32, {1}), "ごはんまだ～？");
}

TEST_F(IdleTest, GreetingsByTimeDateAndHunger) {
  struct Case {
    int code, month, day, hour, fullness;
    const char* said;
    int expression;
  } cases[] = {
      {38, 6, 15, 9, 20, "おはようございます。\n", 0},
      {38, 6, 15, 11, 20, "こんにちは。\n", 0},
      {38, 6, 15, 19, 20, "こんばんは。\n", 0},
      {38, 6, 15, 12, 3, "こんにちは。\nおなかすいたよ～。", 0},
      {38, 1, 1, 9, 2, "おはようございます。\nあけましておめでとうございます。\nおなかすいたよ～。", 4},
      {38, 12, 25, 12, 10, "こんにちは。\nメリークリスマス！", 4},
      {38, 12, 24, 20, 10, "こんばんは。\n今日はクリスマスイブだね！", 4},
      {38, 12, 24, 20, 3, "こんばんは。\nおなかすいたよ～。", 0},
      {39, 6, 15, 20, 3, "ひさしぶりにこんばんは。\nおなかすいたよ～", 0},
      {39, 6, 15, 14, 4, "こんにちは。\nひさしぶりだね。", 0},
      {39, 6, 15, 8, 0, "おはようございます。\nおなかすいたよ～", 0},
  };
  for (const Case& c : cases) {
    fp.At(2026, c.month, c.day, c.hour, 0);
    g.ReadClock();
    // The test sets Night itself: hours 18 and later and 5 and earlier count as night.
    p.Night = c.hour >= 18 || c.hour <= 5;
    p.Fullness = c.fullness;
    EXPECT_EQ(Said(c.code), c.said) << c.code << " " << c.month << "/" << c.day << " " << c.hour;
    EXPECT_EQ(p.Expression, c.expression) << c.said;
  }
  // None of these greetings writes a diary entry.
  EXPECT_TRUE(DiaryCodes().empty());
}

TEST_F(IdleTest, AWitheredFlowerSaddensTheGreetingAndCanCostSleep) {
  struct Case {
    int code, stage, witherPoints;
    int month, day, hour;
    const char* said;
    int wantPoints, wantInsomnia;
    std::vector<int> diary;
  } cases[] = {
      {38, 1, 0, 6, 15, 9, "おはようございます。\n僕のお花、芽がでてたのにかれちゃったよ～", 1, 0, {63}},
      {38, 2, 2, 12, 25, 13, "こんにちは。\nメリークリスマス！\n僕のお花、葉っぱがでてたのにかれちゃった…", 4, 0, {63}},
      {38, 3, 2, 6, 15, 20, "こんばんは。\n僕のきれいなお花がかれちゃったよ～", 0, 5, {63, 64}},
      {39, 3, 2, 6, 15, 20, "ひさしぶりにこんばんは。\n僕のきれいなお花がかれちゃったよ～", 0, 5, {}},
      {39, 1, 0, 6, 15, 9, "おはようございます。\n僕のお花、芽がでてたのにかれちゃったよ～", 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    p.DiaryLength = 0;
    p.DiaryToday = 0;
    p.Insomnia = 0;
    f.Hide("Fumin");
    f.Show("MesNextButton");
    fp.At(2026, c.month, c.day, c.hour, 0);
    g.ReadClock();
    p.Night = c.hour >= 18 || c.hour <= 5;
    p.LastFlowerStage = c.stage;
    p.WitherPoints = c.witherPoints;
    // The stage that withered chooses the line. A sprout adds 1 point (0 to 1) and leaves add 2 (2
    // to 4). A flower on 2 points clears them, sets Insomnia to 5, shows the Fumin mark and the
    // notice, and hides MesNextButton. Code 38 writes diary entry 63, plus 64 when sleep is lost,
    // while code 39 writes none.
    EXPECT_EQ(Said(c.code), c.said);
    EXPECT_EQ(p.Expression, 6);
    EXPECT_EQ(p.LastFlowerStage, 0);
    EXPECT_EQ(p.WitherPoints, c.wantPoints);
    EXPECT_EQ(p.Insomnia, c.wantInsomnia);
    EXPECT_EQ(f.IsVisible("Fumin"), c.wantInsomnia != 0);
    EXPECT_EQ(f.IsVisible("ParamDownLabel"), c.wantInsomnia != 0);
    if (c.wantInsomnia) {
      EXPECT_EQ(f.Text("ParamDownLabel"), "不眠症になった！");
      EXPECT_FALSE(f.IsVisible("MesNextButton"));
    }
    EXPECT_EQ(DiaryCodes(), c.diary);
  }
}

TEST_F(IdleTest, WateringTheFlower) {
  struct Case {
    int stage, hour;
    const char* said;
    const char* notice;
    int day, night;
  } cases[] = {
      {3, 23, "明日はお花が開いてくれるかな？", "花に水をあげました", 0, 1},
      {3, 4, "明日はお花が開いてくれるかな？", "花に水をあげました", 0, 1},
      {3, 12, "このままずっときれいなお花をつけててね。", "花に水をあげました", 1, 0},
      {0, 9, "早くきれいなお花をさかせてね。", "たねに水をあげました", 1, 0},
      {2, 19, "早くきれいなお花をさかせてね。", "花に水をあげました", 0, 1},
  };
  // Night hours count toward NightWaterings and day hours toward DayWaterings. Stage 0 gets the
  // seed notice and stage 3 in the daytime gets its own line. Every watering sets FlowerAsked,
  // closes the question and plays ParamUp.wav.
  for (const Case& c : cases) {
    p.FlowerStage = c.stage;
    p.Hour = c.hour;
    p.Night = c.hour >= 18 || c.hour <= 5;
    p.DayWaterings = p.NightWaterings = 0;
    p.FlowerAsked = 0;
    p.QuestionOpen = true;
    fp.waves.clear();
    EXPECT_EQ(Said(68), c.said);
    EXPECT_EQ(f.Text("ParamUpLabel"), c.notice);
    EXPECT_TRUE(f.IsVisible("ParamUpLabel"));
    EXPECT_EQ(fp.waves, std::vector<std::string>{"ParamUp.wav"});
    EXPECT_EQ(p.DayWaterings, c.day);
    EXPECT_EQ(p.NightWaterings, c.night);
    EXPECT_EQ(p.FlowerAsked, 1);
    EXPECT_FALSE(p.QuestionOpen);
  }
  // Code 69 only answers: NightWaterings stays at the 1 left by the last case, watered at hour 19.
  p.FlowerAsked = 0;
  EXPECT_EQ(Said(69), "あんまり水をあげてると\nかれちゃうかな…？");
  EXPECT_EQ(p.FlowerAsked, 1);
  EXPECT_EQ(p.NightWaterings, 1);
}

TEST_F(IdleTest, AwayNoticesTellWhenHeComesBack) {
  struct Case {
    int code;
    void (*set)(Pet&);
    const char* said;
  } cases[] = {
      {80, [](Pet& p) { p.BackHour = 14; }, "　　　　　―――　外出中　―――\n―　もどるのは１４時ぐらいになりそうです　―"},
      {80, [](Pet& p) { p.BackHour = -1; }, "　　　　　―――　外出中　―――"},
      {81, [](Pet& p) { p.Hour = 10, p.WakeHour = 7; },
       "       ―――　おやすみなさい　―――\n―――　きょうは７時すぎにおきます　―――"},
      {81, [](Pet& p) { p.Hour = 23, p.WakeHour = 9; },
       "       ―――　おやすみなさい　―――\n―――　あしたは９時すぎにおきます　―――"},
      {82, [](Pet&) {}, "―――　コロとさんぽに行ってます　―――"},
      {84, [](Pet&) {}, "　　　　　―――　外出中　―――\n―――　パラゴン城へ向かってます　―――"},
      {89, [](Pet&) {}, "　　　　―――　でかけてるぞ　―――\nいつ戻ってくるかは考えろ  by ジンニン"},
  };
  for (const Case& c : cases) {
    Pet fresh = p;
    c.set(p);
    EXPECT_EQ(Said(c.code), c.said) << c.code;
    p = fresh;
  }
}

TEST_F(IdleTest, GrumblesCostFriendship) {
  struct Case {
    int code;
    const char* said;
    int nakayoshi;
  } cases[] = {
      {85, "ム～。そんなにトランプばかり\nやってたらつかれちゃうよ！", 49},
      {86, "ム～。\n眠いからそんなに話せないよ！", 48},
      {88, "ム～。そんなに遊びにばかりいったら\nつかれちゃうよ。", 48},
  };
  // Code 85 costs 1 なかよし, and codes 86 and 88 cost 2. Each leaves a cross face and the notice.
  for (const Case& c : cases) {
    p.Nakayoshi = 50;
    EXPECT_EQ(Said(c.code), c.said);
    EXPECT_EQ(p.Nakayoshi, c.nakayoshi);
    EXPECT_EQ(p.Expression, 3);
    EXPECT_EQ(f.Text("ParamDownLabel"), "なかよしがさがった！");
  }
  // For code 83 only the line and the plain face are checked.
  EXPECT_EQ(Said(83), "おなかがすいてその気になれないです。");
  EXPECT_EQ(p.Expression, 0);
}

TEST_F(IdleTest, TheBigPineappleRaisesEverythingAndCostsThirteen) {
  p.Nakayoshi = 95, p.Stamina = 50, p.Power = 92, p.Kashikosa = 10;
  p.PocketMoney = 20;
  p.QuestionOpen = true;
  EXPECT_EQ(Said(199), "わ～、大きいパインだ！\nうれしー！！！");
  // Every value rises by 8, capped at 100: 95 becomes 100, 50 becomes 58, 92 becomes 100 and 10
  // becomes 18.
  EXPECT_EQ((std::vector<int>{p.Nakayoshi, p.Stamina, p.Power, p.Kashikosa}), (std::vector<int>{100, 58, 100, 18}));
  // The pineapple costs 13, so 20 becomes 7.
  EXPECT_EQ(p.PocketMoney, 7);
  EXPECT_EQ(f.Text("ParamUpLabel"), "すべてがたくさんあがった！");
  EXPECT_EQ(p.Expression, 4);
  EXPECT_FALSE(p.QuestionOpen);
  EXPECT_EQ(DiaryCodes(), std::vector<int>{67});

  p.QuestionOpen = true;
  // Refusing costs 1 なかよし from the 100 just reached and leaves Expression 6.
  EXPECT_EQ(Said(198), "…ざんねんだけど、\nがまんするね。ム～。");
  EXPECT_EQ(p.Nakayoshi, 99);
  EXPECT_EQ(p.Expression, 6);
  EXPECT_FALSE(p.QuestionOpen);
}

}  // namespace
}  // namespace mofu
