// The pet never takes the keyboard on his own: what the clock or a visitor
// opens shows without taking it from the user's other programs, and he is let
// know instead; what the user opens takes it.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/passwordwin.h"
#include "fake_platform.h"
#include "password_maker.h"
#include "program/program.h"
#include "sim/tick.h"
#include "state/namecode.h"
#include "talk/talk.h"
#include "world/friendwin.h"
#include "world/journey.h"

namespace mofu {
namespace {

// Each test gets its own temporary save directory, named after the running gtest test. Because the
// name is read from current_test_info, a Folder can only be built while a test is running. All
// cases in one test's loop share this path.
struct Folder {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("mofu-keyboard-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  Folder() {
    // Removing first clears anything an earlier case or run left there. The directories are then
    // created so that Program has a folder to save into.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~Folder() { std::filesystem::remove_all(dir); }
};

// A pet at home at half past noon, the friend of the day due now; the user
// works in another program.
struct Scene : Folder {
  // The fake platform is declared before the program, so it is built first. The program is given
  // it by reference, and the Folder base already exists, so dir is ready when g is constructed.
  FakePlatform fp;
  Program g{fp, dir};
  Pet& p = g.pet;
  Scene() {
    // Any draw that is not queued otherwise gives 0, so the drawn times in a case come out the
    // same on every run.
    fp.defaultDraw = 0;
    fp.At(2026, 6, 15, 12, 30);
    p.StartupState = kStartRunning;
    p.Nakayoshi = p.Stamina = p.Power = p.Kashikosa = 50;
    p.Fullness = 20;
    p.BedHour = 23, p.BedMinute = 40;
    p.WakeHour = 7, p.WakeMinute = 30;
    p.OutHour = p.BackHour = -1;
    p.NightOutMinute = p.NightBackMinute = -1;
    p.WeatherHour = 4, p.WeatherMinute = 20;
    // The friend of the day is due at the clock's own minute, 12:30. That is why the first Tick
    // brings the visit that the first case expects as TFriendWin. Cases that want no visit set
    // VisitHour to -1.
    p.VisitHour = 12, p.VisitMinute = 30;
    p.TodayVisitor = 1;
    p.Hour = 12, p.Minute = 30;
    p.ShownHour = 12, p.ShownMinute = 30;
    p.UserName = "たろう";
    // FetchGuest reads NameCode[2], so this code needs at least three characters.
    p.NameCode = MakeNameCode("b", [] { return 1; });
    g.form1->SetFormVisible(true);
  }
  // Fires Timer1 the way the running clock would, so the whole minute's tick runs.
  void Tick() { g.form1->TimerFired("Timer1"); }
  // The user fetches a friend's pet with a visit password from `name`.
  void FetchGuest(const std::string& name) {
    VisitRecord r;
    r.CategoryWord = 1;
    r.TripCount = 3;
    // The password is built from the record, the third name-code letter taken as an offset from
    // 'A', and the sender's name. It is put on the clipboard where the password window finds it.
    // The modal handler then clicks Button1, which accepts it as the user would.
    fp.clipboard = MakeVisitPasswordForTest(r, p.NameCode[2] - 'A', name);
    fp.onModal["TInputPassWord"] = [this](Form&) { g.passWord->Click("Button1"); };
    g.form1->Click("OmukaeMenu");
  }
  // The guest's last line said: the next step ends his visit.
  void GuestLeaves() {
    // The visit's end opens the password window again, as the expected "TInputPassWord" shown
    // below records. This empty handler leaves that window open without accepting anything.
    fp.onModal["TInputPassWord"] = [](Form&) {};
    // These two values mark the guest's last line as already said, so the next tick ends his
    // visit.
    p.VisitLine = 1;
    p.VisitStep = 1;
    Tick();
  }
};

TEST(Keyboard, WhatThePetOpensOnHisOwnLeavesTheKeyboardAndLetsTheUserKnow) {
  const auto none = [](Scene&) {};
  const auto noVisit = [](Scene& t) { t.p.VisitHour = -1; };
  const auto guestHere = [](Scene& t) {
    t.p.VisitHour = -1;
    t.FetchGuest("ab");
    // shown and activated are never cleared by the loop, only the notes are. Clearing them here
    // keeps just what the visit's end records, not the fetch itself.
    t.fp.activated.clear();
    t.fp.shown.clear();
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> setUp, run;
    std::vector<std::string> shown, activated, notes;
  } cases[] = {
      {"a friend's visit at its time",
       none,
       [](Scene& t) { t.Tick(); },
       {"TFriendWin"},
       {},
       {"キュンちゃんがあそびにきたよ！"}},
      {"a friend's visit to the pet in the tray",
       [](Scene& t) { t.p.InTray = 1; },
       [](Scene& t) { t.Tick(); },
       {"TFriendWin"},
       {},
       {"キュンちゃんがあそびにきたよ！"}},
      // Only the password window the user opened takes it, not the guest's.
      {"a friend's pet arriving",
       noVisit,
       [](Scene& t) { t.FetchGuest("ab"); },
       {"TInputPassWord", "TFriendWin"},
       {"TInputPassWord/Pass", "TInputPassWord"},
       {"abのところからともだちがきたよ！"}},
      {"a friend's pet let in by the user at the password window",
       [](Scene& t) {
         t.p.VisitHour = -1;
         // The user is already at the password window, so the arriving guest needs no note, and
         // the expected notes are empty.
         t.fp.activeForm = "TInputPassWord";
       },
       [](Scene& t) { t.FetchGuest("ab"); },
       {"TInputPassWord", "TFriendWin"},
       {"TInputPassWord/Pass", "TInputPassWord"},
       {}},
      {"the end of a friend's pet's visit", guestHere, [](Scene& t) { t.GuestLeaves(); }, {"TInputPassWord"}, {}, {}},
      {"a question",
       none,
       [](Scene& t) {
         // While own lives, what follows counts as the pet's own doing and not the user's, which
         // is the case this test is about.
         DoneBy own(t.fp, Initiative::Own);
         Ask(t.g, "ねえねえ。\nお花に水をあげてもいい？", 60, 61, 79);
       },
       {},
       {},
       {"ねえねえ。\nお花に水をあげてもいい？"}},
      {"the battle's first line",
       [](Scene& t) { t.p.Items = kItemCrystal | kItemMap; },
       [](Scene& t) {
         DoneBy own(t.fp, Initiative::Own);
         // Paused = 1 puts the battle on its first line, and BattleStep shows that line.
         t.p.Paused = 1;
         BattleStep(t.g);
       },
       {},
       {},
       {"パラゴン！\nこの星を破壊なんかさせない！"}},
      {"the music missing when the clock changes it",
       [](Scene& t) { t.fp.assets.clear(); },
       [](Scene& t) {
         DoneBy own(t.fp, Initiative::Own);
         t.g.StartMusic(1);
       },
       {},
       {},
       {"ＢＧＭファイルが見つかりません\nＢＧＭをＯＦＦにします"}},
      {"the periodic save failing",
       [](Scene& t) { std::filesystem::remove_all(t.dir); },
       [](Scene& t) { t.g.SaveOnTheClock(); },
       {},
       {},
       {kCannotSave}},
  };
  // A fresh Scene is built for each case, so the folder, the platform and the pet start over every
  // time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene t;
    c.setUp(t);
    // Notes are cleared between setUp and run, so only notes that come from run are compared.
    t.fp.notes.clear();
    c.run(t);
    EXPECT_EQ(t.fp.shown, c.shown);
    EXPECT_EQ(t.fp.activated, c.activated);
    EXPECT_EQ(t.fp.notes, c.notes);
  }
}

// A box waits for an answer: opened on his own while the user is elsewhere, it
// is also given as a note before it shows, else it may go unseen.
TEST(Keyboard, ABoxHeOpensOnHisOwnWhileTheUserIsElsewhereIsAlsoANote) {
  const std::string music = "ＢＧＭファイルが見つかりません\nＢＧＭをＯＦＦにします";
  const auto saveFails = [](Scene& t) {
    std::filesystem::remove_all(t.dir);
    t.g.SaveOnTheClock();
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> setUp, run;
    std::vector<std::string> activated, notes;
  } cases[] = {
      {"the periodic save failing, the user elsewhere", [](Scene&) {}, saveFails, {}, {kCannotSave}},
      {"the periodic save failing, asleep, the user elsewhere",
       [](Scene& t) { t.p.Whereabouts = kAsleep; },
       saveFails,
       {},
       {kCannotSave}},
      {"the periodic save failing, the user at the pet",
       [](Scene& t) { t.fp.activeForm = "TForm1"; },
       saveFails,
       {std::string("box:") + kCannotSave},
       {}},
      {"the periodic save failing, notes off", [](Scene& t) { t.fp.notificationsOn = false; }, saveFails, {}, {}},
      {"the music missing as the user turns it on",
       [](Scene& t) { t.p.BgmOn = 0; },
       [](Scene& t) { t.g.form1->Click("BgmCheck"); },
       {"box:" + music},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene t;
    t.p.VisitHour = -1;
    // The assets are cleared in every case, so turning the music on finds no file. Each case
    // therefore opens exactly one box, as the ASSERT checks.
    t.fp.assets.clear();
    c.setUp(t);
    t.fp.notes.clear();
    c.run(t);
    ASSERT_EQ(t.fp.boxes.size(), 1u);
    EXPECT_EQ(t.fp.activated, c.activated);
    EXPECT_EQ(t.fp.notes, c.notes);
    // The note comes before the box, which waits for an answer.
    EXPECT_EQ(t.fp.notesAtBox, std::vector<std::size_t>{c.notes.size()});
  }
}

TEST(Keyboard, ThePetsOwnWindowThatWaitsForAnAnswerTakesItOnlyFromHisOwn) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> run;
    std::vector<std::string> activated;
  } cases[] = {
      {"the end of a friend's pet's visit",
       [](Scene& t) { t.GuestLeaves(); },
       {"TInputPassWord/Pass", "TInputPassWord"}},
      {"the music missing when the clock changes it",
       [](Scene& t) {
         DoneBy own(t.fp, Initiative::Own);
         t.g.StartMusic(1);
       },
       {"box:ＢＧＭファイルが見つかりません\nＢＧＭをＯＦＦにします"}},
      {"the periodic save failing",
       [](Scene& t) {
         std::filesystem::remove_all(t.dir);
         t.g.SaveOnTheClock();
       },
       {std::string("box:") + kCannotSave}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene t;
    t.p.VisitHour = -1;
    t.fp.assets.clear();
    // The guest's visit is under way before run, so the visit-end case has a password window of
    // the pet's own to take the keyboard.
    t.FetchGuest("ab");
    t.fp.activeForm = "TForm1";  // the user is at the pet's window
    // Clearing after the fetch and after setting activeForm leaves only what run activates.
    t.fp.activated.clear();
    c.run(t);
    EXPECT_EQ(t.fp.activated, c.activated);
  }
}

TEST(Keyboard, WhatTheUserOpensTakesIt) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> run;
    std::vector<std::string> activated;
  } cases[] = {
      {"the address book", [](Scene& t) { t.g.form1->Click("AddressMenu"); }, {"TAdrbook"}},
      {"the password window",
       [](Scene& t) { t.g.form1->Click("OmukaeMenu"); },
       {"TInputPassWord/Pass", "TInputPassWord"}},
      {"the note clicked, in the tray",
       [](Scene& t) {
         t.p.InTray = 1;
         // With the pet in the tray, clicking the note first restores the window and then
         // activates the main form.
         t.g.NotificationClicked();
       },
       {"restore", "TForm1/"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene t;
    t.p.VisitHour = -1;
    // The password window closes as soon as it opens modally, so Click returns and what it
    // activated can be compared.
    t.fp.onModal["TInputPassWord"] = [&t](Form&) { t.g.CloseForm(*t.g.passWord); };
    c.run(t);
    EXPECT_EQ(t.fp.activated, c.activated);
  }
}

}  // namespace
}  // namespace mofu
