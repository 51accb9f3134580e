/*
 * Tests the running mini-game from start to end. `Rig` builds a program on the fake platform,
 * opens the `TRunRun` window with `OpenRunning` and starts it with `SpeedButton1`; each `Timer1`
 * event is one tick. The energy worked out by `RunEnergy` falls each tick in proportion to the
 * distance, and what is left decides the runner picture, the line and the ending. The run ends
 * when the window hides, which also updates stamina, power, weight, fullness, expression and the
 * diary on the shared `Pet`.
 */
#include "games/running.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "diary_codes.h"
#include "fake_platform.h"
#include "games/minigames.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"

namespace mofu {
namespace {

// Five course pictures and four runner pictures; `Visible` reports which one is shown.
const char* const kCourses[5] = {"ImageC1", "ImageC2", "ImageC3", "ImageC4", "ImageC5"};
const char* const kRunners[4] = {"ImageRR1", "ImageRR2", "ImageRR3", "ImageRR4"};

struct Rig {
  FakePlatform fp;
  Program g{fp};
  // Refers into the `Program` that `Rig` owns, so it stays valid only while the `Rig` lives.
  TRunRun& t = *g.running;
  Pet& p = g.pet;

  Rig() {
    // Unless a test scripts them, the runner's lines and the hard finish's
    // line are each the first of their pool.
    fp.defaultDraw = 0;
    // Sound is on, so the start's wave file shows up in `fp.waves`.
    p.SeOn = 1;
    p.Stamina = 25;
    p.Fullness = 6;
    p.Power = 40;
    p.Weight = 25;
    // With these defaults `RunEnergy` gives 25 + 15 - 6 = 34.
    p.Nakayoshi = p.Kashikosa = 40;
  }
  void Start(int km) {
    // The distance is stored as kilometres minus one; `Start(4)` stores 3, which the chooser shows
    // as "4".
    p.RunDistance = km - 1;
    OpenRunning(g);
    t.Click("SpeedButton1");
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) t.TimerFired("Timer1");
  }
  // Ticks until the window closes; the number of ticks run.
  int RunToEnd() {
    int n = 0;
    // The 30-tick cap stops the loop even if the window never closes; a full run takes 20 ticks.
    while (t.Visible() && n < 30) {
      t.TimerFired("Timer1");
      ++n;
    }
    return n;
  }
  // Returns the index of the only picture shown, -1 when none is shown, and 99 when more than one
  // is shown.
  int Visible(const char* const* names, int count) const {
    int shown = -1;
    for (int i = 0; i < count; ++i)
      if (t.IsVisible(names[i])) shown = shown == -1 ? i : 99;  // 99: more than one
    return shown;
  }
};

struct RunningTest : Rig, ::testing::Test {};

// Energy is stamina + 15 - |fullness|. Food 2 scales it by 0.9 (34 to 30.6, then 30), foods 4 and
// 5 by 0.8 (27.2, then 27), and the other foods leave it alone.
TEST(RunEnergy, StaminaFullnessAndFood) {
  struct Case {
    int stamina, fullness, food, energy;
  };
  const Case cases[] = {
      {25, 6, 0, 34},   // 25 + 15 - 6
      {25, -4, 0, 36},  // a negative fullness counts by its size
      {25, 4, 0, 36},  {25, 6, 1, 34}, {25, 6, 3, 34}, {25, 6, 6, 34}, {25, 6, 7, 34}, {25, 6, 2, 30},  // まぐろ: 30.6
      {25, 6, 4, 27},  // サラダ: 27.2
      {25, 6, 5, 27},  // みそしる
      {0, 20, 2, -4},  // -4.5 truncates toward zero
      {0, 20, 4, -4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunEnergy(c.stamina, c.fullness, c.food), c.energy) << c.stamina << " " << c.fullness << " " << c.food;
}

// Each tick drains as many points as the run has kilometres, over 20 ticks, so finishing needs 20
// points per km. At 2 km, 34 points are used up after 17 ticks and spent at the 18th. Spending out
// costs stamina and shows the ム～ line, finishing exactly shows the hard-finish line, and 100
// points at 1 km counts as too easy.
TEST_F(RunningTest, Endings) {
  struct Case {
    const char* name;
    int stamina, fullness, km;
    int ticks;
    const char* line;
    int staminaAfter, powerAfter, expression, diary;
  };
  const Case cases[] = {
      {"1 km, 14 left of 34", 25, 6, 1, 20, "まだまだ楽勝だよ！", 27, 41, 1, 9},
      {"2 km, spent at the 18th tick", 25, 6, 2, 18, "無理しすぎだよ！\nム～！", 23, 40, 3, 10},
      {"exactly 20 at 1 km", 5, 0, 1, 20, "なんとか完走できたね。", 8, 41, 1, 9},
      {"exactly 40 at 2 km", 25, 0, 2, 20, "なんとか完走できたね。", 28, 41, 1, 9},
      {"exactly 60 at 3 km", 45, 0, 3, 20, "なんとか完走できたね。", 48, 41, 1, 9},
      {"exactly 80 at 4 km", 65, 0, 4, 20, "なんとか完走できたね。", 68, 41, 1, 9},
      {"one short at 2 km", 24, 0, 2, 20, "無理しすぎだよ！\nム～！", 22, 40, 3, 10},
      {"one short at 4 km", 64, 0, 4, 20, "無理しすぎだよ！\nム～！", 62, 40, 3, 10},
      {"too easy", 85, 0, 1, 20, "ちょっと楽すぎる…かな？", 85, 40, 1, 11},
      {"no energy at all", 0, 20, 1, 1, "無理しすぎだよ！\nム～！", 0, 40, 3, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    r.p.Stamina = c.stamina;
    r.p.Fullness = c.fullness;
    r.Start(c.km);
    EXPECT_EQ(r.RunToEnd(), c.ticks);
    EXPECT_FALSE(r.t.Visible());
    EXPECT_FALSE(r.p.ExerciseOpen);
    EXPECT_FALSE(r.t.TimerEnabled("Timer1"));
    EXPECT_EQ(r.g.form1->Text("Label3"), c.line);
    EXPECT_EQ(r.p.Stamina, c.staminaAfter);
    EXPECT_EQ(r.p.Power, c.powerAfter);
    EXPECT_EQ(r.p.Expression, c.expression);
    EXPECT_EQ(DiaryCodes(r.p), std::vector<int>{c.diary});
    // Every ending sets the idle countdown to 30.
    EXPECT_EQ(r.p.IdleCountdown, 30);
  }
}

TEST_F(RunningTest, TooEasyOnlyFeelsStronger) {
  p.Stamina = 85;
  p.Fullness = 0;
  Start(1);
  RunToEnd();
  EXPECT_EQ(g.form1->Text("ParamUpLabel"), "スタミナがあがったきがした！");
}

// The hard-finish line is chosen by the draw made on the last tick; only the third line sets
// expression 0.
TEST_F(RunningTest, HardFinishLines) {
  struct Case {
    int draw;
    const char* line;
    int expression;
  };
  const Case cases[] = {{0, "なんとか完走できたね。", 1},
                        {1, "ぎりぎりで完走だったね。", 1},
                        {2, "つかれたよ～\nでもなんとか完走したね。", 0}};
  for (const Case& c : cases) {
    Rig r;
    r.p.Stamina = 5;
    r.p.Fullness = 0;
    r.Start(1);
    r.Ticks(19);
    r.fp.draws = {c.draw};
    r.Ticks(1);  // the 20th tick draws no line (half beat off) and ends the run
    EXPECT_EQ(r.g.form1->Text("Label3"), c.line);
    EXPECT_EQ(r.p.Expression, c.expression);
  }
}

// Starting takes 2 from fullness but never below 0, while energy uses the fullness from before the
// start: -4 gives 40 - 4 = 36 and a unit of 3.
TEST_F(RunningTest, StartLowersFullnessButNotBelowZero) {
  for (auto [before, after] : {std::pair{6, 4}, {1, 0}, {-4, 0}}) {
    Rig r;
    r.p.Fullness = before;
    r.Start(1);
    EXPECT_EQ(r.p.Fullness, after) << before;
    EXPECT_EQ(r.t.Energy(), 40 - std::abs(before));
    EXPECT_EQ(r.t.Unit(), (40 - std::abs(before)) / 10);
  }
}

// At 5 km the course picture moves on every 4 ticks. The runners jump to that leg's position, the
// weight drops by one, and `DMeter` counts the ticks.
TEST_F(RunningTest, CoursePicturesAndRunnerPositionsByLeg) {
  p.Stamina = 100;
  p.Fullness = 0;
  Start(5);
  EXPECT_FALSE(t.IsVisible("Image1"));
  EXPECT_FALSE(t.IsVisible("SpeedButton1"));
  EXPECT_FALSE(t.IsVisible("UnScr"));
  struct Case {
    int ticks, course, left, top, weight;
  };
  const Case cases[] = {{0, 0, 64, 48, 25}, {3, 0, 64, 48, 25},  {4, 1, 32, 80, 24},
                        {8, 2, 40, 72, 23}, {12, 3, 72, 80, 22}, {16, 4, 64, 56, 21}};
  int done = 0;
  for (const Case& c : cases) {
    Ticks(c.ticks - done);
    done = c.ticks;
    EXPECT_EQ(Visible(kCourses, 5), c.course) << c.ticks;
    for (const char* r : kRunners) {
      EXPECT_EQ(t.C(r).Left, c.left) << c.ticks;
      EXPECT_EQ(t.C(r).Top, c.top) << c.ticks;
    }
    EXPECT_EQ(p.Weight, c.weight) << c.ticks;
    EXPECT_EQ(t.C("DMeter").Value, c.ticks);
  }
  Ticks(4);  // the fifth leg changes no picture
  EXPECT_FALSE(t.Visible());
  EXPECT_EQ(Visible(kCourses, 5), 4);
  EXPECT_EQ(p.Weight, 20);
  EXPECT_EQ(p.Fullness, 0);
}

TEST_F(RunningTest, LegsLowerFullnessAndWeight) {
  p.Stamina = 100;
  p.Fullness = 10;
  Start(2);  // two legs
  RunToEnd();
  // Fullness drops by 2 at the start and by 2 more during the two-kilometre run; the weight drops
  // by one per kilometre.
  EXPECT_EQ(p.Fullness, 10 - 2 - 2);
  EXPECT_EQ(p.Weight, 23);
}

TEST_F(RunningTest, TirednessStagesAndLines) {
  // 34 energy, unit 3, 2 km: 34 - 2t left after tick t; lines on odd ticks.
  struct Case {
    int tick, stage;
    const char* line;
  };
  // With unit 3, tick 7 leaves 20 points, tick 13 leaves 8 and tick 15 leaves 4, and these ticks
  // mark the stage changes.
  const Case cases[] = {{1, 0, "まだまだ楽勝だね"},
                        {6, 0, "まだまだ楽勝だね"},
                        {7, 1, "まだまだいけそうだね"},
                        {12, 1, "まだまだいけそうだね"},
                        {13, 2, "もうそろそろ\nげんかいかな・・・"},
                        {15, 3, "もうダメだ～"}};
  Start(2);
  int done = 0;
  for (const Case& c : cases) {
    Ticks(c.tick - done);
    done = c.tick;
    EXPECT_EQ(t.Stage(), c.stage) << c.tick;
    EXPECT_EQ(Visible(kRunners, 4), c.stage) << c.tick;
    EXPECT_EQ(t.Text("RunKaiwa"), c.line) << c.tick;
  }
}

TEST_F(RunningTest, LineDrawnFromThePool) {
  Start(1);
  fp.draws = {3};
  Ticks(1);
  EXPECT_EQ(t.Text("RunKaiwa"), "ラララ～♪\n歌いながらでもいけるよ");
  // The off-beat tick must not call the random source at all, so the call count stays the same.
  const int draws = fp.randCalls;
  Ticks(1);  // no line on the off beat
  EXPECT_EQ(fp.randCalls, draws);
}

TEST_F(RunningTest, SkippedStageShowsOnlyTheNewRunner) {
  p.Stamina = 5;
  p.Fullness = 0;  // 20 energy, unit 2, 5 per tick at 5 km
  Start(5);
  Ticks(1);
  EXPECT_EQ(Visible(kRunners, 4), 0);
  // A drop that crosses two stages at once must hide runner 0 and show only runner 2.
  Ticks(2);  // 5 left: below 4 units, straight to stage 2
  EXPECT_EQ(t.Stage(), 2);
  EXPECT_EQ(Visible(kRunners, 4), 2);
}

// Closing the window before the start, at the start or in the middle of a run costs the same:
// stamina 25 becomes 23, expression 3, diary code 52. A second close and late timer events then
// change nothing.
TEST_F(RunningTest, BreakingOff) {
  for (int ticks : {-1, 0, 5}) {  // -1: closed before the start
    SCOPED_TRACE(ticks);
    Rig r;
    if (ticks < 0) {
      OpenRunning(r.g);
    } else {
      r.Start(1);
      r.Ticks(ticks);
    }
    r.g.CloseForm(r.t);
    EXPECT_EQ(r.g.form1->Text("Label3"), "あっ！\nせっかくうんどうしてたのに！");
    EXPECT_EQ(r.p.Stamina, 23);
    EXPECT_EQ(r.p.Expression, 3);
    EXPECT_EQ(DiaryCodes(r.p), std::vector<int>{52});
    EXPECT_FALSE(r.t.TimerEnabled("Timer1"));
    const int fullness = r.p.Fullness;
    r.Ticks(25);  // a late timer event moves nothing
    r.g.CloseForm(r.t);
    r.t.FormClose();
    EXPECT_EQ(r.p.Fullness, fullness);
    EXPECT_EQ(r.p.Stamina, 23);
    EXPECT_EQ(DiaryCodes(r.p).size(), 1u);
  }
}

TEST_F(RunningTest, DoubleClickOnStartRunsOnce) {
  p.RunDistance = 0;
  OpenRunning(g);
  t.Click("SpeedButton1");
  Ticks(3);
  // The second click while running is ignored: fullness is lowered only once (6 to 4), the tick
  // count stays 3 and only one beep plays.
  t.Click("SpeedButton1");
  EXPECT_EQ(p.Fullness, 4);
  EXPECT_EQ(t.Ticks(), 3);
  EXPECT_EQ(fp.waves, std::vector<std::string>{"Beep.wav"});
}

TEST_F(RunningTest, SimulationCloseAccountsNothingAndStopsTheRun) {
  for (int where : {1, 2, 0}) {
    Rig r;
    r.Start(1);
    r.Ticks(5);
    r.p.Whereabouts = where;
    // The close from the simulation ends the run without any accounting, wherever the pet is, and
    // later ticks move nothing.
    CloseOpenMiniGame(r.g);
    EXPECT_FALSE(r.t.Visible());
    EXPECT_FALSE(r.p.ExerciseOpen);
    EXPECT_FALSE(r.t.TimerEnabled("Timer1"));
    EXPECT_EQ(r.p.Stamina, 25);
    EXPECT_TRUE(DiaryCodes(r.p).empty());
    const Pet before = r.p;
    r.Ticks(20);
    EXPECT_EQ(r.p.Fullness, before.Fullness);
    EXPECT_EQ(r.p.Weight, before.Weight);
  }
}

TEST_F(RunningTest, CrystalOnceAtFiveKilometres) {
  p.Stamina = 100;
  p.Fullness = 0;
  Start(5);
  RunToEnd();
  EXPECT_EQ(g.form1->Text("Label3"), "つかれたけど面白いものを見つけてきたよ！");
  EXPECT_EQ(g.form1->Text("ParamUpLabel"), "「すいしょう」をてにいれた！");
  EXPECT_TRUE(p.Items & kItemCrystal);
  EXPECT_EQ(DiaryCodes(p), (std::vector<int>{9, 24}));

  p.Stamina = 100;
  // The crystal comes only once; a second 5 km finish gives the plain hard-finish line and only
  // diary code 9.
  Start(5);
  RunToEnd();
  EXPECT_EQ(g.form1->Text("Label3"), "なんとか完走できたね。");
  EXPECT_EQ(DiaryCodes(p), (std::vector<int>{9, 24, 9}));
}

TEST_F(RunningTest, NoCrystalBelowFiveKilometresOrWhenSpent) {
  struct Case {
    int stamina, km;
  };
  // 4 km never gives the crystal. At 5 km, stamina 50 gives 65 points against the 100 needed, so
  // the run is spent.
  for (Case c : {Case{100, 4}, Case{50, 5}}) {
    Rig r;
    r.p.Stamina = c.stamina;
    r.p.Fullness = 0;
    r.Start(c.km);
    r.RunToEnd();
    EXPECT_FALSE(r.p.Items & kItemCrystal) << c.km;
  }
}

TEST_F(RunningTest, DistanceChooser) {
  p.RunDistance = 3;
  OpenRunning(g);
  EXPECT_EQ(t.C("UnScr").Value, 3);
  EXPECT_EQ(t.Text("MKyori"), "4");
  EXPECT_EQ(t.Text("RunKaiwa"), "きょうも\nがんばるぞ～");
  EXPECT_TRUE(t.IsVisible("Image1"));
  EXPECT_EQ(t.C("DMeter").Value, 0);
  // The scroll value is the stored distance and the label shows it plus one; once running, changes
  // are ignored.
  t.ValueChanged("UnScr", 1);
  EXPECT_EQ(p.RunDistance, 1);
  EXPECT_EQ(t.Text("MKyori"), "2");
  t.Click("SpeedButton1");
  t.ValueChanged("UnScr", 4);  // too late once running
  EXPECT_EQ(p.RunDistance, 1);
}

TEST_F(RunningTest, ReopenedWindowIsReadyAgain) {
  p.AlwaysOnTop = 1;
  Start(1);
  RunToEnd();
  EXPECT_TRUE(fp.topMost["TRunRun"]);
  // An out-of-range stored distance is reset to 0 when the window opens.
  p.RunDistance = 9;  // a damaged file
  OpenRunning(g);
  EXPECT_EQ(p.RunDistance, 0);
  EXPECT_TRUE(t.IsVisible("SpeedButton1"));
  EXPECT_TRUE(t.IsVisible("Image1"));
  EXPECT_EQ(Visible(kCourses, 5), -1);
  EXPECT_EQ(Visible(kRunners, 4), -1);
  EXPECT_FALSE(t.Running());
}

}  // namespace
}  // namespace mofu
