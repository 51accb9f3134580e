// The prank day: ジンニン君 takes the pet's place from the morning outing to
// the return, and the program can be closed whenever つぎへ has been pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "diary_codes.h"
#include "fake_platform.h"
#include "program/program.h"
#include "program/settings.h"
#include "sim/calendar.h"
#include "sim/tick.h"
#include "state/lifeclock.h"
#include "talk/meals.h"
#include "talk/speech.h"
#include "talk/talk.h"

namespace mofu {
namespace {

constexpr const char* kNextRefusal = "「つぎへ」を押して会話を\n進めてから終了してください";
constexpr const char* kConfirm = "終了します。よろしいですか？";
constexpr const char* kJinninOut = "　　　　―――　でかけてるぞ　―――\nいつ戻ってくるかは考えろ  by ジンニン";
constexpr const char* kHomeAgain = "ただいま！\nいまジンニン君がコソコソと\n帰っていったけど、なんだったのかな？";

class PrankTest : public ::testing::Test {
 protected:
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;
  Form& f = *g.form1;

  PrankTest() {
    // The eleventh day's own times are the prank's; the new day's other
    // draws and the visit's minute are not looked at.
    fp.defaultDraw = 0;
    p.DiaryLog.fill(0xFF);
    p.StartupState = 2;
    p.Nakayoshi = 61, p.Stamina = 52, p.Kashikosa = 43, p.Power = 50;
    p.Fullness = 30;
    p.DayCount = 10;  // the next new day is the eleventh
    p.Whereabouts = 2;
    p.BedHour = 23, p.BedMinute = 40;
    p.WakeHour = 7, p.WakeMinute = 30;
    p.OutHour = p.BackHour = -1;
    p.NightOutMinute = p.NightBackMinute = -1;
    p.VisitHour = -1;
    p.WeatherHour = 4, p.WeatherMinute = 20;
    p.UserName = "たろう";
    HideCareBar(g);
    f.Show("OkosuButton");
  }

  void TickAt(int day, int h, int m) {
    fp.At(2026, 6, day, h, m);
    p.Night = (h >= 18 || h <= 5) ? 1 : 0;
    Timer1Timer(g);
  }
  void Next() { f.Click("MesNextButton"); }
  const std::string& Speech() const { return f.Text("Label3"); }

  // What the close box says now; a confirmation is answered "no", so the
  // test goes on with the same program.
  std::string CloseAnswer() {
    fp.boxes.clear();
    fp.answers = {MsgResult::No};
    EXPECT_FALSE(g.MainCloseQuery());
    return fp.boxes.empty() ? std::string() : fp.boxes.back().text;
  }

  // From 10:00 on the impostor speaks; つぎへ leads through his four lines.
  void ExpectImpostorLines(const std::vector<std::string>& lines) {
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(f.C("Image1").Picture, "ImageJinninH");
    EXPECT_EQ(f.Text("Label7"), "いたずら");
    EXPECT_EQ(f.C("ProgressBar2").Value, 22);
    EXPECT_EQ(f.C("ProgressBar3").Value, 100);
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Speech(), lines[i]);
      EXPECT_TRUE(f.IsVisible("MesNextButton"));
      EXPECT_EQ(CloseAnswer(), kNextRefusal);
      // The tick does not say the same line again.
      TickAt(16, 10, 0);
      EXPECT_EQ(Speech(), lines[i]);
      if (i == 2) {
        EXPECT_EQ(fp.title, "ジンニっぴ ");
        EXPECT_EQ(f.Caption(), "ジンニっぴ");
      }
      Next();
    }
    EXPECT_EQ(Speech(), kJinninOut);
    EXPECT_FALSE(f.IsVisible("MesNextButton"));
    EXPECT_EQ(p.Impostor, 1);
    EXPECT_EQ(p.VisitHour, -1);
    EXPECT_EQ(CloseAnswer(), kConfirm);
  }

  // At 20:00 the pet is back and tells what he saw; one つぎへ and all is
  // as before.
  void ExpectReturnAt20() {
    TickAt(16, 20, 0);
    TickAt(16, 20, 0);
    EXPECT_EQ(Speech(), kHomeAgain);
    EXPECT_EQ(p.Impostor, 0);
    EXPECT_EQ(fp.title, "モフっぴ");
    EXPECT_EQ(f.Caption(), "モフっぴ");
    EXPECT_EQ(f.Text("Label7"), "かしこさ");
    EXPECT_EQ(f.C("ProgressBar2").Value, 52);
    EXPECT_EQ(f.C("ProgressBar3").Value, 43);
    EXPECT_EQ(p.VisitHour, 21);
    EXPECT_EQ(CloseAnswer(), kNextRefusal);
    Next();
    EXPECT_FALSE(f.IsVisible("MesNextButton"));
    EXPECT_TRUE(f.IsVisible("KaiwaButton"));
    EXPECT_TRUE(f.IsVisible("BenkyouButton"));
    EXPECT_EQ(CloseAnswer(), kConfirm);
  }
};

TEST(AppTitle, IsTheProgramsOwnFromTheStartUntilAPrankDay) {
  FakePlatform fp;
  Program g(fp);
  EXPECT_EQ(fp.title, "モフッぴ ");
}

// Each row starts from a fresh fixture: a row must not begin on the day, the
// title or the visit hour the row before left behind.
struct WholeDay {
  int impostorCountBefore;
  std::vector<std::string> lines;
};
const WholeDay kWholeDays[] = {
    {0,
     {"ウッス！ジンニン様だ！\nおまえがあんまりグズグズしてるから\nモフは家出したみたいだぞ。",
      "へえ。\nおまえ たろうっていう\n名前か。変な名前だな。",
      "今日からオレさまが主人公だ。\nその名も「ジンニっぴ」だ。よろしくな。",
      "オレ様はちょっと出かけてくるからな。\nたろう、しっかり留守番してろよ。"}},
    {1,
     {"ウッス！またまたジンニン様だ！\nおまえがあんまりモタモタしてるから\nモフはもう帰ってこないと言っていたぞ。",
      "たしか たろうだったよな。\n変な名前だからおぼえてるぞ。\n感謝しろ。",
      "今日からオレさまが主人公だ。\nその名も「ジンニっぴ」だ。よろしくな。",
      "オレ様はちょっと出かけてくるからな。\nたろう、そうじでもしとけよ。"}},
};

class WholePrankDay : public PrankTest, public ::testing::WithParamInterface<WholeDay> {};

TEST_P(WholePrankDay, LiveEndsClosable) {
  const WholeDay& c = GetParam();
  p.ImpostorCount = c.impostorCountBefore;
  p.DayCount = 10 + 11 * c.impostorCountBefore;
  p.AtWork = 1;  // the prank ends the work mode
  TickAt(16, 7, 30);
  ASSERT_EQ(p.PrankDay, 1);
  EXPECT_EQ(CloseAnswer(), kConfirm);
  TickAt(16, 9, 59);
  EXPECT_EQ(p.Whereabouts, 0);
  TickAt(16, 10, 0);
  EXPECT_EQ(p.Whereabouts, 1);
  EXPECT_EQ(p.AtWork, 0);
  EXPECT_EQ(p.ImpostorCount, c.impostorCountBefore + 1);
  EXPECT_FALSE(f.IsVisible("SigotoButton"));
  ExpectImpostorLines(c.lines);
  TickAt(16, 15, 0);
  EXPECT_EQ(Speech(), kJinninOut);
  // Hiding the window does not send Jinnin to work.
  f.Minimized();
  EXPECT_EQ(p.AtWork, 0);
  TickAt(16, 15, 1);
  EXPECT_EQ(Speech(), kJinninOut);
  ExpectReturnAt20();
  EXPECT_EQ(DiaryCodes(p), (std::vector<int>{47, 2, 59, 3}));
}

INSTANTIATE_TEST_SUITE_P(PrankTest, WholePrankDay, ::testing::ValuesIn(kWholeDays),
                         [](const auto& info) { return "JinninsVisit" + std::to_string(info.index + 1); });

TEST_F(PrankTest, NobodyPressesNextAndTheReturnStillEndsIt) {
  TickAt(16, 7, 30);
  TickAt(16, 10, 0);
  EXPECT_EQ(CloseAnswer(), kNextRefusal);
  ExpectReturnAt20();
  EXPECT_EQ(p.PrankDay, 0);
}

TEST_F(PrankTest, APetWhoNeverGotOutIsNotReplaced) {
  TickAt(16, 7, 30);
  f.Show("MesNextButton");  // another sequence still waits at 10:00
  TickAt(16, 10, 0);
  EXPECT_EQ(p.Whereabouts, 0);
  TickAt(16, 20, 0);
  EXPECT_EQ(p.PrankDay, 0);
  EXPECT_EQ(p.Impostor, 0);
  EXPECT_EQ(CloseAnswer(), kConfirm);
  // The day goes on: bedtime comes.
  p.BedHour = 23, p.BedMinute = 40;
  TickAt(16, 23, 40);
  EXPECT_EQ(p.Whereabouts, 2);
}

TEST_F(PrankTest, ThePetOffToTheCastleIsNotReplaced) {
  TickAt(16, 7, 30);
  ASSERT_EQ(p.PrankDay, 1);
  p.Journey = 1;  // set off before 10:00
  p.Whereabouts = kOuting;
  Say(g, "いってきます！");
  p.LivedUntil = MinuteOf(126, 5, 16, 9, 59);  // the journey's own minutes are not this test's
  TickAt(16, 10, 0);
  EXPECT_EQ(p.PrankDay, 0);
  EXPECT_EQ(Speech(), "いってきます！");
  EXPECT_EQ(p.ImpostorCount, 0);
  TickAt(16, 20, 0);
  EXPECT_EQ(p.Impostor, 0);
}

// Saved asleep on the tenth day; the program starts on the eleventh.
TEST_F(PrankTest, ThroughTheCatchUp) {
  struct Case {
    const char* name;
    int hour;
    bool nextShowingAtSave;
    bool impostorSpeaks;
  } cases[] = {
      {"started before the outing", 9, false, false},
      {"started while he is out", 12, false, true},
      {"started after the return", 21, false, false},
      {"a sequence waited at the save: no outing, no prank", 12, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform fp2;
    fp2.defaultDraw = 0;
    Program g2(fp2);
    g2.pet = p;
    g2.pet.StartupState = 4;
    g2.pet.ImpostorCount = 0;
    fp2.At(2026, 6, 15, 23, 0);
    g2.pet.SaveYear = fp2.clock.Year, g2.pet.SaveMonth = fp2.clock.Month, g2.pet.SaveDay = 15;
    g2.pet.SaveHour = 23, g2.pet.SaveMinute = 0, g2.pet.SaveWeekday = fp2.clock.Weekday;
    g2.form1->SetVisible("MesNextButton", c.nextShowingAtSave);
    fp2.At(2026, 6, 16, c.hour, 0);
    g2.ReadClock();
    g2.pet.Night = c.hour >= 18 ? 1 : 0;
    Timer1Timer(g2);
    EXPECT_EQ(g2.pet.DayCount, 11);
    if (c.nextShowingAtSave) g2.form1->Click("MesNextButton");
    if (c.impostorSpeaks) {
      EXPECT_EQ(g2.form1->Text("Label3"),
                "ウッス！ジンニン様だ！\nおまえがあんまりグズグズしてるから\nモフは家出したみたいだぞ。");
      for (int i = 0; i < 4; ++i) g2.form1->Click("MesNextButton");
      EXPECT_EQ(g2.form1->Text("Label3"), kJinninOut);
      EXPECT_EQ(fp2.title, "ジンニっぴ ");
    } else {
      EXPECT_EQ(g2.pet.Impostor, 0);
    }
    EXPECT_FALSE(g2.form1->IsVisible("MesNextButton"));
    fp2.answers = {MsgResult::No};
    EXPECT_FALSE(g2.MainCloseQuery());
    ASSERT_FALSE(fp2.boxes.empty());
    EXPECT_EQ(fp2.boxes.back().text, kConfirm);
    // Whatever happened, the pet's day goes on to bedtime.
    for (int hour : {20, 21}) {
      fp2.At(2026, 6, 16, hour, hour == 20 ? 0 : g2.pet.NightBackMinute);
      g2.pet.Night = 1;
      Timer1Timer(g2);
      Timer1Timer(g2);
      if (g2.form1->IsVisible("MesNextButton")) g2.form1->Click("MesNextButton");
    }
    EXPECT_EQ(g2.pet.PrankDay, 0);
    EXPECT_EQ(g2.pet.Impostor, 0);
    g2.pet.BedHour = 23, g2.pet.BedMinute = 40;
    fp2.At(2026, 6, 16, 23, 40);
    Timer1Timer(g2);
    EXPECT_EQ(g2.pet.Whereabouts, 2);
  }
}

// The eleventh day begun while つぎへ shows (he wakes with it showing, or is
// up and the wake-up time comes): つぎへ ends what it showed for and gives the
// care buttons back at home; Jinnin waits for the morning outing. Nobody
// pressing it until the evening still leaves the buttons there.
struct NewDayCase {
  const char* name;
  int where;    // at the wake-up time
  int pressAt;  // the hour つぎへ is pressed; 0: never
  bool jinnin;  // the prank begins at 10:00
};
const NewDayCase kNewDays[] = {
    {"WokenPressedBeforeTheOuting", 2, 8, true},
    {"UpAlreadyPressedBeforeTheOuting", 0, 8, true},
    {"WokenNeverPressed", 2, 0, false},
    {"UpAlreadyNeverPressed", 0, 0, false},
};

class NewDayWhileNextShows : public PrankTest, public ::testing::WithParamInterface<NewDayCase> {};

TEST_P(NewDayWhileNextShows, LeavesThePrankToTheOuting) {
  const NewDayCase& c = GetParam();
  p.Whereabouts = c.where;
  f.SetVisible("OkosuButton", c.where == 2);
  Say(g, "ただいま！");
  ShowNext(g);  // an announcement still waits
  TickAt(16, 7, 30);
  ASSERT_EQ(p.DayCount, 11);
  if (c.pressAt) {
    TickAt(16, c.pressAt, 0);
    Next();
    EXPECT_EQ(p.ImpostorCount, 0) << "no Jinnin at home";
    EXPECT_FALSE(f.IsVisible("MesNextButton"));
    for (const char* b : {"GohanButton", "KaiwaButton", "AsobiButton", "ParagonButton", "UndouButton"})
      EXPECT_TRUE(f.IsVisible(b)) << b;
  }
  TickAt(16, 10, 0);
  if (c.jinnin) {
    EXPECT_EQ(p.Whereabouts, 1);
    EXPECT_EQ(Speech(), "ウッス！ジンニン様だ！\nおまえがあんまりグズグズしてるから\nモフは家出したみたいだぞ。");
    for (int i = 0; i < 4; ++i) Next();
    ExpectReturnAt20();
    return;
  }
  TickAt(16, 20, 0);
  TickAt(16, 20, 1);
  EXPECT_EQ(p.Whereabouts, 0);
  EXPECT_EQ(p.Impostor, 0);
  EXPECT_EQ(p.ImpostorCount, 0);
  EXPECT_NE(fp.title, "ジンニっぴ ");
  EXPECT_FALSE(f.IsVisible("MesNextButton"));
  for (const char* b : {"GohanButton", "KaiwaButton", "AsobiButton", "ParagonButton", "BenkyouButton"})
    EXPECT_TRUE(f.IsVisible(b)) << b;
}

INSTANTIATE_TEST_SUITE_P(PrankTest, NewDayWhileNextShows, ::testing::ValuesIn(kNewDays),
                         [](const auto& info) { return std::string(info.param.name); });

// Started again while Jinnin is out in the pet's place, the window shows what
// it showed before: his picture of the pet away, いたずら with its two bars,
// and the pet's own なかよし.
TEST_F(PrankTest, ARestartDuringThePrankLooksAsBefore) {
  TickAt(16, 7, 30);
  TickAt(16, 10, 0);
  for (int i = 0; i < 4; ++i) Next();
  TickAt(16, 15, 0);
  ASSERT_EQ(p.Impostor, 1);
  const std::string picture = f.C("Image1").Picture;
  const int bars[3] = {f.C("ProgressBar1").Value, f.C("ProgressBar2").Value, f.C("ProgressBar3").Value};
  ASSERT_EQ(bars[0], 61);

  FakePlatform fp2;
  fp2.defaultDraw = 0;
  Program g2(fp2);
  g2.pet = p;
  g2.pet.StartupState = 4;
  g2.pet.ShownNakayoshi = g2.pet.ShownStamina = g2.pet.ShownKashikosa = -1;
  g2.pet.SaveYear = fp.clock.Year, g2.pet.SaveMonth = fp.clock.Month, g2.pet.SaveDay = 16;
  g2.pet.SaveHour = 15, g2.pet.SaveMinute = 0, g2.pet.SaveWeekday = fp.clock.Weekday;
  fp2.At(2026, 6, 16, 15, 30);
  g2.ReadClock();
  Timer1Timer(g2);
  Timer1Timer(g2);
  const Form& f2 = *g2.form1;
  EXPECT_EQ(f2.Text("Label3"), kJinninOut);
  EXPECT_EQ(f2.Text("Label7"), "いたずら");
  EXPECT_EQ(fp2.title, "ジンニっぴ ");
  EXPECT_EQ(f2.C("Image1").Picture, picture);
  EXPECT_EQ(f2.C("ProgressBar1").Value, bars[0]);
  EXPECT_EQ(f2.C("ProgressBar2").Value, bars[1]);
  EXPECT_EQ(f2.C("ProgressBar3").Value, bars[2]);
}

// A prank that never began (つぎへ still showed at 10:00) ends at 20:00 even
// when the machine sleeps through that minute: the pet goes to bed as on any
// day and the next day is his own, with no Jinnin.
class PrankThatNeverBegan : public PrankTest, public ::testing::WithParamInterface<int> {};

TEST_P(PrankThatNeverBegan, EndsThoughTheMachineSleptThroughEightPm) {
  const int pressAt = GetParam();  // the hour つぎへ is pressed
  Say(g, "ただいま！");
  ShowNext(g);  // an announcement still waits
  TickAt(16, 7, 30);
  ASSERT_EQ(p.DayCount, 11);
  TickAt(16, 10, 0);
  ASSERT_EQ(p.Whereabouts, 0);
  if (pressAt == 12) {
    TickAt(16, 12, 0);
    Next();
  }
  TickAt(16, 19, 50);
  TickAt(16, 20, 10);  // woken from the machine's sleep
  if (pressAt == 21) {
    TickAt(16, 21, 0);
    Next();
  }
  EXPECT_EQ(p.PrankDay, 0);
  for (const char* b : {"GohanButton", "KaiwaButton", "AsobiButton", "ParagonButton"}) EXPECT_TRUE(f.IsVisible(b)) << b;
  EXPECT_TRUE(f.IsVisible("BenkyouButton") || f.IsVisible("UndouButton"));
  for (int m = 21 * 60 + 1; m < 24 * 60; ++m) TickAt(16, m / 60, m % 60);
  TickAt(17, 0, 0);  // his bedtime
  EXPECT_EQ(p.Whereabouts, 2) << "he goes to bed";
  for (int m = 1; m <= 10 * 60 + 1; ++m) TickAt(17, m / 60, m % 60);
  EXPECT_EQ(p.DayCount, 12);
  EXPECT_EQ(p.ImpostorCount, 0);
  EXPECT_EQ(p.Impostor, 0);
  EXPECT_NE(fp.title, "ジンニっぴ ");
}

INSTANTIATE_TEST_SUITE_P(PrankTest, PrankThatNeverBegan, ::testing::Values(12, 21), [](const auto& info) {
  return info.param == 12 ? "PressedBeforeTheSleep" : "PressedAfterTheSleep";
});

}  // namespace
}  // namespace mofu
