/*
 * Tests the card game played to 21 against the pet, with a match won by the first to two deals.
 * Every random draw comes from the fake platform's queue, in the order suit, rank, then the draw
 * that picks the pet's line, for each card. Rig builds a fresh Program with set stats and runs the
 * game's timer until its state changes, so each case states exactly which cards come. The cases
 * cover hand totals, the pet's draw and stand rules, the user's turn, ties, and what a finished,
 * abandoned or simulation-closed match adds to the pet's record.
 */
#include "games/cards.h"

#include <gtest/gtest.h>

#include <initializer_list>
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

Hand HandOf(std::initializer_list<int> ranks) {
  Hand h;
  // Every card gets suit 0, which is enough for totals, since only ranks count.
  for (int r : ranks) h.cards[h.count++] = Card{0, r};
  return h;
}

// Ranks: 0 = ace, 9 = ten, 12 = king.
constexpr int A = 0, K = 12;

// Each case builds its own Rig, so the draw queue and the pet start fresh every time.
struct Rig {
  FakePlatform fp;
  Program g{fp};
  TTranp& t = *g.cards;
  Pet& p = g.pet;

  Rig() {
    // With CardPace 20 a game step happens once every 20 timer ticks, as
    // StepsComeEveryCardPaceTicks checks.
    p.CardPace = 20;
    p.SeOn = 1;
    // All four stats start at 40, so a +1 shows as 41 and a −5 as 35.
    p.Nakayoshi = p.Kashikosa = p.Stamina = p.Power = 40;
  }
  void Push(std::initializer_list<int> draws) { fp.draws.insert(fp.draws.end(), draws); }
  // Runs the timer until the next game step has happened.
  void Step() {
    const int before = t.State();
    // Gives up after 100 ticks and fails the test rather than looping forever on a stuck state.
    for (int i = 0; i < 100; ++i) {
      t.TimerFired("Timer1");
      if (t.State() != before || !t.Visible()) return;
    }
    ADD_FAILURE() << "no step from state " << before;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  // One tick that draws the pet's picture without stepping.
  std::string Picture() {
    t.TimerFired("Timer1");
    return t.C("TMofuAnime").Picture;
  }
  std::string Say() const { return t.Text("KaiwaBox"); }
  void Start(int greeting = 0) {
    Push({greeting});
    OpenCards(g);
    Step();  // "じゃあ僕から引きます。"
  }
  // The pet goes over with K, 6, K.
  void UserWinsDeal() {
    // The pet's cards total 10, then 16, so it draws again and reaches 26, going over.
    Push({0, K, 0, 0, 5, 0, 1, K, 0});
    Steps(4);
  }
  // The pet stands on 17, the user stops at 10.
  void PetWinsDeal() {
    // The pet stands on 10 + 7 = 17; the user's single card is a ten, Stop is clicked, and two
    // steps compare and close the deal.
    Push({0, 9, 0, 0, 6, 0});
    Steps(2);
    Push({1, 9});
    Step();
    t.Click("StopButton");
    Steps(2);
  }
  void Play(const std::string& deals) {
    // Any letter other than 'U' plays a deal the pet wins.
    for (char c : deals) c == 'U' ? UserWinsDeal() : PetWinsDeal();
  }
};

struct CardsTest : Rig, ::testing::Test {};

// Rank r counts r + 1 and ranks from 9 up count 10; an ace counts 11 unless that passes 21: {A, 1,
// 1, 1, 1} is 11 + 8 = 19, but {A, K, 1, 1, 1} would be 27, so it drops to 17.
TEST(HandTotal, AcesCountElevenWhileTheHandStaysAtTwentyOneOrLess) {
  struct Case {
    std::initializer_list<int> ranks;
    int total;
  };
  const Case cases[] = {{{A, 8}, 20},    {{A, A}, 12},   {{A, 4, 5}, 12}, {{K, A}, 21},          {{9, 10, 11}, 30},
                        {{A, A, 8}, 21}, {{1, 2, 3}, 9}, {{A, 9, 9}, 21}, {{A, 1, 1, 1, 1}, 19}, {{A, K, 1, 1, 1}, 17}};
  for (const Case& c : cases) EXPECT_EQ(HandTotal(HandOf(c.ranks)), c.total);
}

// A negative balance is the pet's streak and a positive one the user's; a greeting draw of 0 gives
// the plain line whatever the balance.
TEST_F(CardsTest, GreetingByStreak) {
  struct Case {
    int balance, draw;
    const char* line;
  };
  const Case cases[] = {
      {0, 1, "トランプをしましょう。\n先に２勝したほうが勝ちだよ。"},
      {-3, 0, "トランプをしましょう。\n先に２勝したほうが勝ちだよ。"},
      {-3, 1, "トランプをしましょう。\n僕が 3連勝中です。"},
      {-1, 1, "トランプをしましょう。\n前回は僕が勝ってます。"},
      {1, 1, "トランプをしましょう。\n前回は君が勝ったみたいです。"},
      {12, 1, "トランプをしましょう。\n君の 12連勝中みたいです。"},
  };
  for (const Case& c : cases) {
    Rig r;
    r.p.CardBalance = c.balance;
    r.Push({c.draw});
    OpenCards(r.g);
    EXPECT_EQ(r.Say(), c.line) << c.balance;
    EXPECT_TRUE(r.p.CardsOpen);
    EXPECT_EQ(r.t.Text("MofuTen"), "??");
    EXPECT_FALSE(r.t.IsVisible("MofuStar"));
  }
}

TEST_F(CardsTest, StepsComeEveryCardPaceTicks) {
  Push({0});  // the greeting
  OpenCards(g);
  const std::string greeting = Say();
  // 19 ticks leave the greeting in place; only the 20th tick moves to state 1.
  for (int i = 0; i < 19; ++i) t.TimerFired("Timer1");
  EXPECT_EQ(Say(), greeting);
  t.TimerFired("Timer1");
  EXPECT_EQ(Say(), "じゃあ僕から引きます。");
  EXPECT_EQ(t.State(), 1);

  Push({0, 9, 0, 0, 6, 0, 1, 9});
  Steps(3);
  ASSERT_EQ(t.State(), 111);  // the user's first card, waiting
  const int draws = fp.randCalls;
  // While waiting for the user in state 111, ticks neither step nor draw.
  for (int i = 0; i < 100; ++i) t.TimerFired("Timer1");
  EXPECT_EQ(t.State(), 111);
  EXPECT_EQ(fp.randCalls, draws);

  Push({2, 2});
  t.Click("NextButton");
  // The second click lands while the first draw is pending, so only one card is taken, and Stop
  // still lets that card be drawn on the next tick.
  t.Click("NextButton");  // a double click draws one card
  t.Click("StopButton");
  EXPECT_FALSE(t.IsVisible("NextButton"));
  EXPECT_EQ(t.State(), 11);
  t.TimerFired("Timer1");  // the very next tick draws
  EXPECT_EQ(t.UserHand().count, 2);
}

TEST_F(CardsTest, PetDecisions) {
  struct Case {
    const char* name;
    std::vector<int> draws;  // suit, rank, then the line's draw, per card
    int cards;
    int state;
    const char* line;
    const char* picture;
    const char* total;  // the pet's total as shown
  };
  // Ranks 1, 1, 2, 2, 3 make 2 + 2 + 3 + 3 + 4 = 14, so the pet stops at five cards without
  // reaching 17.
  const Case cases[] = {
      {"low card", {0, 4, 1}, 1, 2, "ウワッ、こりゃひどいや。", "TMofu4", "??"},
      {"ace is a low card", {0, A, 4}, 1, 2, "ＯＫ！", "TMofu3", "??"},
      {"high card", {0, K, 4}, 1, 2, "まずまずかな。", "TMofu1", "??"},
      {"draws on 16", {0, 9, 0, 0, 5, 2}, 2, 3, "これじゃダメだ～。", "TMofu4", "??"},
      {"stands on 17", {0, 9, 0, 0, 6, 1}, 2, 10, "これでいいかな？\n次は君のばんだよ。", "TMofu1", "??"},
      {"stands on 21", {0, A, 0, 0, K, 0}, 2, 10, "僕はとりあえずこれでいいや。\n次は君のばんだよ。", "TMofu1", "??"},
      {"goes over", {0, 9, 0, 0, 5, 0, 1, 9, 1}, 3, TTranp::kUserWinsDeal, "オーバーしたみたいです。", "TMofu4", "26"},
      {"stops after five", {0, 1, 0, 1, 1, 0, 0, 2, 0, 1, 2, 0, 0, 3, 0}, 5, 10, "次は君のばんだよ。", "TMofu1", "??"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    r.Start();
    for (int d : c.draws) r.fp.draws.push_back(d);
    r.Steps(c.cards);
    EXPECT_EQ(r.t.State(), c.state);
    EXPECT_EQ(r.t.PetHand().count, c.cards);
    EXPECT_EQ(r.Say(), c.line);
    EXPECT_EQ(r.Picture(), c.picture);
    EXPECT_EQ(r.t.Text("MofuTen"), c.total);
    EXPECT_TRUE(r.t.IsVisible("MofuTrp" + std::to_string(c.cards)));
  }
}

TEST_F(CardsTest, PetCardsStayFaceDownUntilRevealed) {
  Start();
  // Ranks 9 and 6 give the pet 17 with both cards shown only as "？".
  Push({2, 9, 0, 3, 6, 0});
  Steps(2);
  EXPECT_EQ(t.Text("MofuTrpM1"), "？");
  EXPECT_EQ(t.Text("MofuTrpS2"), "？");
  Push({1, 9});
  Step();
  t.Click("StopButton");
  // Stop reveals the pet's hand: total, suit marks, colours and ranks.
  EXPECT_EQ(t.Text("MofuTen"), "17");
  EXPECT_EQ(t.Text("MofuTrpM1"), "◇");
  EXPECT_EQ(t.C("MofuTrpM1").FontColor, 0x008000u);
  EXPECT_EQ(t.Text("MofuTrpS1"), "10");
  EXPECT_EQ(t.Text("MofuTrpM2"), "☆");
  EXPECT_EQ(t.Text("MofuTrpS2"), "７");
}

TEST_F(CardsTest, UserDrawsUntilStopOverOrFiveCards) {
  Start();
  Push({0, 9, 0, 0, 6, 0});
  Steps(2);  // pet on 17
  Push({1, K});
  Step();
  EXPECT_EQ(Say(), "まだ引きますか？");
  EXPECT_TRUE(t.IsVisible("NextButton"));
  EXPECT_TRUE(t.IsVisible("StopButton"));
  EXPECT_EQ(t.Text("MyTen"), "10");
  EXPECT_EQ(t.Text("MyTrpM1"), "△");
  EXPECT_EQ(t.C("MyTrpM1").FontColor, 0x0000FFu);
  EXPECT_EQ(t.Text("MyTrpS1"), "Ｋ");

  // King 10 plus queen 10 plus a five gives 25, over 21.
  Push({2, 11, 0, 4, 0});  // Q, then 5: 25
  t.Click("NextButton");
  Step();
  t.Click("NextButton");
  Step();
  EXPECT_EQ(t.UserHand().total, 25);
  EXPECT_EQ(Say(), "あ、オーバーしたよ。");
  EXPECT_EQ(t.State(), TTranp::kPetWinsDeal);
  EXPECT_FALSE(t.IsVisible("NextButton"));
  EXPECT_EQ(t.Text("MofuTen"), "??");  // the pet's hand stays hidden
}

TEST_F(CardsTest, FifthCardWithoutGoingOverComparesAtOnce) {
  Start();
  Push({0, 9, 0, 0, 6, 0});
  Steps(2);
  Push({1, 1});
  Step();
  // With the first card at 2, these add 3, 2, 3 and 4 for 14; the fifth card goes straight to the
  // comparison.
  for (auto [suit, rank] : {std::pair{2, 1}, {1, 2}, {2, 2}, {1, 3}}) {
    Push({suit, rank});
    t.Click("NextButton");
    Step();
  }
  EXPECT_EQ(t.UserHand().count, 5);
  EXPECT_EQ(t.UserHand().total, 14);
  EXPECT_EQ(Say(), "さあ、どうかな？");
  EXPECT_EQ(t.State(), TTranp::kCompare);
  EXPECT_EQ(t.Text("MofuTen"), "17");
  Step();
  EXPECT_EQ(Say(), "僕が 17できみが 14。\n僕のかちだね。");
}

TEST_F(CardsTest, TwentyOneAgainstAStandingPet) {
  Start();
  Push({0, 9, 0, 0, 6, 0});
  Steps(2);
  Push({1, K});
  Step();
  Push({1, A});
  t.Click("NextButton");
  Step();
  t.Click("StopButton");
  // Stopping on 21 plays the beep before the comparison.
  EXPECT_EQ(fp.waves.back(), "Beep.wav");
  Step();
  EXPECT_EQ(Say(), "僕が 17できみが 21。\nムー。君の勝ちだね。");
  Step();
  EXPECT_EQ(Say(), "２１を引くなんて、インチキしてない？");
  EXPECT_EQ(Picture(), "TMofu5");
  EXPECT_EQ(t.UserDeals(), 1);
  EXPECT_TRUE(t.IsVisible("MyStar"));
  EXPECT_EQ(t.State(), 1);
  EXPECT_FALSE(t.IsVisible("MyTrp1"));
}

TEST_F(CardsTest, PetGoingOverIsBlamedBeforeTheUsersTwentyOne) {
  Start();
  UserWinsDeal();
  // The pet's own going over is what it remarks on, even when the user has 21.
  EXPECT_EQ(Say(), "今度はオーバーしないよう\n気をつけなくちゃ。");
  EXPECT_EQ(Picture(), "TMofu1");
  EXPECT_EQ(t.UserDeals(), 1);
  // The next deal plays without the flag.
  Push({0, 9, 0, 0, 6, 0});
  Steps(2);
  Push({1, 9});
  Step();
  t.Click("StopButton");
  Steps(2);
  EXPECT_EQ(Say(), "この調子でがんばるぞ～。");
  EXPECT_TRUE(t.IsVisible("MofuStar"));
}

TEST_F(CardsTest, EqualTotalsReplayTheDeal) {
  Start();
  // The pet stands on 10 + 8 = 18; the user draws 9 + 9 = 18 below.
  Push({0, 9, 0, 0, 7, 0});
  Steps(2);  // pet 18
  Push({1, 8});
  Step();
  Push({2, 8});
  t.Click("NextButton");
  Step();
  t.Click("StopButton");
  Step();
  EXPECT_EQ(Say(), "僕が 18できみが 18。\nあれ？ひきわけだね。");
  Step();
  EXPECT_EQ(Say(), "それじゃ、いきます。");
  EXPECT_EQ(t.State(), 1);
  EXPECT_EQ(t.PetDeals(), 0);
  EXPECT_EQ(t.UserDeals(), 0);
  EXPECT_EQ(t.PetHand().count, 0);
  EXPECT_EQ(t.Text("MyTen"), "??");
  EXPECT_FALSE(t.IsVisible("MofuStar"));
  EXPECT_FALSE(t.IsVisible("MyStar"));
  // The same cards may come again in the new deal.
  Push({0, 9, 0, 0, 7, 0});
  Steps(2);
  EXPECT_EQ(t.PetHand().total, 18);
}

TEST_F(CardsTest, ACardComesOnlyOncePerDeal) {
  Start();
  // The second ten of suit 0 is rejected, so the fake's next suit and rank give the ten of suit 1,
  // and the pet holds 10 + 10 = 20.
  Push({0, 9, 0, 0, 9, 1, 9, 0});  // the ten of suit 0 twice, then suit 1
  Steps(2);
  EXPECT_EQ(t.PetHand().cards[1].suit, 1);
  EXPECT_EQ(t.PetHand().total, 20);
}

TEST_F(CardsTest, MatchAccounting) {
  struct Case {
    const char* deals;
    bool closeEarly;
    int wins, losses, balance, kashikosa, power, nakayoshi;
    const char* line;
    int expression, diary;
  };
  // CardWins and CardLosses count the user's match results from 3 and 5; a win with no deal lost
  // adds to Kashikosa and Power, a pet win adds Nakayoshi, and closing early costs 5 Nakayoshi
  // with diary 51.
  const Case cases[] = {
      {"UU", false, 4, 5, 1, 41, 41, 40, "ム～。\n１勝もできないなんてくやしいなぁ。", 3, 6},
      {"PUU", false, 4, 5, 1, 41, 40, 40, "ム～。これで君が通算 4勝で\n僕が通算 5勝だね。", 3, 6},
      {"PP", false, 3, 6, -1, 40, 40, 41, "これで君は通算 3勝で\n僕は通算 6勝だね。", 4, 5},
      {"UPP", false, 3, 6, -1, 40, 40, 41, "これで君は通算 3勝で\n僕は通算 6勝だね。", 4, 5},
      {"U", true, 3, 5, 0, 40, 40, 35, "あっ！\nせっかく楽しんでたのにひどいよ！！！", 3, 51},
      {"", true, 3, 5, 0, 40, 40, 35, "あっ！\nせっかく楽しんでたのにひどいよ！！！", 3, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deals);
    Rig r;
    r.p.CardWins = 3;
    r.p.CardLosses = 5;
    r.Start();
    r.Play(c.deals);
    if (c.closeEarly) {
      ASSERT_TRUE(r.t.Visible());
      r.g.CloseForm(r.t);
    }
    EXPECT_FALSE(r.t.Visible());
    EXPECT_FALSE(r.p.CardsOpen);
    EXPECT_FALSE(r.t.TimerEnabled("Timer1"));
    EXPECT_EQ(r.p.CardWins, c.wins);
    EXPECT_EQ(r.p.CardLosses, c.losses);
    EXPECT_EQ(r.p.CardBalance, c.balance);
    EXPECT_EQ(r.p.Kashikosa, c.kashikosa);
    EXPECT_EQ(r.p.Power, c.power);
    EXPECT_EQ(r.p.Nakayoshi, c.nakayoshi);
    EXPECT_EQ(r.g.form1->Text("Label3"), c.line);
    EXPECT_EQ(r.p.Expression, c.expression);
    EXPECT_EQ(DiaryCodes(r.p), std::vector<int>{c.diary});
    EXPECT_EQ(r.p.IdleCountdown, 30);
  }
}

TEST_F(CardsTest, StreakArithmetic) {
  struct Case {
    int before;
    const char* deals;
    int after;
  };
  // A win on the same side extends the streak (2 → 3), a win on the other side restarts it at ±1
  // (4 → −1), and a closed match leaves 0.
  const Case cases[] = {{4, "PP", -1}, {-2, "PP", -3}, {0, "PP", -1}, {-3, "UU", 1},
                        {2, "UU", 3},  {0, "UU", 1},   {5, "U", 0}};
  for (const Case& c : cases) {
    Rig r;
    r.p.CardBalance = c.before;
    r.Start(1);
    r.Play(c.deals);
    r.g.CloseForm(r.t);
    EXPECT_EQ(r.p.CardBalance, c.after) << c.before << " " << c.deals;
  }
}

TEST_F(CardsTest, ClosingTwiceOrClickingAfterTheEndChangesNothing) {
  Start();
  Play("U");
  g.CloseForm(t);
  // The pet is copied after the first close, so any later change would show against it.
  const Pet after = p;
  t.FormClose();
  g.CloseForm(t);
  t.Click("NextButton");
  t.Click("StopButton");
  t.TimerFired("Timer1");
  EXPECT_EQ(p.Nakayoshi, after.Nakayoshi);
  EXPECT_EQ(p.CardBalance, after.CardBalance);
  EXPECT_EQ(DiaryCodes(p), std::vector<int>{51});
}

TEST_F(CardsTest, ButtonsOutsideTheUsersTurnDoNothing) {
  Start();
  t.Click("NextButton");
  t.Click("StopButton");
  EXPECT_EQ(t.State(), 1);
  EXPECT_EQ(Say(), "じゃあ僕から引きます。");
}

TEST_F(CardsTest, SimulationCloseAccountsNothing) {
  // Whatever the whereabouts, a simulation close hides the game with no balance, stat or diary
  // change.
  for (int where : {1, 2, 0}) {
    Rig r;
    r.p.CardBalance = 3;
    r.Start();
    r.Play("U");
    r.p.Whereabouts = where;
    CloseOpenMiniGame(r.g);
    EXPECT_FALSE(r.t.Visible()) << where;
    EXPECT_FALSE(r.p.CardsOpen);
    EXPECT_FALSE(r.t.TimerEnabled("Timer1"));
    EXPECT_EQ(r.p.CardBalance, 3);
    EXPECT_EQ(r.p.Nakayoshi, 40);
    EXPECT_TRUE(DiaryCodes(r.p).empty());
  }
}

TEST_F(CardsTest, MatchCuresInsomnia) {
  p.Insomnia = 1;
  g.form1->Show("Fumin");
  Start();
  Play("PP");
  EXPECT_EQ(p.Insomnia, 0);
  EXPECT_EQ(g.form1->Text("ParamUpLabel"), "不眠症がなおった！");
  EXPECT_FALSE(g.form1->IsVisible("Fumin"));
  // The match's own diary 5 comes first, then 65 for the cure.
  EXPECT_EQ(DiaryCodes(p), (std::vector<int>{5, 65}));
  EXPECT_EQ(fp.waves.back(), "ParamUp.wav");
}

TEST_F(CardsTest, UnfinishedMatchLeavesInsomnia) {
  p.Insomnia = 1;
  Start();
  g.CloseForm(t);
  EXPECT_EQ(p.Insomnia, 1);
}

TEST_F(CardsTest, ReopeningStartsAFreshMatch) {
  p.AlwaysOnTop = 1;
  Start();
  Play("UU");
  // With AlwaysOnTop set the card window is kept top-most.
  EXPECT_TRUE(fp.topMost["TTranp"]);
  Start();
  EXPECT_TRUE(t.Visible());
  EXPECT_EQ(t.UserDeals(), 0);
  EXPECT_FALSE(t.IsVisible("MyStar"));
  EXPECT_TRUE(t.TimerEnabled("Timer1"));
  EXPECT_EQ(t.State(), 1);
}

}  // namespace
}  // namespace mofu
