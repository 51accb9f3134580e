// The talk engine: the chooser, the idle countdown, questions left
// unanswered and the parameter notices.
#include "talk/talk.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "fake_platform.h"
#include "program/program.h"
#include "program/settings.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "talk/groups.h"
#include "talk/meals.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {
namespace {

// Each test starts from a pet with its values at 50, Fullness 20, effects on, a user name and
// StartupState 2, so the speech and the notices can be compared as exact text.
class TalkTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;
  Form& f = *g.form1;

  TalkTest() {
    p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 50;
    p.Fullness = 20;
    p.SeOn = 1;
    p.UserName = "たろう";
    p.StartupState = 2;
    p.DiaryLog.fill(0xFF);
  }
  // Label3 is the pet's speech line.
  const std::string& Speech() const { return f.Text("Label3"); }
};

// Each row scripts every random draw, and fp.randCalls must equal that count. In these rows a
// first draw of 0 or 10 leads to chatter, 11 to weather and 12 to group 2. A second draw of 85
// lands on ChatterTable[95], past empty entries. Insomnia, hunger (Fullness 5 and below; 6 is not
// hungry) and five or more WakeUps add draws or change the line.
TEST_F(TalkTest, TheChooserFollowsItsDrawsThroughEveryBranch) {
  struct Case {
    const char* name;
    int fullness, insomnia, wakeUps;
    std::deque<int> draws;
    std::string said;
  } cases[] = {
      {"chatter", 20, 0, 0, {0, 5}, ChatterTable[5]},
      {"chatter, high index skips the empty entries", 20, 0, 0, {10, 85}, ChatterTable[95]},
      {"weather", 20, 0, 0, {11, 0}, "今日はいい天気だなあ。"},
      {"group 2", 20, 0, 0, {12, 9}, "もっとパワーをつけたいな～"},
      {"insomnia turns chatter into watering", 20, 5, 0, {3, 5, 4}, "早くきれいなお花をさかせてね。"},
      {"insomnia, tired chatter", 20, 5, 0, {3, 0, 4, 1}, ChatterTable[81]},
      // Hungry: groups 1, 2, 5, 25, 40 and 50 give way.
      {"fullness 5 complains with 30", 5, 0, 0, {13, 4, 1, 1}, "そろそろごはんかな？"},
      {"fullness 4 complains with 30", 4, 0, 0, {16, 9, 0, 0}, "そろそろおなかすいてきたみたい。"},
      {"fullness 3 may say 32", 3, 0, 0, {14, 3, 1, 2, 1}, "ごはんまだ～？"},
      {"fullness 0 may say 31", 0, 0, 0, {15, 2, 0, 1, 0}, "おなかすいた…"},
      {"hungry but chattering", 2, 0, 0, {11, 7, 3, 12}, ChatterTable[12]},
      {"fullness 6 is not hungry", 6, 0, 0, {12, 1}, "べんきょうは\nあまり好きじゃないです。"},
      // Woken five times: always sleepy talk, even when hungry.
      {"sleepy", 20, 0, 5, {13, 4, 2}, "うーん…眠いよ～"},
      {"sleepy and hungry", 2, 0, 6, {13, 4, 0, 1, 3}, "ムー…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.Fullness = c.fullness;
    p.Insomnia = c.insomnia;
    p.WakeUps = c.wakeUps;
    p.RainToday = 0;
    p.FlowerStage = 0;
    fp.draws = c.draws;
    fp.randCalls = 0;
    // Any Talk leaves MessageCode at 0 and IdleCountdown at 30.
    Talk(g);
    EXPECT_EQ(Speech(), c.said);
    EXPECT_EQ(fp.randCalls, static_cast<int>(c.draws.size())) << "every scripted draw used, no more";
    EXPECT_EQ(p.MessageCode, 0);
    EXPECT_EQ(p.IdleCountdown, 30);
  }
}

// Only at home (0) or asleep (2), with no visitor, does the 31st tick speak; asleep, the line is
// the good-night one with WakeHour 7. Out (1), on the walk (3) or with Visitor 3, the pet stays
// silent and the countdown holds at 30.
TEST_F(TalkTest, AnIdlePetAtHomeSpeaksEveryThirtyOneTicks) {
  struct Case {
    int whereabouts, visitor;
    bool speaks;
    const char* said;
  } cases[] = {
      {0, 0, true, nullptr},  // chatter
      {2, 0, true, "       ―――　おやすみなさい　―――\n―――　あしたは７時すぎにおきます　―――"},
      {1, 0, false, nullptr},
      {3, 0, false, nullptr},
      {0, 3, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whereabouts * 10 + c.visitor);
    p.Whereabouts = c.whereabouts;
    p.Visitor = c.visitor;
    p.WakeHour = 7;
    p.Hour = 22;
    // Code 83's line is the marker that stays in Label3 for as long as the pet is quiet.
    SayCode(g, 83);  // anything said restarts the countdown
    for (int tick = 1; tick <= 30; ++tick) TalkTick(g);
    EXPECT_EQ(Speech(), "おなかがすいてその気になれないです。") << "quiet for 30 ticks";
    // What the chatter draws is not looked at; a quiet pet draws nothing.
    fp.defaultDraw = c.speaks ? std::optional<int>(0) : std::nullopt;
    TalkTick(g);
    if (c.speaks) {
      EXPECT_NE(Speech(), "おなかがすいてその気になれないです。");
      if (c.said) {
        EXPECT_EQ(Speech(), c.said);
      }
      EXPECT_EQ(p.IdleCountdown, 30);
    } else {
      EXPECT_EQ(Speech(), "おなかがすいてその気になれないです。");
      EXPECT_EQ(p.IdleCountdown, 30) << "the countdown stands still";
    }
  }
}

TEST_F(TalkTest, AQuestionIgnoredThreeTimesBringsTheListeningSequence) {
  for (int round = 1; round <= 2; ++round) {
    // A question whose answer is left open is closed by the next Talk with its silent code (79
    // here), which counts as ignored.
    Ask(g, "ねえ？", 70, 71, 79);
    Talk(g);  // the idle talk closes it with the silent code
    EXPECT_EQ(p.IgnoreCount, round);
    EXPECT_FALSE(f.IsVisible("YesCheck"));
  }
  Ask(g, "ねえ？", 70, 71, 79);
  Talk(g);
  EXPECT_EQ(Speech(), "ねえねえ、たろう、\n僕の話、ちゃんと聞いてる？");
  EXPECT_TRUE(f.IsVisible("YesCheck"));
  EXPECT_FALSE(f.IsVisible("NoCheck"));
  EXPECT_TRUE(p.QuestionOpen);
  EXPECT_EQ(fp.waves.back(), "Question.wav");

  // The fourth Talk asks again and does not count, so IgnoreCount stays at 3.
  Talk(g);  // ignored again: asked once more, not counted
  EXPECT_EQ(Speech(), "たろう！\nねえ たろうってば！");
  EXPECT_TRUE(f.IsVisible("YesCheck"));
  EXPECT_FALSE(f.IsVisible("NoCheck"));
  EXPECT_EQ(p.IgnoreCount, 3);

  fp.draws = {1};
  Talk(g);  // and again: he gives up, hurt
  EXPECT_EQ(Speech(), "ム～！！！\nほったらかしでどこかに行っちゃうなんて！！");
  // Giving up costs 10 Nakayoshi (50 → 40). More than 5 gives the "a lot" notice, and it resets
  // IgnoreCount and closes the question.
  EXPECT_EQ(p.Nakayoshi, 40);
  EXPECT_EQ(p.IgnoreCount, 0);
  EXPECT_FALSE(p.QuestionOpen);
  EXPECT_EQ(p.Expression, 3);
  EXPECT_EQ(f.Text("ParamDownLabel"), "なかよしがたくさんさがった！");
}

TEST_F(TalkTest, AnsweringAreYouListeningCostsOnlyALittle) {
  p.IgnoreCount = 2;
  Ask(g, "ねえ？", 70, 71, 79);
  Talk(g);
  ASSERT_EQ(p.IgnoreCount, 3);
  YesCheckClick(g);
  EXPECT_EQ(Speech(), "ム～。\nいるんだったら返事してよ。");
  // Answering yes to "are you listening" costs only 1 Nakayoshi, and still clears the count and
  // sets Expression to 3.
  EXPECT_EQ(p.Nakayoshi, 49);
  EXPECT_EQ(p.IgnoreCount, 0);
  EXPECT_FALSE(p.QuestionOpen);
  EXPECT_FALSE(f.IsVisible("YesCheck"));
  EXPECT_EQ(p.Expression, 3);
}

TEST_F(TalkTest, ClosingSilentCodesNeverCountAsIgnored) {
  struct Case {
    int silent;
    bool counts;
  } cases[] = {{79, true},   {78, true},   {194, true},  {195, false}, {196, false},
               {197, false}, {198, false}, {199, false}, {417, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.silent);
    p.IgnoreCount = 2;
    p.Nakayoshi = 50;
    p.PocketMoney = 20;
    Ask(g, "ねえ？", 70, 71, c.silent);
    fp.draws = {0};  // 197's line, where that is the one said
    Talk(g);
    if (c.counts) {
      EXPECT_EQ(Speech(), "ねえねえ、たろう、\n僕の話、ちゃんと聞いてる？") << "the third ignored question";
    } else {
      EXPECT_NE(Speech(), "ねえねえ、たろう、\n僕の話、ちゃんと聞いてる？");
      if (c.silent != 195 && c.silent != 197) {
        EXPECT_EQ(p.IgnoreCount, 2);
      }
    }
    // Cleared by hand so the next row's Ask starts with no open question.
    p.QuestionOpen = false;
  }
}

TEST_F(TalkTest, ChangeParamClampsAndTellsWhatChanged) {
  struct Case {
    // With FlowerStage 3 (in bloom), raising uses one draw: a draw of 1 adds one more point and
    // gives the "a lot" notice, while 0 and 2 add nothing. Traced from the rows: kind 0 +5 from 98
    // clamps at 100; kind 4 +2 raises Power by 1; kinds 5 and 6 with 99 give Kashikosa 53 from 50
    // and 100 from 99.
    int kind, amount, bloomDraw;  // bloomDraw < 0: not in bloom
    int before;
    int32_t Pet::*field;
    int after;
    const char* notice;
  } cases[] = {
      {0, 5, -1, 98, &Pet::Nakayoshi, 100, "なかよしがあがった！"},
      {1, 0, -1, 50, &Pet::Stamina, 50, "スタミナがあがったきがした！"},
      {1, 0, 1, 50, &Pet::Stamina, 51, "スタミナがたくさんあがった！"},
      {1, 0, 0, 50, &Pet::Stamina, 50, "スタミナがあがったきがした！"},
      {2, 2, 1, 50, &Pet::Kashikosa, 53, "かしこさがたくさんあがった！"},
      {3, 3, 2, 50, &Pet::Power, 53, "パワーがあがった！"},
      {4, 2, -1, 50, &Pet::Power, 51, "スタミナとパワーがあがった！"},
      {5, 99, -1, 50, &Pet::Kashikosa, 53, "かしこさとスタミナとパワーがあがった！"},
      {6, 99, -1, 99, &Pet::Kashikosa, 100, "かしこさとパワーがあがった！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 50;
    p.*c.field = c.before;
    p.FlowerStage = c.bloomDraw >= 0 ? 3 : 0;
    // Called before each row so the labels start empty and hidden.
    SayCode(g, 333);  // a code that says nothing clears the labels
    fp.draws.clear();
    if (c.bloomDraw >= 0) fp.draws.push_back(c.bloomDraw);
    ChangeParam(g, static_cast<ParamKind>(c.kind), c.amount);
    EXPECT_EQ(p.*c.field, c.after);
    EXPECT_EQ(f.Text("ParamUpLabel"), c.notice);
    EXPECT_TRUE(f.IsVisible("ParamUpLabel"));
    EXPECT_FALSE(f.IsVisible("ParamDownLabel"));
    EXPECT_EQ(fp.waves.back(), "ParamUp.wav");
  }
}

// Lowering clamps at 0 (2 − 10 → 0). −5 gives the plain notice and −6 the "a lot" one. It never
// draws, even in bloom.
TEST_F(TalkTest, LoweringClampsAtZeroAndALotIsMoreThanFive) {
  struct Case {
    int kind, amount, before;
    int32_t Pet::*field;
    int after;
    const char* notice;
  } cases[] = {
      {0, -5, 50, &Pet::Nakayoshi, 45, "なかよしがさがった！"},
      {0, -6, 50, &Pet::Nakayoshi, 44, "なかよしがたくさんさがった！"},
      {1, -10, 2, &Pet::Stamina, 0, "スタミナがさがった！"},
      {2, -3, 50, &Pet::Kashikosa, 47, "かしこさがさがった！"},
      {3, -1, 0, &Pet::Power, 0, "パワーがさがった！"},
      {4, -2, 50, &Pet::Stamina, 48, "スタミナとパワーがさがった！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 50;
    p.FlowerStage = 3;  // the bloom only helps raising
    p.*c.field = c.before;
    fp.randCalls = 0;
    ChangeParam(g, static_cast<ParamKind>(c.kind), c.amount);
    EXPECT_EQ(p.*c.field, c.after);
    EXPECT_EQ(f.Text("ParamDownLabel"), c.notice);
    EXPECT_TRUE(f.IsVisible("ParamDownLabel"));
    EXPECT_EQ(fp.waves.back(), "ParamDw.wav");
    EXPECT_EQ(fp.randCalls, 0);
  }
  // Power is left from the last row, where kind 4 with −2 took Stamina 50 → 48 and Power 50 → 49.
  EXPECT_EQ(p.Power, 49) << "kind 4 lowers power by one too";
}

TEST_F(TalkTest, BothNoticesShowUntilTheNextTalk) {
  ChangeParam(g, kParamKashikosa, 1);
  ChangeParam(g, kParamNakayoshi, -1);
  EXPECT_TRUE(f.IsVisible("ParamUpLabel"));
  EXPECT_TRUE(f.IsVisible("ParamDownLabel"));
  p.Expression = 3;
  // Any SayCode, even one with no line, hides and empties both notices and resets Expression,
  // MessageCode and the countdown.
  SayCode(g, 333);  // a code nobody says
  EXPECT_FALSE(f.IsVisible("ParamUpLabel"));
  EXPECT_FALSE(f.IsVisible("ParamDownLabel"));
  EXPECT_EQ(f.Text("ParamUpLabel"), "");
  EXPECT_EQ(p.Expression, 0);
  EXPECT_EQ(p.MessageCode, 0);
  EXPECT_EQ(p.IdleCountdown, 30);
}

TEST_F(TalkTest, NextOnThePrankDayEndsWithJinninOut) {
  f.Show("MesNextButton");
  p.PrankDay = 5;
  p.VisitHour = 15;
  // On the prank day, つぎへ shows the Jinnin line, sets Impostor, and clears PrankDay and VisitHour
  // (to 0 and -1).
  MesNextButtonClick(g);
  EXPECT_EQ(Speech(), "　　　　―――　でかけてるぞ　―――\nいつ戻ってくるかは考えろ  by ジンニン");
  EXPECT_EQ(p.PrankDay, 0);
  EXPECT_EQ(p.Impostor, 1);
  EXPECT_EQ(p.VisitHour, -1);
  EXPECT_FALSE(f.IsVisible("MesNextButton"));
}

TEST_F(TalkTest, NextAfterTheJourneyBringsThePetHome) {
  f.Show("MesNextButton");
  HideCareBar(g);
  p.Journey = 2;
  p.Whereabouts = 1;
  p.Night = 1;
  // After the journey, つぎへ brings the pet home and restores the care bar: with Night 1 here, the
  // study and meal buttons show and UndouButton stays hidden.
  MesNextButtonClick(g);
  EXPECT_EQ(p.Journey, 0);
  EXPECT_EQ(p.Whereabouts, 0);
  EXPECT_FALSE(f.IsVisible("MesNextButton"));
  EXPECT_TRUE(f.IsVisible("BenkyouButton"));
  EXPECT_FALSE(f.IsVisible("UndouButton"));
  EXPECT_TRUE(f.IsVisible("GohanButton"));
}

}  // namespace
}  // namespace mofu
