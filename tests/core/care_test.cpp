// The care bar: limits, refusals, work mode, waking the pet, the present, and
// what every button does in every state of the pet.
#include "talk/care.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "care_fixture.h"
#include "sim/calendar.h"
#include "talk/speech.h"

namespace mofu {
namespace {

// Hands back a reference to the live flag, so the test reads its value after each press. Any
// button other than AsobiButton or BenkyouButton maps to ExerciseOpen, so only the three game
// buttons of kLimits belong here.
bool& WindowFlag(Pet& p, const std::string& button) {
  if (button == "AsobiButton") return p.CardsOpen;
  if (button == "BenkyouButton") return p.StudyOpen;
  return p.ExerciseOpen;
}

constexpr const char* kTooManyCards = "ム～。そんなにトランプばかり\nやってたらつかれちゃうよ！";
constexpr const char* kHungry = "おなかがすいてその気になれないです。";

// One row per game button and stat level. setup sets the stat, and opens is how many presses open
// the game before the next press is refused. countsTheRefusal decides whether the expected total
// at the check of the three counters is opens or opens + 1.
struct LimitCase {
  const char* name;
  const char* button;
  std::function<void(Pet&)> setup;
  int opens;
  const char* refusal;
  bool countsTheRefusal;  // the card count goes up on every ask
};

// The rows come in pairs on either side of a threshold: nakayoshi 79/80 for cards, kashikosa 70/71
// for study and stamina 70/71 for exercise. In each pair the number of allowed games goes from 2
// to 3.
const LimitCase kLimits[] = {
    {"cards at nakayoshi 79", "AsobiButton", [](Pet& p) { p.Nakayoshi = 79; }, 2, kTooManyCards, true},
    {"cards at nakayoshi 80", "AsobiButton", [](Pet& p) { p.Nakayoshi = 80; }, 3, kTooManyCards, true},
    {"study at kashikosa 70", "BenkyouButton", [](Pet& p) { p.Kashikosa = 70; }, 2,
     "そんなに勉強ばかりしたら疲れちゃうよ。", false},
    {"study at kashikosa 71", "BenkyouButton", [](Pet& p) { p.Kashikosa = 71; }, 3,
     "そんなに勉強ばかりしたら疲れちゃうよ。", false},
    {"exercise at stamina 70", "UndouButton", [](Pet& p) { p.Stamina = 70; }, 2,
     "そんなにうんどうばかりしたら\n疲れちゃうよ。", false},
    {"exercise at stamina 71", "UndouButton", [](Pet& p) { p.Stamina = 71; }, 3,
     "そんなにうんどうばかりしたら\n疲れちゃうよ。", false},
};

class Limits : public CareTest, public ::testing::WithParamInterface<LimitCase> {};

// Presses the button up to its limit, then once more. That last press must open nothing, take one
// nakayoshi point and set Expression 3.
TEST_P(Limits, OpenUpToTheLimitThenRefuse) {
  const LimitCase& c = GetParam();
  c.setup(p);
  // The fixture hides BenkyouButton at noon. Moving the clock to 20:00 with Night set and
  // restoring the bar brings it back, as the night bar shows study where the day bar shows
  // exercise.
  if (std::string(c.button) == "BenkyouButton") {
    SetClock(2026, 6, 17, 20, 0);
    p.Night = 1;
    RestoreCareBar(g);
  }
  for (int i = 0; i < c.opens; ++i) {
    // Every card game that opens draws once for its greeting, so one value is queued before each
    // press.
    if (std::string(c.button) == "AsobiButton") Draws({0});  // the cards' greeting
    Press(c.button);
    EXPECT_TRUE(WindowFlag(p, c.button)) << "game " << i + 1;
    // The next press needs the game windows put away; a bar with a game open is quiet in the
    // EveryState table.
    PutGamesAway();
  }
  // Taken just before the refused press, so the check below sees exactly one point lost. From 50
  // it expects 49.
  const int n = p.Nakayoshi;
  Press(c.button);
  EXPECT_FALSE(WindowFlag(p, c.button));
  // The three counters are summed so one check fits every button; the two counters of the other
  // games stay 0.
  EXPECT_EQ(p.PlayCount + p.StudyToday + p.ExerciseToday, c.opens + (c.countsTheRefusal ? 1 : 0));
  EXPECT_EQ(Said(), c.refusal);
  EXPECT_EQ(p.Nakayoshi, n - 1);
  EXPECT_EQ(p.Expression, 3);
}

// Spaces and other characters outside letters and digits become underscores, so "cards at
// nakayoshi 79" runs as cards_at_nakayoshi_79.
INSTANTIATE_TEST_SUITE_P(Buttons, Limits, ::testing::ValuesIn(kLimits), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// PlayCount 3 is past the limit of 2 at nakayoshi 50. SetClock makes the pet agree with 12:29:59,
// and only the platform clock is then moved to 12:30:00, so the tick itself sees the half hour
// pass. After the reset, this press makes the count 1.
TEST_F(CareTest, CardCountStartsAgainEveryHalfHour) {
  p.PlayCount = 3;
  SetClock(2026, 6, 17, 12, 29, 59);
  plat.At(2026, 6, 17, 12, 30, 0);
  Timer1Timer(g);
  Draws({0});  // the cards' greeting
  Press("AsobiButton");
  EXPECT_TRUE(p.CardsOpen);
  EXPECT_EQ(p.PlayCount, 1);
}

// At fullness 2 the hunger line wins even on a rainy day. At 3 the pet is no longer hungry, and
// the rain refusal shows instead. Neither refusal costs nakayoshi, unlike the refusal at the
// limit.
TEST_F(CareTest, HungerComesBeforeRain) {
  const char* kRain = "今日は雨だからその気にならないです。";
  p.RainToday = 1;
  p.Fullness = 2;
  Press("UndouButton");
  EXPECT_EQ(Said(), kHungry);
  EXPECT_FALSE(p.ExerciseOpen);
  EXPECT_EQ(p.ExerciseToday, 0);

  p.Fullness = 3;
  Press("UndouButton");
  EXPECT_EQ(Said(), kRain);
  EXPECT_FALSE(p.ExerciseOpen);
  EXPECT_EQ(p.ExerciseToday, 0);
  EXPECT_EQ(p.Nakayoshi, 50);
}

// Cards share the same hunger edge: fullness 2 refuses and 3 plays.
TEST_F(CareTest, HungryPetWillNotPlay) {
  p.Fullness = 2;
  Press("AsobiButton");
  EXPECT_EQ(Said(), kHungry);
  EXPECT_FALSE(p.CardsOpen);
  EXPECT_EQ(p.PlayCount, 0);
  p.Fullness = 3;
  Draws({0});  // the cards' greeting
  Press("AsobiButton");
  EXPECT_TRUE(p.CardsOpen);
}

// WakeUps 5 makes the pet the sleepy one of a sixth wake-up. Each case resets nakayoshi to 50 and
// expects 47, a cost of three points. The question opened by SayCode must survive the refusal, and
// only the castle's refusal beeps.
TEST_F(CareTest, SleepyRefusalsLeaveTheQuestionOpen) {
  struct Case {
    const char* button;
    bool night;
    const char* line;
    size_t beeps;
  };
  const Case cases[] = {
      {"BenkyouButton", true, "こんな時間に勉強なんか\nしたくないよ！ム～！！！", 0},
      {"UndouButton", false, "こんな眠いのにうんどうなんて\nできるわけないじゃんか！ム～！！！", 0},
      {"ParagonButton", false, "こんな眠いのにパラゴン城になんて\n行けないよ！ム～！！！", 1},
  };
  for (const Case& c : cases) {
    p.Night = c.night;
    RestoreCareBar(g);
    p.WakeUps = 5;
    p.Nakayoshi = 50;
    p.Fullness = 2;  // the sleepy refusal comes first
    SayCode(g, 50);
    const size_t beeps = Beeps();
    Press(c.button);
    EXPECT_EQ(Said(), c.line);
    EXPECT_EQ(p.Nakayoshi, 47);
    EXPECT_EQ(Down(), "なかよしがさがった！");
    EXPECT_EQ(p.Expression, 3);
    EXPECT_EQ(Beeps() - beeps, c.beeps);
    EXPECT_TRUE(p.QuestionOpen) << c.button;
    EXPECT_TRUE(f.IsVisible("YesCheck")) << c.button;
    EXPECT_FALSE(p.StudyOpen || p.ExerciseOpen);
  }
}

// With a question already open, the castle button puts its own question in its place, with yes and
// no codes 34 and 35, and beeps once.
TEST_F(CareTest, CastleButtonReplacesTheQuestion) {
  SayCode(g, 50);
  Press("ParagonButton");
  EXPECT_TRUE(p.QuestionOpen);
  EXPECT_EQ(p.YesCode, 34);
  EXPECT_EQ(p.NoCode, 35);
  EXPECT_EQ(Beeps(), 1u);
}

// The tick at 23:00 with bedtime 23:00 puts the pet to bed (Whereabouts 2). At 23:30 five presses
// each draw one value that picks the sleepy line; none of them wakes him or costs nakayoshi.
TEST_F(CareTest, WakingFiveTimesThenHeGetsUpAtNight) {
  SetClock(2026, 6, 17, 23, 0);
  p.Night = 1;
  p.BedHour = 23;
  p.BedMinute = 0;
  Timer1Timer(g);
  ASSERT_EQ(p.Whereabouts, 2);
  SetClock(2026, 6, 17, 23, 30);

  struct Press_ {
    int draw;
    const char* line;
  };
  const Press_ presses[] = {
      {1, "グーグー…\n起きたくないです…"},         {0, "グーグー…\n眠いってば…"},           {4, "ムー…\n眠いよ～…"},
      {2, "グーグー…\nこの時間はみんな寝てるよ…"}, {3, "グーグー…\n朝になるまでまってよ…"},
  };
  for (const Press_& pr : presses) {
    Draws({pr.draw});
    Press("OkosuButton");
    EXPECT_EQ(Said(), pr.line);
    EXPECT_EQ(p.Whereabouts, 2);
  }
  EXPECT_EQ(p.WakeUps, 5);
  EXPECT_EQ(p.Nakayoshi, 50);

  // The sixth press gets him up. Bedtime moves to ten minutes after the current 23:30, StayUpLate
  // becomes 1, and nakayoshi drops by 3.
  Draws({1});
  Press("OkosuButton");
  EXPECT_EQ(Said(), "ムー！\n何の用？！眠いっていってるじゃんか！");
  EXPECT_EQ(p.Whereabouts, 0);
  EXPECT_EQ(p.WakeUps, 6);
  EXPECT_EQ(p.BedHour, 23);
  EXPECT_EQ(p.BedMinute, 40);
  EXPECT_EQ(p.StayUpLate, 1);
  EXPECT_EQ(Up(), "夜型になった！");
  EXPECT_EQ(Down(), "なかよしがさがった！");
  EXPECT_EQ(p.Nakayoshi, 47);
  EXPECT_EQ(p.Expression, 3);
  EXPECT_EQ(DiaryCodes(), (std::vector<int>{46, 54, 55}));
  // At night the bar shows study in place of exercise, and おこす goes away once he is up.
  for (const char* b : {"AsobiButton", "BenkyouButton", "GohanButton", "ParagonButton", "KaiwaButton"})
    EXPECT_TRUE(f.IsVisible(b)) << b;
  EXPECT_FALSE(f.IsVisible("UndouButton"));
  EXPECT_FALSE(f.IsVisible("OkosuButton"));

  // Up, but sleepy all day: study refuses.
  Press("BenkyouButton");
  EXPECT_EQ(Said(), "こんな時間に勉強なんか\nしたくないよ！ム～！！！");

  // Ten minutes later he is back in bed.
  SetClock(2026, 6, 17, 23, 39, 59);
  plat.At(2026, 6, 17, 23, 40, 0);
  Timer1Timer(g);
  EXPECT_EQ(p.Whereabouts, 2);
}

// One sixth wake-up per row. newDay rows begin the next day; the other rows expect the bedtime and
// StayUpLate given in the row.
struct SixthCase {
  int hour, minute, bedHour, bedMinute;
  bool newDay;
  int bedHourAfter, bedMinuteAfter, stayUpLate;
};

// Each new bedtime is ten minutes after the press, so 23:55 gives 0:05 and 22:00 gives 22:10,
// earlier than his 23:00. The rows also sit on edges: 21:59 and 5:00 start a new day, while 22:00
// and 4:59 get him up at night. StayUpLate comes out as 1 in the evening, 4 at 3:00 and 5 at 4:59.
const SixthCase kSixth[] = {
    {23, 30, 23, 0, false, 23, 40, 1}, {23, 55, 23, 50, false, 0, 5, 1}, {22, 0, 23, 0, false, 22, 10, 1},
    {3, 0, 1, 10, false, 3, 10, 4},    {4, 59, 0, 30, false, 5, 9, 5},   {5, 0, 5, 0, true, 0, 0, 0},
    {6, 0, 23, 0, true, 0, 0, 0},      {21, 59, 23, 0, true, 0, 0, 0},
};

class SixthWakeUp : public CareTest, public ::testing::WithParamInterface<SixthCase> {};

TEST_P(SixthWakeUp, GetsUpAtNightOrStartsTheDay) {
  const SixthCase& c = GetParam();
  SetClock(2026, 6, 17, c.hour, c.minute);
  // Night runs from 18:00 through 5:59. At 21:59 the pet therefore starts a new day while the bar
  // is a night one.
  p.Night = (c.hour >= 18 || c.hour <= 5) ? 1 : 0;
  p.Whereabouts = 2;
  p.BedHour = c.bedHour;
  p.BedMinute = c.bedMinute;
  p.WakeUps = 5;
  p.DayCount = 7;
  // Puts the asleep bar in place directly, without a tick, so bedtime never sends him to bed.
  HideCareBar(g);
  f.Show("OkosuButton");

  Draws({0});
  // Covers every further draw of the new day after the one queued value.
  if (c.newDay) plat.defaultDraw = 0;  // the new day's drawn times are not looked at here
  Press("OkosuButton");

  EXPECT_EQ(p.Whereabouts, 0);
  EXPECT_EQ(p.Nakayoshi, 47);
  EXPECT_EQ(p.Expression, 3);
  EXPECT_FALSE(f.IsVisible("OkosuButton"));
  EXPECT_TRUE(f.IsVisible("KaiwaButton"));
  EXPECT_TRUE(f.IsVisible(p.Night ? "BenkyouButton" : "UndouButton"));
  EXPECT_FALSE(f.IsVisible(p.Night ? "UndouButton" : "BenkyouButton"));
  if (c.newDay) {
    EXPECT_EQ(Said(), "ムー！こんな時間におきたら\nもう寝られないよ！");
    EXPECT_EQ(p.DayCount, 8);
    EXPECT_EQ(p.WakeUps, 0);
    EXPECT_EQ(Up(), "");
    EXPECT_EQ(DiaryCodes(), std::vector<int>{54});
  } else {
    EXPECT_EQ(Said(), "ムー！\nせっかく気持ちよく寝てたのに！");
    EXPECT_EQ(p.DayCount, 7);
    EXPECT_EQ(p.WakeUps, 6);
    EXPECT_EQ(p.BedHour, c.bedHourAfter);
    EXPECT_EQ(p.BedMinute, c.bedMinuteAfter);
    EXPECT_EQ(p.StayUpLate, c.stayUpLate);
    EXPECT_EQ(Up(), "夜型になった！");
    EXPECT_EQ(DiaryCodes(), (std::vector<int>{54, 55}));
  }
}

INSTANTIATE_TEST_SUITE_P(Clock, SixthWakeUp, ::testing::ValuesIn(kSixth));

// The note depends on Whereabouts: home (0), away (1 and 3 share a note) or asleep (2). Nakayoshi
// 70 adds a line above it and 69 does not.
struct WorkCase {
  int whereabouts, nakayoshi;
  const char* note;
};

const WorkCase kWork[] = {
    {0, 69, "    ―――　何かあったらよんでね　―――"},
    {0, 70, "    ―――　おしごとがんばってね　―――\n    ―――　何かあったらよんでね　―――"},
    {1, 69, "      ―――　るすにしています　―――"},
    {3, 70, "    ―――　おしごとがんばってね　―――\n      ―――　るすにしています　―――"},
    {2, 69, "         ―――　ねています　―――"},
    {2, 70, "    ―――　おしごとがんばってね　―――\n         ―――　ねています　―――"},
};

class WorkMode : public CareTest, public ::testing::WithParamInterface<WorkCase> {};

// The flower, the open question and both parameter labels are all set up first, so the test can
// check that work mode clears each of them.
TEST_P(WorkMode, LeavesANoteAndOnlyTheCallButton) {
  const WorkCase& c = GetParam();
  p.Whereabouts = c.whereabouts;
  p.Nakayoshi = c.nakayoshi;
  p.FlowerStage = 3;
  ShowFlower(g);
  if (c.whereabouts == 2) f.Show("OkosuButton");
  SayCode(g, 50);
  Draws({0});  // no bloom bonus
  ChangeParam(g, kParamNakayoshi, 1);
  // ChangeParam raised nakayoshi by one. Putting the case's value back keeps the 69/70 edge of the
  // note where the row puts it.
  p.Nakayoshi = c.nakayoshi;

  Press("SigotoButton");

  EXPECT_EQ(p.AtWork, 1);
  EXPECT_EQ(Said(), c.note);
  EXPECT_FALSE(p.QuestionOpen);
  EXPECT_FALSE(f.IsVisible("YesCheck"));
  EXPECT_FALSE(f.IsVisible("ParamUpLabel"));
  EXPECT_FALSE(f.IsVisible("ParamDownLabel"));
  EXPECT_TRUE(f.IsVisible("KaiwaButton"));
  EXPECT_EQ(f.C("KaiwaButton").Hint, "よぶ");
  for (const char* b :
       {"AsobiButton", "BenkyouButton", "UndouButton", "GohanButton", "ParagonButton", "SigotoButton", "OkosuButton"})
    EXPECT_FALSE(f.IsVisible(b)) << b;
  for (const char* flower : kFlowerPictures) EXPECT_FALSE(f.IsVisible(flower)) << flower;

  // The note stays: no idle talk while he is left alone.
  for (int i = 0; i < 70; ++i) Timer1Timer(g);
  EXPECT_EQ(Said(), c.note);
  EXPECT_EQ(f.C("Image1").Picture.rfind("ImageIe", 0), 0u) << f.C("Image1").Picture;
}

INSTANTIATE_TEST_SUITE_P(Whereabouts, WorkMode, ::testing::ValuesIn(kWork));

// The button is forced on screen with no present waiting. The press must change neither the line
// nor the question.
TEST_F(CareTest, PresentOpensOnlyWhenOneIsWaiting) {
  const std::string before = Said();
  p.PresentWaiting = 0;
  f.Show("PresentButton");  // as a stale screen could still show it
  Press("PresentButton");
  EXPECT_EQ(Said(), before);
  EXPECT_FALSE(p.QuestionOpen);
  EXPECT_FALSE(f.IsVisible("YesCheck"));
}

// Each answer starts from the same state. DiaryLength and DiaryToday are reset so the diary check
// sees only code 67. Talk with no answer pressed closes the question the way NoCheck does.
TEST_F(CareTest, PresentOpenedOrKept) {
  struct Case {
    const char* answer;  // nullptr: left unanswered
    bool opened;
  };
  for (Case c : {Case{"YesCheck", true}, Case{"NoCheck", false}, Case{nullptr, false}}) {
    p.PresentWaiting = 1;
    f.Show("PresentButton");
    p.Nakayoshi = 95;
    p.Stamina = p.Power = p.Kashikosa = 50;
    p.DiaryLength = 0;
    p.DiaryToday = 0;
    Press("PresentButton");
    EXPECT_EQ(Said(), "プレゼントをあけるよ。\nあけるとなくなっちゃうけどいい？");
    ASSERT_TRUE(p.QuestionOpen);
    if (c.answer)
      Press(c.answer);
    else
      Talk(g);
    EXPECT_FALSE(p.QuestionOpen);
    if (c.opened) {
      EXPECT_EQ(Said(), "わ～、すごい大きいパインだ～！\nうれしー！！！");
      EXPECT_EQ(Up(), "すべてがたくさんあがった！");
      EXPECT_EQ(p.Nakayoshi, 100);
      EXPECT_EQ(p.Stamina, 58);
      EXPECT_EQ(p.Power, 58);
      EXPECT_EQ(p.Kashikosa, 58);
      EXPECT_EQ(p.Expression, 4);
      EXPECT_EQ(p.PresentWaiting, 0);
      EXPECT_FALSE(f.IsVisible("PresentButton"));
      EXPECT_EQ(DiaryCodes(), std::vector<int>{67});
      EXPECT_EQ(plat.waves.back(), "ParamUp.wav");
    } else {
      EXPECT_EQ(Said(), "あけるのはもったいない…かな？");
      EXPECT_EQ(p.Nakayoshi, 95);
      EXPECT_EQ(p.PresentWaiting, 1);
      EXPECT_TRUE(f.IsVisible("PresentButton"));
    }
  }
}

// Every button of the bar in every state of the pet: hidden, quiet, or acting.
enum class State { Home, QuestionOpen, Out, Asleep, AtWork, NextShowing, GameOpen };

// visible lists the bar buttons on screen in that state, and only those are pressed.
struct StateCase {
  State state;
  const char* name;
  std::vector<std::string> visible;
  bool quiet;  // every visible button except おこす does nothing
};

// BenkyouButton is missing because the bar is the noon day bar; OkosuButton shows only while he
// sleeps.
const std::vector<std::string> kHomeBar = {"KaiwaButton",  "GohanButton",   "AsobiButton",  "UndouButton",
                                           "SigotoButton", "ParagonButton", "PresentButton"};

const StateCase kStates[] = {
    {State::Home, "home", kHomeBar, false},
    {State::QuestionOpen, "question", kHomeBar, false},
    {State::Out, "out", {"SigotoButton", "PresentButton"}, false},
    {State::Asleep, "asleep", {"SigotoButton", "OkosuButton", "PresentButton"}, false},
    {State::AtWork, "work", {"KaiwaButton", "PresentButton"}, false},
    {State::NextShowing, "next", kHomeBar, true},
    {State::GameOpen, "game", kHomeBar, true},
};

// Combined with the seven states this gives 63 cases, so each bar button is checked against each
// state, hidden or not.
const char* const kBar[] = {"KaiwaButton",  "GohanButton",   "AsobiButton", "UndouButton",  "BenkyouButton",
                            "SigotoButton", "ParagonButton", "OkosuButton", "PresentButton"};

class EveryState : public CareTest, public ::testing::WithParamInterface<std::tuple<StateCase, const char*>> {
 protected:
  // PresentWaiting is set in every state so the present button can appear in each. Out and Asleep
  // use a schedule time equal to the fixture's noon clock, and one tick carries it out.
  void Enter(State s) {
    p.PresentWaiting = 1;
    f.Show("PresentButton");
    switch (s) {
      case State::Home:
        break;
      case State::QuestionOpen:
        SayCode(g, 50);
        break;
      case State::Out:
        p.OutHour = 12;
        p.OutMinute = 0;
        p.BackHour = 14;
        Timer1Timer(g);
        break;
      case State::Asleep:
        p.BedHour = 12;
        p.BedMinute = 0;
        Timer1Timer(g);
        break;
      case State::AtWork:
        Press("SigotoButton");
        break;
      case State::NextShowing:
        f.Show("MesNextButton");
        break;
      case State::GameOpen:
        p.CardsOpen = true;
        break;
    }
  }
};

// A quiet press must leave every field word, the line, the question and the sound list as they
// were. An acting press must begin with a beep.
TEST_P(EveryState, ButtonIsHiddenQuietOrActs) {
  const auto& [sc, button] = GetParam();
  Enter(sc.state);
  const bool visible = std::find(sc.visible.begin(), sc.visible.end(), button) != sc.visible.end();
  ASSERT_EQ(f.IsVisible(button), visible) << sc.name << " " << button;
  if (!visible) return;

  std::vector<int32_t> words;
  for (int i = 0; i < kFieldWords; ++i) words.push_back(p.Word(i));
  const std::string said = Said();
  const size_t waves = plat.waves.size();
  const bool question = p.QuestionOpen;
  // Starting at 2 lets the check at the end tell a press that clears the count from one that
  // leaves it.
  p.IgnoreCount = 2;
  // A quiet button draws nothing; what an acting one draws is not looked at.
  if (!sc.quiet) plat.defaultDraw = 0;

  Press(button);

  if (sc.quiet) {
    EXPECT_EQ(plat.waves.size(), waves);
    EXPECT_EQ(Said(), said);
    EXPECT_EQ(p.QuestionOpen, question);
    for (int i = 0; i < kFieldWords; ++i) EXPECT_EQ(p.Word(i), words[i]) << kWordNames[i];
  } else {
    EXPECT_EQ(plat.waves.at(waves), "Beep.wav");
  }
  // Only the present leaves the count of ignored questions alone.
  EXPECT_EQ(p.IgnoreCount, std::string(button) == "PresentButton" ? 2 : 0);
}

// Names each case as state_button, for example home_KaiwaButton.
INSTANTIATE_TEST_SUITE_P(Bar, EveryState, ::testing::Combine(::testing::ValuesIn(kStates), ::testing::ValuesIn(kBar)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace mofu
