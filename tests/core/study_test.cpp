/*
 * Tests the study quiz window, TStudy, which OpenStudy fills with the question picked by the pet's
 * QuizSeed and then advances that counter. Rig builds a Program, binds the study form and the pet,
 * and sets the pet's values to 40 on day 3, so an answer's ±2 can be seen and the diary reward
 * stays out of reach. The user answers either through the LKotae labels or through SpeedButton1–5:
 * Press sends a mouse down and then a click, as a real mouse would. Closing the window, whether by
 * an answer or by the close box, applies the outcome once, to Kashikosa, Nakayoshi, the speech
 * line, Expression, the diary, StudyOpen and IdleCountdown. A close by the simulation applies
 * nothing.
 */
#include "games/study.h"

#include <gtest/gtest.h>

#include <set>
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

// The four answer labels, in the same order as QuizBank(q).answers and SpeedButton1–4: index i is
// the label for answers[i] and for SpeedButton(i+1).
const char* const kAnswers[4] = {"LKotae1", "LKotae2", "LKotae3", "LKotae4"};

// The counter value that asks question q.
int SeedFor(int q) { return (q % 10) * 5 + q / 10; }

struct Rig {
  FakePlatform fp;
  Program g{fp};
  // References into g, so the same study form and pet are seen across repeated OpenStudy and
  // CloseForm calls.
  TStudy& s = *g.study;
  Pet& p = g.pet;

  Rig() {
    // All 40 and day 3: below the diary reward's 50/50/30/day 7, and away from the clamps at 0 and
    // 100.
    p.Nakayoshi = p.Kashikosa = p.Stamina = 40;
    p.DaysSinceStart = 3;
    p.SeOn = 1;
  }
  // The counter is set so that the next OpenStudy asks this question; OpenStudy then leaves
  // QuizSeed one higher.
  void Open(int question) {
    p.QuizSeed = SeedFor(question);
    OpenStudy(g);
  }
  // A real mouse press: MouseDown beeps, checks the button and shifts the label, and the Click
  // that follows answers and closes.
  void Press(const std::string& label) {
    s.MouseDown(label, MouseButton::Left);
    s.Click(label);
  }
  // Counts the visible answer labels; each bool adds 0 or 1.
  int VisibleAnswers() const {
    int n = 0;
    for (const char* a : kAnswers) n += s.IsVisible(a);
    return n;
  }
};

// Combining Rig with the gtest base lets TEST_F bodies use fp, g, s and p directly. Rows that need
// a fresh pet build their own Rig.
struct StudyTest : Rig, ::testing::Test {};

TEST_F(StudyTest, CounterRotatesSubjectsAndWraps) {
  struct Case {
    int seed, question, next;
    const char* subject;
  };
  // Seed s asks question (s % 5) * 10 + s / 5, so the subject follows s % 5. For example, seed 5
  // gives 0 * 10 + 1 = 1 (the first subject again), and seed 48 gives 3 * 10 + 9 = 39. After seed
  // 49 the counter wraps to 0.
  const Case cases[] = {{0, 0, 1, "国語の問題"},    {1, 10, 2, "算数の問題"}, {2, 20, 3, "社会の問題"},
                        {3, 30, 4, "理科の問題"},   {4, 40, 5, "英語の問題"}, {5, 1, 6, "国語の問題"},
                        {48, 39, 49, "理科の問題"}, {49, 49, 0, "英語の問題"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    p.QuizSeed = c.seed;
    OpenStudy(g);
    EXPECT_EQ(s.Question(), c.question);
    EXPECT_EQ(p.QuizSeed, c.next);
    EXPECT_EQ(s.Text("Label3"), c.subject);
    EXPECT_EQ(s.Text("LMondai"), QuizBank(c.question).text);
    // Closing between rows matters, because opening an already open window keeps its question.
    g.CloseForm(s);
  }
}

TEST_F(StudyTest, FiftyOpeningsAskEveryQuestionOnce) {
  // Starting from 49, the first opening asks question 49 and the second asks 0. Fifty openings
  // therefore cover the wrap and every seed once.
  p.QuizSeed = 49;
  std::set<int> asked;
  for (int i = 0; i < kQuizQuestions; ++i) {
    OpenStudy(g);
    asked.insert(s.Question());
    if (i == 1) {
      EXPECT_EQ(s.Question(), 0);  // 49 wraps to 0
    }
    g.CloseForm(s);
  }
  EXPECT_EQ(asked.size(), 50u);
}

TEST_F(StudyTest, BankHasOneRightAnswerPerQuestionExceptTheLast) {
  for (int q = 0; q < kQuizQuestions; ++q) {
    SCOPED_TRACE(q);
    const QuizQuestion& b = QuizBank(q);
    // Question 49 has no right answer (kNoAnswer); every other question has one index in 0..3, and
    // all four answer texts are distinct.
    if (q == 49) {
      EXPECT_EQ(b.correct, kNoAnswer);
    } else {
      EXPECT_GE(b.correct, 0);
      EXPECT_LE(b.correct, 3);
    }
    std::set<std::string> distinct(b.answers.begin(), b.answers.end());
    EXPECT_EQ(distinct.size(), 4u);
  }
}

TEST_F(StudyTest, StudyKunHidesOneWrongAnswerNeverTheRightOne) {
  p.Items = kItemStudyKun;
  // Question 49 is left out because the hiding needs a right answer to keep.
  for (int q = 0; q < 49; ++q) {
    std::set<int> hidden;
    for (int draw = 0; draw < 3; ++draw) {
      SCOPED_TRACE(testing::Message() << "question " << q << " draw " << draw);
      // One scripted draw picks which wrong answer to hide. Draws 0, 1 and 2 must hide three
      // different wrong answers, and must never hide the right one.
      fp.draws = {draw};
      Open(q);
      EXPECT_EQ(VisibleAnswers(), 3);
      EXPECT_TRUE(s.IsVisible(kAnswers[QuizBank(q).correct]));
      for (int i = 0; i < 4; ++i) {
        // Each answer's SpeedButton is shown or hidden together with its label.
        EXPECT_EQ(s.IsVisible("SpeedButton" + std::to_string(i + 1)), s.IsVisible(kAnswers[i]));
        if (!s.IsVisible(kAnswers[i])) hidden.insert(i);
      }
      g.CloseForm(s);
    }
    EXPECT_EQ(hidden.size(), 3u) << "each draw hides a different wrong answer";
  }
}

TEST_F(StudyTest, AllFourStayWithoutTheItemOrOnTheUnanswerableQuestion) {
  struct Case {
    int items, question;
  };
  // Without the item, or on question 49, nothing is hidden, no random draw is used, and the
  // StudyKun picture shows only when the item is held.
  for (Case c : {Case{0, 0}, Case{0, 49}, Case{kItemStudyKun, 49}}) {
    p.Items = c.items;
    int before = fp.randCalls;
    Open(c.question);
    EXPECT_EQ(VisibleAnswers(), 4) << c.items << " " << c.question;
    EXPECT_EQ(fp.randCalls, before) << "no draw without a hiding";
    EXPECT_TRUE(s.IsVisible("LHatena"));
    EXPECT_EQ(s.IsVisible("StudyKun"), c.items != 0);
    g.CloseForm(s);
  }
}

// What the close applies, by what the user did.
TEST_F(StudyTest, OutcomeTable) {
  // From the rows: a wrong answer costs 2 Kashikosa, clamped at 0 (1 → 0); a right one gives 2,
  // clamped at 100 (99 → 100); "don't know" and the close box cost 1. On question 49, "don't know"
  // gives 2, and a guess costs 2 Nakayoshi. Diary code 7 follows the right answer and the "don't
  // know" on 49; every other outcome writes 8.
  struct Case {
    const char* name;
    int question;
    const char* pick;  // nullptr: the close box
    int rain;
    int kashikosaBefore, kashikosa, nakayoshi;
    const char* line;
    int expression, diary;
  };
  const Case cases[] = {
      {"wrong", 0, "LKotae1", 0, 40, 38, 40, "あれ？そうだったっけ？\nウーン…", 5, 8},
      {"wrong in rain", 0, "LKotae3", 1, 40, 38, 40, "あれ？そうだったっけ？\nウーン…", 2, 8},
      {"wrong at 1", 0, "LKotae4", 0, 1, 0, 40, "あれ？そうだったっけ？\nウーン…", 5, 8},
      {"right", 0, "LKotae2", 0, 40, 42, 40, "答えを教えてくれてありがとう！", 4, 7},
      {"right at 99", 15, "LKotae4", 0, 99, 100, 40, "答えを教えてくれてありがとう！", 4, 7},
      {"don't know", 0, "LHatena", 0, 40, 39, 40, "君にもわかんないか…", 0, 8},
      {"close box", 10, nullptr, 0, 40, 39, 40, "君にもわかんないか…", 0, 8},
      {"no answer, don't know", 49, "LHatena", 0, 40, 42, 40, "そうだね。この問題はまだわかんないよね。", 4, 7},
      {"no answer, guessed", 49, "LKotae2", 0, 40, 40, 38, "あ、適当に答えたね！\nこの問題はまだ答えがないみたいだよ。",
       3, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig t;  // a fresh pet per row
    t.p.Kashikosa = c.kashikosaBefore;
    t.p.RainToday = c.rain;
    t.p.Expression = 2;  // to see whether the close sets it
    t.Open(c.question);
    // Set after Open, so the expected 30 comes from the close and not from the opening.
    t.p.IdleCountdown = 3;
    if (c.pick)
      t.Press(c.pick);
    else
      t.g.CloseForm(t.s);
    EXPECT_FALSE(t.s.Visible());
    EXPECT_EQ(t.p.Kashikosa, c.kashikosa);
    EXPECT_EQ(t.p.Nakayoshi, c.nakayoshi);
    EXPECT_EQ(t.g.form1->Text("Label3"), c.line);
    EXPECT_EQ(t.p.Expression, c.expression);
    EXPECT_EQ(DiaryCodes(t.p), std::vector<int>{c.diary});
    EXPECT_FALSE(t.p.StudyOpen);
    EXPECT_EQ(t.p.IdleCountdown, 30);
  }
}

// Kashikosa and Nakayoshi at 50, Stamina 30 and day 7 meet every condition. The first right answer
// then gives the diary item and the reward line in place of the thanks, and Kashikosa stays at 50.
// The second right answer, with the diary already held, gets the thanks and the usual +2 (52).
TEST_F(StudyTest, DiaryRewardReplacesTheThanksOnlyWhileTheDiaryIsMissing) {
  p.Kashikosa = p.Nakayoshi = 50;
  p.Stamina = 30;
  p.DaysSinceStart = 7;
  Open(0);
  Press("LKotae2");
  EXPECT_EQ(g.form1->Text("Label3"), "いつもいろいろ教えてもらってるから\nぼくのひみつも教えてあげるよ。");
  EXPECT_TRUE(p.Items & kItemMofuDiary);
  EXPECT_EQ(p.Kashikosa, 50);

  Open(0);
  Press("LKotae2");
  EXPECT_EQ(g.form1->Text("Label3"), "答えを教えてくれてありがとう！");
  EXPECT_EQ(p.Kashikosa, 52);
}

TEST_F(StudyTest, DiaryRewardNeedsEveryCondition) {
  struct Case {
    int kashikosa, nakayoshi, stamina, days;
  };
  // Each row misses exactly one condition by one: Kashikosa 49, Nakayoshi 49, Stamina 29 or day 6.
  for (Case c : {Case{49, 50, 30, 7}, Case{50, 49, 30, 7}, Case{50, 50, 29, 7}, Case{50, 50, 30, 6}}) {
    Rig t;
    t.p.Kashikosa = c.kashikosa;
    t.p.Nakayoshi = c.nakayoshi;
    t.p.Stamina = c.stamina;
    t.p.DaysSinceStart = c.days;
    t.Open(0);
    t.Press("LKotae2");
    EXPECT_FALSE(t.p.Items & kItemMofuDiary);
    EXPECT_EQ(t.g.form1->Text("Label3"), "答えを教えてくれてありがとう！");
  }
}

// MouseDown only beeps, checks SpeedButton2 and shifts the label by one in both Left and Top; the
// window stays open. The release restores the label and records the zero-based Choice 1 before
// closing.
TEST_F(StudyTest, PressMovesTheLabelAndTheReleaseAnswers) {
  Open(0);
  const int left = s.C("LKotae2").Left, top = s.C("LKotae2").Top;
  s.MouseDown("LKotae2", MouseButton::Left);
  EXPECT_EQ(fp.waves, std::vector<std::string>{"Beep.wav"});
  EXPECT_TRUE(s.C("SpeedButton2").Checked);
  EXPECT_EQ(s.C("LKotae2").Left, left + 1);
  EXPECT_EQ(s.C("LKotae2").Top, top + 1);
  EXPECT_TRUE(s.Visible());
  s.Click("LKotae2");
  EXPECT_FALSE(s.C("SpeedButton2").Checked);
  EXPECT_EQ(s.C("LKotae2").Left, left);
  EXPECT_EQ(s.Choice(), 1);
  EXPECT_FALSE(s.Visible());
}

TEST_F(StudyTest, AnAnswersButtonPressedByAKeyAnswersAsItsLabelDoes) {
  // A key or the accessibility bus presses the button: a click, no mouse press first.
  struct Case {
    const char* button;
    int choice, kashikosa;
  };
  // A click with no mouse down before it still answers: button 1 is the wrong answer (38), button
  // 2 the right one (42), and button 5 is "don't know", with Choice 5 (39).
  const Case cases[] = {{"SpeedButton1", 0, 38}, {"SpeedButton2", 1, 42}, {"SpeedButton5", 5, 39}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Rig t;
    t.Open(0);
    t.s.Click(c.button);
    EXPECT_EQ(t.s.Choice(), c.choice);
    EXPECT_FALSE(t.s.Visible());
    EXPECT_EQ(t.p.Kashikosa, c.kashikosa);
    // The press's own beep, before the answer's sound.
    ASSERT_FALSE(t.fp.waves.empty());
    EXPECT_EQ(t.fp.waves.front(), "Beep.wav");
  }
  // The buttons are named by their answers, for a screen reader.
  Open(0);
  for (int i = 0; i < 4; ++i) {
    const Component& b = s.C("SpeedButton" + std::to_string(i + 1));
    // Each button's spoken name is its answer text, and SpeedButton5's is the "don't know" text.
    EXPECT_EQ(s.SpokenName(b), QuizBank(0).answers[i]);
  }
  EXPECT_EQ(s.SpokenName(s.C("SpeedButton5")), "わからない");
}

TEST_F(StudyTest, DoubleClickAndSecondCloseApplyOnce) {
  Open(0);
  // After the first answer closes the window, the second click, the other label, the close box and
  // a stray CloseQuery apply nothing, so Kashikosa stays at 42 with one diary code.
  Press("LKotae2");
  Press("LKotae2");  // the second click of a double click
  Press("LKotae1");
  g.CloseForm(s);
  s.CloseQuery();  // even a stray close query
  EXPECT_EQ(p.Kashikosa, 42);
  EXPECT_EQ(DiaryCodes(p).size(), 1u);
}

TEST_F(StudyTest, HeldAnswerThenCloseBoxCountsAsNothingChosen) {
  Open(0);
  s.MouseDown("LKotae2", MouseButton::Left);
  // Closing while a label is held down counts as "don't know" (−1) and releases the button.
  g.CloseForm(s);
  EXPECT_EQ(p.Kashikosa, 39);
  EXPECT_FALSE(s.C("SpeedButton2").Checked);
  // Reopened, the label is back in its place.
  Open(0);
  // At rest the label sits two units right of its button, so a press shift that survived the
  // reopening would show here as three.
  EXPECT_EQ(s.C("LKotae2").Left, s.C("SpeedButton2").Left + 2);
}

TEST_F(StudyTest, HiddenAnswerCannotBePicked) {
  p.Items = kItemStudyKun;
  fp.draws = {0};  // hides LKotae1 on question 0
  Open(0);
  ASSERT_FALSE(s.IsVisible("LKotae1"));
  Press("LKotae1");
  EXPECT_TRUE(s.Visible());
  // Pressing a hidden label leaves the window open and Choice at -1.
  EXPECT_EQ(s.Choice(), -1);
}

TEST_F(StudyTest, SimulationCloseAppliesNothing) {
  // Asleep (bedtime), out (day outing) and still home (the evening walk
  // closes the window before the pet leaves).
  for (int where : {2, 1, 0}) {
    Rig t;
    t.Open(0);
    t.p.Whereabouts = where;
    // CloseOpenMiniGame closes the quiz without any outcome, whatever Whereabouts is. A later
    // CloseForm and Press also leave Kashikosa at 40.
    CloseOpenMiniGame(t.g);
    EXPECT_FALSE(t.s.Visible()) << where;
    EXPECT_FALSE(t.p.StudyOpen);
    EXPECT_EQ(t.p.Kashikosa, 40);
    EXPECT_TRUE(DiaryCodes(t.p).empty());
    t.g.CloseForm(t.s);
    t.Press("LKotae2");
    EXPECT_EQ(t.p.Kashikosa, 40);
  }
}

TEST_F(StudyTest, BedtimeTickClosesTheQuiz) {
  p.StartupState = 2;
  p.BedHour = 22;
  p.BedMinute = 30;
  // The other events are set to 7 so they do not fire at 22:30, and the night walk minutes are set
  // to -1; only the bedtime matches the clock.
  p.WakeHour = p.OutHour = p.BackHour = p.VisitHour = 7;
  p.NightOutMinute = p.NightBackMinute = -1;
  fp.clock.Hour = 22;
  fp.clock.Minute = 30;
  p.ShownHour = 22;
  p.Night = 1;
  Open(0);
  Timer1Timer(g);
  EXPECT_EQ(p.Whereabouts, 2);
  EXPECT_FALSE(s.Visible());
  EXPECT_FALSE(p.StudyOpen);
  EXPECT_EQ(p.Kashikosa, 40);
}

// Each answered quiz, right or wrong, lowers Insomnia by one. The cured notice appears only on the
// answer that brings it to 0, and the Fumin picture is left showing.
TEST_F(StudyTest, InsomniaCuredByTheLastQuiz) {
  p.Insomnia = 2;
  g.form1->Show("Fumin");
  Open(0);
  Press("LKotae2");
  EXPECT_EQ(p.Insomnia, 1);
  EXPECT_NE(g.form1->Text("ParamUpLabel"), "不眠症がなおった！");
  Open(0);
  Press("LKotae1");
  EXPECT_EQ(p.Insomnia, 0);
  EXPECT_EQ(g.form1->Text("ParamUpLabel"), "不眠症がなおった！");
  EXPECT_TRUE(g.form1->IsVisible("ParamUpLabel"));
  EXPECT_TRUE(g.form1->IsVisible("Fumin"));  // the quiz leaves the picture to others
}

TEST_F(StudyTest, ShowAndCloseKeepTheTopMostLayer) {
  p.AlwaysOnTop = 1;
  Open(0);
  // Opening sets ParamUpLabel to a single space.
  EXPECT_EQ(g.form1->Text("ParamUpLabel"), " ");
  EXPECT_TRUE(p.StudyOpen);
  Press("LHatena");
  // After the answer closes the quiz, both the main form and the study form are still top-most.
  EXPECT_TRUE(fp.topMost["TForm1"]);
  EXPECT_TRUE(fp.topMost["TStudy"]);
}

TEST_F(StudyTest, OpeningAnOpenWindowKeepsItsQuestion) {
  Open(7);
  OpenStudy(g);
  EXPECT_EQ(s.Question(), 7);
  // The second OpenStudy on an open window neither changes the question nor advances the counter
  // again, so QuizSeed stays at SeedFor(7) + 1.
  EXPECT_EQ(p.QuizSeed, SeedFor(7) + 1);
}

TEST_F(StudyTest, DamagedCounterStartsTheRotationAgain) {
  // A counter outside 0..49 starts over: question 0, and the seed then 1.
  p.QuizSeed = 73;
  OpenStudy(g);
  EXPECT_EQ(s.Question(), 0);
  EXPECT_EQ(p.QuizSeed, 1);
}

}  // namespace
}  // namespace mofu
