// Letting the user know when the pet wants him and his window is not in front.
#include "talk/heads_up.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_platform.h"
#include "program/program.h"
#include "program/settings.h"
#include "talk/talk.h"
#include "world/friendwin.h"
#include "world/journey.h"
#include "world/visits.h"

namespace mofu {
namespace {

// A pet at home in the afternoon, another window in front of his.
struct Scene {
  FakePlatform fp;
  Program g{fp};
  Pet& p = g.pet;
  Scene() {
    fp.defaultDraw = 0;
    fp.At(2026, 6, 15, 14, 0, 0);
    p.StartupState = kStartRunning;
    p.DayCount = 23;
    p.Fullness = 10;
    p.Stamina = 50;
    g.form1->SetFormVisible(true);
    fp.activeForm = "TStudy";  // another program's window, as far as the pet can tell
  }
  void Question() { Ask(g, "ねえねえ、きょうは\nいっしょにあそんでくれる？", 60, 61, 79); }
};

struct HeadsUp : ::testing::Test, Scene {};

TEST_F(HeadsUp, AQuestionBehindOtherWindowsIsOneNoteWithAllItsLines) {
  Question();
  EXPECT_EQ(fp.notes, (std::vector<std::string>{"ねえねえ、きょうは\nいっしょにあそんでくれる？"}));
}

TEST_F(HeadsUp, NoNoteWhenTheUserIsThereOrHeSleepsOrItIsSwitchedOff) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> set;
  } cases[] = {
      {"his window in front", [](Scene& t) { t.fp.activeForm = "TForm1"; }},
      {"another of his windows in front",
       [](Scene& t) {
         t.g.friendWin->SetFormVisible(true);
         t.fp.activeForm = "TFriendWin";
       }},
      {"asleep", [](Scene& t) { t.p.Whereabouts = kAsleep; }},
      {"switched off", [](Scene& t) { OshiraseCheckClick(t.g); }},
      {"during the replay", [](Scene& t) { t.g.CatchingUp = true; }},
      {"before he has a name", [](Scene& t) { t.p.StartupState = kStartNameEntry; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene t;
    c.set(t);
    t.Question();
    EXPECT_TRUE(t.fp.notes.empty());
  }
}

TEST_F(HeadsUp, InTheTrayHeLetsKnowWhateverWindowWasLastInFront) {
  fp.activeForm = "TForm1";
  p.InTray = 1;
  Question();
  EXPECT_EQ(fp.notes.size(), 1u);
}

TEST_F(HeadsUp, AtMostOneAMinute) {
  Question();
  fp.At(2026, 6, 15, 14, 0, 59);
  Question();
  EXPECT_EQ(fp.notes.size(), 1u);
  fp.At(2026, 6, 15, 14, 1, 0);
  Question();
  EXPECT_EQ(fp.notes.size(), 2u);
  // A clock set back does not silence him for the hour it went back.
  fp.At(2026, 6, 15, 13, 0, 0);
  Question();
  EXPECT_EQ(fp.notes.size(), 3u);
}

TEST_F(HeadsUp, TheSettingIsTheDesktopsAndTicked) {
  ShowDesktopSettings(g);
  EXPECT_TRUE(g.form1->C("OshiraseCheck").Checked);
  OshiraseCheckClick(g);
  EXPECT_FALSE(fp.notificationsOn);
  EXPECT_FALSE(g.form1->C("OshiraseCheck").Checked);
  // Nothing of it goes into the record.
  const auto before = g.EncodeCurrent();
  OshiraseCheckClick(g);
  EXPECT_EQ(g.EncodeCurrent(), before);
}

TEST_F(HeadsUp, AFriendArrivingIsANote) {
  p.VisitHour = 14, p.VisitMinute = 0;
  StartVisit(g, 1);
  EXPECT_EQ(fp.notes, (std::vector<std::string>{"キュンちゃんがあそびにきたよ！"}));
}

TEST_F(HeadsUp, TheBattleBeginningIsANoteOnceNotAtEveryLine) {
  p.Items = kItemCrystal | kItemMap;
  p.Paused = 1;
  BattleStep(g);
  fp.At(2026, 6, 15, 14, 5, 0);
  p.Paused = 2;
  BattleStep(g);
  EXPECT_EQ(fp.notes, (std::vector<std::string>{"パラゴン！\nこの星を破壊なんかさせない！"}));
}

TEST_F(HeadsUp, ClickingTheNoteBringsHimForward) {
  p.InTray = 1;
  p.AtWork = 1;
  g.NotificationClicked();
  EXPECT_EQ(p.InTray, 0);
  EXPECT_FALSE(fp.inTray);
  EXPECT_EQ(fp.focused.back(), "TForm1/");
  // Behind other windows only: it comes to the front, and nothing else happens.
  fp.focused.clear();
  const auto before = g.EncodeCurrent();
  g.NotificationClicked();
  EXPECT_EQ(fp.focused, (std::vector<std::string>{"TForm1/"}));
  EXPECT_EQ(g.EncodeCurrent(), before);
}

}  // namespace
}  // namespace mofu
