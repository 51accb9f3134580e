// The friends' visits: who comes when, what each friend says by his story so
// far, away and sleeping visits, and the friend window beside the main one.
#include "world/visits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "diary_codes.h"
#include "fake_platform.h"
#include "program/program.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "talk/speech.h"
#include "world/friendwin.h"

namespace mofu {
namespace {

// Each test gets a fresh fixture. Its program runs on the fake platform, and the pet is set up at
// home and awake at 12:30, which is the drawn visit time, with friend 1 due. Unless a test changes
// something first, its first Timer1Timer(g) therefore brings friend 1.
class VisitTest : public ::testing::Test {
 protected:
  // Declared before g, so it is constructed first; g's initializer takes it by reference.
  FakePlatform fp;
  Program g{fp};
  // References into g, which the tests use to set up the pet and read the main form directly.
  Pet& p = g.pet;
  Form& f = *g.form1;

  VisitTest() {
    p.DiaryLog.fill(0xFF);
    p.StartupState = 2;
    p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 50;
    p.Weight = 30;
    p.Fullness = 20;
    p.SeOn = 1;
    p.BedHour = 23, p.BedMinute = 40;
    p.WakeHour = 7, p.WakeMinute = 30;
    // -1 leaves the day's outing and the night walk unset, so neither can move the pet during a
    // visit.
    p.OutHour = p.BackHour = -1;
    p.NightOutMinute = p.NightBackMinute = -1;
    p.WeatherHour = 4, p.WeatherMinute = 20;
    p.VisitHour = 12, p.VisitMinute = 30;
    // The rotation index sits at 5. The follow-up tests expect friend 3 after index 5.
    p.VisitorIndex = 5;
    p.TodayVisitor = 1;
    p.UserName = "たろう";
    // The fake clock and the pet's own hour and minute agree, so the first tick finds no skipped
    // minutes to replay.
    fp.At(2026, 6, 15, 12, 30);
    p.Hour = 12, p.Minute = 30;
    p.ShownHour = 12, p.ShownMinute = 30;
  }

  // Ticks at the clock's minute until the friend has gone; the number of ticks.
  int RunVisit() {
    // The do-while ticks at least once even with no friend present. The 2000-tick cap stops a
    // visit that never ends from hanging the test.
    int n = 0;
    do {
      Timer1Timer(g);
      ++n;
    } while (p.Visitor != 0 && n < 2000);
    return n;
  }

  // Plays a home visit of friend n step by step, collecting what is said.
  std::vector<std::string> PlayHomeVisit(int n) {
    // Calls the home step directly with VisitStep forced to 1, without waiting out the ticks
    // between lines.
    StartVisit(g, n);
    std::vector<std::string> said;
    // Only changes to either text are collected. A line repeating the text already shown is not
    // counted, and the arrival text is the starting value, not an entry.
    std::string fmsg = g.friendWin->Text("Fmsg"), speech = f.Text("Label3");
    // Stops at 40 collected lines so a script that never lets the friend go still ends the loop.
    while (p.Visitor != 0 && said.size() < 40) {
      p.VisitStep = 1;
      VisitStepHome(g);
      if (g.friendWin->Text("Fmsg") != fmsg) said.push_back(fmsg = g.friendWin->Text("Fmsg"));
      if (f.Text("Label3") != speech) said.push_back(speech = f.Text("Label3"));
    }
    return said;
  }
  const std::string& Fmsg() const { return g.friendWin->Text("Fmsg"); }
};

TEST_F(VisitTest, TheRotationAndFriendSixsTurn) {
  // allFiveHaveBeen only changes KokkoVisits; the other four counters are always 1. Slots 8 and 16
  // depend on it: with Kokko seen they give friend 6, otherwise 5 and 3. Slots 2, 9 and 19 ignore
  // it. The index moves on by one and wraps from 19 back to 0.
  struct Case {
    int index;
    bool allFiveHaveBeen;
    int visitor, nextIndex;
  } cases[] = {
      {0, false, 1, 1},  {2, true, 2, 3},    {8, false, 5, 9}, {8, true, 6, 9},
      {16, true, 6, 17}, {16, false, 3, 17}, {9, true, 1, 10}, {19, true, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    p.VisitorIndex = c.index;
    const int seen = c.allFiveHaveBeen ? 1 : 0;
    p.QchanVisits = p.JinninVisits = p.TamagoVisits = p.SabonVisits = 1;
    p.KokkoVisits = seen;
    DrawNextVisitor(g);
    EXPECT_EQ(p.TodayVisitor, c.visitor);
    EXPECT_EQ(p.VisitorIndex, c.nextIndex);
  }
}

TEST_F(VisitTest, AFriendArrivesAtTheDrawnTimeBesideTheMainWindow) {
  g.ShowForm(f);
  g.form1->SetPosition(400, 300);
  p.TodayVisitor = 4;
  p.Night = 0;
  // One minute early nothing happens; the friend comes exactly at VisitHour:VisitMinute.
  fp.At(2026, 6, 15, 12, 29);
  Timer1Timer(g);
  EXPECT_EQ(p.Visitor, 0);
  fp.At(2026, 6, 15, 12, 30);
  Timer1Timer(g);
  EXPECT_EQ(p.Visitor, 4);
  EXPECT_EQ(fp.waves, std::vector<std::string>{"Friend.wav"});
  EXPECT_TRUE(g.friendWin->Visible());
  // The main window is at left 400, and 400 − 202 = 198 leaves room to the left, so the friend
  // window keeps the main window's top.
  EXPECT_EQ(g.friendWin->Left(), 198);
  EXPECT_EQ(g.friendWin->Top(), 300);
  EXPECT_EQ(g.friendWin->C("Image1").Picture, "ImageSabonH");
  EXPECT_EQ(g.friendWin->C("Image2").Picture, "ImageKumoA");
  EXPECT_EQ(Fmsg(), "ムキュー。\nサボンちゃんで～す。");
  EXPECT_EQ(f.Text("Label3"), "こんにちは～");
  EXPECT_EQ(DiaryCodes(p), std::vector<int>{35});
  for (const char* b : {"AsobiButton", "UndouButton", "GohanButton", "ParagonButton", "SigotoButton"})
    EXPECT_FALSE(f.IsVisible(b)) << b;
  EXPECT_TRUE(f.IsVisible("KaiwaButton"));
  // The window follows the main one.
  g.form1->SetPosition(100, 500);
  Timer1Timer(g);
  EXPECT_EQ(g.friendWin->Left(), 100);
  EXPECT_EQ(g.friendWin->Top(), 500 - 142);  // just above, frame and all
  // The close waits for the friend to leave.
  fp.answers = {MsgResult::No};
  EXPECT_FALSE(g.MainCloseQuery());
  EXPECT_EQ(fp.boxes.back().text, "友達が来ている間は\n終了できません");
  // One line every 10 s (20 ticks): 621 has six lines, then 10 s more and he is gone.
  fp.draws = {0};                    // the next visit's minute
  const int ticks = RunVisit() + 1;  // and the tick that moved the window
  EXPECT_EQ(ticks, 7 * 20);
  EXPECT_FALSE(g.friendWin->Visible());
  EXPECT_TRUE(f.IsVisible("SigotoButton"));
  EXPECT_TRUE(f.IsVisible("UndouButton"));
  // The visit counter moves from 0 to 1 at the end of this first visit by friend 4.
  EXPECT_EQ(p.SabonVisits, 1);
  // A home visit at 12 books the next for 12 + 2 = 14, at minute 20 + the drawn 0.
  EXPECT_EQ(p.VisitHour, 14);
  EXPECT_EQ(p.TodayVisitor, 3);  // the rotation moved on from index 5
  fp.boxes.clear();
  fp.answers = {MsgResult::No};
  EXPECT_FALSE(g.MainCloseQuery());
  EXPECT_EQ(fp.boxes.back().text, "終了します。よろしいですか？");
}

// With left ≥ 202, the friend window goes 202 pixels to the left at the same top. Otherwise it
// keeps the same left and goes 212 below when top ≤ 383, or 142 above when top ≥ 384. For example,
// 384 − 142 = 242.
TEST_F(VisitTest, TheFriendWindowKeepsBesideTheMainWindow) {
  struct Case {
    int left, top, friendLeft, friendTop;
  } cases[] = {
      {202, 10, 0, 10},                        // room on the left
      {201, 10, 201, 222},                     // too close to the edge, upper half: below
      {0, 383, 0, 595},     {0, 384, 0, 242},  // lower half: just above its 142-pixel frame
      {150, 700, 150, 558},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left * 1000 + c.top);
    f.SetPosition(c.left, c.top);
    PlaceFriendWindow(g);
    EXPECT_EQ(g.friendWin->Left(), c.friendLeft);
    EXPECT_EQ(g.friendWin->Top(), c.friendTop);
  }
}

// Home or asleep books a new visit two hours on and moves the rotation to friend 3. Away brings
// the same friend back an hour on. Past midnight there is none: hours 22 and 23 give 0, while 0
// and 3 give −1. Every case expects VisitMinute 20 + 7 = 27.
TEST_F(VisitTest, FollowUpVisitsAreRescheduled) {
  struct Case {
    const char* name;
    int whereabouts, visitHour;
    int nextHour, nextVisitor;
  } cases[] = {
      {"home, two hours later", 0, 12, 14, 3},
      {"home at 22, then midnight", 0, 22, 0, 3},
      {"home at 23 wraps to midnight", 0, 23, 0, 3},
      {"home at midnight, none in the small hours", 0, 0, -1, 3},
      {"home at 3", 0, 3, -1, 3},
      {"asleep counts as home", 2, 23, 0, 3},
      {"away, same friend an hour later", 1, 12, 13, 1},
      {"away at 23", 3, 23, 0, 1},
      {"away at midnight", 1, 0, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.LivedUntil = -1;  // each case starts afresh, not with the clock set back
    p.Whereabouts = c.whereabouts;
    p.VisitHour = c.visitHour, p.VisitMinute = 30;
    p.VisitorIndex = 5;
    p.TodayVisitor = 1;
    p.Visitor = 0;
    p.VisitLine = 0;
    // The clock is set to the visit minute, so RunVisit's first tick starts the visit.
    fp.At(2026, 6, 15, c.visitHour, 30);
    // Night is 1 from 18 through 5, the same bound for every case.
    p.Night = (c.visitHour >= 18 || c.visitHour <= 5) ? 1 : 0;
    // Away, four waiting lines first; then the next visit's minute, 20 + 7.
    fp.draws.assign(c.whereabouts == 1 || c.whereabouts == 3 ? 4 : 0, 0);
    fp.draws.push_back(7);
    RunVisit();
    EXPECT_EQ(p.VisitHour, c.nextHour);
    EXPECT_EQ(p.VisitMinute, 27);
    EXPECT_EQ(p.TodayVisitor, c.nextVisitor);
  }
}

// Whereabouts 1 with BackHour 16. The away message on the main form names the return hour, and
// this arrival adds no diary entry.
TEST_F(VisitTest, AFriendWhoFindsNobodyHomeWaitsGrumblesAndLeaves) {
  p.Whereabouts = 1;
  p.BackHour = 16;
  p.TodayVisitor = 2;
  HideCareBar(g);
  Timer1Timer(g);
  EXPECT_EQ(Fmsg(), "うっす！ジンニン様だ！\nあれれ？いないのか？");
  EXPECT_TRUE(DiaryCodes(p).empty());
  fp.draws = {0, 3, 7, 1, 9};  // four waiting lines, the next visit's minute
  const int ticks = RunVisit();
  // Away lines come every 40 ticks, twice the home pace of 20 ticks.
  EXPECT_EQ(ticks, 6 * 40);  // 120 s: four waiting lines, the farewell, gone
  EXPECT_EQ(p.VisitLines, 6);
  EXPECT_EQ(f.Text("Label3"), "　　　　　―――　外出中　―――\n―　もどるのは１６時ぐらいになりそうです　―");
  EXPECT_FALSE(g.friendWin->Visible());
  EXPECT_TRUE(f.IsVisible("SigotoButton"));
  // An away visit leaves the rotation alone: the same friend, index 5.
  EXPECT_EQ(p.TodayVisitor, 2);
  EXPECT_EQ(p.VisitorIndex, 5);
  // The same friend comes back an hour later, 12 + 1 = 13, at minute 20 + the last draw 9 = 29.
  EXPECT_EQ(p.VisitHour, 13);
  EXPECT_EQ(p.VisitMinute, 29);
}

// Whereabouts 3 is away like 1. The four middle lines come from the draws, and the farewell is
// fixed.
TEST_F(VisitTest, TheWaitingFriendsLinesInOrder) {
  p.Whereabouts = 3;
  p.Night = 1;
  p.TodayVisitor = 1;
  StartVisit(g, 1);
  std::vector<std::string> said{Fmsg()};
  fp.draws = {0, 1, 7, 3, 0};  // four waiting lines, the next visit's minute
  for (int i = 0; i < 6; ++i) {
    p.VisitStep = 2;
    VisitStepAway(g);
    // On the last step the friend is gone and the window text is no longer of interest, so the
    // main form's away notice is recorded instead.
    said.push_back(p.Visitor == 0 ? f.Text("Label3") : Fmsg());
  }
  EXPECT_EQ(said, (std::vector<std::string>{
                      "こんばんは～。キュンちゃんで～す。\nあれ、いない？",
                      "早く帰ってこないかな…",
                      "モフッタくん、まだかな～",
                      "もうちょっとだけ\nまってみよ～っと。",
                      "ル～ル～ル～♪\nひまだな～",
                      "またくるとするか～\nさいなら～！",
                      "―――　コロとさんぽに行ってます　―――",
                  }));
}

// Friend 6 finds the pet asleep at 22:30, says one line and leaves after 2 × 20 + 1 ticks. The
// care bar stays hidden and おこす stays shown.
TEST_F(VisitTest, ASleepingPetsVisitorLeavesAtOnce) {
  p.Whereabouts = 2;
  p.Night = 1;
  p.TodayVisitor = 6;
  HideCareBar(g);
  f.Show("OkosuButton");
  fp.At(2026, 6, 15, 22, 30);
  p.VisitHour = 22;
  fp.draws = {0};  // the next visit's minute
  const int ticks = RunVisit();
  EXPECT_EQ(ticks, 2 * 20 + 1);
  EXPECT_EQ(DiaryCodes(p), std::vector<int>{66});
  EXPECT_EQ(g.friendWin->Text("Fmsg"), "ウワ！もう寝てやがる！\nチッ。また来るか。");
  EXPECT_FALSE(f.IsVisible("GohanButton"));
  EXPECT_TRUE(f.IsVisible("OkosuButton"));
  // 22 + 2 wraps to 0. The rotation moved from index 5 to 6.
  EXPECT_EQ(p.VisitHour, 0);
  EXPECT_EQ(p.VisitorIndex, 6);
}

// Bedtime falls at 23:50 during a visit that began at 23:45. The pet stays home and bedtime moves
// to 0:00, and once the friend has gone the 0:00 tick puts him to sleep.
TEST_F(VisitTest, BedtimeWaitsForTheFriendAndTheDayGoesOn) {
  p.BedHour = 23, p.BedMinute = 50;
  p.VisitHour = 23, p.VisitMinute = 45;
  p.TodayVisitor = 3;
  p.Night = 1;
  fp.At(2026, 6, 15, 23, 45);
  Timer1Timer(g);
  ASSERT_EQ(p.Visitor, 3);
  fp.At(2026, 6, 15, 23, 50);
  Timer1Timer(g);
  EXPECT_EQ(p.Whereabouts, 0);
  EXPECT_EQ(p.BedHour, 0);
  EXPECT_EQ(p.BedMinute, 0);
  fp.draws = {0};  // the next visit's minute
  RunVisit();
  fp.At(2026, 6, 16, 0, 0);
  Timer1Timer(g);
  EXPECT_EQ(p.Whereabouts, 2);
  EXPECT_EQ(f.Text("Label3").rfind("       ―――　おやすみなさい　―――", 0), 0u);
}

// An outing at 12:31 takes the pet out one minute into the visit. The friend and his window go at
// once, and closing no longer meets the visitor refusal.
TEST_F(VisitTest, AnOutingCutsTheVisitShortAndTheWindowGoes) {
  p.OutHour = 12, p.OutMinute = 31;
  Timer1Timer(g);
  ASSERT_TRUE(g.friendWin->Visible());
  fp.At(2026, 6, 15, 12, 31);
  Timer1Timer(g);
  EXPECT_EQ(p.Whereabouts, 1);
  EXPECT_EQ(p.Visitor, 0);
  EXPECT_FALSE(g.friendWin->Visible());
  fp.answers = {MsgResult::No};
  EXPECT_FALSE(g.MainCloseQuery());
  EXPECT_EQ(fp.boxes.back().text, "終了します。よろしいですか？");
}

// The clock jumps forward while a friend is here (a suspend and resume): the
// skipped minutes keep the tick's rules. An outing or a return sends the
// friend off; bedtime waits for him, or passes if it is not a late one.
TEST_F(VisitTest, MinutesSkippedByTheClockDuringAVisitKeepTheTicksRules) {
  struct Case {
    const char* name;
    int where;                            // where the pet is when the friend comes at visitHour:30
    std::vector<int> bed;                 // bedtime
    int outHour, backHour;                // the day's outing, on the hour
    int nightOutMinute, nightBackMinute;  // the walk after 21:00
    int visitHour;
    std::vector<int> now;  // the clock jumps to this
    int whereAfter;
    bool friendStays;
    std::vector<int> bedAfter;
    std::vector<int> diary;
  };
  // Each row puts the pet at where, brings friend 1 at visitHour:30, then jumps the clock to now.
  // When now's hour is below visitHour, the jump crosses midnight into the 16th.
  const Case cases[] = {
      {"the outing", kHome, {23, 40}, 13, 16, -1, -1, 12, {13, 30}, kOuting, false, {23, 40}, {32, 2}},
      {"out and home again", kHome, {23, 40}, 13, 16, -1, -1, 12, {17, 0}, kHome, false, {23, 40}, {32, 2, 3}},
      {"the evening walk", kHome, {23, 40}, -1, -1, 10, 50, 20, {21, 20}, kWalk, false, {23, 40}, {32, 4}},
      {"a late bedtime", kHome, {23, 0}, -1, -1, -1, -1, 22, {23, 30}, kHome, true, {23, 40}, {32}},
      {"a bedtime after midnight", kHome, {0, 5}, -1, -1, -1, -1, 23, {0, 20}, kHome, true, {0, 25}, {32}},
      {"an early bedtime", kHome, {21, 0}, -1, -1, -1, -1, 20, {21, 45}, kHome, true, {21, 0}, {32}},
      {"home from the outing", kOuting, {23, 40}, -1, 13, -1, -1, 12, {13, 30}, kHome, false, {23, 40}, {3}},
      {"home from the walk", kWalk, {23, 40}, -1, -1, 0, 50, 21, {22, 10}, kHome, false, {23, 40}, {50}},
  };
  for (const Case& c : cases) {
    // A fresh platform, program and pet per case shadow the fixture's, so no state carries over
    // from the previous row.
    FakePlatform fp;
    Program g{fp};
    Pet& p = g.pet;
    p.DiaryLog.fill(0xFF);
    p.StartupState = 2;
    p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = p.Weight = 30;
    p.Fullness = 20;
    p.Whereabouts = c.where;
    p.BedHour = c.bed[0], p.BedMinute = c.bed[1];
    p.WakeHour = 7, p.WakeMinute = 30;
    p.OutHour = c.outHour, p.OutMinute = 0;
    p.BackHour = c.backHour, p.BackMinute = 0;
    p.NightOutMinute = c.nightOutMinute, p.NightBackMinute = c.nightBackMinute;
    p.WeatherHour = 4, p.WeatherMinute = 20;
    p.TodayVisitor = 1;
    p.VisitHour = c.visitHour, p.VisitMinute = 30;
    if (p.Whereabouts != kHome) HideCareBar(g);
    fp.At(2026, 6, 15, c.visitHour, 30);
    Timer1Timer(g);
    ASSERT_EQ(p.Visitor, 1) << c.name;
    // The date moves to the 16th only when the jump passes midnight, as in the 23:30 to 0:20 row.
    fp.At(2026, 6, c.now[0] < c.visitHour ? 16 : 15, c.now[0], c.now[1]);
    Timer1Timer(g);
    EXPECT_EQ(p.Whereabouts, c.whereAfter) << c.name;
    EXPECT_EQ(p.Visitor != 0, c.friendStays) << c.name;
    EXPECT_EQ(g.friendWin->Visible(), c.friendStays) << c.name;
    EXPECT_EQ((std::vector<int>{p.BedHour, p.BedMinute}), c.bedAfter) << c.name;
    EXPECT_EQ(DiaryCodes(p), c.diary) << c.name;
    // The care buttons are back only for a pet at home with nobody visiting.
    EXPECT_EQ(g.form1->IsVisible("GohanButton"), c.whereAfter == kHome && !c.friendStays) << c.name;
  }
}

// Starting a visit clears AtWork and restores the KaiwaButton hint and visibility.
TEST_F(VisitTest, AVisitEndsWorkModeAtHome) {
  p.AtWork = 1;
  f.SetHint("KaiwaButton", "よぶ");
  StartVisit(g, 1);
  EXPECT_EQ(p.AtWork, 0);
  EXPECT_EQ(f.C("KaiwaButton").Hint, "かいわ");
  EXPECT_TRUE(f.IsVisible("KaiwaButton"));
}

// Friend, the pet's state, the draws → the script and what it does.
struct ScriptCase {
  const char* name;
  int friendNo;
  // Runs after PlayScripts resets the pet's counters, items and stats, so it only needs to set
  // what differs.
  std::function<void(Pet&)> setUp;
  // Values handed out in order to the script's random draws.
  std::deque<int> draws;
  int lines;  // lines said after the arrival
  std::function<void(const Pet&)> check;
  const char* someLine = nullptr;  // one line the script must say
};

// Resets the shared pet before each case, because all cases of one test run on the same fixture
// program. It then plays the home visit through the given member pointer, compares the number of
// collected lines, looks for someLine anywhere among them and runs the case's check.
void PlayScripts(VisitTest* t, FakePlatform& fp, Game& g, std::vector<std::string> (VisitTest::*play)(int),
                 const std::vector<ScriptCase>& cases) {
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    Pet& p = g.pet;
    // Every visit counter, item flag and victory flag goes back to zero.
    p.QchanVisits = p.JinninVisits = p.TamagoVisits = p.SabonVisits = p.KokkoVisits = p.OnionVisits = 0;
    p.Items = p.Cleared = p.FriendSeen = 0;
    p.Weight = 30, p.Fullness = 20, p.JourneyCount = 0, p.FarthestStage = 0, p.WeeklyPick = 2;
    p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 50;
    p.Visitor = 0, p.VisitLine = 0;
    p.DiaryLength = 0;
    p.DiaryLog.fill(0xFF);
    c.setUp(p);
    fp.draws = c.draws;
    fp.draws.push_back(0);  // after the script, the next visit's minute
    const std::vector<std::string> said = (t->*play)(c.friendNo);
    // Counts changes of text after the arrival, as PlayHomeVisit collects them.
    EXPECT_EQ(static_cast<int>(said.size()), c.lines);
    if (c.someLine) {
      EXPECT_NE(std::find(said.begin(), said.end(), c.someLine), said.end()) << c.someLine;
    }
    c.check(p);
  }
}

}  // namespace

// Exposes the fixture's player to the table runner.
class ScriptTest : public VisitTest {
 protected:
  // PlayHomeVisit is protected, so a free function cannot name it. Naming it through this derived
  // class makes its address usable by PlayScripts.
  void Run(const std::vector<ScriptCase>& cases) { PlayScripts(this, fp, g, &ScriptTest::PlayHomeVisit, cases); }
};

TEST_F(ScriptTest, Qchan) {
  Run({
      {"first visit", 1, [](Pet&) {}, {}, 6, [](const Pet& p) { EXPECT_EQ(p.QchanVisits, 1); }},
      {"parasol talk, Jinnin not yet",
       1,
       [](Pet& p) { p.QchanVisits = 1; },
       {},
       8,
       [](const Pet& p) { EXPECT_EQ(p.QchanVisits, 1); },
       "ううん、まだきてないよ。"},
      {"parasol talk moves on once he has it",
       1,
       [](Pet& p) {
         p.QchanVisits = 1;
         p.JinninVisits = 2;
         // With JinninVisits 2 and item flag 0x10 set, Qchan's parasol talk gives the other answer
         // and her counter moves from 1 to 2.
         p.Items = 0x10;
       },
       {},
       8,
       [](const Pet& p) { EXPECT_EQ(p.QchanVisits, 2); },
       "うん、このあいだきたよ。"},
      {"heavy and hungry",
       1,
       [](Pet& p) {
         p.QchanVisits = 2;
         // Weight 51 and Fullness 2 give one combined status line.
         p.Weight = 51;
         p.Fullness = 2;
       },
       {},
       6,
       [](const Pet& p) { EXPECT_EQ(p.QchanVisits, 2); },
       "ちょっと太り気味だよ。\n体がおもいみたい。\n今はおなかがすいてるよ。"},
      {"fortune: a cold",
       1,
       [](Pet& p) {
         p.QchanVisits = 2;
         p.WeeklyPick = 0;
       },
       {},
       6,
       [](const Pet&) {},
       "むむむ…パラゴンは\nかぜをひいてるみたい～。\nいまがチャンスかも～。"},
      {"after the victory, once",
       1,
       [](Pet& p) {
         p.QchanVisits = 2;
         // The first after-victory visit is twice as long, 12 lines, and sets bit 0x01 of
         // FriendSeen. Once the bit is set, the next case gets the short 6-line script.
         p.Cleared = 1;
       },
       {},
       12,
       [](const Pet& p) { EXPECT_EQ(p.FriendSeen, 0x01); }},
      {"after the victory, later",
       1,
       [](Pet& p) {
         p.QchanVisits = 2;
         p.Cleared = 1;
         p.FriendSeen = 0x01;
       },
       {},
       6,
       [](const Pet&) {},
       "あれれ？パラゴンは\nもういなくなっちゃったみたい～。"},
  });
}

// From his second visit on, the first draw picks Jinnin's topic: 0 comments on weight (61 heavy, 9
// thin), 1 on the unbeaten foe, and 2 on the castle, which turns on JourneyCount.
TEST_F(ScriptTest, Jinnin) {
  Run({
      {"first visit", 2, [](Pet&) {}, {}, 8, [](const Pet& p) { EXPECT_EQ(p.JinninVisits, 1); }},
      {"second visit",
       2,
       [](Pet& p) { p.JinninVisits = 1; },
       {},
       8,
       [](const Pet& p) { EXPECT_EQ(p.JinninVisits, 2); }},
      {"fat",
       2,
       [](Pet& p) {
         p.JinninVisits = 2;
         p.Weight = 61;
       },
       {0},
       8,
       [](const Pet& p) { EXPECT_EQ(p.JinninVisits, 2); },
       "オイ、おまえ最近太ったな。"},
      {"thin",
       2,
       [](Pet& p) {
         p.JinninVisits = 2;
         p.Weight = 9;
       },
       {0},
       8,
       [](const Pet&) {},
       "オイ、おまえ最近やつれてきたな。"},
      {"not beaten yet",
       2,
       [](Pet& p) { p.JinninVisits = 2; },
       {1},
       8,
       [](const Pet&) {},
       "なんだ、まだパラゴンを\n倒してないのか？早く倒せよな。"},
      {"never been to the castle",
       2,
       [](Pet& p) { p.JinninVisits = 2; },
       {2},
       8,
       [](const Pet&) {},
       "なんだ、まだパラゴン城に\n行ってもいないのか？早く行けよな。"},
      {"has been to the castle",
       2,
       [](Pet& p) {
         p.JinninVisits = 2;
         p.JourneyCount = 1;
       },
       {2},
       8,
       [](const Pet&) {},
       "パラゴン城に行ったんだってな。"},
      {"no special visit after the victory",
       2,
       [](Pet& p) {
         p.JinninVisits = 2;
         // Jinnin has no after-victory script, so FriendSeen stays 0 even with Cleared set.
         p.Cleared = 1;
       },
       {0},
       8,
       [](const Pet& p) { EXPECT_EQ(p.FriendSeen, 0); }},
  });
}

TEST_F(ScriptTest, Tamago) {
  Run({
      {"the hat", 3, [](Pet&) {}, {}, 8, [](const Pet& p) { EXPECT_EQ(p.TamagoVisits, 1); }},
      {"forgot the present",
       3,
       [](Pet& p) { p.TamagoVisits = 1; },
       {},
       6,
       [](const Pet& p) { EXPECT_EQ(p.TamagoVisits, 2); }},
      {"the friends' diary",
       3,
       [](Pet& p) { p.TamagoVisits = 2; },
       {},
       8,
       [](const Pet& p) {
         // The third visit gives item flag 0x20 and writes two diary codes.
         EXPECT_EQ(p.TamagoVisits, 3);
         EXPECT_EQ(p.Items, 0x20);
         EXPECT_EQ(DiaryCodes(p), (std::vector<int>{34, 26}));
       }},
      {"diagnosis: all well",
       3,
       [](Pet& p) { p.TamagoVisits = 3; },
       {},
       12,
       [](const Pet& p) { EXPECT_EQ(p.TamagoVisits, 3); },
       "うーん。\n特に問題ないみたい。\nすごいね～。"},
      {"diagnosis: the last finding wins",
       3,
       [](Pet& p) {
         p.TamagoVisits = 3;
         // Weight 45 and Power 39 both give findings. Only the later one, about power, is said.
         p.Weight = 45;
         p.Power = 39;
       },
       {},
       12,
       [](const Pet&) {},
       "うーん。\nもうちょっとパワーを\nつけたほうがいいわね。"},
      {"diagnosis: too rich food",
       3,
       [](Pet& p) {
         p.TamagoVisits = 3;
         p.Weight = 41;
       },
       {},
       12,
       [](const Pet&) {},
       "うーん。\nこってりしたものを\n食べすぎみたいね。"},
      {"after the victory",
       3,
       [](Pet& p) {
         p.TamagoVisits = 3;
         p.Cleared = 1;
       },
       {},
       8,
       [](const Pet& p) { EXPECT_EQ(p.FriendSeen, 0x04); }},
  });
}

TEST_F(ScriptTest, Sabon) {
  Run({
      {"forgot", 4, [](Pet&) {}, {}, 6, [](const Pet& p) { EXPECT_EQ(p.SabonVisits, 1); }},
      {"not far enough yet",
       4,
       [](Pet& p) {
         p.SabonVisits = 1;
         // FarthestStage 3 gets no map; 4 sets item 0x02 and adds a diary code after the
         // arrival's.
         p.FarthestStage = 3;
       },
       {},
       6,
       [](const Pet& p) { EXPECT_EQ(p.Items, 0); }},
      {"the map, and the whole script to its end",
       4,
       [](Pet& p) {
         p.SabonVisits = 1;
         p.FarthestStage = 4;
       },
       {},
       8,
       [](const Pet& p) {
         EXPECT_EQ(p.Items, 0x02);
         EXPECT_EQ(DiaryCodes(p), (std::vector<int>{35, 22}));
       },
       "パラゴン城のマップだよ。\nこれがあれば迷わないよ。\nムキュー。"},
      {"the weak point",
       4,
       [](Pet& p) {
         p.SabonVisits = 1;
         p.Items = 0x02;
       },
       {},
       8,
       [](const Pet&) {},
       "パラゴンにはね、\nじゃくてんがあるんだって。\nムキュー。"},
      {"after the victory",
       4,
       [](Pet& p) {
         p.SabonVisits = 1;
         p.Cleared = 1;
       },
       {},
       6,
       [](const Pet& p) { EXPECT_EQ(p.FriendSeen, 0x08); }},
  });
}

// The first draw picks Kokko's branch. With three visits, the pencil (0x04) needs a second draw of
// 0, and a 2 gives nothing.
TEST_F(ScriptTest, Kokko) {
  Run({
      {"castle question", 5, [](Pet&) {}, {0}, 6, [](const Pet& p) { EXPECT_EQ(p.KokkoVisits, 1); }},
      {"not set out yet",
       5,
       [](Pet&) {},
       {1},
       6,
       [](const Pet& p) { EXPECT_EQ(p.KokkoVisits, 1); },
       "まだパラゴン城へは\n向かってないんだね。"},
      {"weak",
       5,
       [](Pet& p) {
         p.KokkoVisits = 1;
         // Stats of 39 give the weak line and 40 the well one, so the bound lies between them.
         p.Nakayoshi = p.Kashikosa = p.Stamina = p.Power = 39;
       },
       {2},
       4,
       [](const Pet& p) { EXPECT_EQ(p.KokkoVisits, 2); },
       "あまり元気じゃないです。"},
      {"well",
       5,
       [](Pet& p) { p.Nakayoshi = p.Kashikosa = p.Stamina = p.Power = 40; },
       {2},
       4,
       [](const Pet&) {},
       "まずまずです。"},
      {"the pencil needs three visits and luck",
       5,
       [](Pet& p) { p.KokkoVisits = 3; },
       {1, 0},
       6,
       [](const Pet& p) {
         EXPECT_EQ(p.Items, 0x04);
         EXPECT_EQ(p.KokkoVisits, 3);
       }},
      {"no luck", 5, [](Pet& p) { p.KokkoVisits = 3; }, {1, 2}, 6, [](const Pet& p) { EXPECT_EQ(p.Items, 0); }},
      {"after the victory",
       5,
       [](Pet& p) {
         p.KokkoVisits = 3;
         p.Cleared = 1;
       },
       {},
       6,
       [](const Pet& p) { EXPECT_EQ(p.FriendSeen, 0x10); }},
  });
}

TEST_F(ScriptTest, Onion) {
  Run({
      {"the name mix-up",
       6,
       [](Pet&) {},
       {},
       6,
       [](const Pet& p) { EXPECT_EQ(p.OnionVisits, 1); },
       "オイ！オレさまは\nガーリックじゃない！\nオニオン様だ！！"},
      {"the item he does not name",
       6,
       [](Pet& p) { p.OnionVisits = 1; },
       {},
       8,
       [](const Pet& p) { EXPECT_EQ(p.OnionVisits, 2); }},
      {"the soup, again and again",
       6,
       [](Pet& p) { p.OnionVisits = 2; },
       {},
       10,
       [](const Pet& p) {
         EXPECT_EQ(p.OnionVisits, 2);
         // The soup adds 3 to each of the three stats: 50 becomes 53. Nakayoshi is not checked.
         EXPECT_EQ(p.Stamina, 53);
         EXPECT_EQ(p.Power, 53);
         EXPECT_EQ(p.Kashikosa, 53);
       }},
      {"a counter out of his story still ends",
       6,
       [](Pet& p) { p.OnionVisits = 7; },
       {},
       10,
       [](const Pet& p) { EXPECT_EQ(p.OnionVisits, 2); }},
      {"after the victory",
       6,
       [](Pet& p) {
         p.OnionVisits = 2;
         p.Cleared = 1;
       },
       {},
       6,
       [](const Pet& p) {
         EXPECT_EQ(p.FriendSeen, 0x20);
         EXPECT_EQ(p.Power, 53);
       }},
  });
}

// Each after-victory friend is played twice. The first run must pick that friend's first script
// code and the second run the later one.
TEST_F(VisitTest, EachSpecialVisitAfterTheVictoryComesOnce) {
  p.Cleared = 1;
  p.QchanVisits = p.JinninVisits = 2;
  p.TamagoVisits = 3;
  p.SabonVisits = 1;
  p.KokkoVisits = 3;
  p.OnionVisits = 2;
  const std::pair<int, int> firstThenLater[] = {{594, 593}, {615, 614}, {625, 624}, {635, 631}, {645, 643}};
  const int friends[] = {1, 3, 4, 5, 6};
  // Item 0x02 is already held, as in Sabon's weak-point case.
  p.Items = 0x02;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(friends[i]);
    for (int code : {firstThenLater[i].first, firstThenLater[i].second}) {
      p.Visitor = 0, p.VisitLine = 0;
      fp.draws = {0, 1, 0};  // the script's draws, then the next visit's minute
      StartVisit(g, friends[i]);
      EXPECT_EQ(HomeScriptCode(g), code);
      while (p.Visitor != 0) {
        p.VisitStep = 1;
        VisitStepHome(g);
      }
    }
  }
  // The after-victory bits of friends 1, 3, 4, 5 and 6 add up: 0x01 + 0x04 + 0x08 + 0x10 + 0x20 =
  // 0x3D. Friend 2 adds none.
  EXPECT_EQ(p.FriendSeen, 0x3D);
}

}  // namespace mofu

namespace mofu {
namespace {

// With visitor number 99, VisitStep leaves the speech, the step and the random draws untouched.
TEST_F(VisitTest, AFriendsPetIsNoFriendCharacter) {
  p.Visitor = 99;
  p.FriendArrival = 1;
  p.VisitStep = 3;
  f.SetCaption("Label3", "どうも、はじめまして！");
  VisitStep(g);
  EXPECT_EQ(f.Text("Label3"), "どうも、はじめまして！");
  EXPECT_EQ(p.VisitStep, 3);
  EXPECT_EQ(fp.randCalls, 0);
}

// A friend who finds the pet asleep in the morning keeps his script (the one
// sleeping line) to its end, however the pet's new day begins meanwhile: the
// user wakes him for good with おこす, or the clock jumps past his wake-up.
// Then the friend goes, and the pet has his buttons and may be closed.
TEST_F(VisitTest, ASleepingVisitKeepsItsScriptWhateverBeginsTheDay) {
  struct Case {
    const char* name;
    int friendNo, jinninVisits;
    bool clockJump;  // else おこす, a fifth time and more
    int dayCount;    // 10: the day begun is the prank's
    const char* asleep;
  } cases[] = {
      {"コッコおじさん, おこす", 5, 0, false, 3, "もうオヤスミか。\nまたくるとしよう。"},
      {"ジンニン after his second visit, おこす", 2, 2, false, 3, "あっ、もう寝てやがる。\nでなおすか。"},
      {"キュンちゃん, おこす", 1, 0, false, 3, "あ、もう寝てるよ。\n今日はあきらめるか…"},
      {"コッコおじさん, the clock jumps", 5, 0, true, 3, "もうオヤスミか。\nまたくるとしよう。"},
      {"コッコおじさん, おこす on the eleventh day", 5, 0, false, 10, "もうオヤスミか。\nまたくるとしよう。"},
  };
  fp.defaultDraw = 0;  // the new day's draws are not looked at
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // LivedUntil −1 keeps each row from reading the earlier row's clock as set back.
    p.LivedUntil = -1;
    p.DayCount = c.dayCount;
    p.Whereabouts = 2;
    p.Night = 0;
    // The previous wake-ups are set to 5.
    p.WakeUps = 5;
    p.JinninVisits = c.jinninVisits;
    p.WakeHour = 8, p.WakeMinute = 0;
    p.TodayVisitor = c.friendNo;
    p.VisitHour = 6, p.VisitMinute = 30;
    HideCareBar(g);
    f.Show("OkosuButton");
    fp.At(2026, 6, 15, 6, 30);
    Timer1Timer(g);
    ASSERT_EQ(p.Visitor, c.friendNo);
    ASSERT_EQ(Fmsg(), c.asleep);
    if (c.clockJump) {
      fp.At(2026, 6, 15, 8, 5);
    } else {
      f.Click("OkosuButton");
    }
    Timer1Timer(g);
    // The new day begins on this tick, whichever way the pet woke, while friend c.friendNo is
    // still present.
    ASSERT_EQ(p.DayCount, c.dayCount + 1) << "the new day began";
    EXPECT_EQ(p.Whereabouts, 0);
    EXPECT_FALSE(f.IsVisible("GohanButton")) << "the friend is still here";
    const int ticks = RunVisit();
    // The rest of the sleeping script takes at most 2 × 20 + 1 ticks, like the evening sleeping
    // visit.
    EXPECT_LE(ticks, 2 * 20 + 1);
    EXPECT_EQ(p.Visitor, 0);
    EXPECT_FALSE(g.friendWin->Visible());
    EXPECT_EQ(Fmsg(), c.asleep) << "nothing more is said";
    for (const char* b : {"GohanButton", "KaiwaButton", "AsobiButton", "ParagonButton"})
      EXPECT_TRUE(f.IsVisible(b)) << b;
    fp.answers = {MsgResult::No};
    fp.boxes.clear();
    EXPECT_FALSE(g.MainCloseQuery());
    ASSERT_FALSE(fp.boxes.empty());
    EXPECT_EQ(fp.boxes.back().text, "終了します。よろしいですか？");
  }
}

}  // namespace
}  // namespace mofu
